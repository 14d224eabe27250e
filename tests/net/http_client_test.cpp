/*
 * Tests the curl HTTP client against a local server. Callbacks pass through a PostedQueue that the
 * test thread drains, which lets each test check both the result and the thread it arrived on. The
 * client is destroyed in an inner scope before the last drain, so late or repeated callbacks would
 * still be counted. The answers are declared outside that scope because callbacks write to them by
 * reference.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "PostedQueue.hpp"
#include "backends/common/CurlHttpClient.hpp"
#include "support/LocalHttpServer.hpp"

using namespace std::chrono_literals;

namespace {

struct Answer {
    int calls = 0;
    bool onPoster = false;
    engine::HttpResponse response;
};

// Short enough for the silent server to time out soon, long enough for the rest.
backends::CurlHttpSettings shortSettings() { return {1000ms, 1000ms, 1024, ""}; }

// Requests `url` and records every callback.
void request(backends::CurlHttpClient& client, const std::string& url, Answer& answer) {
    // The thread id is taken when the request is made. The test thread both makes requests and
    // drains the queue, so a callback run directly on a worker thread would compare unequal.
    client.get(url, [&answer, main = std::this_thread::get_id()](engine::HttpResponse r) {
        ++answer.calls;
        answer.onPoster = std::this_thread::get_id() == main;
        answer.response = std::move(r);
    });
}

// One request and its expected response. Without a route the server answers 404, and an empty
// errorHas matches any error text. The timeout fragment leaves out its first letter, so either
// capitalisation fits.
struct Case {
    const char* name;
    std::string target;
    std::optional<support::HttpRoute> route;
    bool ok;
    int status;
    std::string body;
    std::string errorHas;
};

TEST(CurlHttpClient, AnswersEveryKindOfRequestOnceOnThePoster) {
    support::LocalHttpServer server;
    const std::string vars = "title=Lumo&count=3&note=caf%C3%A9+au+lait";
    // 2000 bytes against the cap of 1024 in the short settings. It is served with and without a
    // declared length, so the cap must also hold when the size is not known beforehand.
    const std::string big(2000, 'x');
    const std::vector<Case> cases = {
        {"variables", "/vars.txt?v=1", support::HttpRoute{.contentType = "application/x-www-form-urlencoded", .body = vars},
         true, 200, vars, ""},
        {"missing", "/missing", std::nullopt, false, 404, "not found", "404"},
        {"never answers", "/hang", support::HttpRoute{.neverAnswer = true}, false, 0, "", "imed out"},
        {"over the cap", "/big", support::HttpRoute{.body = big}, false, 200, "", "body over 1024 bytes"},
        {"over the cap, no length", "/big-stream", support::HttpRoute{.body = big, .declareLength = false}, false,
         200, "", "body over 1024 bytes"},
        {"redirect", "/moved", support::HttpRoute{.status = 302, .headers = {{"Location", "/vars.txt"}}}, true,
         200, vars, ""},
        {"redirect to a file", "/to-file",
         support::HttpRoute{.status = 302, .headers = {{"Location", "file:///etc/hostname"}}}, false, 302, "", "file"},
    };
    // Routes are registered by path alone: /vars.txt?v=1 becomes /vars.txt, which the redirect
    // also leads to. A target without a query is kept whole, since substr accepts npos as its
    // length.
    for (const auto& c : cases)
        if (c.route) server.route(c.target.substr(0, c.target.find('?')), *c.route);

    PostedQueue main;
    // Sized before any request is made and never resized, as the callbacks keep references to the
    // elements.
    std::vector<Answer> answers(cases.size());
    {
        backends::CurlHttpClient client(main.poster(), shortSettings());
        // All requests are started before any answer is awaited, so the silent one must not keep
        // the others from finishing.
        for (size_t i = 0; i < cases.size(); ++i) request(client, server.url(cases[i].target), answers[i]);
        ASSERT_TRUE(main.runUntil([&] {
            for (const auto& a : answers)
                if (a.calls == 0) return false;
            return true;
        }));
    }
    main.runPending();  // the worker is gone: nothing more can come

    for (size_t i = 0; i < cases.size(); ++i) {
        const auto& c = cases[i];
        const auto& a = answers[i];
        SCOPED_TRACE(c.name);
        EXPECT_EQ(a.calls, 1);
        EXPECT_TRUE(a.onPoster);
        EXPECT_EQ(a.response.ok, c.ok);
        EXPECT_EQ(a.response.status, c.status);
        EXPECT_EQ(a.response.body, c.body);
        EXPECT_NE(a.response.error.find(c.errorHas), std::string::npos) << a.response.error;
        // The error text is empty exactly when the request succeeded, so a failure always carries
        // a reason.
        EXPECT_EQ(a.response.error.empty(), c.ok);
    }
    EXPECT_EQ(server.requests().front().method, "GET");
}

TEST(CurlHttpClient, RefusesWhatIsNotAWebAddress) {
    PostedQueue main;
    // The entry with port 1 is a well-formed URL that fails at connecting. It has to report in the
    // same way as the malformed ones and the foreign schemes.
    const std::vector<std::string> urls = {"ftp://127.0.0.1/x", "file:///etc/hostname", "http://", "just words",
                                           "http://127.0.0.1:1/", "http://[::1"};
    std::vector<Answer> answers(urls.size());
    {
        backends::CurlHttpClient client(main.poster(), shortSettings());
        for (size_t i = 0; i < urls.size(); ++i) request(client, urls[i], answers[i]);
        ASSERT_TRUE(main.runUntil([&] {
            for (const auto& a : answers)
                if (a.calls == 0) return false;
            return true;
        }));
    }
    main.runPending();
    for (size_t i = 0; i < urls.size(); ++i) {
        SCOPED_TRACE(urls[i]);
        EXPECT_EQ(answers[i].calls, 1);
        EXPECT_FALSE(answers[i].response.ok);
        // Zero means that no HTTP response was received, unlike the 302 of a redirect that is
        // refused.
        EXPECT_EQ(answers[i].response.status, 0);
        EXPECT_NE(answers[i].response.error.find(urls[i]), std::string::npos) << answers[i].response.error;
    }
}

TEST(CurlHttpClient, ClosesWithARequestHungInFlightAndCallsNothingBack) {
    support::LocalHttpServer server;
    server.route("/hang", {.neverAnswer = true});
    PostedQueue main;
    Answer answer;
    {
        // The 60 second limit is far beyond the 10 seconds that runUntil waits, so the request
        // cannot end by timing out first. Closing the client has to abandon it.
        backends::CurlHttpClient client(main.poster(), {1000ms, 60000ms, 1024, ""});
        request(client, server.url("/hang"), answer);
        ASSERT_TRUE(main.runUntil([&] { return !server.requests().empty(); }));
    }
    // Runs whatever was posted before or during the closing; none of it may reach the callback.
    main.runPending();
    EXPECT_EQ(answer.calls, 0);
}

}  // namespace
