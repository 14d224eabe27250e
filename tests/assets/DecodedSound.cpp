#include "DecodedSound.hpp"

#include <mpg123.h>

#include <array>
#include <cstddef>
#include <memory>
#include <mutex>

namespace soundcheck {

namespace {

struct HandleDeleter {
    void operator()(mpg123_handle* h) const {
        mpg123_close(h);
        mpg123_delete(h);
    }
};

}  // namespace

std::optional<DecodedSound> decodeMp3(const std::filesystem::path& file, std::string& error) {
    static std::once_flag init;
    std::call_once(init, [] { mpg123_init(); });
    int err = MPG123_OK;
    std::unique_ptr<mpg123_handle, HandleDeleter> h(mpg123_new(nullptr, &err));
    if (!h) {
        error = std::string("no decoder: ") + mpg123_plain_strerror(err);
        return std::nullopt;
    }
    mpg123_param2(h.get(), MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_GAPLESS, 0.0);
    // 16-bit output at the file's own rate and channel count, so that what
    // is checked is the file's format, not a conversion of it.
    mpg123_format_none(h.get());
    const long* rates = nullptr;
    size_t count = 0;
    mpg123_rates(&rates, &count);
    for (size_t i = 0; i < count; ++i)
        mpg123_format2(h.get(), rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
    if (mpg123_open(h.get(), file.c_str()) != MPG123_OK) {
        error = std::string("cannot open: ") + mpg123_strerror(h.get());
        return std::nullopt;
    }
    DecodedSound out;
    int encoding = 0;
    if (mpg123_getformat(h.get(), &out.rate, &out.channels, &encoding) != MPG123_OK) {
        error = std::string("not MPEG audio: ") + mpg123_strerror(h.get());
        return std::nullopt;
    }
    std::array<std::int16_t, 16384> buffer{};
    for (;;) {
        size_t done = 0;
        int rc = mpg123_read(h.get(), buffer.data(), sizeof(buffer), &done);
        out.samples.insert(out.samples.end(), buffer.begin(),
                           buffer.begin() + std::ptrdiff_t(done / sizeof(std::int16_t)));
        if (rc == MPG123_DONE) break;
        if (rc == MPG123_NEW_FORMAT) {
            error = "the format changes inside the file";
            return std::nullopt;
        }
        if (rc != MPG123_OK) {
            error = std::string("decoding failed: ") + mpg123_strerror(h.get());
            return std::nullopt;
        }
    }
    if (out.samples.empty()) {
        error = "no audio frames";
        return std::nullopt;
    }
    return out;
}

}  // namespace soundcheck
