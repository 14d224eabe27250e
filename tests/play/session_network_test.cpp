// The scenario's HTTP server is real: requests go over 127.0.0.1, are
// recorded as the book made them, and a server's delay keeps its length on
// the virtual clock.
#include <gtest/gtest.h>

#include "engine/core/FieldTable.hpp"
#include "engine/raster/BitmapData.hpp"
#include "engine/services/Network.hpp"
#include "support/LocalHttpServer.hpp"
#include "tools/play/Session.hpp"

namespace {

// Sets up the demo scene with a local server answering the given routes, which are taken by value
// and moved in.
play::SessionSetup setupWith(std::vector<play::HttpAnswer> routes) {
    play::SessionSetup s;
    s.assets = std::filesystem::path(LUMO_SOURCE_DIR) / "assets";
    s.scene = "demo";
    s.routes = std::move(routes);
    return s;
}

}  // namespace

TEST(SessionNetwork, AnswersFromTheLocalServerArriveAfterTheirDelay) {
    play::HttpAnswer feed;
    feed.path = "/pagePubPHP/pubGOOGLE.php";
    feed.body = "a=1&b=2";
    feed.delayMs = 300;
    play::Session s(setupWith({feed}), nullptr);
    ASSERT_NE(s.server(), nullptr);

    std::optional<engine::HttpResponse> answer;
    double answeredAt = -1;
    // The route was given without a query, yet it answers this address with "?x=1".
    s.runtime().platform().http->get(s.server()->url("/pagePubPHP/pubGOOGLE.php?x=1"), [&](engine::HttpResponse r) {
        answer = r;
        answeredAt = s.nowMs();
    });
    // The request is recorded during the call to get(), before any frame is stepped, and is shown
    // without the server's host but with its query.
    EXPECT_EQ(s.requestShown(s.network().requests.at(0).url), "/pagePubPHP/pubGOOGLE.php?x=1");
    // Stepping frames is what moves the virtual clock and delivers the answer; the limit of 300
    // stops a lost answer from hanging the test.
    for (int i = 0; i < 300 && !answer; ++i) s.stepFrame();
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer->ok) << answer->error;
    EXPECT_EQ(answer->body, "a=1&b=2");
    // The bound is a little under the 300 ms delay, leaving room for how frames fall.
    EXPECT_GE(answeredAt, 250);
}

TEST(SessionNetwork, ServesPicturesAndFailsWhatTheScenarioBreaks) {
    play::HttpAnswer banner;
    banner.path = "/banner.png";
    banner.imageWidth = 32;
    banner.imageHeight = 10;
    banner.contentType = "image/png";
    auto setup = setupWith({banner});
    // The load is made to fail by its path. The callback still runs, with a null picture, and
    // iconDone tells that apart from a callback that has not come.
    setup.failLoads = {"/icon.png"};
    play::Session s(setup, nullptr);
    std::shared_ptr<engine::BitmapData> picture, icon;
    bool iconDone = false;
    auto& images = *s.runtime().platform().images;
    images.load(s.server()->url("/banner.png"), 320, [&](auto p) { picture = p; });
    images.load(s.server()->url("/icon.png"), 320, [&](auto p) {
        icon = p;
        iconDone = true;
    });
    for (int i = 0; i < 300 && !(picture && iconDone); ++i) s.stepFrame();
    ASSERT_TRUE(picture);
    // The picture keeps its own width of 32 although 320 was passed to the load, so it is not
    // enlarged.
    EXPECT_EQ(picture->width(), 32);
    EXPECT_TRUE(iconDone);
    EXPECT_FALSE(icon);
    // The load that fails is recorded as a request too.
    EXPECT_EQ(s.network().requests.size(), 2u);
}
