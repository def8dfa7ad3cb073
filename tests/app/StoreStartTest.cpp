/*
 * Runs the program's entry point on preference stores in a poor state: damaged, replaced by a
 * named pipe, in a folder that cannot be made, or absent. Each test prepares the disk, passes
 * commands through runProgram, then checks the exit status and the captured streams, and in some
 * cases the files left behind. The suite is repeated for three modes, and the mode decides how the
 * commands arrive and which stream carries the messages.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "app/Program.h"
#include "app/demo/BuiltinDemoScene.h"
#include "engine/PreferenceStore.h"
#include "tests/app/TempDataDir.h"

namespace ot::test {
namespace {

namespace fs = std::filesystem;

// The program as the player starts it, in each of its three modes, on a data folder the test prepares.
class StoreStartTest : public ::testing::TestWithParam<const char*> {
protected:
    // TempDataDir only picks the path; the tests put files in it before the program starts, so the
    // folder has to exist already.
    StoreStartTest() { fs::create_directories(data.path()); }

    // Returns the program's exit status. For "run" the arguments become --data, the folder,
    // --scene, the index, run and the scenario file; "demo" gets no --scene.
    int runProgram(const fs::path& dataDir, const std::string& commands) {
        const std::string mode = GetParam();
        std::vector<std::string> args = {"--data", dataDir.string()};
        if (mode != "demo") args.insert(args.end(), {"--scene", std::to_string(BuiltinDemoScene::kBuildIndex)});
        args.push_back(mode);
        if (mode == "run") {
            // The temporary stream closes at the end of this statement, so the scenario is
            // completely written before the program opens it.
            std::ofstream(scenario()) << commands;
            args.push_back(scenario().string());
        }
        std::istringstream in(commands);
        out.str("");
        err.str("");
        return Program::main(args, in, out, err, false);
    }

    // Kept under the test's own folder and not under the dataDir argument, which one test points
    // at a place where no file can be created.
    fs::path scenario() const { return data.path() / "store.scn"; }
    fs::path prefsFile() const { return data.path() / "prefs.db"; }
    // What the program showed the player: `run` shows the store's start-up lines on standard error.
    std::string shown() const { return std::string(GetParam()) == "run" ? err.str() : out.str(); }

    TempDataDir data;
    std::ostringstream out;
    std::ostringstream err;
};

// The wait comes first because the scene is loaded only once frames run, and the tap needs its
// DemoBoard.
const char* const kAddPoint = "wait 0.1\ntap DemoBoard.addPoint\n";

TEST_P(StoreStartTest, ADamagedStoreIsSaidInTheSessionAndItsRowsGoOn) {
    {
        // The inner block destroys the store before the file is read as raw bytes.
        PreferenceStore store(prefsFile());
        for (int i = 0; i < 300; ++i) store.setInt("filler" + std::to_string(i), i);
        store.setInt("DemoPoints", 7);
        ASSERT_TRUE(store.save());
    }
    // The last page made unreadable.
    std::string bytes;
    {
        std::ifstream in(prefsFile(), std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // With more than four pages of 4096 bytes, spoiling one leaves others to recover rows from.
    ASSERT_GT(bytes.size(), 4u * 4096);
    // This is the first byte of the last page: in a file of 20480 bytes, index 16384. XOR with a
    // mask that is not zero is certain to change it.
    bytes[bytes.size() - 4096] ^= 0x5a;
    std::ofstream(prefsFile(), std::ios::binary | std::ios::trunc) << bytes;

    EXPECT_EQ(runProgram(data.path(), std::string(kAddPoint) + "expect log \"is damaged\"\n"), 0) << err.str();
    EXPECT_NE(shown().find("warning: Preferences file '" + prefsFile().string() + "' is damaged"), std::string::npos)
        << shown();
    EXPECT_TRUE(fs::exists(data.path() / "prefs.db.corrupt-1"));
    // The rows that could be read went into the new file.
    PreferenceStore reopened(prefsFile());
    EXPECT_GE(reopened.keys().size(), 1u);
}

TEST_P(StoreStartTest, AStoreThatIsNotARegularFileStopsTheStartUntouched) {
    // Opening a pipe for reading normally blocks until a writer appears, so a start that did so
    // would hang here instead of returning a status.
    ASSERT_EQ(::mkfifo(prefsFile().c_str(), 0600), 0);
    EXPECT_EQ(runProgram(data.path(), kAddPoint), GameSession::kStoreRefusedExit);
    const std::string line =
        "Preferences file '" + prefsFile().string() + "' is a named pipe, not a regular file; it is left untouched\n";
    // In "run" mode the error is reported against the scenario file, in the other modes against
    // the program.
    const std::string prefix = std::string(GetParam()) == "run" ? scenario().string() + ": " : "opentown: ";
    EXPECT_EQ(err.str(), prefix + line);
    EXPECT_EQ(out.str(), "") << "nothing ran";
    EXPECT_TRUE(fs::is_fifo(prefsFile()));
}

TEST_P(StoreStartTest, ChangesThatCouldNotBeSavedEndTheSessionWithItsOwnStatus) {
    // A file where the data folder should be: the folder cannot be made, whoever runs the test.
    std::ofstream(data.path() / "blocker") << "in the way";
    const fs::path dataDir = data.path() / "blocker" / "data";
    // The session still runs and its expect command finds the folder message; the failure shows in
    // the status at the end.
    EXPECT_EQ(runProgram(dataDir, std::string(kAddPoint) + "expect log \"could not be created\"\n"),
              GameSession::kUnsavedExit)
        << err.str();
    EXPECT_NE(shown().find("Preferences folder '" + dataDir.string() + "' could not be created"), std::string::npos)
        << shown();
    // Looked for in err directly, not through shown(), because this message goes to standard error
    // in all three modes.
    EXPECT_NE(err.str().find("changes to the preferences could not be saved to '" + (dataDir / "prefs.db").string() +
                             "' and are lost\n"),
              std::string::npos)
        << err.str();
}

TEST_P(StoreStartTest, AFreshStartSaysSoInTheSession) {
    // The subfolder does not exist yet, which is a normal start with status 0. In "run" mode the
    // check rests on the expect command alone.
    EXPECT_EQ(runProgram(data.path() / "new", "expect log \"not found; starting empty\"\nwait 0.1\n"), 0) << err.str();
    if (std::string(GetParam()) != "run") {
        EXPECT_NE(out.str().find("log: Preferences file '" + (data.path() / "new" / "prefs.db").string() +
                                 "' not found; starting empty"),
                  std::string::npos)
            << out.str();
    }
}

// These strings are passed to the program as its mode and are also compared in runProgram and
// shown(), so a further mode needs its place in those branches.
INSTANTIATE_TEST_SUITE_P(Modes, StoreStartTest, ::testing::Values("play", "run", "demo"));

}  // namespace
}  // namespace ot::test
