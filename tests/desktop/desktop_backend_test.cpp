/*
 * Drives the desktop backend with a real SDL window, mostly by pushing made-up SDL events into the
 * queue and turning the main loop until their effect shows. Nothing happens between turns, so each
 * test waits on a condition and only then compares. The tests follow input on its way to stage
 * touches, keys and activation, follow leaving down to the window and the mixer, and compare
 * captured frames pixel by pixel. The fixture's one backend is shared state: a test that needs
 * several configurations drops the old one before it makes the next.
 */
#include <SDL_mixer.h>
#include <cairo.h>

#include <set>
#include <vector>

#include "app/BookStart.hpp"
#include "engine/display/Shape.hpp"
#include "engine/display/Stage.hpp"
#include "engine/events/TouchEvent.hpp"
#include "engine/raster/BitmapData.hpp"
#include "engine/render/Renderer.hpp"
#include "tests/desktop/DesktopFixture.hpp"

namespace {

using engine::Point;

TEST_F(DesktopTest, ShowsTheBookInTheWindow) {
    auto& backend = open(640, 600);
    auto book = app::startBook(backend.runtime(), std::filesystem::path(LUMO_SOURCE_DIR) / "assets");
    ASSERT_TRUE(turnUntil([&] { return backend.runtime().framesShown() >= 3; }));
    // A capture is only asked for here. A later frame delivers it, so lastCapture() stays null
    // until the loop has turned.
    backend.captureNextFrame();
    ASSERT_TRUE(turnUntil([&] { return backend.lastCapture() != nullptr; }));
    auto frame = backend.lastCapture();
    // Drawn at the window's own pixel size, the stage stretched over all of it.
    EXPECT_EQ(frame->width(), 640);
    EXPECT_EQ(frame->height(), 600);
    std::set<std::uint32_t> colours;
    // Every seventh pixel each way is enough: 92 columns by 86 rows, 7912 samples. More than 20
    // colours among them rules out a blank or flatly filled window.
    for (int y = 0; y < frame->height(); y += 7)
        for (int x = 0; x < frame->width(); x += 7) colours.insert(frame->pixel(x, y));
    EXPECT_GT(colours.size(), 20u);
}

// Id and place are copied out of the event while its handler runs, so they can be compared once
// all events have been delivered.
struct Seen {
    int id;
    Point at;
};

TEST_F(DesktopTest, FingersAndMouseBecomeTouchPointsInStageUnits) {
    auto& backend = open(640, 600);  // stage 1280 x 800 stretched by 0.5 x 0.75
    auto& stage = backend.runtime().stage();
    stage.setScaleMode(engine::Stage::ScaleMode::ExactFit);
    std::vector<Seen> began, ended;
    stage.addListener(engine::events::TouchBegin, engine::Handler::keyed(&stage, "began", [&](engine::Event& e) {
        auto& t = static_cast<engine::TouchEvent&>(e);
        began.push_back({t.touchPointId(), t.stagePoint()});
    }));
    stage.addListener(engine::events::TouchEnd, engine::Handler::keyed(&stage, "ended", [&](engine::Event& e) {
        auto& t = static_cast<engine::TouchEvent&>(e);
        ended.push_back({t.touchPointId(), t.stagePoint()});
    }));

    // SDL gives finger positions as fractions of the window, not pixels. 0.25 and 0.5 become 0.25
    // x 1280 = 320 and 0.5 x 800 = 400 on the stage, whatever the window's size.
    auto finger = [](Uint32 type, SDL_FingerID fingerId, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 3;
        e.tfinger.fingerId = fingerId;
        e.tfinger.x = x;
        e.tfinger.y = y;
        SDL_PushEvent(&e);
    };
    // Mouse positions come in window pixels, so here the stretch must be undone: 160 / 0.5 = 320
    // and 150 / 0.75 = 200.
    auto button = [](Uint32 type, Uint32 which, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.which = which;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        SDL_PushEvent(&e);
    };
    finger(SDL_FINGERDOWN, 501, 0.25f, 0.5f);
    finger(SDL_FINGERDOWN, 502, 0.5f, 0.25f);
    button(SDL_MOUSEBUTTONDOWN, SDL_TOUCH_MOUSEID, 10, 10);  // made up from a finger: not a touch of its own
    button(SDL_MOUSEBUTTONDOWN, 0, 160, 150);
    // Finger 502 is never lifted. Ids 1 and 2 are both taken when the mouse goes down, which is
    // why the mouse gets 3.
    finger(SDL_FINGERUP, 501, 0.75f, 1.0f);
    button(SDL_MOUSEBUTTONUP, 0, 320, 300);
    // The queue is worked through in order, so once the second end has arrived all the beginnings
    // have too.
    ASSERT_TRUE(turnUntil([&] { return ended.size() >= 2; }));

    ASSERT_EQ(began.size(), 3u);
    EXPECT_EQ(began[0].id, 1);
    EXPECT_EQ(began[0].at, (Point{320, 400}));
    EXPECT_EQ(began[1].id, 2);
    EXPECT_EQ(began[1].at, (Point{640, 200}));
    EXPECT_EQ(began[2].id, 3);
    EXPECT_EQ(began[2].at, (Point{320, 200}));
    EXPECT_EQ(ended[0].id, 1);
    EXPECT_EQ(ended[0].at, (Point{960, 800}));
    EXPECT_EQ(ended[1].id, 3);
    EXPECT_EQ(ended[1].at, (Point{640, 400}));
}

TEST_F(DesktopTest, BackKeyLeavesUnlessPreventedAndClosingGoesThroughExit) {
    auto& backend = open();
    auto& app = backend.runtime().application();
    // Stays true for the whole test, so each Back press is prevented. The exit further down can
    // therefore come only from closing the window.
    bool keep = true;
    int backs = 0;
    app.addListener(engine::events::KeyDown, engine::Handler::keyed(&app, "back", [&](engine::Event& e) {
        if (static_cast<engine::KeyEvent&>(e).key() != engine::KeyEvent::Key::Back) return;
        ++backs;
        if (keep) e.preventDefault();
    }));
    auto press = [](SDL_Keycode key) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        SDL_PushEvent(&e);
    };
    // Escape on a keyboard and the AC_BACK key must both arrive as the one Back key, which makes
    // two presses.
    press(SDLK_ESCAPE);
    press(SDLK_AC_BACK);
    ASSERT_TRUE(turnUntil([&] { return backs == 2; }));
    EXPECT_FALSE(backend.exited());

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    ASSERT_TRUE(turnUntil([&] { return backend.exited(); }));
    EXPECT_TRUE(backend.runtime().exitRequested());
    EXPECT_EQ(backs, 2);  // closing the window is not a Back press
}

// The counterpart of the test above: with no listener to prevent it, the default action of Back
// runs and the application exits.
TEST_F(DesktopTest, BackKeyWithoutHandlerLeaves) {
    auto& backend = open();
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&e);
    ASSERT_TRUE(turnUntil([&] { return backend.exited(); }));
}

TEST_F(DesktopTest, TheBookLeavingHidesTheWindowAndSilencesItAtOnce) {
    auto& backend = open();
    auto book = app::startBook(backend.runtime(), std::filesystem::path(LUMO_SOURCE_DIR) / "assets");
    ASSERT_TRUE(turnUntil([&] { return backend.runtime().framesShown() >= 3; }));
    // Checked before leaving, so that the hidden flag found afterwards is known to be a change.
    EXPECT_FALSE(SDL_GetWindowFlags(backend.window()) & SDL_WINDOW_HIDDEN);
    // The quit question's first Back, then the second, which leaves.
    for (int press = 0; press < 2; ++press) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = SDLK_ESCAPE;
        SDL_PushEvent(&e);
        // Turning the loop after each press lets the book deal with the first Back before the
        // second is pushed.
        backend.turn(10);
    }
    ASSERT_TRUE(turnUntil([&] { return backend.exited(); }));
    EXPECT_TRUE(SDL_GetWindowFlags(backend.window()) & SDL_WINDOW_HIDDEN);
    // Without an open device no mixer channel could be playing, and the zero below would prove
    // nothing. Mix_Playing(-1) counts the playing channels over the whole mixer.
    ASSERT_TRUE(backend.sound().hasDevice());
    EXPECT_EQ(Mix_Playing(-1), 0);
}

}  // namespace

namespace {

TEST_F(DesktopTest, LosingFocusDeactivatesAndRegainingActivates) {
    auto& backend = open();
    auto& app = backend.runtime().application();
    std::vector<std::string> seen;
    for (auto type : {engine::events::Deactivate, engine::events::Activate})
        app.addListener(type, engine::Handler::keyed(&app, std::string(type),
                                                     [&](engine::Event& e) { seen.push_back(e.type()); }));
    auto window = [&](Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        // SDL window events name their window by id, so the event is addressed to the backend's
        // own window.
        e.window.windowID = SDL_GetWindowID(backend.window());
        SDL_PushEvent(&e);
    };
    window(SDL_WINDOWEVENT_FOCUS_LOST);
    window(SDL_WINDOWEVENT_MINIMIZED);  // already inactive: no second deactivation
    window(SDL_WINDOWEVENT_FOCUS_GAINED);
    ASSERT_TRUE(turnUntil([&] { return seen.size() >= 2; }));
    // The wait above ends at the second event. Turning on gives a surplus one, such as a second
    // deactivation from the minimizing, time to arrive before the exact comparison.
    backend.turn(50);
    EXPECT_EQ(seen, (std::vector<std::string>{"deactivate", "activate"}));
}

}  // namespace

namespace {

TEST_F(DesktopTest, TheDebugLogReachesStderrOnlyWhenAsked) {
    for (bool echo : {false, true}) {
        SCOPED_TRACE(echo ? "--log" : "quiet");
        // Dropped first because the assignment below would otherwise build the new backend while
        // the old one still lives.
        backend_.reset();
        desktop::DesktopOptions options;
        options.assetRoot = std::filesystem::path(LUMO_SOURCE_DIR) / "assets";
        options.windowWidth = 320;
        options.windowHeight = 200;
        options.echoLog = echo;
        backend_ = std::make_unique<desktop::DesktopBackend>(options);
        // Capturing starts after the backend is built, so what it prints while starting is not
        // part of the text examined.
        testing::internal::CaptureStderr();
        backend_->runtime().log("fleche blanche");
        std::string err = testing::internal::GetCapturedStderr();
        // Compares "was it found" with the option itself, so one line checks both that the text
        // appears with echo and that it is absent without.
        EXPECT_EQ(err.find("fleche blanche") != std::string::npos, echo) << err;
    }
}

}  // namespace

// A window is drawn again only where the stage changed, and shows what the
// whole stage drawn anew shows: into its own pixels, and through a renderer's
// texture.
TEST_F(DesktopTest, AWindowDrawnWhereItChangedShowsTheWholeStage) {
    for (const char* driver : {"", "opengl"}) {
        SCOPED_TRACE(*driver ? driver : "the book's own choice");
        // SDL reads this variable when it creates a renderer, so it has to be set before the
        // window opens. It is removed right after, so that later windows choose for themselves.
        // The empty name leaves it alone.
        if (*driver) setenv("SDL_RENDER_DRIVER", driver, 1);
        auto& backend = open(320, 200);
        if (*driver) unsetenv("SDL_RENDER_DRIVER");
        auto& stage = backend.runtime().stage();
        auto box = engine::make<engine::Shape>();
        box->graphics().beginFill(engine::Color{0xCC3300});
        box->graphics().drawRect(0, 0, 200, 150);
        box->graphics().endFill();
        stage.addChild(box);
        // The box goes far right, then part of the way back. Each move changes two places, the one
        // it leaves and the one it enters, and a missed one would leave a stale or absent box.
        for (double x : {100.0, 700.0, 420.0}) {
            box->setPosition({x, x / 2});
            long shown = backend.framesPresented();
            // Lets the large move be presented, with frames to spare, so that the captured frame
            // differs from its predecessor only by the small move of 10 units below.
            ASSERT_TRUE(turnUntil([&] { return backend.framesPresented() > shown + 2; }));
            backend.captureNextFrame();
            box->setPosition({x + 10, x / 2});
            // From the second position on, lastCapture() still holds the previous round's frame.
            // The frame count is what makes the wait last until a newer one has been presented.
            ASSERT_TRUE(turnUntil([&] { return backend.lastCapture() && backend.framesPresented() > shown + 3; }));
            auto frame = backend.lastCapture();
            engine::BitmapData whole(frame->width(), frame->height(), 0xFF000000);
            cairo_t* cr = cairo_create(whole.surface());
            engine::Renderer().renderStage(cr, stage, frame->width(), frame->height());
            cairo_destroy(cr);
            // Cairo may hold back drawing, so the surface is flushed before its pixels are read
            // directly.
            cairo_surface_flush(whole.surface());
            int differ = 0;
            for (int y = 0; y < frame->height(); ++y)
                for (int x2 = 0; x2 < frame->width(); ++x2) differ += frame->pixel(x2, y) != whole.pixel(x2, y);
            EXPECT_EQ(differ, 0) << "box at " << x;
        }
        backend_.reset();
    }
}
