/*
 * Plays interactive sessions and demo scripts from start to finish and compares the text they
 * print. The play helper feeds its input to a session as if typed and returns the output, in which
 * each command is echoed behind "> " and followed by its result, log lines or screen. The last
 * tests use the demo runner instead, which takes its commands from a script and reports through an
 * exit status and an error stream. Unless a test changes the options, the built-in scene is the
 * start scene.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/DemoRunner.h"
#include "app/GameSession.h"
#include "app/PlaySession.h"
#include "app/ScenarioInterpreter.h"
#include "app/demo/BuiltinDemoScene.h"
#include "tests/app/TempDataDir.h"

namespace ot::test {
namespace {

class PlaySessionTest : public ::testing::Test {
protected:
    PlaySessionTest() {
        options.dataDir = data.path();
        options.startScene = BuiltinDemoScene::kBuildIndex;
    }

    // The session must end with status 0 and have quit, whether the input holds a quit command or
    // just runs out. A failed command inside it doesn't change that status.
    std::string play(const std::string& input) {
        std::string error;
        auto session = GameSession::start(options, error);
        EXPECT_TRUE(session) << error;
        std::istringstream in(input);
        std::ostringstream out;
        EXPECT_EQ(PlaySession(*session, in, out, false).run(), 0);
        EXPECT_TRUE(session->quitting());
        return out.str();
    }

    // The search resumes one character after the last match, so overlapping matches would count
    // too.
    static std::size_t count(const std::string& text, const std::string& part) {
        std::size_t n = 0;
        for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
        return n;
    }

    TempDataDir data;
    AppOptions options;
};

TEST_F(PlaySessionTest, ProblemsArePrintedAndTheSessionGoesOn) {
    const std::string out = play("wait 0.1\njump\nexpect scene 5\nexpect scene 99\ntap DemoBoard.addPoint\n");
    EXPECT_NE(out.find("> jump\nerror: unknown command \"jump\"\n"), std::string::npos) << out;
    // A failed expectation shows what was really seen, and the next line is still read and run.
    EXPECT_NE(out.find("> expect scene 5\nfailed: seen scene 99\n"), std::string::npos) << out;
    EXPECT_NE(out.find("> expect scene 99\nok\n"), std::string::npos) << out;
    EXPECT_NE(out.find("> tap DemoBoard.addPoint\nlog: Points: 1\n== scene 99"), std::string::npos) << out;
    // The opening screen, then one after each command that went through and changes something.
    EXPECT_EQ(count(out, "== scene"), 3u) << out;
}

TEST_F(PlaySessionTest, HelpListsEveryCommandOneLineEach) {
    const std::string list = ScenarioInterpreter::commandList();
    const std::string out = play("help\n");
    EXPECT_NE(out.find("help lists them"), std::string::npos) << out;
    // The list must follow the echoed command directly and unchanged.
    EXPECT_NE(out.find("> help\n" + list), std::string::npos) << out;
    EXPECT_EQ(count(out, "== scene"), 1u) << "help changes nothing on screen\n" << out;
    for (const char* command : {"\n  wait SECONDS ", "\n  call [NAME/]Class.method [ARG] ", "\n  expect nolog ",
                                "\n  expect position NAME X Y Z [TOL] ", "\n  quit "}) {
        // The line break put in front lets the first command of the list match as well, since the
        // patterns start with one.
        EXPECT_NE(("\n" + list).find(command), std::string::npos) << command;
    }
}

TEST_F(PlaySessionTest, TheEndOfInputRunsTheQuitSteps) {
    // The last line has no line break and there is no quit command. The tap must still run, which
    // is why one point is saved.
    const std::string out = play("wait 0.1\ntap DemoBoard.addPoint");
    EXPECT_NE(out.find("log: Demo board saved 1 points on quit\nSession ended."), std::string::npos) << out;
}

TEST_F(PlaySessionTest, QuitEndsTheSessionAndLeavesTheRestUnread) {
    const std::string out = play("wait 0.1\nquit\ntap DemoBoard.addPoint\n");
    // The tap stands after quit, so the points saved are still 0.
    EXPECT_NE(out.find("log: Demo board saved 0 points on quit"), std::string::npos) << out;
    EXPECT_EQ(out.find("> tap"), std::string::npos) << out;
}

TEST_F(PlaySessionTest, TheDemoPlaysFromTheMenuIntoTheTown) {
    // Drops the built-in scene chosen by the fixture, as this run is expected to show scene 0 and
    // then scene 1.
    options.startScene.reset();
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(DemoRunner(options, DemoScript::current(), out, err).run(), 0) << err.str();
    EXPECT_EQ(err.str(), "");
    EXPECT_NE(out.str().find("== scene 0 "), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("== scene 1 "), std::string::npos) << out.str();
    // One echo for each command of the script shows that the demo got through to its end.
    EXPECT_EQ(count(out.str(), "\n> "), DemoScript::current().commands.size());
    EXPECT_NE(out.str().find("toast \"Revived\" \"2000$ deducted from your account.\""), std::string::npos);
    EXPECT_NE(out.str().find("interstitial on screen"), std::string::npos) << out.str();
}

TEST_F(PlaySessionTest, TheBuiltInDemoSceneStillPlaysAndSaysSo) {
    std::ostringstream out;
    std::ostringstream err;
    // The return key submits the text typed into the field, and the log line checked below comes
    // from that.
    DemoScript script{"the built-in scene",
                      BuiltinDemoScene::kBuildIndex,
                      {"wait 0.1", "call InputField.activateInputField", "call InputField.setText \"Sam\"",
                       "key return", "frames 1"}};
    EXPECT_EQ(DemoRunner(options, script, out, err).run(), 0) << err.str();
    EXPECT_NE(out.str().find("== scene 99 \"built-in demo scene\""), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("log: Player name set to Sam"), std::string::npos) << out.str();
}

TEST_F(PlaySessionTest, ABrokenDemoScriptIsReported) {
    std::ostringstream out;
    std::ostringstream err;
    DemoScript script{"a broken demo", BuiltinDemoScene::kBuildIndex, {"wait 0.1", "tap DemoBoard.fly", "jump"}};
    // A tap without a matching button gives status 2 in a demo, while in a scenario the same tap
    // is a failure with status 1.
    EXPECT_EQ(DemoRunner(options, script, out, err).run(), 2);
    EXPECT_NE(err.str().find("demo: tap DemoBoard.fly: no active button wired to DemoBoard.fly"), std::string::npos)
        << err.str();
}

}  // namespace
}  // namespace ot::test
