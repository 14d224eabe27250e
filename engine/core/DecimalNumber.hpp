#pragma once

#include <optional>
#include <string_view>

namespace engine {

// The number a whole text writes in the C locale's form ("-1.5", "2e-3"),
// whatever locale the process runs in; nothing when the text is anything
// else, has a leading '+' or space, or is out of a double's range.
std::optional<double> parseDecimal(std::string_view text);

}  // namespace engine
