/*
 * Checks how command-line arguments become options and what the program does with them. Most tests
 * call the parser directly: a good line fills the options, a bad one leaves them empty and gives
 * an error text. The usage, help and version tests also run the program's main function on string
 * streams, to see the exit status and which stream the text goes to.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Program.h"
#include "app/ScenarioInterpreter.h"

namespace ot::test {
namespace {

TEST(CommandLineTest, ReadsEveryOptionBeforeTheMode) {
    // Two ways to give a value are covered: as the next argument, and joined with an equals sign
    // as in --ads=nofill.
    const auto parsed = CommandLine::parse(
        {"--data", "/tmp/town", "--seed", "7", "--fps", "30", "--scene", "1", "--ads=nofill", "run", "a.scn", "b.scn"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    const AppOptions& o = *parsed.options;
    EXPECT_EQ(o.dataDir, "/tmp/town");
    EXPECT_EQ(o.prefsFile(), "/tmp/town/prefs.db");
    EXPECT_EQ(o.seed, 7u);
    EXPECT_EQ(o.fps, 30);
    EXPECT_EQ(o.startScene, 1);
    EXPECT_EQ(o.ads, AdsSetting::NoFill);
    EXPECT_EQ(o.mode, AppMode::Run);
    EXPECT_EQ(o.files, (std::vector<std::string>{"a.scn", "b.scn"}));
}

TEST(CommandLineTest, DefaultsWhenNothingIsGiven) {
    const auto parsed = CommandLine::parse({"demo"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    EXPECT_EQ(parsed.options->seed, 1u);
    EXPECT_EQ(parsed.options->fps, 60);
    // No scene asked for is an empty optional and not 0, since 0 is itself a build index.
    EXPECT_FALSE(parsed.options->startScene);
    EXPECT_EQ(parsed.options->ads, AdsSetting::Fill);
    EXPECT_EQ(parsed.options->mode, AppMode::Demo);
    // The default folder depends on the user's environment, so the test can expect no fixed path.
    EXPECT_FALSE(parsed.options->dataDir.empty());
}

TEST(CommandLineTest, TheAdsSettingTakesOnlyItsThreeValues) {
    for (const auto& [word, setting] : std::vector<std::pair<std::string, AdsSetting>>{
             {"fill", AdsSetting::Fill}, {"nofill", AdsSetting::NoFill}, {"fail", AdsSetting::Fail}}) {
        // The word is read into a setting and the setting is turned back into a word, so the two
        // directions can't drift apart.
        const auto parsed = CommandLine::parse({"--ads", word, "play"});
        ASSERT_TRUE(parsed.options) << word;
        EXPECT_EQ(parsed.options->ads, setting);
        EXPECT_EQ(AppOptions::adsSettingName(setting), word);
    }
}

struct UsageErrorCase {
    std::vector<std::string> args;
    const char* error;
};

// GoogleTest finds this by the argument's type and prints the arguments with it when a case fails,
// in place of raw bytes.
void PrintTo(const UsageErrorCase& c, std::ostream* os) {
    for (const auto& a : c.args) *os << a << ' ';
}

class CommandLineUsageError : public ::testing::TestWithParam<UsageErrorCase> {};

TEST_P(CommandLineUsageError, IsRefusedWithAReasonAndExitStatusTwo) {
    const UsageErrorCase& c = GetParam();
    const auto parsed = CommandLine::parse(c.args);
    EXPECT_FALSE(parsed.options);
    // A part of the message is enough, so a case may give just its beginning, as the one for
    // "sixty" does.
    EXPECT_NE(parsed.error.find(c.error), std::string::npos) << parsed.error;
    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    // The same arguments then go through the whole program, which must turn the parse error into
    // status 2 and print the usage on the error stream.
    EXPECT_EQ(Program::main(c.args, in, out, err, false), 2);
    EXPECT_NE(err.str().find("usage: opentown"), std::string::npos);
}

// For --fps, 0 is a whole number but below the lowest rate of 1, while "sixty" is no number at
// all. --data comes last here, so nothing is left to be its value.
INSTANTIATE_TEST_SUITE_P(
    BadArguments, CommandLineUsageError,
    ::testing::Values(UsageErrorCase{{}, "say what to do"}, UsageErrorCase{{"fly"}, "unknown command \"fly\""},
                      UsageErrorCase{{"run"}, "run needs at least one FILE"},
                      UsageErrorCase{{"--ads", "maybe", "demo"}, "--ads takes fill, nofill or fail, got \"maybe\""},
                      UsageErrorCase{{"--fps", "0", "demo"}, "--fps needs a whole number from 1 to 1000"},
                      UsageErrorCase{{"--fps", "sixty", "demo"}, "--fps needs a whole number"},
                      UsageErrorCase{{"--seed", "-3", "demo"}, "--seed needs a whole number"},
                      UsageErrorCase{{"--scene", "x", "demo"}, "--scene needs a build index"},
                      UsageErrorCase{{"--data"}, "--data needs a value"},
                      UsageErrorCase{{"--colour", "red", "demo"}, "unknown option --colour"},
                      UsageErrorCase{{"play", "extra"}, "unexpected argument \"extra\" after play"}));

TEST(CommandLineTest, HelpPrintsTheUsageTheOptionsAndTheCommandsAndSucceeds) {
    for (const char* flag : {"--help", "-h"}) {
        std::istringstream in;
        std::ostringstream out;
        std::ostringstream err;
        // The play command after the flag must not start a session: the output is exactly the
        // usage text.
        EXPECT_EQ(Program::main({flag, "play"}, in, out, err, false), 0);
        EXPECT_EQ(err.str(), "");
        EXPECT_EQ(out.str(), CommandLine::usage());
    }
    const std::string usage = CommandLine::usage();
    EXPECT_NE(usage.find("opentown [options] run FILE..."), std::string::npos);
    // The line break and two spaces in front and the space behind tie a match to the start of an
    // option's own line, not to a mention elsewhere.
    for (const char* option : {"--data DIR", "--seed N", "--fps N", "--scene N", "--ads fill|nofill|fail"})
        EXPECT_NE(usage.find("\n  " + std::string(option) + " "), std::string::npos) << option;
    EXPECT_TRUE(usage.ends_with(ScenarioInterpreter::commandList())) << usage;
}

TEST(CommandLineTest, VersionPrintsTheVersionAndSucceeds) {
    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(Program::main({"--version"}, in, out, err, false), 0);
    EXPECT_EQ(out.str(), CommandLine::version());
    EXPECT_TRUE(out.str().starts_with("opentown ")) << out.str();
    // Some digit is enough, so a new version number doesn't break the test.
    EXPECT_NE(out.str().find_first_of("0123456789"), std::string::npos) << out.str();
}

// The first argument wins when it holds a path. A null or empty one falls back to the home folder,
// and with neither the result is a relative folder name.
TEST(CommandLineTest, TheDefaultDataFolderFollowsTheUsersDataHome) {
    EXPECT_EQ(CommandLine::defaultDataDir("/xdg", "/home/ann"), "/xdg/opentown");
    EXPECT_EQ(CommandLine::defaultDataDir(nullptr, "/home/ann"), "/home/ann/.local/share/opentown");
    EXPECT_EQ(CommandLine::defaultDataDir("", "/home/ann"), "/home/ann/.local/share/opentown");
    EXPECT_EQ(CommandLine::defaultDataDir(nullptr, nullptr), "opentown-data");
}

}  // namespace
}  // namespace ot::test
