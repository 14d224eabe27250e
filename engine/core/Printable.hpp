#pragma once

#include <string>
#include <string_view>

namespace engine {

// The text with every byte that would not print as itself written as \xNN:
// control bytes (C0, DEL and C1), bytes that are not UTF-8, and the
// backslash itself (as \x5C), so that a line from outside input reads
// unambiguously and cannot move a terminal's cursor.
std::string printable(std::string_view text);

}  // namespace engine
