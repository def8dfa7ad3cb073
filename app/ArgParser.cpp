/*
 * Turns a scenario token into a typed value, or nullopt unless the whole token fits the type. The
 * readers refuse quoted tokens, so "5" in quotes stays a text.
 */
#include "app/ArgParser.h"

#include <charconv>
#include <cmath>

namespace ot {

std::optional<long> ArgParser::wholeNumber(const Token& token) {
    if (token.quoted || token.text.empty()) return std::nullopt;
    long value = 0;
    const char* end = token.text.data() + token.text.size();
    auto [ptr, ec] = std::from_chars(token.text.data(), end, value);
    // ptr stops at the first unread character, so 12abc and 1.5 are refused, as is a value too big
    // for long.
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

std::optional<float> ArgParser::number(const Token& token) {
    if (token.quoted || token.text.empty()) return std::nullopt;
    float value = 0.0f;
    const char* begin = token.text.data();
    const char* end = begin + token.text.size();
    // from_chars takes no leading plus; a scenario may well write one.
    if (*begin == '+') ++begin;
    auto [ptr, ec] = std::from_chars(begin, end, value);
    // from_chars reads inf and nan as valid floats, hence the isfinite test.
    if (ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<bool> ArgParser::truth(const Token& token) {
    if (token.quoted) return std::nullopt;
    if (token.text == "true") return true;
    if (token.text == "false") return false;
    return std::nullopt;
}

bool ArgParser::isMethodLabel(const Token& token) {
    const auto dot = token.text.find('.');
    // UIManager.KickButton passes; .x, x. and a.b.c do not.
    return !token.quoted && dot != std::string::npos && dot > 0 && dot + 1 < token.text.size() &&
           token.text.find('.', dot + 1) == std::string::npos;
}

bool ArgParser::looksWhole(const Token& token) { return wholeNumber(token).has_value(); }

}  // namespace ot
