#include <SDL_image.h>
#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <thread>
#include <vector>

#include "PostedQueue.hpp"
#include "backends/common/SdlImageLoader.hpp"
#include "engine/render/BitmapData.hpp"
#include "support/LocalHttpServer.hpp"

using namespace std::chrono_literals;

namespace {

// Two pixels: half-transparent red, then opaque blue.
std::string pngBytes() {
    engine::BitmapData picture(2, 1, 0x80FF0000);
    cairo_t* cr = cairo_create(picture.surface());
    cairo_set_source_rgb(cr, 0, 0, 1);
    cairo_rectangle(cr, 1, 0, 1, 1);
    cairo_fill(cr);
    cairo_destroy(cr);
    auto bytes = picture.encodePng();
    return {bytes.begin(), bytes.end()};
}

// An 8x6 JPEG of one colour, 0x2060C0.
std::string jpegBytes() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 6, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 0x20, 0x60, 0xC0));
    std::vector<char> buffer(64 * 1024);
    SDL_RWops* rw = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    IMG_Init(IMG_INIT_JPG);
    int failed = IMG_SaveJPG_RW(s, rw, 0, 95);
    auto size = static_cast<size_t>(SDL_RWtell(rw));
    SDL_RWclose(rw);
    SDL_FreeSurface(s);
    if (failed) return {};
    return {buffer.data(), size};
}

bool near(std::uint32_t argb, std::uint32_t expected, int tolerance) {
    for (int shift = 0; shift < 32; shift += 8) {
        int a = int(argb >> shift & 0xFF), b = int(expected >> shift & 0xFF);
        if (std::abs(a - b) > tolerance) return false;
    }
    return true;
}

struct Case {
    const char* path;
    support::HttpRoute route;
    int width;  // 0: no picture
    int height;
    std::vector<std::pair<int, std::uint32_t>> pixels;  // x on the first row, 0xAARRGGBB
    int tolerance;
};

TEST(SdlImageLoader, DecodesPngAndJpegAndNothingElse) {
    const std::string png = pngBytes();
    const std::string jpeg = jpegBytes();
    ASSERT_FALSE(jpeg.empty()) << SDL_GetError();
    const std::vector<Case> cases = {
        {"/a.png", {.contentType = "image/png", .body = png}, 2, 1, {{0, 0x80FF0000}, {1, 0xFF0000FF}}, 1},
        {"/a.jpg", {.contentType = "image/jpeg", .body = jpeg}, 8, 6, {{0, 0xFF2060C0}, {7, 0xFF2060C0}}, 6},
        {"/text", {.body = "hello, not a picture"}, 0, 0, {}, 0},
        {"/cut.png", {.contentType = "image/png", .body = png.substr(0, png.size() / 2)}, 0, 0, {}, 0},
        {"/gone.png", {.status = 404, .contentType = "image/png", .body = png}, 0, 0, {}, 0},
    };
    support::LocalHttpServer server;
    for (const auto& c : cases) server.route(c.path, c.route);

    PostedQueue main;
    struct Got {
        int calls = 0;
        bool onPoster = false;
        std::shared_ptr<engine::BitmapData> picture;
    };
    std::vector<Got> got(cases.size());
    {
        backends::SdlImageLoader loader(std::make_shared<backends::CurlHttpClient>(main.poster()));
        for (size_t i = 0; i < cases.size(); ++i)
            loader.load(server.url(cases[i].path),
                        [&g = got[i], id = std::this_thread::get_id()](std::shared_ptr<engine::BitmapData> p) {
                            ++g.calls;
                            g.onPoster = std::this_thread::get_id() == id;
                            g.picture = std::move(p);
                        });
        ASSERT_TRUE(main.runUntil([&] {
            for (const auto& g : got)
                if (g.calls == 0) return false;
            return true;
        }));
    }
    main.runPending();

    for (size_t i = 0; i < cases.size(); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.path);
        EXPECT_EQ(got[i].calls, 1);
        EXPECT_TRUE(got[i].onPoster);
        if (c.width == 0) {
            EXPECT_EQ(got[i].picture, nullptr);
            continue;
        }
        ASSERT_NE(got[i].picture, nullptr);
        EXPECT_EQ(got[i].picture->width(), c.width);
        EXPECT_EQ(got[i].picture->height(), c.height);
        for (auto [x, argb] : c.pixels)
            EXPECT_TRUE(near(got[i].picture->pixel32(x, 0), argb, c.tolerance))
                << std::hex << got[i].picture->pixel32(x, 0) << " at x=" << x;
    }
}

}  // namespace
