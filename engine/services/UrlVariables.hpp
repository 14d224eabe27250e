#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {

// Reads a body of URL-encoded variables, as an HTML form sends them:
// name=value pairs joined by "&", "+" for a space and %XX for any byte. A
// pair without "=" has an empty value; a malformed %-escape is kept as it
// stands; of two pairs with one name the last wins.
std::map<std::string, std::string> decodeUrlVariables(std::string_view body);

}  // namespace engine
