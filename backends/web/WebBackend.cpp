/*
 * Runs the engine inside a browser page. The constructor fills an engine::Platform with the web
 * services, builds the runtime and hooks up the page's events; run() then has the browser call
 * turn() on its animation frames. A turn moves the virtual clock and, when dirty_ is set,
 * present() paints the damaged boxes into frame_ and copies them to the canvas. Input handlers
 * turn page coordinates into stage points, pass them to the runtime and set dirty_. Once leave()
 * has set exiting_, turns do nothing more.
 */
#include "backends/web/WebBackend.hpp"

#include <cairo.h>
#include <emscripten.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "backends/common/FileSceneLoader.hpp"
#include "backends/web/WebMicrophone.hpp"
#include "backends/web/WebNetwork.hpp"
#include "backends/web/WebReadings.hpp"
#include "backends/web/WebServices.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/services/SeededRandom.hpp"

// Cairo's pixels are 32-bit words with red in the third byte; the canvas
// wants red, green, blue, alpha in that order.
// Copies a box of the frame (cairo's BGRA words) into the canvas (RGBA).
EM_JS(void, lumo_present, (const unsigned char* pixels, int width, int height, int stride, int left, int top,
                           int boxWidth, int boxHeight), {
    const canvas = Module.canvas;
    const context = canvas.getContext("2d", {alpha: false});
    if (!Module.lumoFrame || Module.lumoFrame.width != width || Module.lumoFrame.height != height)
        Module.lumoFrame = context.createImageData(width, height);
    const out = new Uint32Array(Module.lumoFrame.data.buffer);
    const words = stride >> 2;
    const from = pixels >> 2;
    for (let y = top; y < top + boxHeight; ++y) {
        // Row starts are counted in 32-bit words: the source steps by the cairo stride, which may
        // be wider than the picture, the target by the width alone.
        const row = from + y * words;
        const to = y * width;
        for (let x = left; x < left + boxWidth; ++x) {
            const v = HEAPU32[row + x];
            // For example 0xFF112233 (red 11, green 22, blue 33) becomes 0xFF332211, which lies in
            // memory as 11 22 33 FF. Alpha is forced to full, since the canvas is opaque.
            out[to + x] = 0xFF000000 | (v & 0xFF00) | ((v >> 16) & 0xFF) | ((v & 0xFF) << 16);
        }
    }
    context.putImageData(Module.lumoFrame, 0, 0, left, top, boxWidth, boxHeight);
});

// Counts the frames the book has shown, painted or unchanged, for whoever
// measures the page.
EM_JS(void, lumo_shown, (), { Module.lumoShown = (Module.lumoShown || 0) + 1; });

// Browsers start sound only after a touch: until then the book waits.
EM_JS(int, lumo_audio_running, (), {
    return Module.lumoSound && Module.lumoSound.context.state == "running" ? 1 : 0;
});

// Where the canvas stands in the page's viewport, in CSS pixels.
EM_JS(void, lumo_canvas_box, (double* box), {
    const r = Module.canvas.getBoundingClientRect();
    HEAPF64.set([r.left, r.top, r.width, r.height], box >> 3);
});

// An address ending in "?seed=N" starts the random source from N, as the
// desktop's scenario runner does: a walkthrough played in the page then
// finds things where it found them headless.
EM_JS(double, lumo_address_seed, (), {
    const seed = Number(new URLSearchParams(location.search).get("seed"));
    return Number.isSafeInteger(seed) && seed > 0 ? seed : 0;
});

// The hook is optional: a page that sets no Module.onBookLeft is simply not told.
EM_JS(void, lumo_left, (), {
    if (Module.onBookLeft) Module.onBookLeft();
});

namespace web {

namespace {

// After a stall (a slow load, a hidden tab) the timeline resumes instead of
// racing through every frame it missed.
constexpr std::int64_t kMaxCatchUpMicros = 200'000;
constexpr const char* kCanvas = "#canvas";
// Fingers have 0 as the first number of their key, so the mouse can never share a key with one.
const backends::TouchPointIds::Key kMouse{-1, -1};

}  // namespace

// The runtime takes the platform by move, so the services must be in place before it is built;
// sound_ is also kept here, because leaving must still silence it. `start` runs before the events
// are hooked up and before startedMs_ is taken, so the time it spends is not counted by the clock.
WebBackend::WebBackend(WebOptions options, const std::function<void(engine::Runtime&)>& start)
    : options_(std::move(options)) {
    sound_ = std::make_shared<WebSound>(options_.soundUrlRoot);
    engine::Platform platform;
    platform.sound = sound_;
    platform.scenes = std::make_shared<backends::FileSceneLoader>(options_.assetRoot);
    auto http = std::make_shared<WebHttp>();
    platform.http = http;
    platform.images = std::make_shared<WebImages>(http);
    platform.browser = std::make_shared<WebBrowser>();
    platform.photos = std::make_shared<DownloadPhotos>(options_.photoPrefix);
    platform.device = std::make_shared<WebDevice>([this] { leave(); });
    platform.log = std::make_shared<ConsoleLog>();
    platform.microphone = std::make_shared<WebMicrophone>();
    // The callback is made before runtime_ exists, hence the test inside it.
    platform.recordings = std::make_shared<WebReadings>(WebReadings::storedFolder(), [this](const std::string& line) {
        if (runtime_) runtime_->log(line);
    });
    const double seed = lumo_address_seed();
    // Zero means the address gave no usable seed; the time now, in microseconds, serves instead.
    platform.random = std::make_shared<engine::SeededRandom>(seed > 0 ? std::uint64_t(seed)
                                                                      : std::uint64_t(emscripten_get_now() * 1000));
    runtime_ = std::make_unique<engine::Runtime>(options_.config, std::move(platform));
    if (start) start(*runtime_);

    emscripten_set_touchstart_callback(kCanvas, this, true, onTouch);
    emscripten_set_touchmove_callback(kCanvas, this, true, onTouch);
    emscripten_set_touchend_callback(kCanvas, this, true, onTouch);
    emscripten_set_touchcancel_callback(kCanvas, this, true, onTouch);
    emscripten_set_mousedown_callback(kCanvas, this, true, onMouse);
    // Moves and releases are heard on the whole window, so a drag that leaves the canvas is still
    // followed and still ends.
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true, onMouse);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true, onMouse);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true, onKey);
    emscripten_set_visibilitychange_callback(this, true, onVisibility);
    startedMs_ = emscripten_get_now();
}

WebBackend::~WebBackend() {
    // The main loop holds a bare pointer to this object, so it is cancelled before anything is
    // torn down.
    emscripten_cancel_main_loop();
    sound_->stopAll();
}

void WebBackend::run() {
    // Rate 0 means the browser's own animation frames, and false makes the call return at once, so
    // the object must outlive the caller's use of run().
    emscripten_set_main_loop_arg([](void* self) { static_cast<WebBackend*>(self)->turn(); }, this, 0, false);
}

// Gives the time the runtime should advance to: real time less what stalls have cost. If the
// runtime stands at 3,000,000 and the clock reads 5,000,000, it is 2,000,000 behind; 1,800,000 of
// that goes into lostMicros_ for good and 3,200,000 is returned, so the next call does not see the
// same gap again.
std::int64_t WebBackend::clockMicros() {
    const auto real = std::int64_t((emscripten_get_now() - startedMs_) * 1000);
    std::int64_t clock = real - lostMicros_;
    const std::int64_t behind = clock - runtime_->nowMicros();
    if (behind > kMaxCatchUpMicros) {
        lostMicros_ += behind - kMaxCatchUpMicros;
        clock -= behind - kMaxCatchUpMicros;
    }
    return clock;
}

void WebBackend::turn() {
    if (exiting_) return;
    if (!lumo_audio_running()) {
        // The clock stands still until sound can start with it.
        lostMicros_ = std::int64_t((emscripten_get_now() - startedMs_) * 1000) - runtime_->nowMicros();
        // Posted work still runs while the clock waits, so network answers are handled before
        // sound starts.
        runtime_->runPosted();
    } else if (runtime_->advanceTo(clockMicros()) > 0) {
        dirty_ = true;
    }
    if (dirty_ && !exiting_) present();
}

void WebBackend::present() {
    int w = 0, h = 0;
    // Without a usable canvas size dirty_ stays set, so the next turn tries again.
    if (emscripten_get_canvas_element_size(kCanvas, &w, &h) != EMSCRIPTEN_RESULT_SUCCESS || w <= 0 || h <= 0) return;
    if (!frame_ || frame_->width() != w || frame_->height() != h) {
        frame_ = std::make_shared<engine::BitmapData>(w, h);
        // A new bitmap holds nothing of the last frame, so earlier damage records no longer
        // describe it.
        damage_.forget();
    }
    // The frame keeps its pixels, as the canvas does: only what changed is
    // painted and copied.
    const std::vector<engine::Rect> boxes = damage_.update(runtime_->stage(), w, h);
    dirty_ = false;
    lumo_shown();
    if (boxes.empty()) return;
    cairo_t* cr = cairo_create(frame_->surface());
    renderer_.renderStage(cr, runtime_->stage(), w, h, boxes);
    cairo_destroy(cr);
    // Cairo may hold drawing back; the flush completes the pixels before they are read directly.
    cairo_surface_flush(frame_->surface());
    const unsigned char* pixels = cairo_image_surface_get_data(frame_->surface());
    const int stride = cairo_image_surface_get_stride(frame_->surface());
    for (const auto& b : boxes)
        lumo_present(pixels, w, h, stride, int(b.x), int(b.y), int(b.width), int(b.height));
}

// May be reached from inside a turn, through the device service. The runtime is therefore left
// alive, and turn() looks at exiting_ again before it paints.
void WebBackend::leave() {
    if (exiting_) return;
    exiting_ = true;
    sound_->stopAll();
    emscripten_cancel_main_loop();
    lumo_left();
}

// Goes from CSS pixels to canvas pixels, then through the inverse of the transform that draws the
// stage. With a canvas 1600 pixels wide shown 800 wide at left 100, clientX 300 gives (300 - 100)
// * 1600 / 800 = 400. A canvas without size gives the default point, which avoids dividing by
// zero.
engine::Point WebBackend::stagePoint(double clientX, double clientY) const {
    int w = 0, h = 0;
    double box[4] = {};
    emscripten_get_canvas_element_size(kCanvas, &w, &h);
    lumo_canvas_box(box);
    if (w <= 0 || h <= 0 || box[2] <= 0 || box[3] <= 0) return {};
    const engine::Point pixel{(clientX - box[0]) * w / box[2], (clientY - box[1]) * h / box[3]};
    return engine::Renderer::stageToTarget(runtime_->stage(), w, h).inverted().apply(pixel);
}

void WebBackend::touches(int type, const EmscriptenTouchEvent& e) {
    for (int i = 0; i < e.numTouches; ++i) {
        const EmscriptenTouchPoint& t = e.touches[i];
        // The event also lists fingers that are down but did nothing new.
        if (!t.isChanged) continue;
        const engine::Point p = stagePoint(double(t.clientX), double(t.clientY));
        const backends::TouchPointIds::Key key{0, t.identifier};
        if (type == EMSCRIPTEN_EVENT_TOUCHSTART) {
            runtime_->touchBegin(touchIds_.begin(key), p);
        } else if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) {
            // A finger without an id, such as one forgotten when the page was hidden, is passed
            // over. Both touchend and touchcancel take the last branch.
            if (auto id = touchIds_.find(key)) runtime_->touchMove(*id, p);
        } else if (auto id = touchIds_.end(key)) {
            runtime_->touchEnd(*id, p);
        }
    }
    dirty_ = true;
}

void WebBackend::mouse(int type, const EmscriptenMouseEvent& e) {
    if (e.button != 0) return;
    const engine::Point p = stagePoint(double(e.clientX), double(e.clientY));
    if (type == EMSCRIPTEN_EVENT_MOUSEDOWN) {
        runtime_->touchBegin(touchIds_.begin(kMouse), p);
    } else if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
        // With no button held there is no id, and plain hovering returns without asking for a
        // repaint.
        if (auto id = touchIds_.find(kMouse)) runtime_->touchMove(*id, p);
        else return;
    } else if (auto id = touchIds_.end(kMouse)) {
        runtime_->touchEnd(*id, p);
    }
    dirty_ = true;
}

// Handled touches are kept from the page (no scrolling, no mouse events
// made up after them).
EM_BOOL WebBackend::onTouch(int type, const EmscriptenTouchEvent* e, void* self) {
    static_cast<WebBackend*>(self)->touches(type, *e);
    return true;
}

EM_BOOL WebBackend::onMouse(int type, const EmscriptenMouseEvent* e, void* self) {
    static_cast<WebBackend*>(self)->mouse(type, *e);
    return false;
}

EM_BOOL WebBackend::onKey(int, const EmscriptenKeyboardEvent* e, void* self) {
    auto* backend = static_cast<WebBackend*>(self);
    // A held key counts once, and returning false leaves other keys to the page.
    if (e->repeat || std::strcmp(e->key, "Escape") != 0 || backend->exiting_) return false;
    backend->runtime_->keyDown(engine::KeyEvent::Key::Back);
    backend->dirty_ = true;
    return true;
}

EM_BOOL WebBackend::onVisibility(int, const EmscriptenVisibilityChangeEvent* e, void* self) {
    auto* backend = static_cast<WebBackend*>(self);
    if (e->hidden) {
        backend->touchIds_.clear();  // the runtime cancels every touch on deactivation
        backend->runtime_->deactivate();
    } else {
        backend->runtime_->activate();
    }
    backend->dirty_ = true;
    return false;
}

}  // namespace web
