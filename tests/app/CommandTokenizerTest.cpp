/*
 * Checks how one command line is split into tokens, each with its text and a flag for whether it
 * stood in quotes. Good lines are compared token by token, and malformed ones must give an error
 * and no tokens.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CommandTokenizer.h"

namespace ot::test {
namespace {

struct SplitCase {
    const char* line;
    std::vector<std::pair<std::string, bool>> tokens;  // text, quoted
};

void PrintTo(const SplitCase& c, std::ostream* os) { *os << c.line; }

class CommandTokenizerSplit : public ::testing::TestWithParam<SplitCase> {};

TEST_P(CommandTokenizerSplit, ReadsWordsAndTexts) {
    const SplitCase& c = GetParam();
    const auto result = CommandTokenizer::split(c.line);
    EXPECT_EQ(result.error, "");
    // Tokens are copied into pairs so that the whole list is compared, and printed, in one step.
    std::vector<std::pair<std::string, bool>> got;
    for (const Token& t : result.tokens) got.emplace_back(t.text, t.quoted);
    EXPECT_EQ(got, c.tokens);
}

// A # ends the line even right behind a word, as in "escape#", but inside quotes it is plain text.
// An empty pair of quotes still makes a token, with empty text and the flag set.
INSTANTIATE_TEST_SUITE_P(
    Lines, CommandTokenizerSplit,
    ::testing::Values(
        SplitCase{"", {}}, SplitCase{"   # only a comment", {}},
        SplitCase{"tap \"Add point\"  # and a comment", {{"tap", false}, {"Add point", true}}},
        SplitCase{"\twait\t0.5 ", {{"wait", false}, {"0.5", false}}},
        SplitCase{"expect log \"say \\\"hi\\\" \\\\ ok\"",
                  {{"expect", false}, {"log", false}, {"say \"hi\" \\ ok", true}}},
        SplitCase{"expect log \"# not a comment\"", {{"expect", false}, {"log", false}, {"# not a comment", true}}},
        SplitCase{"pref set K text \"\"", {{"pref", false}, {"set", false}, {"K", false}, {"text", false}, {"", true}}},
        SplitCase{"key escape# tight comment", {{"key", false}, {"escape", false}}}));

// The lines hold, in order: an unclosed quote, a quote inside a word, a word right behind a
// closing quote, an escape that isn't allowed, and a backslash at the very end.
TEST(CommandTokenizerTest, MalformedTextsAreRefused) {
    for (const char* line :
         {"tap \"open", "tap a\"b\"", "tap \"a\"b", "expect log \"bad \\n escape\"", "tap \"ends \\"}) {
        const auto result = CommandTokenizer::split(line);
        EXPECT_NE(result.error, "") << line;
        // The word tap is well formed, yet it isn't handed out either.
        EXPECT_TRUE(result.tokens.empty()) << line;
    }
}

}  // namespace
}  // namespace ot::test
