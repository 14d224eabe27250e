// Text from content and feeds is read as UTF-8 only where it is well formed.
#include <gtest/gtest.h>

#include "engine/core/Utf8.hpp"

using engine::readUtf8;

TEST(Utf8, ReadsWellFormedCharactersOnly) {
    struct Case {
        std::string_view bytes;
        char32_t code;
        std::size_t length;  // 0: not UTF-8
    } cases[] = {
        {"a", 'a', 1},
        {"\xC3\xA9", 0xE9, 2},
        {"\xE3\x81\x82", 0x3042, 3},
        {"\xF0\x9F\x98\x80", 0x1F600, 4},
        {"\xF4\x8F\xBF\xBF", 0x10FFFF, 4},
        {"\x80", 0, 0},              // a continuation byte alone
        {"\xC3", 0, 0},              // cut short
        {"\xE3\x81", 0, 0},          // cut short
        {"\xC3\x41", 0, 0},          // no continuation
        {"\xC0\x80", 0, 0},          // overlong
        {"\xE0\x80\xAF", 0, 0},      // overlong
        {"\xED\xA0\x80", 0, 0},      // a surrogate
        {"\xF4\x90\x80\x80", 0, 0},  // past U+10FFFF
        {"\xFF", 0, 0},
    };
    for (const auto& c : cases) {
        const auto got = readUtf8(c.bytes, 0);
        EXPECT_EQ(got.length, c.length) << testing::PrintToString(std::string(c.bytes));
        if (c.length) {
            EXPECT_EQ(got.code, c.code);
        }
    }
}
