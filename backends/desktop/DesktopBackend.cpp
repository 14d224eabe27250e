#include "backends/desktop/DesktopBackend.hpp"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <future>
#include <stdexcept>
#include <string_view>
#include <thread>

#include "backends/common/BackgroundPhotoLibrary.hpp"
#include "backends/common/CurlHttpClient.hpp"
#include "backends/common/FileSceneLoader.hpp"
#include "backends/common/FolderPhotoLibrary.hpp"
#include "backends/common/FolderRecordingShelf.hpp"
#include "backends/common/SdlImageLoader.hpp"
#include "backends/common/XdgData.hpp"
#include "backends/common/XdgPictures.hpp"
#include "backends/desktop/DesktopServices.hpp"
#include "backends/desktop/LeakChecking.hpp"
#include "backends/desktop/QuietLibraries.hpp"
#include "backends/desktop/SdlMicrophone.hpp"
#include "backends/desktop/SoftwareGl.hpp"
#include "backends/desktop/WindowFit.hpp"
#include "backends/desktop/WindowIcon.hpp"
#include "engine/core/FreeMemory.hpp"
#include "engine/raster/BitmapData.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/services/SeededRandom.hpp"

namespace desktop {

namespace {

// After a stall (a slow load, a suspended process) the timeline resumes
// instead of racing through every frame it missed.
constexpr std::int64_t kMaxCatchUpMicros = 200'000;

const backends::TouchPointIds::Key kMouse{-1, -1};

// Only the displays the environment names: left to itself, SDL falls back
// from an X server that does not answer to its offscreen driver, and the
// book would play into nothing. The user's own SDL_VIDEODRIVER still wins.
void chooseVideoDrivers() {
    auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value && *value;
    };
    std::string drivers;
    if (set("DISPLAY")) drivers = "x11";
    if (set("WAYLAND_DISPLAY")) drivers += drivers.empty() ? "wayland" : ",wayland";
    if (!drivers.empty()) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers.c_str(), SDL_HINT_DEFAULT);
}

}  // namespace

DesktopBackend::DesktopBackend(DesktopOptions options, std::function<void(engine::Runtime&)> start)
    : options_(std::move(options)) {
    engine::giveBackLargeBlocks();
    // Touches are handled as touches, the mouse as the primary touch: neither
    // should also arrive dressed up as the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Where GL could only be drawn in software, SDL's software path starts
    // far sooner and in far less memory; the user's own choice still wins.
    if (onlySoftwareGl()) {
        SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_DEFAULT);
        SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    }
    chooseVideoDrivers();
    const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    const bool software = driver && std::string_view(driver) == "software";
    if (SDL_Init(SDL_INIT_EVENTS) != 0) throw std::runtime_error(std::string("cannot start SDL: ") + SDL_GetError());

    wakeEvent_ = SDL_RegisterEvents(1);
    quietLibraries(!options_.echoLog);
    sound_ = std::make_shared<SdlMixerSound>(options_.assetRoot, wakeEvent_);
    backends::CurlHttpSettings http;
    http.userAgent = options_.userAgent;
    http_ = std::make_shared<backends::CurlHttpClient>(
        [this](std::function<void()> task) {
            runtime_->post(std::move(task));
            SDL_Event wake{};
            wake.type = wakeEvent_;
            SDL_PushEvent(&wake);
        },
        http);
    engine::Platform platform;
    platform.sound = sound_;
    platform.scenes = std::make_shared<backends::FileSceneLoader>(options_.assetRoot);
    platform.http = http_;
    platform.images = std::make_shared<backends::SdlImageLoader>(http_);
    platform.browser = std::make_shared<SdlBrowser>();
    platform.photos = std::make_shared<backends::BackgroundPhotoLibrary>(std::make_shared<backends::FolderPhotoLibrary>(
        backends::bookPicturesFolder(options_.picturesSubfolder), options_.photoPrefix));
    platform.device = std::make_shared<DesktopDevice>([this] { leave(); });
    if (options_.echoLog) platform.log = std::make_shared<StderrLog>();
    platform.random = std::make_shared<engine::SeededRandom>(SDL_GetPerformanceCounter());
    platform.microphone = std::make_shared<SdlMicrophone>();
    platform.recordings = std::make_shared<backends::FolderRecordingShelf>(
        options_.dataSubfolder.empty() ? std::filesystem::path() : backends::bookDataFolder(options_.dataSubfolder),
        [this](const std::string& line) {
            if (runtime_) runtime_->log(line);
        });
    runtime_ = std::make_unique<engine::Runtime>(options_.config, std::move(platform));

    // Opening the window and making its renderer take as long as building
    // the book: the book is built and its first frame drawn meanwhile, at
    // the window's size once it is known. Until the join nothing else
    // touches the runtime.
    std::promise<std::pair<int, int>> windowPixels;
    auto pixels = windowPixels.get_future();
    std::exception_ptr failed;
    // Text is laid out with the calling thread's font map: lend the builder
    // this thread's, so the fonts it opens serve every later frame too.
    PangoFontMap* fonts = pango_cairo_font_map_get_default();
    std::thread builder([&] {
        pango_cairo_font_map_set_default(PANGO_CAIRO_FONT_MAP(fonts));
        try {
            if (start) start(*runtime_);
            auto [w, h] = pixels.get();
            if (w <= 0 || h <= 0) return;
            firstFrame_ = std::make_shared<engine::BitmapData>(w, h);
            cairo_t* cr = cairo_create(firstFrame_->surface());
            stageRenderer_.renderStage(cr, runtime_->stage(), w, h);
            cairo_destroy(cr);
            cairo_surface_flush(firstFrame_->surface());
        } catch (...) {
            failed = std::current_exception();
        }
    });
    const bool fit = !options_.fullscreen && (options_.windowWidth <= 0 || options_.windowHeight <= 0);
    std::string why = openWindow(software, fit);
    int w = 0, h = 0;
    if (window_) SDL_GetWindowSizeInPixels(window_, &w, &h);
    windowPixels.set_value({w, h});
    builder.join();
    keepLibrariesLoaded();
    if (!why.empty() || failed) {
        shutDown();
        if (failed) std::rethrow_exception(failed);
        throw std::runtime_error(why);
    }
    if (fit) {
        // The renderer may have made the window anew, and a window manager
        // tells the size of its frame only once the window is shown: show
        // it where it goes, then fit it again with its frame known.
        SDL_ShowWindow(window_);
        SDL_PumpEvents();
        fitToDisplay();
    }
    started_ = std::chrono::steady_clock::now();
}

std::string DesktopBackend::openWindow(bool software, bool fit) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return std::string("cannot start video: ") + SDL_GetError();
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (fit) flags |= SDL_WINDOW_HIDDEN;
    window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               fit ? options_.config.stageWidth : options_.windowWidth,
                               fit ? options_.config.stageHeight : options_.windowHeight, flags);
    if (!window_) return std::string("cannot open a window: ") + SDL_GetError();
    if (options_.icon) setWindowIcon(window_, *options_.icon);
    if (fit) fitToDisplay();
    // No waiting for vsync: the loop keeps the frame rate by its own clock,
    // and a touch that arrives while a frame is presented is handled at
    // once instead of after the display's next refresh.
    if (!software) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    // In software, frames are drawn straight into the window's own pixels,
    // with no texture to copy them through.
    if (!renderer_ && software && drawsIntoWindow()) return {};
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) return std::string("cannot draw in a window: ") + SDL_GetError();
    return {};
}

DesktopBackend::~DesktopBackend() { shutDown(); }

void DesktopBackend::fitToDisplay() {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &usable) != 0) return;
    WindowFrame frame;
    if (SDL_GetWindowBordersSize(window_, &frame.top, &frame.left, &frame.bottom, &frame.right) != 0) frame = {};
    WindowBox box = fitWindow({usable.x, usable.y, usable.w, usable.h}, frame, options_.config.stageWidth,
                              options_.config.stageHeight);
    SDL_SetWindowSize(window_, box.width, box.height);
    SDL_SetWindowPosition(window_, box.x, box.y);
}

void DesktopBackend::shutDown() {
    // The workers post to the runtime: stop them while it is still there.
    http_->shutdown();
    sound_->shutdown();
    runtime_.reset();
    sound_.reset();
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
}

void DesktopBackend::leave() {
    if (exiting_) return;
    exiting_ = true;
    // The book is gone for the user at once, however long shutting down takes.
    sound_->stopAll();
    SDL_HideWindow(window_);
}

void DesktopBackend::run() {
    while (turn()) {
    }
}

std::int64_t DesktopBackend::clockMicros() {
    auto real = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started_);
    std::int64_t clock = real.count() - lostMicros_;
    std::int64_t behind = clock - runtime_->nowMicros();
    if (behind > kMaxCatchUpMicros) {
        lostMicros_ += behind - kMaxCatchUpMicros;
        clock -= behind - kMaxCatchUpMicros;
    }
    return clock;
}

std::int64_t DesktopBackend::nextDueMicros() const {
    std::int64_t due = runtime_->nextFrameMicros();
    if (std::int64_t timer = runtime_->scheduler().nextDue(); timer >= 0) due = std::min(due, timer);
    return due;
}

void DesktopBackend::outputPixels(int& width, int& height) const {
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &width, &height);
    else SDL_GetWindowSizeInPixels(window_, &width, &height);
}

bool DesktopBackend::turn(int maxWaitMs) {
    if (exiting_) return false;
    std::int64_t wait = dirty_ ? 0 : (nextDueMicros() - clockMicros() + 999) / 1000;
    int waitMs = int(std::clamp<std::int64_t>(wait, 0, std::max(0, maxWaitMs)));
    SDL_Event e;
    bool got = waitMs > 0 ? SDL_WaitEventTimeout(&e, waitMs) != 0 : SDL_PollEvent(&e) != 0;
    while (got && !exiting_) {
        handle(e);
        got = SDL_PollEvent(&e) != 0;
    }
    if (exiting_) return false;
    if (runtime_->advanceTo(clockMicros()) > 0) dirty_ = true;
    if (dirty_ && !exiting_) {
        present();
        prepareWhileIdle();
    }
    // The first frame is up: now the sounds.
    sound_->beginDecoding();
    return !exiting_;
}

void DesktopBackend::handle(const SDL_Event& e) {
    if (e.type == wakeEvent_) return;  // the posted work runs when the clock advances
    if (e.type == sound_->finishedEvent()) {
        sound_->finish(e);
        return;
    }
    switch (e.type) {
    case SDL_QUIT: runtime_->exit(); break;
    case SDL_WINDOWEVENT: handleWindow(e.window); break;
    case SDL_APP_WILLENTERBACKGROUND: setActive(false); break;
    case SDL_APP_DIDENTERFOREGROUND: setActive(true); break;
    case SDL_KEYDOWN: handleKey(e.key); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: touch(e.tfinger); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION: mouse(e); break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
        damage_.forget();  // the texture may have lost what it held
        dirty_ = true;
        break;
    default: break;
    }
}

void DesktopBackend::handleWindow(const SDL_WindowEvent& e) {
    switch (e.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED: setActive(false); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: setActive(true); break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_EXPOSED:
        // What the window showed may be gone: all of it is shown again.
        damage_.forget();
        dirty_ = true;
        break;
    default: break;
    }
}

void DesktopBackend::setActive(bool active) {
    if (active == active_) return;
    active_ = active;
    if (active) {
        runtime_->activate();
    } else {
        touchIds_.clear();  // the runtime cancels every touch on deactivation
        runtime_->deactivate();
    }
}

void DesktopBackend::handleKey(const SDL_KeyboardEvent& e) {
    if (e.repeat) return;
    using Key = engine::KeyEvent::Key;
    Key key = Key::Other;
    if (e.keysym.sym == SDLK_AC_BACK || e.keysym.sym == SDLK_ESCAPE) key = Key::Back;
    else if (e.keysym.sym == SDLK_MENU || e.keysym.sym == SDLK_APPLICATION) key = Key::Menu;
    runtime_->keyDown(key);
    dirty_ = true;
}

bool DesktopBackend::drawsIntoWindow() const {
    SDL_Surface* s = SDL_GetWindowSurface(window_);
    // Cairo's own layout: 32-bit pixels, red in the third byte.
    return s && s->format->BytesPerPixel == 4 && s->format->Rmask == 0x00FF0000 && s->format->Gmask == 0x0000FF00 &&
           s->format->Bmask == 0x000000FF;
}

engine::Point DesktopBackend::stagePoint(double windowX, double windowY) const {
    int ww = 0, wh = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    outputPixels(pw, ph);
    if (ww <= 0 || wh <= 0 || pw <= 0 || ph <= 0) return {};
    engine::Point pixel{windowX * pw / ww, windowY * ph / wh};
    return engine::Renderer::stageToTarget(runtime_->stage(), pw, ph).inverted().apply(pixel);
}

void DesktopBackend::touch(const SDL_TouchFingerEvent& e) {
    if (e.touchId == SDL_MOUSE_TOUCHID) return;
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    engine::Point p = stagePoint(double(e.x) * ww, double(e.y) * wh);
    backends::TouchPointIds::Key key{e.touchId, e.fingerId};
    if (e.type == SDL_FINGERDOWN) {
        runtime_->touchBegin(touchIds_.begin(key), p);
    } else if (e.type == SDL_FINGERMOTION) {
        if (auto id = touchIds_.find(key)) runtime_->touchMove(*id, p);
    } else if (auto id = touchIds_.end(key)) {
        runtime_->touchEnd(*id, p);
    }
    dirty_ = true;
}

void DesktopBackend::mouse(const SDL_Event& e) {
    if (e.type == SDL_MOUSEMOTION) {
        if (e.motion.which == SDL_TOUCH_MOUSEID) return;
        if (auto id = touchIds_.find(kMouse)) {
            runtime_->touchMove(*id, stagePoint(e.motion.x, e.motion.y));
            dirty_ = true;
        }
        return;
    }
    if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
    engine::Point p = stagePoint(e.button.x, e.button.y);
    if (e.type == SDL_MOUSEBUTTONDOWN) runtime_->touchBegin(touchIds_.begin(kMouse), p);
    else if (auto id = touchIds_.end(kMouse)) runtime_->touchEnd(*id, p);
    dirty_ = true;
}

std::vector<engine::Rect> DesktopBackend::drawFrame(unsigned char* pixels, int pitch, int w, int h) {
    std::vector<engine::Rect> boxes = damage_.update(runtime_->stage(), w, h);
    if (firstFrame_ && firstFrame_->width() == w && firstFrame_->height() == h) {
        const unsigned char* src = cairo_image_surface_get_data(firstFrame_->surface());
        int stride = cairo_image_surface_get_stride(firstFrame_->surface());
        for (int y = 0; y < h; ++y) std::memcpy(pixels + y * pitch, src + y * stride, size_t(w) * 4);
        boxes = {engine::Rect::of(0, 0, w, h)};
    } else if (!boxes.empty()) {
        cairo_surface_t* target = cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_ARGB32, w, h, pitch);
        cairo_t* cr = cairo_create(target);
        stageRenderer_.renderStage(cr, runtime_->stage(), w, h, boxes);
        cairo_destroy(cr);
        cairo_surface_flush(target);
        cairo_surface_destroy(target);
    }
    firstFrame_.reset();
    return boxes;
}

void DesktopBackend::prepareWhileIdle() {
    // Some of the time until the next frame, never all of it: a touch that
    // comes meanwhile is still handled soon.
    const double spareMs = double(nextDueMicros() - clockMicros()) / 1000 - 2;
    if (spareMs <= 0.5) return;
    int w = 0, h = 0;
    outputPixels(w, h);
    stageRenderer_.prepareAhead(runtime_->stage(), w, h, std::min(spareMs, engine::Renderer::kIdleBudgetMs));
}

void DesktopBackend::present() {
    if (!renderer_) {
        presentInWindow();
        return;
    }
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return;
    if (!texture_ || w != textureWidth_ || h != textureHeight_) {
        if (texture_) SDL_DestroyTexture(texture_);
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
        if (!texture_) {
            runtime_->log(std::string("cannot make the frame texture: ") + SDL_GetError());
            return;
        }
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
        textureWidth_ = w;
        textureHeight_ = h;
        // The frame is kept here, and the texture given what changed of it.
        frame_ = std::make_shared<engine::BitmapData>(w, h);
        damage_.forget();
    }
    unsigned char* pixels = cairo_image_surface_get_data(frame_->surface());
    const int pitch = cairo_image_surface_get_stride(frame_->surface());
    for (const auto& b : drawFrame(pixels, pitch, w, h)) {
        SDL_Rect r{int(b.x), int(b.y), int(b.width), int(b.height)};
        SDL_UpdateTexture(texture_, &r, pixels + long(r.y) * pitch + long(r.x) * 4, pitch);
    }
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    if (captureNext_) {
        captureNext_ = false;
        cairo_surface_t* copy = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        cairo_surface_flush(copy);
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, cairo_image_surface_get_data(copy),
                             cairo_image_surface_get_stride(copy));
        cairo_surface_mark_dirty(copy);
        capture_ = engine::BitmapData::adopt(copy);
    }
    SDL_RenderPresent(renderer_);
    ++presented_;
    dirty_ = false;
}

void DesktopBackend::presentInWindow() {
    SDL_Surface* s = SDL_GetWindowSurface(window_);
    if (!s || s->w <= 0 || s->h <= 0) return;
    if (SDL_MUSTLOCK(s) && SDL_LockSurface(s) != 0) return;
    // The window's pixels are kept from frame to frame, unless SDL made them anew.
    if (s != drawnInto_) damage_.forget();
    drawnInto_ = s;
    const std::vector<engine::Rect> boxes =
        drawFrame(static_cast<unsigned char*>(s->pixels), s->pitch, s->w, s->h);
    if (captureNext_) {
        captureNext_ = false;
        cairo_surface_t* copy = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, s->w, s->h);
        cairo_surface_flush(copy);
        unsigned char* dest = cairo_image_surface_get_data(copy);
        int stride = cairo_image_surface_get_stride(copy);
        for (int y = 0; y < s->h; ++y) {
            auto* row = reinterpret_cast<std::uint32_t*>(dest + y * stride);
            std::memcpy(row, static_cast<unsigned char*>(s->pixels) + y * s->pitch, size_t(s->w) * 4);
            for (int x = 0; x < s->w; ++x) row[x] |= 0xFF000000u;  // the window has no alpha: opaque
        }
        cairo_surface_mark_dirty(copy);
        capture_ = engine::BitmapData::adopt(copy);
    }
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    std::vector<SDL_Rect> rects;
    for (const auto& b : boxes) rects.push_back({int(b.x), int(b.y), int(b.width), int(b.height)});
    if (!rects.empty()) SDL_UpdateWindowSurfaceRects(window_, rects.data(), int(rects.size()));
    ++presented_;
    dirty_ = false;
}

}  // namespace desktop
