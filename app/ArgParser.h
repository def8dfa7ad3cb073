#pragma once

#include <optional>
#include <string>

#include "app/Token.h"

namespace ot {

// Reads the plain values of scenario arguments; a quoted token is a text, never a number.
class ArgParser {
public:
    static std::optional<long> wholeNumber(const Token& token);
    static std::optional<float> number(const Token& token);
    static std::optional<bool> truth(const Token& token);
    // "Class.method" with both parts present.
    static bool isMethodLabel(const Token& token);
    // True when the token is an integer literal (no point, no exponent).
    static bool looksWhole(const Token& token);
};

}  // namespace ot
