#pragma once

#include <cstdint>
#include <string_view>

namespace ot {

// Keeps numbers that arrive from named methods, scenarios or the store inside the range where the
// arithmetic on them is defined. Every cut writes one log line naming the quantity, so a hostile or
// broken value is visible rather than silently changed.
class NumberGuard {
public:
    // `value` inside [lo, hi]; not a number becomes `ifNotANumber`.
    static float clamp(float value, float lo, float hi, float ifNotANumber, std::string_view what);
    static double clamp(double value, double lo, double hi, double ifNotANumber, std::string_view what);
    static int clamp(int value, int lo, int hi, std::string_view what);
    // Sums that stop at the type's limits instead of overflowing.
    static int add(int a, int b, std::string_view what);
    static std::int64_t add(std::int64_t a, std::int64_t b, std::string_view what);
    // A float as a whole number inside [lo, hi] (not a number becomes `ifNotANumber`), rounded to nearest.
    static int toInt(float value, int lo, int hi, int ifNotANumber, std::string_view what);
};

}  // namespace ot
