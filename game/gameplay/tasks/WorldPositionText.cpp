#include "game/gameplay/tasks/WorldPositionText.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace {

constexpr int kSignificantDigits = 7;
constexpr int kDecimals = 2;

// Adds one to a string of decimal digits.
void incrementDigits(std::string& digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
}

}  // namespace

std::string WorldPositionText::coordinate(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0.0f ? "-Infinity" : "Infinity";

    // "d.dddddde+XX": the 7 significant digits, correctly rounded from the float's exact value.
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific,
                                       kSignificantDigits - 1);
    const std::string_view text(buffer, static_cast<std::size_t>(written.ptr - buffer));
    const std::size_t e = text.find('e');
    std::string digits;
    for (char c : text.substr(0, e)) {
        if (c != '.') digits.push_back(c);
    }
    const int exponent = std::atoi(std::string(text.substr(e + 1)).c_str());

    // The value times 100 is digits x 10^shift; keep its whole part, rounding on the first digit cut.
    const int shift = exponent + kDecimals - (kSignificantDigits - 1);
    std::string hundredths;
    if (shift >= 0) {
        hundredths = digits + std::string(static_cast<std::size_t>(shift), '0');
    } else {
        const int kept = static_cast<int>(digits.size()) + shift;
        const char firstCut = kept >= 0 ? digits[static_cast<std::size_t>(kept)] : '0';
        hundredths = kept > 0 ? digits.substr(0, static_cast<std::size_t>(kept)) : "0";
        if (firstCut >= '5') incrementDigits(hundredths);
    }
    const std::size_t firstNonZero = hundredths.find_first_not_of('0');
    if (firstNonZero == std::string::npos) return "0.00";
    hundredths.erase(0, firstNonZero);
    if (hundredths.size() <= static_cast<std::size_t>(kDecimals)) {
        hundredths.insert(0, static_cast<std::size_t>(kDecimals) + 1 - hundredths.size(), '0');
    }
    hundredths.insert(hundredths.size() - kDecimals, 1, '.');
    return value < 0.0f ? "-" + hundredths : hundredths;
}

std::string WorldPositionText::of(const ot::Vector3& position) {
    return "(" + coordinate(position.x) + ", " + coordinate(position.y) + ", " + coordinate(position.z) + ")";
}
