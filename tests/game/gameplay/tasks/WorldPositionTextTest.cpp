#include <gtest/gtest.h>

#include <locale>
#include <string>

#include "game/gameplay/tasks/WorldPositionText.h"

namespace ot::test {
namespace {

// A device language that writes a decimal comma and groups thousands.
struct CommaDecimals : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

void expectCoordinates() {
    struct Case {
        float value;
        const char* text;
    };
    // The float nearest each value is what is written: 1.005f, 2.675f and 0.125f are just below or at the
    // half, yet their 7 significant digits end in 5 and the half goes up.
    for (const Case c :
         {Case{0.5f, "0.50"}, Case{-7.891f, "-7.89"}, Case{-0.004f, "0.00"}, Case{-0.005f, "-0.01"},
          Case{1.005f, "1.01"}, Case{2.675f, "2.68"}, Case{0.125f, "0.13"}, Case{12.346f, "12.35"}, Case{-0.0f, "0.00"},
          Case{0.0f, "0.00"}, Case{99.995f, "100.00"}, Case{-1234.5f, "-1234.50"}, Case{1234567.0f, "1234567.00"},
          Case{123456789.0f, "123456800.00"}, Case{0.0049999f, "0.00"}}) {
        EXPECT_EQ(WorldPositionText::coordinate(c.value), c.text) << c.value;
    }
    EXPECT_EQ(WorldPositionText::of({12.346f, 0.5f, -7.891f}), "(12.35, 0.50, -7.89)");
}

TEST(WorldPositionTextTest, SevenSignificantDigitsThenTwoDecimalsWithHalvesAwayFromZero) { expectCoordinates(); }

TEST(WorldPositionTextTest, ADecimalCommaLanguageChangesNothing) {
    const std::locale before = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
    expectCoordinates();
    std::locale::global(before);
}

}  // namespace
}  // namespace ot::test
