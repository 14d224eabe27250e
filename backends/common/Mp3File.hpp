#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

typedef struct mpg123_handle_struct mpg123_handle;

namespace backends {

// An MP3 file open in libmpg123, decoding to 16-bit samples at the file's
// own rate and channel count, encoder delay and padding left out. The one
// place that starts the library and frees its handles.
class Mp3File {
public:
    explicit Mp3File(const std::filesystem::path& file);
    ~Mp3File();
    Mp3File(const Mp3File&) = delete;
    Mp3File& operator=(const Mp3File&) = delete;

    // Open with its format known; else error() says why not.
    bool isOpen() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    long rate() const { return rate_; }
    int channels() const { return channels_; }

    // The playing time, from a scan of the whole file; nothing when unknown.
    std::optional<double> lengthMs();
    // Appends the next decoded samples (interleaved) to `out`. False at the
    // end of the file, or when decoding stops early, which error() tells.
    bool read(std::vector<std::int16_t>& out);

private:
    mpg123_handle* handle_ = nullptr;
    std::string error_;
    long rate_ = 0;
    int channels_ = 0;
};

}  // namespace backends
