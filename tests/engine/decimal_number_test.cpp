// Numbers in content and scenario files are read the same in every locale.
#include <gtest/gtest.h>

#include <locale>

#include "engine/core/DecimalNumber.hpp"

using engine::parseDecimal;

namespace {

// Only the decimal point differs from the classic locale, so a parser that consulted the global
// locale would misread the dot in "-1.5" or accept "1,5".
struct CommaDecimals : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

void expectReadsTheCForm() {
    struct Case {
        const char* text;
        std::optional<double> expected;
    } cases[] = {
        {"0", 0.0},         {"-1.5", -1.5},  {".25", 0.25},      {"12.", 12.0},        {"2e-3", 0.002},
        {"1E+2", 100.0},    {"1e400", {}},   {"", {}},           {"+1", {}},           {" 1", {}},
        {"1 ", {}},         {"1,5", {}},     {"1.5.2", {}},      {"abc", {}},          {"-", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(parseDecimal(c.text), c.expected) << '"' << c.text << '"';
}

}  // namespace

TEST(DecimalNumber, ReadsTheWholeTextInTheCForm) { expectReadsTheCForm(); }

TEST(DecimalNumber, IgnoresTheProcessLocale) {
    // The new locale owns the facet through its reference count, so the bare new needs no delete.
    // The previous locale is put back at the end because it is shared by the whole process.
    std::locale before = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
    expectReadsTheCForm();
    std::locale::global(before);
}
