#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/Token.h"

namespace ot {

// Splits a scenario line into words and "texts": `#` outside a text starts a comment, and a text
// may hold \" and \\.
class CommandTokenizer {
public:
    struct Result {
        std::vector<Token> tokens;
        std::string error;  // empty when the line reads well
    };

    static Result split(std::string_view line);
};

}  // namespace ot
