/*
 * Cuts a line into tokens with one index that the reading helpers move forward. split picks the
 * helper by the first character, so a word token is not empty, while "" gives an empty quoted one.
 * An error drops the tokens already read.
 */
#include "app/CommandTokenizer.h"

#include <cctype>

namespace ot {

namespace {

// The cast matters: std::isspace is undefined for a negative char, which a UTF-8 byte can be.
bool isSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }
bool endsWord(char c) { return isSpace(c) || c == '#'; }

// Reads the text starting at the opening quote `line[i]`; leaves `i` after the closing quote.
bool readQuoted(std::string_view line, std::size_t& i, std::string& out, std::string& error) {
    for (++i; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '"') {
            ++i;
            // "a"b is refused, but "a"# passes because a comment may follow directly.
            if (i < line.size() && !endsWord(line[i])) {
                error = "a text in quotes must be followed by a space";
                return false;
            }
            return true;
        }
        if (c == '\\') {
            if (i + 1 >= line.size() || (line[i + 1] != '"' && line[i + 1] != '\\')) {
                error = "only \\\" and \\\\ may follow a backslash in a text";
                return false;
            }
            // Steps over the backslash and keeps the character after it, so \" adds a quote
            // without closing the text.
            out += line[++i];
            continue;
        }
        out += c;
    }
    error = "a text in quotes is not closed";
    return false;
}

bool readWord(std::string_view line, std::size_t& i, std::string& out, std::string& error) {
    for (; i < line.size() && !endsWord(line[i]); ++i) {
        // Catches ab"c, which would otherwise pass as a word with a stray quote.
        if (line[i] == '"') {
            error = "a quote inside a word";
            return false;
        }
        out += line[i];
    }
    return true;
}

}  // namespace

CommandTokenizer::Result CommandTokenizer::split(std::string_view line) {
    Result result;
    std::size_t i = 0;
    while (i < line.size()) {
        if (isSpace(line[i])) {
            ++i;
            continue;
        }
        if (line[i] == '#') break;
        Token token;
        token.quoted = line[i] == '"';
        const bool ok =
            token.quoted ? readQuoted(line, i, token.text, result.error) : readWord(line, i, token.text, result.error);
        if (!ok) {
            // A caller that overlooks the error then finds no half line to run.
            result.tokens.clear();
            return result;
        }
        result.tokens.push_back(std::move(token));
    }
    return result;
}

}  // namespace ot
