/*
 * Turns numbers and text into strings without keeping any state; number builds on fixed, so both
 * round alike and drop the sign of a zero.
 */
#include "app/TextFormat.h"

#include <fmt/format.h>

#include <cmath>

namespace ot {

std::string TextFormat::fixed(double value, int decimals) {
    std::string out = fmt::format("{:.{}f}", value, decimals);
    // A tiny negative value rounds to "-0.00": the same as zero on a screen and in a comparison.
    if (out.starts_with("-") && out.find_first_not_of("-0.") == std::string::npos) out.erase(0, 1);
    return out;
}

std::string TextFormat::number(double value) {
    if (!std::isfinite(value)) return std::isnan(value) ? "nan" : (value > 0 ? "inf" : "-inf");
    // Four decimals guarantee a point that stops the trimming: 100 becomes "100.0000", then "100."
    // and "100", keeping its own zeros.
    std::string out = fixed(value, 4);
    while (out.back() == '0') out.pop_back();
    if (out.back() == '.') out.pop_back();
    return out;
}

std::string TextFormat::quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

std::string TextFormat::helpLine(const std::string& usage, const std::string& summary) {
    constexpr std::size_t kSummaryColumn = 38;
    std::string line = "  " + usage;
    // A usage of 10 characters makes 12 with the indent, so 26 spaces follow; one that reaches the
    // column still gets a single space.
    line.append(line.size() < kSummaryColumn ? kSummaryColumn - line.size() : 1, ' ');
    return line + summary + "\n";
}

}  // namespace ot
