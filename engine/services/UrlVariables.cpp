/*
 * Splits the body at "&", then each pair at its first "=", and only then decodes name and value.
 * That order lets an encoded %26 or %3D stand inside a value without acting as a separator.
 */
#include "engine/services/UrlVariables.hpp"

#include "engine/core/HexDigit.hpp"

namespace engine {

namespace {

std::string decode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '+') {
            // The bounds test needs both digits present, so "%4" at the end stays as it is, while
            // "%2B" gives 2 * 16 + 11 = 43, a plus sign.
            out += ' ';
        } else if (c == '%' && i + 2 < text.size() && hexDigit(text[i + 1]) >= 0 && hexDigit(text[i + 2]) >= 0) {
            out += static_cast<char>(hexDigit(text[i + 1]) * 16 + hexDigit(text[i + 2]));
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

std::map<std::string, std::string> decodeUrlVariables(std::string_view body) {
    std::map<std::string, std::string> vars;
    while (!body.empty()) {
        size_t end = body.find('&');
        std::string_view pair = body.substr(0, end);
        body = end == std::string_view::npos ? std::string_view() : body.substr(end + 1);
        if (pair.empty()) continue;
        size_t eq = pair.find('=');
        std::string name = decode(pair.substr(0, eq));
        // Drops pairs such as "=x".
        if (name.empty()) continue;
        vars[name] = eq == std::string_view::npos ? std::string() : decode(pair.substr(eq + 1));
    }
    return vars;
}

}  // namespace engine
