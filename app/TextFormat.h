#pragma once

#include <string>

namespace ot {

// The few ways the program writes values, so screens and messages always read the same.
class TextFormat {
public:
    // Up to four decimals, trailing zeros dropped: 0.25, 3, -1.5.
    static std::string number(double value);
    // Exactly `decimals` decimals; four is how stored floats are compared and shown.
    static std::string fixed(double value, int decimals);
    // In double quotes, with " and \ escaped as a scenario writes them.
    static std::string quoted(const std::string& text);
    // One line of a command list: the usage, then what it does in a column of its own.
    static std::string helpLine(const std::string& usage, const std::string& summary);
};

}  // namespace ot
