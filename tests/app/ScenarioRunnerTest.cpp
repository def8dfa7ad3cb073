/*
 * Runs scenario texts and files through the scenario runner and checks the exit status and the
 * printed report. Status 0 means that the commands went through, 1 that an expectation or action
 * failed while the game ran, and 2 that the script itself was wrong or couldn't be used. A script
 * is checked as a whole before its first command runs, so an error on a late line wins over a
 * failure on an earlier one. Two tables cover the failures and the script errors, and the
 * remaining tests cover quitting, start scenes, odd files and runs over several files.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <utility>

#include "app/AppOptions.h"
#include "app/ScenarioRunner.h"
#include "app/demo/BuiltinDemoScene.h"
#include "engine/Log.h"
#include "tests/app/TempDataDir.h"

namespace ot::test {
namespace {

// Scenario texts run through the interpreter as `opentown run` runs files: in the built-in scene, on a
// data folder of the test's own that does not exist yet.
class ScenarioRunnerTest : public ::testing::Test {
protected:
    ScenarioRunnerTest() {
        // Two levels deep, so the runner has to create the parent folder too.
        options.dataDir = data.path() / "nested" / "data";
        options.startScene = BuiltinDemoScene::kBuildIndex;
    }

    // Both streams are emptied first, so a test sees the report of its latest run alone. The data
    // folder isn't emptied: preferences saved by one call are there for the next one in the same
    // test.
    int run(const std::string& text, const std::string& name = "test.scn") {
        out.str("");
        err.str("");
        return ScenarioRunner(options, out, err).runText(name, text);
    }

    std::filesystem::path writeFile(const std::string& name, const std::string& text) {
        // This makes the outer folder only; the data folder given in the options still doesn't
        // exist afterwards.
        std::filesystem::create_directories(data.path());
        const auto path = data.path() / name;
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before the path is returned.
        std::ofstream(path) << text;
        return path;
    }

    // Declared first and so destroyed last, after the options and streams of the test.
    TempDataDir data;
    AppOptions options;
    std::ostringstream out;
    std::ostringstream err;
};

TEST_F(ScenarioRunnerTest, AScriptWhoseExpectationsHoldExitsZero) {
    EXPECT_EQ(run("# comment\n\nwait 0.1\ntap DemoBoard.addPoint   # trailing comment\n"
                  "expect text Score \"Points: 1\"\nexpect event demoPointAdded 1\n"),
              0)
        << err.str();
    // Four commands are counted: wait, tap and the two expectations. The comment line and the
    // blank line are not.
    EXPECT_NE(out.str().find("ok test.scn (4 commands)"), std::string::npos) << out.str();
    EXPECT_EQ(err.str(), "");
}

TEST_F(ScenarioRunnerTest, ScreenExpectationReadsThePrintedScreen) {
    EXPECT_EQ(run("wait 0.1\ntap DemoBoard.addPoint\nexpect screen \"Points: 1\"\n"), 0) << err.str();
}

TEST_F(ScenarioRunnerTest, CommandsBeforeTheFirstFrameRunBeforeTheSceneLoads) {
    // No frame has run yet, so there is no Board and the second line holds. The third then fails,
    // because the scene is loaded by the first frame and not by the start of the run.
    EXPECT_EQ(run("pref set DemoPoints int 7\n"
                  "expect inactive Board\n"
                  "expect scene 99\n"),
              1);
    EXPECT_NE(err.str().find("seen no scene loaded yet"), std::string::npos) << err.str();
    // The preference is written before the scene exists, and the single frame loads the scene,
    // which reads the 7 into its score.
    EXPECT_EQ(run("pref set DemoPoints int 7\n"
                  "expect inactive Board\n"
                  "frames 1\n"
                  "expect active Board\n"
                  "expect text Score \"Points: 7\"\n"),
              0)
        << err.str();
}

TEST_F(ScenarioRunnerTest, WaitStepsWholeFramesUntilTheTimeHasPassed) {
    options.fps = 10;
    // 0.25 s at 10 frames per second: three frames, so the first frame's load plus two more.
    EXPECT_EQ(run("wait 0.25\nscreen\n"), 0) << err.str();
    // Three frames of 0.1 s make 0.30 s. Two would stop at 0.20 s, short of the 0.25 s asked for.
    EXPECT_NE(out.str().find("| frame 3 | time 0.30s |"), std::string::npos) << out.str();
}

struct FailingCase {
    // Also becomes part of the test's name, so it must be unique in the table and made of letters,
    // digits and underscores.
    const char* name;
    const char* script;  // the failing line is the last one
    // Searched for as a part of the report, so it may stop before a detail that varies, such as
    // the number of log lines.
    const char* seen;
};

void PrintTo(const FailingCase& c, std::ostream* os) { *os << c.name; }

// The fixture is already a GoogleTest class, so the parameter comes in through the interface
// alone; TestWithParam would bring in a second copy of the test base class.
class FailingExpectation : public ScenarioRunnerTest, public ::testing::WithParamInterface<FailingCase> {};

TEST_P(FailingExpectation, FailsWithTheLineTheCommandAndWhatWasSeen) {
    const FailingCase& c = GetParam();
    const std::string script = std::string("wait 0.1\n") + c.script;
    // The script has no line break at its end, so the number of breaks plus one is the last line's
    // number. For the PrefInt case, wait and pref set end in a break each, so the failing line is
    // 3.
    const int failingLine = static_cast<int>(std::count(script.begin(), script.end(), '\n')) + 1;
    // With the wait line in front there is at least one line break to find, also for scripts of a
    // single line.
    const std::string lastLine = script.substr(script.rfind('\n') + 1);
    // What follows the failure would fail differently: the file must stop at the first one.
    EXPECT_EQ(run(script + "\ntap DemoBoard.neverReached"), 1) << err.str();
    // The report gives file, line and command first, and then the reason on a line of its own,
    // indented by two spaces.
    const std::string where = "test.scn:" + std::to_string(failingLine) + ": failed: " + lastLine + "\n  ";
    EXPECT_NE(err.str().find(where), std::string::npos) << err.str();
    EXPECT_NE(err.str().find(c.seen), std::string::npos) << err.str();
    // Neither the command after the failure nor an error about it may show up in the report.
    EXPECT_EQ(err.str().find("neverReached"), std::string::npos) << err.str();
    EXPECT_NE(err.str().find("screen at the failure:\n== scene 99"), std::string::npos) << err.str();
}

// Floats are compared closely enough to tell 0.25 from 0.2501, and 1.0 asks for a float, so a
// stored int 1 doesn't match it. For positions, z 2 against 2.1 is too far without a stated
// tolerance, and x 4 against 4.2 is off by 0.2 where 0.1 is allowed. Taps, presses, calls and
// teleports that find no target are failures like a wrong expectation, because that depends on the
// running game.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, FailingExpectation,
    ::testing::Values(
        FailingCase{"PrefMissing", "expect pref DemoPoints 3", "seen missing"},
        FailingCase{"PrefInt", "pref set K int 4\nexpect pref K 5", "seen int 4"},
        FailingCase{"PrefFloatToFourPlaces", "pref set K float 0.25\nexpect pref K 0.2501", "seen float 0.2500"},
        FailingCase{"PrefFloatIsNotAnInt", "pref set K int 1\nexpect pref K 1.0", "seen int 1"},
        FailingCase{"PrefText", "pref set K text \"a b\"\nexpect pref K \"a c\"", "seen text \"a b\""},
        FailingCase{"PrefExpectedMissing", "pref set K int 1\nexpect pref K missing", "seen int 1"},
        FailingCase{"ToastNone", "expect toast \"Demo\" \"Points: 0\"", "seen no toast"},
        FailingCase{"ToastOther", "tap DemoBoard.showToast\nexpect toast \"Demo\" \"Points: 9\"",
                    "seen toast \"Demo\" \"Points: 0\""},
        FailingCase{"NoToast", "tap DemoBoard.showToast\nexpect notoast", "seen toast \"Demo\" \"Points: 0\""},
        FailingCase{"Scene", "expect scene 0", "seen scene 99"},
        FailingCase{"Active", "expect active Nowhere", "seen no active object named Nowhere"},
        FailingCase{"ActiveButInactive", "key escape\nframes 1\nexpect active InfoPanel",
                    "seen no active object named InfoPanel"},
        FailingCase{"Inactive", "expect inactive Score", "seen an active object named Score"},
        FailingCase{"Text", "expect text Score \"Points: 9\"", "seen \"Points: 0\""},
        FailingCase{"TextWithoutWidget", "expect text Player \"me\"", "seen Player without a text widget"},
        FailingCase{"TextOfNothing", "expect text Nowhere \"x\"", "seen no active object named Nowhere"},
        FailingCase{"TextOfAFieldIsWhatItHolds", "call InputField.setText \"Sam\"\nexpect text NameField \"\"",
                    "seen \"Sam\""},
        FailingCase{"Position", "expect position Fountain 4 0 2.1", "seen Fountain at 4 0 2"},
        FailingCase{"PositionOutsideTheTolerance", "expect position Fountain 4.2 0 2 0.1", "seen Fountain at 4 0 2"},
        FailingCase{"PositionOfNothing", "expect position Nowhere 0 0 0", "seen no active object named Nowhere"},
        FailingCase{"Log", "expect log \"never written\"", "seen no such line among the"},
        FailingCase{"NoLog", "tap DemoBoard.addPoint\nexpect nolog \"Points:\"", "seen the log line \"Points: 1\""},
        FailingCase{"Event", "tap DemoBoard.addPoint\nexpect event demoPointAdded 2", "seen 1 raise"},
        FailingCase{"EventUnknown", "expect event noSuchChannel 0", "seen no event channel named noSuchChannel"},
        FailingCase{"Screen", "expect screen \"Points: 9\"", "seen no screen line with \"Points: 9\""},
        FailingCase{"TapNothingWired", "tap DemoBoard.fly", "no active button wired to DemoBoard.fly"},
        FailingCase{"TapDisabled", "tap DemoBoard.resetPoints",
                    "the button wired to DemoBoard.resetPoints is disabled"},
        FailingCase{"TapNoLabel", "tap \"Fly away\"", "no active button labelled \"Fly away\" can be clicked"},
        FailingCase{"PressNothing", "press DemoBoard.fly", "no active hold button or button wired to DemoBoard.fly"},
        FailingCase{"ReleaseNothing", "release DemoBoard.fly",
                    "no active hold button or button wired to DemoBoard.fly"},
        FailingCase{"CallNoComponent", "call Horse.gallop", "no live Horse component"},
        FailingCase{"CallObjectMissing", "call DemoBoard.markTarget Nowhere", "no active object named Nowhere"},
        FailingCase{"CallOnNothing", "call Nowhere/DemoBoard.addPoint", "no active object named Nowhere"},
        FailingCase{"CallOnAnObjectWithoutTheClass", "call Score/DemoBoard.addPoint",
                    "Score has no live DemoBoard component"},
        FailingCase{"TeleportNowhere", "teleport Nowhere", "no active object named Nowhere"}),
    [](const auto& info) { return std::string(info.param.name); });

struct ScriptErrorCase {
    // Used in the test's name as well, under the same rules as in the table of failures.
    const char* name;
    const char* line;
    // May be just the beginning of the message, but it has to start right after the indent.
    const char* message;
};

void PrintTo(const ScriptErrorCase& c, std::ostream* os) { *os << c.name; }

class ScriptError : public ScenarioRunnerTest, public ::testing::WithParamInterface<ScriptErrorCase> {};

TEST_P(ScriptError, ExitsTwoNamingTheLine) {
    const ScriptErrorCase& c = GetParam();
    // The bad line is the third, behind a command and a comment, so comment lines must be counted
    // in the line number. The good line after it must not hide the error.
    EXPECT_EQ(run(std::string("wait 0.1\n# the next line is wrong\n") + c.line + "\nwait 0.1\n"), 2) << err.str();
    EXPECT_NE(err.str().find(std::string("test.scn:3: script error: ") + c.line + "\n  " + c.message),
              std::string::npos)
        << err.str();
}

// These are wrong whatever the game does, so no running scene is needed to find them. Calling
// DemoBoard.fly is an error because the class has no such registered method, while tapping it, in
// the table above, is a failure because no button is wired to it. The scene command is refused
// here because the wait on the first line has already loaded a scene.
INSTANTIATE_TEST_SUITE_P(
    BadLines, ScriptError,
    ::testing::Values(
        ScriptErrorCase{"UnknownCommand", "jump 3", "unknown command \"jump\""},
        ScriptErrorCase{"QuotedCommand", "\"wait\" 1", "unknown command \"wait\""},
        ScriptErrorCase{"WaitNotANumber", "wait soon", "wait needs seconds from 0 to 3600"},
        ScriptErrorCase{"WaitNegative", "wait -1", "wait needs seconds from 0 to 3600"},
        ScriptErrorCase{"SeedNotAWholeNumber", "seed 1.5", "seed needs a whole number"},
        ScriptErrorCase{"SeedNegative", "seed -3", "seed needs a whole number"},
        ScriptErrorCase{"WaitMissing", "wait", "usage: wait SECONDS"},
        ScriptErrorCase{"FramesFraction", "frames 1.5", "frames needs a count"},
        ScriptErrorCase{"TapNotAMethod", "tap Board", "\"Board\" is not Class.method"},
        ScriptErrorCase{"KeyUnknown", "key enter", "unknown key \"enter\""},
        ScriptErrorCase{"AxisNotANumber", "axis Horizontal fast", "axis needs a number"},
        ScriptErrorCase{"PrefBadInt", "pref set K int 1.5", "bad int \"1.5\""},
        ScriptErrorCase{"PrefBadKind", "pref set K number 1", "unknown kind \"number\""},
        ScriptErrorCase{"PrefNotSet", "pref get K int 1", "usage: pref set KEY int|float|text VALUE"},
        ScriptErrorCase{"ExpectUnknown", "expect colour red", "unknown expectation \"colour\""},
        ScriptErrorCase{"ExpectTooFew", "expect pref K", "usage: expect pref KEY VALUE"},
        ScriptErrorCase{"ExpectBadValue", "expect pref K lots", "bad value \"lots\""},
        ScriptErrorCase{"ExpectBadScene", "expect scene first", "bad scene index \"first\""},
        ScriptErrorCase{"CallMissingArgument", "call DemoBoard.addPoints",
                        "DemoBoard.addPoints takes an argument (int)"},
        ScriptErrorCase{"CallBadInt", "call DemoBoard.addPoints many", "the argument must be a whole number"},
        ScriptErrorCase{"CallBadBool", "call Toggle.setIsOn yes", "the argument must be true or false"},
        ScriptErrorCase{"CallExtraArgument", "call DemoBoard.addPoint 3", "DemoBoard.addPoint takes no argument"},
        ScriptErrorCase{"CallUnknownMethod", "call DemoBoard.fly", "DemoBoard has no registered method fly"},
        ScriptErrorCase{"CallOnNoName", "call /DemoBoard.addPoint",
                        "\"/DemoBoard.addPoint\" is not Class.method or NAME/Class.method"},
        ScriptErrorCase{"CallOnNameWithoutMethod", "call Board/DemoBoard",
                        "\"Board/DemoBoard\" is not Class.method or NAME/Class.method"},
        ScriptErrorCase{"CallOnNameUnknownMethod", "call Board/DemoBoard.fly",
                        "DemoBoard has no registered method fly"},
        ScriptErrorCase{"PositionTooFew", "expect position Player 0 0", "usage: expect position NAME X Y Z [TOL]"},
        ScriptErrorCase{"PositionTooMany", "expect position Player 0 0 0 1 2",
                        "usage: expect position NAME X Y Z [TOL]"},
        ScriptErrorCase{"PositionBadCoordinate", "expect position Player 0 up 0", "bad coordinate \"up\""},
        ScriptErrorCase{"PositionNegativeTolerance", "expect position Player 0 0 0 -1",
                        "bad tolerance \"-1\": a number from 0"},
        ScriptErrorCase{"NoLogWithoutText", "expect nolog", "usage: expect nolog \"TEXT\""},
        ScriptErrorCase{"SceneAfterStart", "scene 99", "the start scene is already loaded"},
        ScriptErrorCase{"UnclosedText", "tap \"Add point", "a text in quotes is not closed"},
        ScriptErrorCase{"BadEscape", "expect log \"a\\n\"", "only \\\" and \\\\ may follow a backslash"},
        ScriptErrorCase{"ScreenTakesNothing", "screen now", "usage: screen"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScenarioRunnerTest, AScriptErrorAnywhereIsFoundBeforeAnythingRuns) {
    // The second line would fail with status 1 if it ran, as the active scene is 99 and not 5.
    // Status 2 shows that the third line was found first.
    EXPECT_EQ(run("wait 0.1\nexpect scene 5\njump\n"), 2);
    EXPECT_NE(err.str().find("test.scn:3: script error: jump"), std::string::npos) << err.str();
    EXPECT_EQ(err.str().find("expect scene 5"), std::string::npos) << err.str();
    EXPECT_FALSE(std::filesystem::exists(options.dataDir)) << "nothing ran, so no folder was made";
}

TEST_F(ScenarioRunnerTest, AfterQuitTheStoreCanBeCheckedButTheGameCannotBeStepped) {
    // Preferences and log can still be read after quit. Board counts as inactive then, although
    // the scene had it active before.
    EXPECT_EQ(run("wait 0.1\ntap DemoBoard.addPoint\nquit\nexpect pref DemoPoints 1\n"
                  "expect log \"Demo board saved 1 points on quit\"\nexpect inactive Board\n"),
              0)
        << err.str();
    // Stepping after quit is an error in the script, with status 2, and not a failed expectation.
    EXPECT_EQ(run("quit\nwait 1\n"), 2);
    EXPECT_NE(err.str().find("test.scn:2: script error: wait 1\n  the program has quit"), std::string::npos)
        << err.str();
}

TEST_F(ScenarioRunnerTest, OnlyLogLinesOfThisRunCount) {
    // Written before the run starts, so the expectation must not find it, even though the log is
    // shared by the whole process.
    Log::info("left over from an earlier run");
    EXPECT_EQ(run("expect log \"left over\"\n"), 1);
    Log::info("left over again");
    // Older lines in the log must not keep the run from finding its own.
    EXPECT_EQ(run("wait 0.1\nexpect log \"Demo board ready\"\n"), 0) << err.str();
}

TEST_F(ScenarioRunnerTest, AStartSceneThatIsNotRegisteredIsAnError) {
    options.startScene = 42;
    EXPECT_EQ(run("wait 0.1\n"), 2);
    EXPECT_NE(err.str().find("test.scn: script error: no scene with build index 42"), std::string::npos) << err.str();
    options.startScene.reset();
    EXPECT_EQ(run("scene 42\n"), 2);
    EXPECT_NE(err.str().find("test.scn:1: script error: scene 42\n  no scene with build index 42"), std::string::npos)
        << err.str();
}

TEST_F(ScenarioRunnerTest, TheSceneCommandChoosesTheStartScene) {
    // Without the fixture's choice, the scene command is what leads to scene 99.
    options.startScene.reset();
    EXPECT_EQ(run("scene 99\nwait 0.1\nexpect scene 99\nexpect active Board\n"), 0) << err.str();
}

TEST_F(ScenarioRunnerTest, AMissingFileIsAScriptErrorNamingIt) {
    // The path is put together but nothing is written there.
    const auto missing = data.path() / "no-such.scn";
    EXPECT_EQ(ScenarioRunner(options, out, err).runFile(missing), 2);
    EXPECT_NE(err.str().find(missing.string() + ": script error: cannot read the scenario file"), std::string::npos)
        << err.str();
}

TEST_F(ScenarioRunnerTest, WhatIsNotAScenarioWithCommandsIsAScriptError) {
    // A folder whose name looks like a scenario file; this call also makes its parent folder.
    std::filesystem::create_directories(data.path() / "folder.scn");
    const std::pair<std::filesystem::path, const char*> cases[] = {
        {data.path() / "folder.scn", "a folder, not a scenario file"},
        {writeFile("empty.scn", ""), "the scenario holds no command"},
        {writeFile("comments.scn", "# nothing but a note\n\n   \n"), "the scenario holds no command"},
        {"/dev/null", "the scenario holds no command"},
    };
    for (const auto& [file, message] : cases) {
        // The report is compared as a whole below, so the previous case's text has to go first.
        err.str("");
        EXPECT_EQ(ScenarioRunner(options, out, err).runFile(file), 2) << file;
        EXPECT_EQ(err.str(), file.string() + ": script error: " + message + "\n");
    }
    // The output stream isn't emptied between the cases, so this one check covers the four of
    // them.
    EXPECT_EQ(out.str().find("ok "), std::string::npos) << out.str();
}

TEST_F(ScenarioRunnerTest, ALeadingByteOrderMarkIsSkipped) {
    const std::string mark = "\xEF\xBB\xBF";
    // The lines end in a carriage return and a line feed. The carriage return must not stay on the
    // last word, or 99 would no longer read as a number.
    EXPECT_EQ(run(mark + "wait 0.1\r\nexpect scene 99\r\n"), 0) << err.str();
    // Anywhere else it is part of the line, and no command starts with it.
    EXPECT_EQ(run("wait 0.1\n" + mark + "expect scene 99\n"), 2);
}

TEST_F(ScenarioRunnerTest, FilesShareTheDataFolderEachInAFreshGame) {
    // The two taps leave 2 points in the saved preferences for the second file to find.
    const auto first = writeFile("first.scn", "wait 0.1\ntap DemoBoard.addPoint\ntap DemoBoard.addPoint\n");
    // The saved 2 is read before the first frame, so it comes from the store and not from a scene.
    // The event count of 0 shows that the two raises of the first file's game weren't carried
    // over.
    const auto second = writeFile("second.scn",
                                  "expect pref DemoPoints 2\nwait 0.1\nexpect text Score \"Points: 2\"\n"
                                  "expect event demoPointAdded 0\n");
    EXPECT_EQ(ScenarioRunner(options, out, err).runFiles({first.string(), second.string()}), 0) << err.str();
    // The store lies in the folder from the options, which didn't exist before the run.
    EXPECT_TRUE(std::filesystem::exists(options.dataDir / "prefs.db"));
    EXPECT_NE(out.str().find("ok " + second.string()), std::string::npos) << out.str();
}

TEST_F(ScenarioRunnerTest, TheRunStopsAtTheFirstFileThatDoesNotPass) {
    const auto good = writeFile("good.scn", "wait 0.1\n");
    const auto bad = writeFile("bad.scn", "wait 0.1\nexpect scene 3\n");
    const auto broken = writeFile("broken.scn", "jump\n");
    // The last file holds a script error that would give 2, but the run has stopped at the failed
    // expectation before it.
    EXPECT_EQ(ScenarioRunner(options, out, err).runFiles({good.string(), bad.string(), broken.string()}), 1);
    EXPECT_NE(err.str().find(bad.string() + ":2: failed: expect scene 3"), std::string::npos) << err.str();
    EXPECT_EQ(err.str().find("broken.scn"), std::string::npos) << err.str();
    // With the last two swapped, the script error comes first and gives 2, so the status is that
    // of the first file that doesn't pass.
    EXPECT_EQ(ScenarioRunner(options, out, err).runFiles({good.string(), broken.string(), bad.string()}), 2);
}

}  // namespace
}  // namespace ot::test
