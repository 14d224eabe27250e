/*
 * Runs the headless backend against a real local HTTP server while the backend's own clock is
 * virtual. The two kinds of time are joined in advanceUntil, which sleeps so that transfers can
 * progress and then advances the clock so that answers are handed over. A flag raised around the
 * advance lets the callbacks check that they run inside the runtime's turn.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "backends/headless/HeadlessBackend.hpp"
#include "engine/raster/BitmapData.hpp"
#include "engine/services/Network.hpp"
#include "support/LocalHttpServer.hpp"

using namespace std::chrono_literals;

namespace {

headless::HeadlessOptions networked() {
    headless::HeadlessOptions options;
    options.network = backends::CurlHttpSettings{1000ms, 2000ms, 64 * 1024, ""};
    return options;
}

// Advances the virtual clock until `done`, for at most a few seconds of real
// time; `advancing` tells whether the runtime is inside its turn.
bool advanceUntil(headless::HeadlessBackend& book, bool& advancing, const std::function<bool()>& done) {
    auto end = std::chrono::steady_clock::now() + 10s;
    while (!done() && std::chrono::steady_clock::now() < end) {
        // Advancing virtual time takes almost no real time, so without this pause the loop would
        // spin while the server is still answering.
        std::this_thread::sleep_for(5ms);
        advancing = true;
        book.advanceMs(5);
        advancing = false;
    }
    // Asked once more, so that a condition met in the last turn counts even if the deadline has
    // passed.
    return done();
}

TEST(HeadlessNetwork, AnswersArriveWhileTheClockAdvances) {
    support::LocalHttpServer server;
    server.route("/feed", {.body = "a=1&b=2"});
    engine::BitmapData dot(3, 2, 0xFF336699);
    auto png = dot.encodePng();
    server.route("/dot.png", {.contentType = "image/png", .body = std::string(png.begin(), png.end())});

    headless::HeadlessBackend book(networked());
    bool advancing = false;
    int answers = 0, pictures = 0;
    book.runtime().platform().http->get(server.url("/feed"), [&](engine::HttpResponse r) {
        ++answers;
        EXPECT_TRUE(advancing) << "answers run inside the runtime's turn";
        EXPECT_TRUE(r.ok) << r.error;
        EXPECT_EQ(r.body, "a=1&b=2");
    });
    book.runtime().platform().images->load(server.url("/dot.png"), 100, [&](std::shared_ptr<engine::BitmapData> p) {
        ++pictures;
        EXPECT_TRUE(advancing);
        ASSERT_NE(p, nullptr);
        // pixel leaves out the alpha, so 0xFF336699 reads back as 0x336699; (2, 1) is the last
        // pixel of the 3x2 picture.
        EXPECT_EQ(p->pixel(2, 1), 0x336699u);
    });
    ASSERT_TRUE(advanceUntil(book, advancing, [&] { return answers > 0 && pictures > 0; }));
    // Gives a repeated answer time to turn up, so the counts below prove exactly one call. The
    // flag is raised by hand because the callbacks would still check it.
    std::this_thread::sleep_for(50ms);
    advancing = true;
    book.advanceMs(100);
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(pictures, 1);
}

TEST(HeadlessNetwork, ClosesWithARequestStillOpen) {
    support::LocalHttpServer server;
    server.route("/hang", {.neverAnswer = true});
    // Declared outside the block so that a callback made while the backend closes would still be
    // counted.
    int answers = 0;
    {
        headless::HeadlessBackend book(networked());
        book.runtime().platform().http->get(server.url("/hang"), [&](engine::HttpResponse) { ++answers; });
        bool advancing = false;
        // Waits until the server has seen the request; otherwise the backend might close before
        // anything was open.
        ASSERT_TRUE(advanceUntil(book, advancing, [&] { return !server.requests().empty(); }));
    }
    // Closing drops the callback instead of calling it with an error.
    EXPECT_EQ(answers, 0);
}

}  // namespace
