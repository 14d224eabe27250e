#include "backends/common/PictureHeader.hpp"

namespace backends {

namespace {

std::uint32_t bigEndian(std::string_view b, size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v = v << 8 | static_cast<unsigned char>(b[at + i]);
    return v;
}

// PNG: the signature, then the IHDR chunk with the width and height.
std::optional<PictureSize> pngSize(std::string_view b) {
    if (b.size() < 24 || b.substr(12, 4) != "IHDR") return std::nullopt;
    return PictureSize{bigEndian(b, 16, 4), bigEndian(b, 20, 4)};
}

// JPEG: segments after the start marker up to the first start-of-frame
// (any SOFn but DHT, JPG and DAC), which holds the height and width.
std::optional<PictureSize> jpegSize(std::string_view b) {
    size_t at = 2;
    while (at + 1 < b.size()) {
        if (static_cast<unsigned char>(b[at]) != 0xFF) return std::nullopt;
        const auto marker = static_cast<unsigned char>(b[at + 1]);
        at += 2;
        if (marker == 0xFF) {  // fill byte
            --at;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;  // no length
        if (marker == 0xD9 || marker == 0xDA) return std::nullopt;            // end or scan before a frame
        if (at + 2 > b.size()) return std::nullopt;
        const std::uint32_t length = bigEndian(b, at, 2);
        if (length < 2) return std::nullopt;
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            if (length < 7 || at + 7 > b.size()) return std::nullopt;
            return PictureSize{bigEndian(b, at + 5, 2), bigEndian(b, at + 3, 2)};
        }
        at += length;
    }
    return std::nullopt;
}

}  // namespace

std::optional<PictureSize> pictureSize(std::string_view bytes) {
    if (bytes.substr(0, 8) == std::string_view("\x89PNG\r\n\x1a\n", 8)) return pngSize(bytes);
    if (bytes.size() >= 2 && bytes.substr(0, 2) == "\xFF\xD8") return jpegSize(bytes);
    return std::nullopt;
}

}  // namespace backends
