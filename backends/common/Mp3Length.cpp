#include "backends/common/Mp3Length.hpp"

#include <mpg123.h>

#include <mutex>

namespace backends {

std::optional<double> mp3LengthMs(const std::filesystem::path& file) {
    static std::once_flag init;
    std::call_once(init, [] { mpg123_init(); });
    int err = MPG123_OK;
    mpg123_handle* h = mpg123_new(nullptr, &err);
    if (!h) return std::nullopt;
    std::optional<double> result;
    if (mpg123_open(h, file.c_str()) == MPG123_OK) {
        long rate = 0;
        int channels = 0, encoding = 0;
        if (mpg123_getformat(h, &rate, &channels, &encoding) == MPG123_OK && rate > 0 &&
            mpg123_scan(h) == MPG123_OK) {
            off_t samples = mpg123_length(h);
            if (samples > 0) result = double(samples) * 1000.0 / double(rate);
        }
        mpg123_close(h);
    }
    mpg123_delete(h);
    return result;
}

}  // namespace backends
