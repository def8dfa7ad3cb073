#pragma once

#include <string>

namespace ot {

// How the game writes a number, the way the device prints a value by default: the shortest digits that read
// back as the same value of its own type ("59.9988" for a float, not its double's digits), plain from 1E-05
// up to the type's full-precision range (below 1E+07 for a float, 1E+15 for a double), an upper-case
// exponent outside it ("1E+07", "1.5E-06"); zero, infinities and NaN as they are ("0", "-0", "inf", "nan").
class NumberText {
public:
    static constexpr float kFloatPlainBelow = 1e7f;
    static constexpr double kDoublePlainBelow = 1e15;

    static std::string shortest(float value);
    static std::string shortest(double value);
};

}  // namespace ot
