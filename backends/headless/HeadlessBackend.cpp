#include "backends/headless/HeadlessBackend.hpp"

#include <cairo.h>

#include <cmath>

#include "backends/common/FileSceneLoader.hpp"
#include "backends/common/OfflineNetwork.hpp"
#include "backends/common/SdlImageLoader.hpp"
#include "engine/core/FreeMemory.hpp"
#include "engine/raster/BitmapData.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/services/SeededRandom.hpp"

namespace headless {

// Members are initialised in the order the class declares them, so log_ exists when the recording
// shelf copies it. That copy shares ownership, and the log lives as long as the shelf's callback.
HeadlessBackend::HeadlessBackend(HeadlessOptions options)
    : sound_(std::make_shared<HeadlessSound>(options.assetRoot)), log_(std::make_shared<RecordingLog>()),
      device_(std::make_shared<HeadlessDevice>(options.language)),
      browser_(std::make_shared<RecordingBrowser>()),
      photos_(std::make_shared<backends::FolderPhotoLibrary>(options.photoFolder, options.photoPrefix)),
      recordings_(std::make_shared<backends::FolderRecordingShelf>(
          options.recordingFolder, [log = log_](const std::string& line) { log->line(line); })) {
    log_->echo = options.echoLog;
    engine::giveBackLargeBlocks();
    engine::Platform platform;
    platform.sound = sound_;
    platform.scenes = std::make_shared<backends::FileSceneLoader>(options.assetRoot);
    if (options.network) {
        // Answers only arrive after a request, so the runtime exists by then.
        network_ = std::make_shared<backends::CurlHttpClient>(
            [this](std::function<void()> task) { runtime_->post(std::move(task)); }, *options.network);
        // A client or image loader given in the options wins over the network. The picture loader
        // made here still fetches through network_, even when another http client was given.
        if (!options.http) options.http = network_;
        if (!options.images) options.images = std::make_shared<backends::SdlImageLoader>(network_);
    }
    platform.http = options.http ? options.http : std::make_shared<backends::OfflineHttp>();
    platform.images = options.images ? options.images : std::make_shared<backends::OfflineImages>();
    platform.browser = browser_;
    platform.photos = photos_;
    platform.device = device_;
    platform.log = log_;
    platform.random = std::make_shared<engine::SeededRandom>(options.seed);
    // The clock reads runtime_, which is still null here, so it may only be called once the
    // constructor has finished.
    platform.microphone = std::make_shared<FileMicrophone>(
        options.microphoneFile, [this] { return runtime_->nowMs(); }, options.unplugMicrophoneAfterMs);
    platform.recordings = recordings_;
    runtime_ = std::make_unique<engine::Runtime>(options.config, std::move(platform));
}

HeadlessBackend::~HeadlessBackend() {
    // No answer may be posted to a runtime that is going away.
    if (network_) network_->shutdown();
}

int HeadlessBackend::advanceMs(double ms) {
    // Rounded to the nearest microsecond: 16.6667 ms moves the clock by 16667.
    auto target = runtime_->nowMicros() + static_cast<std::int64_t>(std::llround(ms * 1000.0));
    return runtime_->advanceTo(target);
}

void HeadlessBackend::advanceFrames(int count) {
    // The next frame's time is asked for afresh each round, because it depends on where the last
    // advance left the clock.
    for (int i = 0; i < count; ++i) runtime_->advanceTo(runtime_->nextFrameMicros());
}

std::shared_ptr<engine::BitmapData> HeadlessBackend::render(int width, int height) {
    auto& st = stage();
    // Each side falls back by itself: width 800 and height 0 on a 640 by 480 stage gives 800 by
    // 480, not a height in proportion.
    if (width <= 0) width = st.stageWidth();
    if (height <= 0) height = st.stageHeight();
    auto picture = std::make_shared<engine::BitmapData>(width, height, 0xFF000000);
    cairo_t* cr = cairo_create(picture->surface());
    renderer_.renderStage(cr, st, width, height);
    cairo_destroy(cr);
    cairo_surface_flush(picture->surface());
    return picture;
}

bool HeadlessBackend::screenshot(const std::filesystem::path& file, int width, int height) {
    return render(width, height)->writePng(file);
}

}  // namespace headless
