/*
 * Checks two small helpers without opening a window: the mapping from a locale's parts to a
 * language code, and the handing out of touch point ids to fingers.
 */
#include <gtest/gtest.h>

#include "backends/common/LanguageCode.hpp"
#include "backends/common/TouchPointIds.hpp"

namespace {

TEST(LanguageCode, FromLocaleParts) {
    struct Case {
        const char* language;
        const char* country;
        const char* code;
    };
    // Only Chinese keeps a region: Hant, TW or HK gives zh-TW, and the rest, a bare "zh" included,
    // gives zh-CN. Elsewhere the country is dropped, and an empty language becomes "en".
    const Case cases[] = {
        {"fr", "FR", "fr"},      {"en", "", "en"},        {"DE", "AT", "de"},     {"zh", "CN", "zh-CN"},
        {"zh", "", "zh-CN"},     {"zh", "TW", "zh-TW"},   {"zh", "HK", "zh-TW"},  {"zh-Hant", "", "zh-TW"},
        {"zh_Hans", "", "zh-CN"}, {"zh", "Hant_TW", "zh-TW"}, {"pt-BR", "", "pt"}, {"", "", "en"},
        // as browsers tag languages
        {"ja-JP", "", "ja"},     {"zh-Hant-HK", "", "zh-TW"}, {"zh-CN", "", "zh-CN"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(backends::languageCode(c.language, c.country), c.code) << c.language << " / " << c.country;
}

TEST(TouchPointIds, SmallestFreeIdPerFinger) {
    backends::TouchPointIds ids;
    EXPECT_EQ(ids.begin({7, 100}), 1);
    EXPECT_EQ(ids.begin({7, 200}), 2);
    EXPECT_EQ(ids.begin({7, 100}), 1);  // a finger already down keeps its id
    EXPECT_EQ(ids.end({7, 100}), 1);
    EXPECT_FALSE(ids.find({7, 100}));
    // Both numbers identify a finger, so {9, 100} is not {7, 100}. Id 2 is still held by {7, 200}.
    EXPECT_EQ(ids.begin({9, 100}), 1);  // the freed id goes to the next finger
    EXPECT_EQ(ids.find({7, 200}), 2);
    EXPECT_FALSE(ids.end({1, 1}));
}

}  // namespace
