// Feeds arrive as URL-encoded variables.
#include <gtest/gtest.h>

#include "engine/services/UrlVariables.hpp"

using engine::decodeUrlVariables;

// A plus becomes a space, a pair with an empty name is dropped and the last duplicate wins. Broken
// escapes stay as written: %zz has no hex digits and %4 is cut short, while %41 becomes A.
TEST(UrlVariables, DecodesPairsLikeAForm) {
    struct Case {
        const char* body;
        std::map<std::string, std::string> expected;
    } cases[] = {
        {"a=1&b=2", {{"a", "1"}, {"b", "2"}}},
        {"bannerLink=https%3A%2F%2Fstore.example%2Fapp%3Fid%3D1", {{"bannerLink", "https://store.example/app?id=1"}}},
        {"t=deux+mots&u=%C3%A9t%C3%A9", {{"t", "deux mots"}, {"u", "\xC3\xA9t\xC3\xA9"}}},
        {"flag&x=", {{"flag", ""}, {"x", ""}}},
        {"&&a=1&&", {{"a", "1"}}},
        {"=lost&a=1", {{"a", "1"}}},
        {"bad=%zz%4&a=%41", {{"bad", "%zz%4"}, {"a", "A"}}},
        {"a=1&a=2", {{"a", "2"}}},
        {"", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(decodeUrlVariables(c.body), c.expected) << c.body;
}
