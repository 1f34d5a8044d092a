// The executable's command line, exit status, data folder handling and crash survival.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/prefs/PrefStore.h"
#include "tests/support/engine/BowholdProcess.h"

namespace bowhold::test {
namespace {

namespace fs = std::filesystem;

// Takes the folder from the caller, so a test can start the program twice on the same data and see
// what was kept.
std::vector<std::string> Headless(const TempDir& data) { return {"--headless", "--data-dir", data.path().string()}; }

TEST(Executable, HelpAndVersion) {
    RunResult help = RunBowhold({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    // rfind with position 0 can match only at the very start, so this means "begins with".
    EXPECT_EQ(help.out.rfind("usage: bowhold", 0), 0u) << help.out;
    EXPECT_EQ(help.err, "");

    RunResult version = RunBowhold({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, "bowhold " BOWHOLD_VERSION "\n");
}

TEST(Executable, BadCommandLineExitsTwoWithOneLine) {
    // Covers unknown options, stray words, bad or missing values and a script that cannot be
    // opened. All count as a bad command line with status 2, unlike the data folder failure below,
    // which gives 1.
    const std::vector<std::vector<std::string>> cases = {
        {"--frobnicate"}, {"stray"},          {"--seed", "abc"}, {"--seed", "-1"}, {"--lang", "fr"},
        {"--script"},     {"--headless=yes"}, {"--data-dir="},  {"--script", "/nonexistent/bowhold.script"},
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(::testing::PrintToString(args));
        RunResult r = RunBowhold(args);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_EQ(r.out, "");
        ASSERT_EQ(Lines(r.err).size(), 1u) << r.err;
        EXPECT_EQ(r.err.rfind("bowhold: ", 0), 0u) << r.err;
    }
}

TEST(Executable, UnusableDataFolderExitsOneWithOneLine) {
    TempDir dir;
    // A folder cannot be created beneath a regular file, whatever rights the user has, so this
    // fails even when the tests run as root.
    const fs::path file = dir.path() / "not-a-folder";
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // program starts.
    std::ofstream(file) << "x";
    RunResult r = RunBowhold({"--headless", "--data-dir", (file / "data").string()}, "prefs get Coins\n");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out, "");
    ASSERT_EQ(Lines(r.err).size(), 1u) << r.err;
    EXPECT_EQ(r.err.rfind("bowhold: cannot use the data folder " + (file / "data").string() + ": ", 0), 0u) << r.err;
}

TEST(Executable, FailedCommandMakesExitOneAndTheRestStillRuns) {
    TempDir data;
    // The bad command comes first, so the answer on standard output proves that the later ones
    // ran, while the exit status still remembers the failure.
    RunResult r = RunBowhold(Headless(data), "frobnicate\nprefs set Coins int 5\nprefs get Coins\n");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out, "Coins = 5\n");
    EXPECT_EQ(r.err, "frobnicate: unknown command\n");
}

TEST(Executable, ReadsAScriptFile) {
    TempDir data;
    const fs::path script = data.path() / "run.script";
    // The last command follows quit and must not run, or its answer would appear in the output.
    // The comment and the blank line must pass without a word.
    std::ofstream(script) << "# a comment\n\nprefs set Coins int 9\nprefs get Coins\nquit\nprefs get Nothing\n";
    RunResult r = RunBowhold({"--headless", "--data-dir", data.path().string(), "--script", script.string()});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "Coins = 9\n");
}

// The test environment runs SDL's dummy driver, which is no display a player can see.
TEST(Executable, WithoutADisplaySaysSoAndPointsToHeadless) {
    TempDir data;
    // Leaves out --headless, so the program has to look for a display.
    RunResult r = RunBowhold({"--data-dir", data.path().string()}, "");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out, "");
    ASSERT_EQ(Lines(r.err).size(), 1u) << r.err;
    EXPECT_EQ(r.err.rfind("bowhold: no display available (", 0), 0u) << r.err;
    EXPECT_NE(r.err.find("--headless"), std::string::npos);
}

TEST(Executable, DamagedStoreIsKeptAsideAndTheGameStarts) {
    TempDir data;
    const std::string garbage = "this is not a database\x01\x02\xff and never was";
    std::ofstream(data.path() / PrefStore::kFileName, std::ios::binary) << garbage;

    RunResult r = RunBowhold(Headless(data), "prefs get Coins\nprefs set Coins int 7\n");
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, "Coins absent\n");
    // One line reports the damage, but the run still counts as a success.
    EXPECT_EQ(Lines(r.err).size(), 1u) << r.err;

    int damaged = 0;
    for (const auto& entry : fs::directory_iterator(data.path())) {
        // The rest of the file name is not fixed here, so the copy is found by its prefix.
        if (entry.path().filename().string().rfind("prefs.sqlite3.damaged-", 0) != 0) continue;
        ++damaged;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream kept;
        kept << in.rdbuf();
        // The copy must hold the original bytes unchanged, hence binary mode for both writing and
        // reading.
        EXPECT_EQ(kept.str(), garbage);
    }
    EXPECT_EQ(damaged, 1);

    // A second start shows that the replacement store was really saved and that the damage is not
    // reported again.
    RunResult again = RunBowhold(Headless(data), "prefs get Coins\n");
    EXPECT_EQ(again.out, "Coins = 7\n");
    EXPECT_EQ(again.err, "");
}

TEST(Executable, SurvivesKillNineAfterAFrame) {
    TempDir data;
    {
        // Lives in a block of its own, so the process object is gone before the next run opens the
        // same data folder.
        LiveBowhold game(Headless(data));
        ASSERT_TRUE(game.started());
        ASSERT_TRUE(game.Send("prefs set Coins int 4321"));
        ASSERT_TRUE(game.Send("frames 1"));
        // The answer comes after the frame, so the frame's commit is behind it.
        ASSERT_TRUE(game.Send("prefs get Coins"));
        EXPECT_EQ(game.ReadLine(), std::optional<std::string>("Coins = 4321"));
        // The kill leaves no chance to save on the way out, so the value read below can only come
        // from what the frame had already stored.
        EXPECT_TRUE(game.Kill9());
    }
    RunResult r = RunBowhold(Headless(data), "prefs get Coins\n");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "Coins = 4321\n");
}

}  // namespace
}  // namespace bowhold::test
