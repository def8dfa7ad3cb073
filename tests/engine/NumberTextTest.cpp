/*
 * Pins the exact text that float and double values turn into, including where plain digits give
 * way to an exponent.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/NumberText.h"

namespace ot::test {
namespace {

TEST(NumberTextTest, AFloatInItsShortestDigitsWithAnExponentFromTenMillion) {
    struct Case {
        float value;
        const char* text;
    };
    // Plain digits end between 9999999 and 10000000, and on the small side between 0.00001 and
    // 0.0000015. Negative zero keeps its sign in the text, although it compares equal to zero as a
    // number.
    const Case cases[] = {
        {60.0f, "60"},
        {59.9988f, "59.9988"},  // the float's own digits, not those of the double it widens to
        {0.5f, "0.5"},
        {100000.0f, "100000"},
        {250000.0f, "250000"},
        {1000000.0f, "1000000"},
        {9999999.0f, "9999999"},
        {10000000.0f, "1E+07"},
        {-10000000.0f, "-1E+07"},
        {1e-5f, "0.00001"},
        {1.5e-6f, "1.5E-06"},
        {0.0f, "0"},
        {-0.0f, "-0"},
        {std::numeric_limits<float>::infinity(), "inf"},
        {-std::numeric_limits<float>::infinity(), "-inf"},
        {std::numeric_limits<float>::quiet_NaN(), "nan"},
    };
    for (const Case& c : cases) EXPECT_EQ(NumberText::shortest(c.value), c.text) << c.text;
}

TEST(NumberTextTest, ADoubleStaysPlainUpToItsFullPrecision) {
    struct Case {
        double value;
        const char* text;
    };
    // The double overload switches later than the float one: fifteen nines stay plain and 1e15
    // becomes 1E+15, while 100000000 is still written out.
    const Case cases[] = {
        {10.0, "10"},
        {2.5, "2.5"},
        {0.125, "0.125"},
        {1234567.0, "1234567"},
        {100000000.0, "100000000"},
        {999999999999999.0, "999999999999999"},
        {1e15, "1E+15"},
        {1e20, "1E+20"},
        {1.25e-7, "1.25E-07"},
        {0.1, "0.1"},
        {0.0, "0"},
        {std::numeric_limits<double>::infinity(), "inf"},
        {std::numeric_limits<double>::quiet_NaN(), "nan"},
    };
    for (const Case& c : cases) EXPECT_EQ(NumberText::shortest(c.value), c.text) << c.text;
}

}  // namespace
}  // namespace ot::test
