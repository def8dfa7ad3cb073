#include "game/gameplay/tasks/WorldPositionText.h"

#include <charconv>
#include <cmath>

namespace {

constexpr int kSignificantDigits = 7;
constexpr int kDecimals = 2;

// Appends the coordinate's text to `out`, working on a small buffer of digits: no allocation beyond
// what `out` needs.
void appendCoordinate(std::string& out, float value) {
    if (std::isnan(value)) {
        out += "NaN";
        return;
    }
    if (std::isinf(value)) {
        out += value < 0.0f ? "-Infinity" : "Infinity";
        return;
    }
    // "d.dddddde+XX": the 7 significant digits, correctly rounded from the float's exact value.
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, std::fabs(value), std::chars_format::scientific,
                                       kSignificantDigits - 1);
    char digits[kSignificantDigits];
    int count = 0;
    const char* c = text;
    for (; c < written.ptr && *c != 'e'; ++c) {
        if (*c != '.') digits[count++] = *c;
    }
    int exponent = 0;
    std::from_chars(c + 1 + (c[1] == '+' ? 1 : 0), written.ptr, exponent);

    // The value times 100 is digits x 10^shift; keep its whole part, rounding on the first digit cut.
    // A float's exponent is at most 38, so the whole part has at most 41 digits.
    const int shift = exponent + kDecimals - (kSignificantDigits - 1);
    char hundredths[48];
    int length = 0;
    if (shift >= 0) {
        for (int i = 0; i < count; ++i) hundredths[length++] = digits[i];
        for (int i = 0; i < shift; ++i) hundredths[length++] = '0';
    } else {
        const int kept = count + shift;
        for (int i = 0; i < kept; ++i) hundredths[length++] = digits[i];
        if (kept >= 0 && digits[kept] >= '5') {
            int i = length - 1;
            for (; i >= 0 && hundredths[i] == '9'; --i) hundredths[i] = '0';
            if (i >= 0) {
                ++hundredths[i];
            } else {
                for (int j = length; j > 0; --j) hundredths[j] = hundredths[j - 1];
                hundredths[0] = '1';
                ++length;
            }
        }
    }
    int first = 0;
    while (first < length && hundredths[first] == '0') ++first;
    if (first == length) {
        out += "0.00";
        return;
    }
    if (value < 0.0f) out += '-';
    const int significant = length - first;
    if (significant <= kDecimals) {
        out += "0.";
        out.append(static_cast<std::size_t>(kDecimals - significant), '0');
        out.append(hundredths + first, static_cast<std::size_t>(significant));
        return;
    }
    out.append(hundredths + first, static_cast<std::size_t>(significant - kDecimals));
    out += '.';
    out.append(hundredths + length - kDecimals, kDecimals);
}

}  // namespace

std::string WorldPositionText::coordinate(float value) {
    std::string out;
    appendCoordinate(out, value);
    return out;
}

std::string WorldPositionText::of(const ot::Vector3& position) {
    std::string out;
    out.reserve(48);
    appendOf(out, position);
    return out;
}

void WorldPositionText::appendOf(std::string& out, const ot::Vector3& position) {
    out += '(';
    appendCoordinate(out, position.x);
    out += ", ";
    appendCoordinate(out, position.y);
    out += ", ";
    appendCoordinate(out, position.z);
    out += ')';
}
