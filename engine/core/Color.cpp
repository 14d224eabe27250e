/*
 * Converts a colour to and from hash-prefixed hexadecimal text, checking the digits first and the
 * length last.
 */
#include "engine/core/Color.hpp"

#include <cstdio>

#include "engine/core/HexDigit.hpp"

namespace engine {

std::optional<Color> Color::parse(std::string_view text) {
    if (text.empty() || text[0] != '#') return std::nullopt;
    text.remove_prefix(1);
    // A text of more than eight digits wraps this unsigned value, but the length tests below
    // reject it.
    std::uint32_t value = 0;
    for (char ch : text) {
        int v = hexDigit(ch);
        if (v < 0) return std::nullopt;
        value = value * 16 + static_cast<std::uint32_t>(v);
    }
    if (text.size() == 6) return Color{value};
    if (text.size() == 3) {
        std::uint32_t r = (value >> 8) & 0xF, g = (value >> 4) & 0xF, b = value & 0xF;
        // Times 17 doubles a hex digit, so "#1AF" gives 0x11AAFF.
        return Color{(r * 17) << 16 | (g * 17) << 8 | (b * 17)};
    }
    return std::nullopt;
}

std::string Color::hex() const {
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%06X", static_cast<unsigned>(rgb & 0xFFFFFF));
    return buf;
}

}  // namespace engine
