#pragma once

#include <filesystem>
#include <string>

#include "tour/Tour.hpp"

namespace play {

class FrameCosts;
class Session;

using tour::placeOf;
using tour::screenName;
using tour::showPage;

// The walkthrough of a page: tools/play/solutions/<story>/<page class>.scn,
// or an empty path.
std::filesystem::path solutionFor(const std::string& pageClass);

// The same, and what is raised over it ("mainMenu+over": the quit question).
std::string screenShown(Session& session);

// The tour of a session, with what the runner adds: a page with a solution
// in tools/play/solutions ("<page class>.scn": scenario steps that solve it)
// is pictured again, solved, and a solution that fails throws. With
// `costs`, the steady frame costs of every pictured screen are measured
// too, and those of every wait of a solution while a finger is down (a
// puzzle in the middle of its animation); pictures are taken at the size
// the costs draw at, and the tour's jumps to a screen or page count as work
// of the frame that shows it.
int tourStarted(Session& session, const std::filesystem::path& outDir, FrameCosts* costs = nullptr);

// Starts `scene` ("" for the default one) on a fresh session and tours it;
// with `costs`, every frame of the tour is costed as well.
int tour(const std::filesystem::path& assets, const std::filesystem::path& outDir, const std::string& scene = "",
         const std::string& language = "en", FrameCosts* costs = nullptr);

}  // namespace play
