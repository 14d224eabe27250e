/*
 * Wraps one libmpg123 handle. The constructor opens the file and fixes its format, and the error
 * text doubles as the state: while it is empty, reading and measuring work. A read that fails sets
 * it, so later calls give up at once.
 */
#include "backends/common/Mp3File.hpp"

#include <mpg123.h>

#include <array>
#include <mutex>

namespace backends {

Mp3File::Mp3File(const std::filesystem::path& file) {
    static std::once_flag init;
    // The library is set up once per process, even when files are opened from several threads.
    std::call_once(init, [] { mpg123_init(); });
    int err = MPG123_OK;
    handle_ = mpg123_new(nullptr, &err);
    if (!handle_) {
        error_ = std::string("no decoder: ") + mpg123_plain_strerror(err);
        return;
    }
    mpg123_param2(handle_, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_GAPLESS, 0.0);
    // The file's own rate and channel count, so that what is read is the
    // file's format, not a conversion of it.
    mpg123_format_none(handle_);
    const long* rates = nullptr;
    size_t count = 0;
    mpg123_rates(&rates, &count);
    // With the list cleared, each rate is allowed again in mono and stereo, but only as 16-bit
    // samples, the type that read hands out.
    for (size_t i = 0; i < count; ++i) mpg123_format2(handle_, rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
    if (mpg123_open(handle_, file.c_str()) != MPG123_OK) {
        error_ = std::string("cannot open: ") + mpg123_strerror(handle_);
        return;
    }
    int encoding = 0;
    if (mpg123_getformat(handle_, &rate_, &channels_, &encoding) != MPG123_OK || rate_ <= 0)
        error_ = std::string("not MPEG audio: ") + mpg123_strerror(handle_);
}

Mp3File::~Mp3File() {
    // Tests the handle and not the error, since a file that failed to open still has a decoder to
    // free.
    if (!handle_) return;
    mpg123_close(handle_);
    mpg123_delete(handle_);
}

std::optional<double> Mp3File::lengthMs() {
    if (!isOpen() || mpg123_scan(handle_) != MPG123_OK) return std::nullopt;
    off_t samples = mpg123_length(handle_);
    if (samples <= 0) return std::nullopt;
    // The length counts samples per channel, so stereo needs no halving: 441000 samples at 44100
    // Hz are 10000 ms.
    return double(samples) * 1000.0 / double(rate_);
}

bool Mp3File::read(std::vector<std::int16_t>& out) {
    if (!isOpen()) return false;
    std::array<std::int16_t, 16384> buffer{};
    size_t done = 0;
    int rc = mpg123_read(handle_, buffer.data(), sizeof(buffer), &done);
    // Appended before the result is looked at, as the last call may bring samples too. The count
    // is in bytes: 32768 bytes are 16384 samples, or 8192 stereo pairs.
    out.insert(out.end(), buffer.begin(), buffer.begin() + std::ptrdiff_t(done / sizeof(std::int16_t)));
    if (rc == MPG123_OK) return true;
    if (rc == MPG123_NEW_FORMAT) error_ = "the format changes inside the file";
    else if (rc != MPG123_DONE) error_ = std::string("decoding failed: ") + mpg123_strerror(handle_);
    return false;
}

}  // namespace backends
