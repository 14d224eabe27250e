#include "tests/desktop/DesktopFixture.hpp"
// After the test framework: Xlib's macros clash with its names.
#include <SDL_syswm.h>

#include "engine/raster/BitmapData.hpp"

namespace {

// The window carries the icon it is given, as the window manager reads it.
TEST_F(DesktopTest, TheWindowShowsItsIcon) {
    desktop::DesktopOptions options;
    options.assetRoot = std::filesystem::path(LUMO_SOURCE_DIR) / "assets";
    options.windowWidth = 320;
    options.windowHeight = 200;
    options.icon = std::make_shared<engine::BitmapData>(16, 16, 0x80336699u);  // half seen
    backend_ = std::make_unique<desktop::DesktopBackend>(options);
    SDL_SysWMinfo wm;
    SDL_VERSION(&wm.version);
    ASSERT_TRUE(SDL_GetWindowWMInfo(backend_->window(), &wm));
    Display* display = wm.info.x11.display;
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    ASSERT_EQ(XGetWindowProperty(display, wm.info.x11.window, XInternAtom(display, "_NET_WM_ICON", False), 0, 1024,
                                 False, AnyPropertyType, &type, &format, &count, &after, &data),
              Success);
    ASSERT_GE(count, 2u + 16 * 16);
    const auto* icon = reinterpret_cast<const unsigned long*>(data);
    EXPECT_EQ(icon[0], 16u);
    EXPECT_EQ(icon[1], 16u);
    // Colour apart from alpha, as window managers read it.
    const unsigned long pixel = icon[2];
    EXPECT_EQ(pixel >> 24 & 0xFF, 0x80u);
    for (int shift : {16, 8, 0}) EXPECT_NEAR(double(pixel >> shift & 0xFF), double(0x336699u >> shift & 0xFF), 2);
    XFree(data);
}

}  // namespace
