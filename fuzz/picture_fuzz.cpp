// Pictures from the promotion feed: any bytes through the header reader and
// the decoder, at a place's budget: a header claiming more than the budget
// is never decoded, and no picture that comes out is larger.
#include <cstdlib>
#include <string>

#include "backends/common/PictureHeader.hpp"
#include "backends/common/SdlImageLoader.hpp"
#include "engine/raster/BitmapData.hpp"
#include "fuzz/FuzzTarget.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    constexpr std::int64_t budget = 512 * 512;
    const auto claimed = backends::pictureSize(bytes);
    const auto picture = backends::SdlImageLoader::decode(bytes, budget);
    if (picture) {
        if (!claimed || claimed->pixels() > budget) std::abort();
        if (std::int64_t(picture->width()) * picture->height() > budget) std::abort();
        picture->pixel(0, 0);
        picture->pixel(picture->width() - 1, picture->height() - 1);
    }
    return 0;
}
