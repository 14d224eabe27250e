/*
 * Loads pictures over HTTP from a local server and checks what the loader hands back. Small PNG
 * and JPEG files are encoded in memory and served beside damaged, missing and oversized ones; the
 * loader's callbacks travel through a PostedQueue and run on the test's own thread. The header
 * reader is then given such bytes directly, without network or decoding. Headers built by hand
 * claim sizes far too large to allocate, so the pixel budget can be tested without large files.
 */
#include <SDL_image.h>
#include <cairo.h>
#include <zlib.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "PostedQueue.hpp"
#include "backends/common/PictureHeader.hpp"
#include "backends/common/SdlImageLoader.hpp"
#include "engine/raster/BitmapData.hpp"
#include "support/LocalHttpServer.hpp"

using namespace std::chrono_literals;

namespace {

// Two pixels: half-transparent red, then opaque blue.
std::string pngBytes() {
    engine::BitmapData picture(2, 1, 0x80FF0000);
    cairo_t* cr = cairo_create(picture.surface());
    // An opaque source replaces what lies under it, so the second pixel keeps nothing of the
    // half-transparent red.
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
    // The memory stream cannot grow, so the buffer is far larger than 48 pixels need.
    std::vector<char> buffer(64 * 1024);
    SDL_RWops* rw = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    IMG_Init(IMG_INIT_JPG);
    // The 0 leaves the stream open after saving, because its position is still needed.
    int failed = IMG_SaveJPG_RW(s, rw, 0, 95);
    // The write position is the length of the encoded file and has to be read before the stream is
    // closed.
    auto size = static_cast<size_t>(SDL_RWtell(rw));
    SDL_RWclose(rw);
    SDL_FreeSurface(s);
    // An empty string tells the caller that encoding failed; the loader test asserts on it before
    // using the bytes.
    if (failed) return {};
    return {buffer.data(), size};
}

// Compares alpha, red, green and blue one by one, as signed numbers so that a difference may go
// below zero. With tolerance 6, 0xFF2464BE is near 0xFF2060C0: the channels differ by 0, 4, 4 and
// 2.
bool near(std::uint32_t argb, std::uint32_t expected, int tolerance) {
    for (int shift = 0; shift < 32; shift += 8) {
        int a = int(argb >> shift & 0xFF), b = int(expected >> shift & 0xFF);
        if (std::abs(a - b) > tolerance) return false;
    }
    return true;
}

// A PNG of nothing but its signature and a header chunk claiming a size:
// a decoder that trusted it would set aside width x height x 4 bytes.
std::string pngClaiming(std::uint32_t width, std::uint32_t height) {
    // The chunk type is kept together with the data because the checksum covers both, but not the
    // length before them.
    std::string ihdr("IHDR", 4);
    // PNG numbers are big-endian: 60000 is 0xEA60 and is written as 00 00 EA 60.
    for (std::uint32_t v : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8) ihdr += static_cast<char>(v >> shift & 0xFF);
    ihdr += std::string("\x08\x06\x00\x00\x00", 5);  // 8-bit RGBA
    const auto crc = static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(ihdr.data()), ihdr.size()));
    // Eight bytes of signature, then the chunk length: 13 is two sizes of four bytes and the five
    // bytes after them, without the type. The explicit 12 keeps the NUL bytes in the string.
    std::string out("\x89PNG\r\n\x1a\n\x00\x00\x00\x0d", 12);
    out += ihdr;
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>(crc >> shift & 0xFF);
    return out;
}

// A JPEG's start, an application segment, then a baseline frame header
// claiming a size.
std::string jpegClaiming(std::uint16_t width, std::uint16_t height) {
    // The application segment's length of 4 counts its own two bytes and "ab". The extra FF before
    // C0 is a fill byte, which a reader has to skip. The frame's length of 17 is 2 for itself, 1
    // for the sample depth, 4 for the sizes and the 10 bytes appended last. The literal is split
    // so that "ab" is not taken as hex digits.
    std::string out("\xFF\xD8\xFF\xE0\x00\x04" "ab\xFF\xFF\xC0\x00\x11\x08", 14);
    // A JPEG frame names the height before the width, high byte first: 65000 is written as FD E8.
    for (std::uint16_t v : {height, width}) {
        out += static_cast<char>(v >> 8);
        out += static_cast<char>(v & 0xFF);
    }
    // The number of colour components, then three bytes for each of the three.
    out += std::string("\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01", 10);
    return out;
}

// One picture served and what loading it must give. The budget maxPixels is width times height,
// and the tolerance applies to each channel, wider for JPEG because its compression is lossy.
struct Case {
    const char* path;
    support::HttpRoute route;
    std::int64_t maxPixels;
    int width;  // 0: no picture
    int height;
    std::vector<std::pair<int, std::uint32_t>> pixels;  // x on the first row, 0xAARRGGBB
    int tolerance;
};

TEST(SdlImageLoader, DecodesPngAndJpegAndNothingElse) {
    const std::string png = pngBytes();
    const std::string jpeg = jpegBytes();
    ASSERT_FALSE(jpeg.empty()) << SDL_GetError();
    // The budgets sit right at the edge: the 2x1 PNG loads with 2 and is refused with 1, the 8x6
    // JPEG loads with 48 and is refused with 47.
    const std::vector<Case> cases = {
        {"/a.png", {.contentType = "image/png", .body = png}, 2, 2, 1, {{0, 0x80FF0000}, {1, 0xFF0000FF}}, 1},
        {"/a.jpg", {.contentType = "image/jpeg", .body = jpeg}, 48, 8, 6, {{0, 0xFF2060C0}, {7, 0xFF2060C0}}, 6},
        {"/text", {.body = "hello, not a picture"}, 100, 0, 0, {}, 0},
        {"/cut.png", {.contentType = "image/png", .body = png.substr(0, png.size() / 2)}, 100, 0, 0, {}, 0},
        {"/gone.png", {.status = 404, .contentType = "image/png", .body = png}, 100, 0, 0, {}, 0},
        // beyond the place's budget, by one pixel or by far: refused unread
        {"/big.png", {.contentType = "image/png", .body = png}, 1, 0, 0, {}, 0},
        {"/big.jpg", {.contentType = "image/jpeg", .body = jpeg}, 47, 0, 0, {}, 0},
        {"/huge.png", {.contentType = "image/png", .body = pngClaiming(60000, 60000)}, 262144, 0, 0, {}, 0},
        {"/huge.jpg", {.contentType = "image/jpeg", .body = jpegClaiming(65000, 65000)}, 262144, 0, 0, {}, 0},
        {"/widest.png", {.contentType = "image/png", .body = pngClaiming(0xFFFFFFFF, 0xFFFFFFFF)}, 262144, 0, 0, {}, 0},
    };
    support::LocalHttpServer server;
    for (const auto& c : cases) server.route(c.path, c.route);

    PostedQueue main;
    struct Got {
        int calls = 0;
        bool onPoster = false;
        std::shared_ptr<engine::BitmapData> picture;
    };
    // Sized once, before loading starts: the callbacks keep references to the elements, which
    // growing the vector would invalidate.
    std::vector<Got> got(cases.size());
    {
        // The poster refers to the queue, so the queue is declared first and outlives the loader.
        backends::SdlImageLoader loader(std::make_shared<backends::CurlHttpClient>(main.poster()));
        // All loads start before any is waited for, so they may finish in any order; each callback
        // writes to its own slot and compares its thread with the one that called load.
        for (size_t i = 0; i < cases.size(); ++i)
            loader.load(server.url(cases[i].path), cases[i].maxPixels,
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
    // Runs what was still queued when the loader went away, so that a second callback would show
    // up in the count below.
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

TEST(PictureHeader, ReadsTheSizeAPngOrJpegClaimsAndNothingElse) {
    struct HeaderCase {
        const char* what;
        std::string bytes;
        std::optional<std::pair<std::int64_t, std::int64_t>> size;
    };
    const std::string png = pngBytes();
    const std::string jpeg = jpegBytes();
    // The broken entries stop at different points: 20 bytes of PNG end after the width, before the
    // height, and 12 bytes of JPEG end inside the frame's length. A segment length of 1 is
    // impossible because the length counts its own two bytes.
    const std::vector<HeaderCase> cases = {
        {"a real PNG", png, {{2, 1}}},
        {"a real JPEG", jpeg, {{8, 6}}},
        {"a PNG header claiming 60000x60000", pngClaiming(60000, 60000), {{60000, 60000}}},
        {"a JPEG header claiming 8000x6000", jpegClaiming(8000, 6000), {{8000, 6000}}},
        {"a PNG cut inside its header", png.substr(0, 20), std::nullopt},
        {"a JPEG cut before its frame", jpegClaiming(8, 8).substr(0, 12), std::nullopt},
        {"a JPEG whose scan comes before any frame", std::string("\xFF\xD8\xFF\xDA\x00\x02", 6), std::nullopt},
        {"a JPEG with a short segment length", std::string("\xFF\xD8\xFF\xE0\x00\x01", 6), std::nullopt},
        {"a JPEG lost between segments", std::string("\xFF\xD8\x00\x00", 4), std::nullopt},
        {"text", "hello", std::nullopt},
        {"nothing", "", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto size = backends::pictureSize(c.bytes);
        // Both sides must agree on whether there is a size, since the lines below read both.
        ASSERT_EQ(size.has_value(), c.size.has_value());
        if (!size) continue;
        EXPECT_EQ(size->width, c.size->first);
        EXPECT_EQ(size->height, c.size->second);
    }
    // The product is about 1.8e19 and does not fit in 64 signed bits. It must stop at the largest
    // value, because a wrapped product would be negative and slip under any budget.
    EXPECT_EQ(backends::pictureSize(pngClaiming(0xFFFFFFFF, 0xFFFFFFFF))->pixels(),
              std::numeric_limits<std::int64_t>::max());
}

}  // namespace
