#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

namespace backends {

struct PictureSize {
    std::int64_t width = 0;
    std::int64_t height = 0;
    // Saturates rather than overflows: a header may claim anything.
    std::int64_t pixels() const {
        if (width > 0 && height > std::numeric_limits<std::int64_t>::max() / width)
            return std::numeric_limits<std::int64_t>::max();
        return width * height;
    }
};

// The size a PNG or JPEG picture's header claims, read without decoding
// anything, so that a picture too large for its place is refused before a
// decoder sets aside memory for it. Nothing when the bytes begin no PNG or
// JPEG, or end before the size.
std::optional<PictureSize> pictureSize(std::string_view bytes);

}  // namespace backends
