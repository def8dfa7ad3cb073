/*
 * Forces numbers into a range, or sums into their type's limits, and logs a warning whenever the
 * result differs from the input. The float and double versions share one template, as do the int
 * and 64-bit sums. NaN is replaced by a value the caller chooses.
 */
#include "engine/NumberGuard.h"

#include <cmath>
#include <limits>
#include <sstream>
#include <string>

#include "engine/Log.h"

namespace ot {

namespace {

template <class T>
std::string shown(T value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

template <class T>
void logCut(std::string_view what, T from, T to) {
    Log::warning(std::string(what) + " " + shown(from) + " is out of range; taken as " + shown(to));
}

template <class T>
void logNotANumber(std::string_view what, T to) {
    Log::warning(std::string(what) + " is not a number; taken as " + shown(to));
}

template <class T>
T clampReal(T value, T lo, T hi, T ifNotANumber, std::string_view what) {
    // Tested first because comparisons with NaN are false, so it would pass through the cut below
    // unchanged.
    if (std::isnan(value)) {
        logNotANumber(what, ifNotANumber);
        return ifNotANumber;
    }
    const T cut = value < lo ? lo : (value > hi ? hi : value);
    if (cut != value) logCut(what, value, cut);
    return cut;
}

template <class T>
T addSaturated(T a, T b, std::string_view what) {
    T sum{};
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    // A sum overflows only when both terms have the same sign, so the sign of b picks the limit:
    // 2147483647 + 1 stays at 2147483647.
    const T limit = b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
    Log::warning(std::string(what) + " " + shown(a) + " + " + shown(b) + " is out of range; taken as " + shown(limit));
    return limit;
}

}  // namespace

float NumberGuard::clamp(float value, float lo, float hi, float ifNotANumber, std::string_view what) {
    return clampReal(value, lo, hi, ifNotANumber, what);
}

double NumberGuard::clamp(double value, double lo, double hi, double ifNotANumber, std::string_view what) {
    return clampReal(value, lo, hi, ifNotANumber, what);
}

int NumberGuard::clamp(int value, int lo, int hi, std::string_view what) {
    const int cut = value < lo ? lo : (value > hi ? hi : value);
    if (cut != value) logCut(what, value, cut);
    return cut;
}

int NumberGuard::add(int a, int b, std::string_view what) { return addSaturated(a, b, what); }

std::int64_t NumberGuard::add(std::int64_t a, std::int64_t b, std::string_view what) {
    return addSaturated(a, b, what);
}

int NumberGuard::toInt(float value, int lo, int hi, int ifNotANumber, std::string_view what) {
    if (std::isnan(value)) {
        logNotANumber(what, ifNotANumber);
        return ifNotANumber;
    }
    const double rounded = std::nearbyint(static_cast<double>(value));
    // Compared as a double before the cast, since casting a float outside int's range is
    // undefined. In the default rounding mode a half goes to the even neighbour: 2.5 becomes 2.
    if (rounded < lo || rounded > hi) {
        const int cut = rounded < lo ? lo : hi;
        logCut(what, value, static_cast<float>(cut));
        return cut;
    }
    return static_cast<int>(rounded);
}

}  // namespace ot
