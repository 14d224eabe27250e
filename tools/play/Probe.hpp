#pragma once

#include <string>

#include "tools/play/Mark.hpp"
#include "tools/play/Step.hpp"

namespace play {

class Session;

// What a subject reads on the running book now. Throws StepError when the
// subject cannot be read (a path that matches nothing, an unknown field).
Value probe(Session& session, const Mark& mark, const Subject& subject);

// Whether `found` satisfies the condition. Throws StepError when the
// expected value cannot be compared with what was found (a malformed value).
bool holds(const Condition& condition, const Value& found);

// "x of root/a" and the like, for messages.
std::string describe(const Subject& subject);

}  // namespace play
