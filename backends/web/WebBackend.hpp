#pragma once

#include <emscripten/html5.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "backends/common/TouchPointIds.hpp"
#include "backends/web/WebSound.hpp"
#include "engine/raster/BitmapData.hpp"
#include "engine/render/FrameDamage.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/runtime/Runtime.hpp"

namespace web {

struct WebOptions {
    engine::RuntimeConfig config;
    std::filesystem::path assetRoot = "/assets";  // the content, in the page's file system
    std::string soundUrlRoot = "assets/";         // where the browser fetches the sounds
    std::string photoPrefix = "lumo";             // names of the snapshots' downloads
};

// The runtime in a browser page: frames drawn into the page's canvas at its
// own pixel size, on the browser's animation frames; touches (every finger
// by its identifier) and the mouse as touches; Escape as the Back key; a
// hidden page as a deactivated one.
class WebBackend {
public:
    WebBackend(WebOptions options, const std::function<void(engine::Runtime&)>& start);
    ~WebBackend();
    WebBackend(const WebBackend&) = delete;
    WebBackend& operator=(const WebBackend&) = delete;

    // Hands the page's thread back to the browser; turns run on its frames.
    void run();
    engine::Runtime& runtime() { return *runtime_; }

private:
    void turn();
    void present();
    void leave();
    std::int64_t clockMicros();
    engine::Point stagePoint(double clientX, double clientY) const;
    void touches(int type, const EmscriptenTouchEvent& e);
    void mouse(int type, const EmscriptenMouseEvent& e);

    static EM_BOOL onTouch(int type, const EmscriptenTouchEvent* e, void* self);
    static EM_BOOL onMouse(int type, const EmscriptenMouseEvent* e, void* self);
    static EM_BOOL onKey(int type, const EmscriptenKeyboardEvent* e, void* self);
    static EM_BOOL onVisibility(int type, const EmscriptenVisibilityChangeEvent* e, void* self);

    WebOptions options_;
    std::shared_ptr<WebSound> sound_;
    std::unique_ptr<engine::Runtime> runtime_;
    engine::Renderer renderer_;
    engine::FrameDamage damage_;
    std::shared_ptr<engine::BitmapData> frame_;
    backends::TouchPointIds touchIds_;
    double startedMs_ = 0;
    std::int64_t lostMicros_ = 0;
    bool dirty_ = true;
    bool exiting_ = false;
};

}  // namespace web
