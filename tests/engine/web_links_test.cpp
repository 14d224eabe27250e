// Links from outside input: only a well-formed http(s) URL opens, and what
// is refused reaches the debug log as printable text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backends/headless/HeadlessBackend.hpp"
#include "engine/core/Printable.hpp"
#include "engine/services/Network.hpp"

// Covers the scheme, host, port and characters of a URL. The scheme may be in capitals and a user
// name may precede the host, but the host may not be empty, a percent sign needs two hex digits,
// and anything outside printable ASCII is refused.
TEST(WebLinks, OnlyAWellFormedHttpOrHttpsUrlIsAWebUrl) {
    struct Case {
        std::string url;
        bool web;
    };
    // The entry with a NUL gives its length, 24, because a plain literal would end at that byte
    // and test a shorter, well-formed URL.
    const std::vector<Case> cases = {
        {"https://store.example/app?id=1&x=%20", true},
        {"http://store.example", true},
        {"HTTPS://Store.Example:8080/a/b#top", true},
        {"https://[::1]/x", true},
        {"https://store.example/a b", false},
        {"https://st ore.example/", false},
        {"https://store.example/\"x\"", false},
        {"https://store.example/'x'", false},
        {"https://store.example/<script>", false},
        {"https://store.example/a\\b", false},
        {"https://store.example/\x01", false},
        {"https://store.example/\x7f", false},
        {"https://store.example/\n", false},
        {std::string("https://store.example/\0x", 24), false},
        {"https://store.example/\xff\xfe", false},
        {"https://store.example/caf\xc3\xa9", false},
        {"https://store.example/%zz", false},
        {"https://store.example:port/", false},
        {"https://store.example:123456/", false},
        {"https://reader@store.example/", true},
        {"https://reader@/", false},
        {"https://[]/", false},
        {"https://[::1/", false},
        {"https://store.example/%4", false},
        {"http://", false},
        {"https:///path", false},
        {"https:store.example", false},
        {"ftp://store.example/", false},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"//store.example/", false},
        {"", false},
    };
    // The URL goes through printable because several cases hold control bytes that would garble
    // the failure message.
    for (const auto& c : cases) EXPECT_EQ(engine::isWebUrl(c.url), c.web) << engine::printable(c.url);
}

// Control characters count as other bytes even when they are well-formed UTF-8: C2 9B encodes
// U+009B and still comes out as hex.
TEST(WebLinks, PrintableTextKeepsUtf8AndWritesEveryOtherByteAsHex) {
    struct Case {
        std::string text;
        std::string shown;
    };
    // The literal is split after \x01 because a following b would be read as a further hex digit.
    // A backslash is itself written as \x5C, so text that already contains something like \x41
    // cannot be mistaken for an escaped byte.
    const std::vector<Case> cases = {
        {"plain text, caf\xc3\xa9, \xe6\x97\xa5\xe6\x9c\xac", "plain text, caf\xc3\xa9, \xe6\x97\xa5\xe6\x9c\xac"},
        {"a\x01" "b\x1b[2Jc\x7f", "a\\x01b\\x1B[2Jc\\x7F"},
        {"line\nbreak\ttab\r", "line\\x0Abreak\\x09tab\\x0D"},
        {std::string("nul\0!", 5), "nul\\x00!"},
        {"bad \xff\xfe utf-8, cut \xe6\x97", "bad \\xFF\\xFE utf-8, cut \\xE6\\x97"},
        {"C1 \xc2\x9b control", "C1 \\xC2\\x9B control"},
        {"back\\slash", "back\\x5Cslash"},
    };
    for (const auto& c : cases) EXPECT_EQ(engine::printable(c.text), c.shown);
}

TEST(WebLinks, ARefusedLinkOpensNothingAndItsLogLineHoldsNoRawControlByte) {
    headless::HeadlessBackend backend{headless::HeadlessOptions{}};
    auto& browser = backend.browser();
    EXPECT_FALSE(browser.open("https://store.example/a b\x1b[2J"));
    EXPECT_TRUE(browser.open("https://store.example/app?id=1"));
    // The refused link must not be recorded as opened, not even in an altered form.
    EXPECT_EQ(browser.opened(), std::vector<std::string>{"https://store.example/app?id=1"});
    // One line for two calls: the refusal is logged and the accepted link is not. The assertion
    // also guards the access to the first line below.
    ASSERT_EQ(backend.log().lines().size(), 1u);
    const std::string& line = backend.log().lines()[0];
    EXPECT_NE(line.find("https://store.example/a b\\x1B[2J"), std::string::npos) << line;
    // Read as unsigned because a plain char may be signed, and UTF-8 bytes from 0x80 up would then
    // compare as negative.
    for (unsigned char c : line) EXPECT_GE(c, 0x20) << line;
}
