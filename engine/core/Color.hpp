#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// 24-bit colour, 0xRRGGBB.
struct Color {
    std::uint32_t rgb = 0;

    double red() const { return ((rgb >> 16) & 0xFF) / 255.0; }
    double green() const { return ((rgb >> 8) & 0xFF) / 255.0; }
    double blue() const { return (rgb & 0xFF) / 255.0; }
    bool operator==(const Color&) const = default;

    // Parses "#RRGGBB" or "#RGB"; nothing for anything else.
    static std::optional<Color> parse(std::string_view text);
    std::string hex() const;
};

}  // namespace engine
