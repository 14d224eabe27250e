#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "backends/common/CurlHttpClient.hpp"
#include "backends/common/FolderPhotoLibrary.hpp"
#include "backends/common/FolderRecordingShelf.hpp"
#include "backends/headless/FileMicrophone.hpp"
#include "backends/headless/HeadlessServices.hpp"
#include "backends/headless/HeadlessSound.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/runtime/Runtime.hpp"

namespace engine {
class BitmapData;
}

namespace headless {

struct HeadlessOptions {
    std::filesystem::path assetRoot;
    std::string language = "en";
    std::uint64_t seed = 1;
    std::filesystem::path photoFolder;  // empty: the device has no photo library
    std::string photoPrefix = "photo";  // how the pictures' names begin
    std::filesystem::path recordingFolder;  // empty: the device keeps no recordings
    std::filesystem::path microphoneFile;   // what the microphone hears; empty: there is none
    double unplugMicrophoneAfterMs = -1;    // the microphone goes away this long into a take
    engine::RuntimeConfig config;
    bool echoLog = false;
    std::shared_ptr<engine::HttpClient> http;    // default: offline
    std::shared_ptr<engine::ImageLoader> images; // default: offline
    // Set: real HTTP and pictures over libcurl (unless http/images are given),
    // answered on the runtime's thread as the clock advances.
    std::optional<backends::CurlHttpSettings> network;
};

// The runtime on a virtual clock: time passes only when asked, as fast as
// the machine can run it, and the stage renders to pictures of any size.
class HeadlessBackend {
public:
    explicit HeadlessBackend(HeadlessOptions options);
    ~HeadlessBackend();

    engine::Runtime& runtime() { return *runtime_; }
    engine::Stage& stage() { return runtime_->stage(); }
    HeadlessSound& sound() { return *sound_; }
    RecordingLog& log() { return *log_; }
    HeadlessDevice& device() { return *device_; }
    RecordingBrowser& browser() { return *browser_; }
    backends::FolderPhotoLibrary& photos() { return *photos_; }
    backends::FolderRecordingShelf& recordings() { return *recordings_; }

    double nowMs() const { return runtime_->nowMs(); }
    // Moves the clock on; frames are shown at the frame rate meanwhile.
    int advanceMs(double ms);
    // Moves the clock to just after the next `count` frames.
    void advanceFrames(int count);

    // The stage drawn at a size (0: the stage's own size).
    std::shared_ptr<engine::BitmapData> render(int width = 0, int height = 0);
    bool screenshot(const std::filesystem::path& file, int width = 0, int height = 0);
    // What draws its pictures, for whatever else draws frames of the same
    // run: their drawings then keep one set of rasters, not one each.
    engine::Renderer& renderer() { return renderer_; }

private:
    std::shared_ptr<HeadlessSound> sound_;
    std::shared_ptr<RecordingLog> log_;
    std::shared_ptr<HeadlessDevice> device_;
    std::shared_ptr<RecordingBrowser> browser_;
    std::shared_ptr<backends::FolderPhotoLibrary> photos_;
    std::shared_ptr<backends::FolderRecordingShelf> recordings_;
    std::shared_ptr<backends::CurlHttpClient> network_;
    std::unique_ptr<engine::Runtime> runtime_;
    engine::Renderer renderer_;
};

}  // namespace headless
