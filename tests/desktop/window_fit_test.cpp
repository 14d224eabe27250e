/*
 * Checks how large the first window is and where it goes, once as plain arithmetic and twice with
 * a real window. The table test calls fitWindow directly with a usable area, a frame and the stage
 * size. The other two build a backend on a virtual screen, wait for a first frame and read the
 * geometry back through SDL, without a window manager and then with one. The expected boxes keep
 * the stage's 1280 to 800 shape.
 */
#include <SDL.h>

#include <gtest/gtest.h>

#include "backends/desktop/WindowFit.hpp"
#include "tests/desktop/DesktopFixture.hpp"
#include "tests/desktop/WindowManager.hpp"

namespace {

using desktop::fitWindow;
using desktop::WindowBox;
using desktop::WindowFrame;

TEST(WindowFit, TheLargestWindowOfTheStagesShapeCentredInWhatIsUsable) {
    struct Case {
        const char* what;
        WindowBox usable;
        WindowFrame frame;
        WindowBox expected;
    };
    // Two rows worked through: 800 x 1280 is limited by its width, so the height is 800 * 800 /
    // 1280 = 500 and y is (1280 - 500) / 2 = 390. With the frame, 1278 x 779 remains, the width is
    // 779 * 1.6 cut down to 1246, and x is 1 + (1278 - 1246) / 2 = 17. The last row has no room
    // left and expects a size of 1 x 1, not zero or less.
    const Case cases[] = {
        {"the stage's own shape", {0, 0, 1280, 800}, {}, {0, 0, 1280, 800}},
        {"portrait tablet", {0, 0, 800, 1280}, {}, {0, 390, 800, 500}},
        {"small wide screen", {0, 0, 1024, 600}, {}, {32, 0, 960, 600}},
        {"full HD less a top panel", {0, 27, 1920, 1053}, {}, {118, 27, 1684, 1053}},
        {"a title bar and edges", {0, 0, 1280, 800}, {20, 1, 1, 1}, {17, 20, 1246, 779}},
        {"a second display", {1920, 0, 1280, 1024}, {}, {1920, 112, 1280, 800}},
        {"a frame larger than the display", {0, 0, 10, 10}, {20, 20, 20, 20}, {20, 20, 1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WindowBox box = fitWindow(c.usable, c.frame, 1280, 800);
        EXPECT_EQ(box.x, c.expected.x);
        EXPECT_EQ(box.y, c.expected.y);
        EXPECT_EQ(box.width, c.expected.width);
        EXPECT_EQ(box.height, c.expected.height);
    }
}

// The first window on screens of other shapes and sizes than the stage's.
TEST_F(DesktopTest, TheFirstWindowFitsTheScreenItOpensOn) {
    struct Case {
        const char* screen;
        WindowBox expected;
    };
    const Case cases[] = {
        {"800x1280x24", {0, 390, 800, 500}},
        {"1024x600x24", {32, 0, 960, 600}},
        {"1920x1080x24", {96, 0, 1728, 1080}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        // The backend of the case before goes first, because its window is on the server that the
        // next line replaces.
        backend_.reset();
        xvfb_ = std::make_unique<testsupport::XvfbServer>(c.screen);
        ASSERT_TRUE(xvfb_->running());
        desktop::DesktopOptions options;
        options.assetRoot = std::filesystem::path(LUMO_SOURCE_DIR) / "assets";
        backend_ = std::make_unique<desktop::DesktopBackend>(options);
        // The geometry is read only after a frame has been presented, when the window is really
        // up.
        ASSERT_TRUE(turnUntil([&] { return backend_->framesPresented() > 0; }));
        WindowBox box;
        SDL_GetWindowPosition(backend_->window(), &box.x, &box.y);
        SDL_GetWindowSize(backend_->window(), &box.width, &box.height);
        EXPECT_EQ(box.x, c.expected.x);
        EXPECT_EQ(box.y, c.expected.y);
        EXPECT_EQ(box.width, c.expected.width);
        EXPECT_EQ(box.height, c.expected.height);
        EXPECT_TRUE(SDL_GetWindowFlags(backend_->window()) & SDL_WINDOW_RESIZABLE);
    }
}

}  // namespace

namespace {

TEST_F(DesktopTest, UnderAWindowManagerTheTitleBarAndFrameFitOnTheScreenToo) {
    testsupport::WindowManager manager;
    ASSERT_TRUE(manager.running()) << "openbox did not start";
    desktop::DesktopOptions options;
    options.assetRoot = std::filesystem::path(LUMO_SOURCE_DIR) / "assets";
    backend_ = std::make_unique<desktop::DesktopBackend>(options);
    ASSERT_TRUE(turnUntil([&] { return backend_->framesPresented() > 0; }));
    WindowFrame frame;
    // SDL returns 0 on success and fills the borders in the order top, left, bottom, right.
    // Without them the sums below would mean nothing, hence the assertion.
    ASSERT_EQ(SDL_GetWindowBordersSize(backend_->window(), &frame.top, &frame.left, &frame.bottom, &frame.right), 0);
    EXPECT_GT(frame.top, 0) << "the window manager gave the window a title bar";
    WindowBox box;
    SDL_GetWindowPosition(backend_->window(), &box.x, &box.y);
    SDL_GetWindowSize(backend_->window(), &box.width, &box.height);
    // The screen is 1280 x 800, the stage's own size: the frame takes its
    // share and the window keeps the stage's shape within a pixel.
    EXPECT_GE(box.x - frame.left, 0);
    EXPECT_GE(box.y - frame.top, 0);
    EXPECT_LE(box.x + box.width + frame.right, 1280);
    EXPECT_LE(box.y + box.height + frame.bottom, 800);
    // Whole pixels cannot keep the ratio exactly: 1246 x 779 gives 1.5995.
    EXPECT_NEAR(double(box.width) / box.height, 1.6, 0.003);
    // Height is what limits the window here. A frame of 20 above and 1 below leaves 779, whose
    // width of 1246 is well inside 1280.
    EXPECT_EQ(box.height, 800 - frame.top - frame.bottom);
}

}  // namespace
