#pragma once

#include <string>

namespace ot {

// One word of a scenario line; a quoted text keeps its spaces and knows it was quoted.
struct Token {
    std::string text;
    bool quoted = false;
};

}  // namespace ot
