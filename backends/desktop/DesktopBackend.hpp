#pragma once

#include <SDL.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backends/desktop/SdlMixerSound.hpp"
#include "backends/common/TouchPointIds.hpp"
#include "engine/render/FrameDamage.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/runtime/Runtime.hpp"

namespace engine {
class BitmapData;
}
namespace backends {
class CurlHttpClient;
}

namespace desktop {

struct DesktopOptions {
    std::filesystem::path assetRoot;
    bool fullscreen = false;
    // The window's size when not full screen; 0 fits it to the display it
    // opens on: the largest of the stage's shape, title bar and all, centred.
    int windowWidth = 0;
    int windowHeight = 0;
    std::string title;
    std::shared_ptr<engine::BitmapData> icon;  // of the window; null: the window manager's
    // The folder under the user's Pictures that snapshots go to, and how
    // their names begin.
    std::string picturesSubfolder;
    std::string photoPrefix;
    // The folder under the user's data folder that recorded readings live in.
    std::string dataSubfolder;
    std::string userAgent;  // of HTTP requests; empty: none
    bool echoLog = false;  // the debug log goes to stderr; else nowhere
    engine::RuntimeConfig config;
};

// The runtime in an SDL window. The stage is drawn with cairo at the
// window's real pixel size, only where it changed, into a kept frame whose
// changed boxes go to a texture (in software, straight into the window's
// pixels), presented as soon as it is drawn; the timeline runs on the real clock at its own frame rate,
// whatever the display's refresh rate. Fingers, the mouse, keys and focus become the
// runtime's touches, Back key, deactivation and activation.
//
// Closing the window asks the runtime to exit, the same way out as the
// book's own exit; the Back key leaves only when no handler prevents it.
class DesktopBackend {
public:
    // `start` puts the book on the stage before the first frame. Throws
    // std::runtime_error when no window can be opened, and what `start` throws.
    explicit DesktopBackend(DesktopOptions options, std::function<void(engine::Runtime&)> start = {});
    ~DesktopBackend();
    DesktopBackend(const DesktopBackend&) = delete;
    DesktopBackend& operator=(const DesktopBackend&) = delete;

    engine::Runtime& runtime() { return *runtime_; }
    SdlMixerSound& sound() { return *sound_; }
    SDL_Window* window() const { return window_; }

    // Runs until the book exits.
    void run();
    // One turn of the main loop: waits for an event at most until something
    // is due (never past `maxWaitMs`), handles every event, advances the
    // clock and presents a frame when anything changed. False once the
    // book has exited.
    bool turn(int maxWaitMs = 100);
    bool exited() const { return exiting_; }

    long framesPresented() const { return presented_; }
    // Keeps a copy of the next presented frame, read back from the renderer.
    void captureNextFrame() { captureNext_ = true; }
    std::shared_ptr<engine::BitmapData> lastCapture() const { return capture_; }
    // The stage point a window point (in SDL window coordinates) lands on.
    engine::Point stagePoint(double windowX, double windowY) const;

private:
    // Opens the window and its renderer; what went wrong, or "".
    std::string openWindow(bool software, bool fit);
    void shutDown();
    void leave();
    void fitToDisplay();
    void handle(const SDL_Event& e);
    void handleWindow(const SDL_WindowEvent& e);
    void handleKey(const SDL_KeyboardEvent& e);
    void touch(const SDL_TouchFingerEvent& e);
    void mouse(const SDL_Event& e);
    void setActive(bool active);
    std::int64_t clockMicros();
    // When the next frame or timer is due, on the runtime's clock.
    std::int64_t nextDueMicros() const;
    // The pixels frames are drawn at: the renderer's output, else the window's.
    void outputPixels(int& width, int& height) const;
    // True when frames can be drawn straight into the window's pixels.
    bool drawsIntoWindow() const;
    // Draws the frame where it changed since the last; the boxes drawn.
    std::vector<engine::Rect> drawFrame(unsigned char* pixels, int pitch, int w, int h);
    void present();
    // Puts some of the time until the next frame to use (Renderer::prepareAhead).
    void prepareWhileIdle();
    void presentInWindow();

    DesktopOptions options_;
    std::uint32_t wakeEvent_ = 0;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int textureWidth_ = 0;
    int textureHeight_ = 0;
    std::shared_ptr<SdlMixerSound> sound_;
    std::shared_ptr<backends::CurlHttpClient> http_;
    std::unique_ptr<engine::Runtime> runtime_;
    backends::TouchPointIds touchIds_;
    std::chrono::steady_clock::time_point started_;
    std::int64_t lostMicros_ = 0;  // time the runtime skipped while the loop was stalled
    bool exiting_ = false;
    bool active_ = true;
    bool dirty_ = true;
    bool captureNext_ = false;
    std::shared_ptr<engine::BitmapData> capture_;
    std::shared_ptr<engine::BitmapData> firstFrame_;  // drawn while the renderer was being made
    long presented_ = 0;
    engine::FrameDamage damage_;
    engine::Renderer stageRenderer_;
    std::shared_ptr<engine::BitmapData> frame_;  // what the texture shows, for a renderer
    SDL_Surface* drawnInto_ = nullptr;  // the window's pixels the last frame was drawn into
};

}  // namespace desktop
