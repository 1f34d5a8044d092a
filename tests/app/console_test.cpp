/*
 * Drives the text console one line at a time and checks what it prints, what it reports as an
 * error and what happens to the game. Run returns the printed text and err holds the error text;
 * lines meant to fail pass false. Many cases sit in tables whose loops name the row with
 * SCOPED_TRACE, so a failure tells which input broke. Game time is moved on by commands such as
 * advance and frames, so the moments expected below are sums of what was sent.
 */
#include "app/Console.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

#include "content/Content.h"
#include "game/core/GlobalValue.h"
#include "tests/support/engine/BowholdProcess.h"
#include "tests/support/app/ConsoleFixture.h"

namespace bowhold::test {
namespace {

using nlohmann::json;

class ConsoleTest : public ConsoleFixture {
protected:
    json Json(const std::string& line) { return json::parse(Run(line)); }
};

struct BadLine {
    const char* line;
    const char* message;  // the whole stderr line; null: only that it names the command
};

// Several rows sit just past a limit: 2147483648 is one above the largest int, and 0 and 1001 lie
// on either side of 1..1000. The second row sends a raw escape byte and expects it back quoted and
// escaped.
const BadLine kBadLines[] = {
    {"frobnicate", "frobnicate: unknown command"},
    {"\x1b[31mred", R"("\u001b[31mred": unknown command)"},
    {"frames 1e3", R"(frames: expected a whole number N >= 0, got "1e3")"},
    {"send GameManager Victory 3", R"(send: operation "Victory" takes no argument, got "3")"},
    {"prefs set x double 1", R"(prefs: unknown kind "double" (int|float|string))"},
    {"prefs set Coins int 2147483648", nullptr},
    {"prefs set Coins int 12abc", nullptr},
    {"prefs set F float inf", nullptr},
    {"prefs set F float nan", nullptr},
    {"prefs set F float 1e999", nullptr},
    {"prefs set K string", nullptr},
    {"prefs get", nullptr},
    {"prefs drop K", nullptr},
    {"load 99", R"(load: unknown scene "99")"},
    {"level 99", R"(level: unknown scene "99")"},
    {"level one", nullptr},
    {"advance -1", "advance: expected SECONDS >= 0"},
    {"advance soon", "advance: expected SECONDS >= 0"},
    {"advance nan", "advance: expected SECONDS >= 0"},
    {"advance 1e12", nullptr},
    {"frames -1", nullptr},
    {"frames 1.5", nullptr},
    {"press 10", nullptr},
    {"tap x 10", nullptr},
    {"swipe 1 2 3", nullptr},
    {"key Foo", R"(key: unknown key "Foo")"},
    {"send Foo Bar", R"(send: no shown object named "Foo")"},
    {"send GameManager Fly", R"(send: "GameManager" has no operation "Fly")"},
    {"send \"Game Manager", "send: unterminated quote"},
    {"spawn Nobody 1", R"(spawn: no prefab named "Nobody")"},
    {"spawn \"[Enemy] Robot 2\" 0", "spawn: COUNT must be 1..1000"},
    {"spawn \"[Enemy] Robot 2\" 1001", "spawn: COUNT must be 1..1000"},
    {"spawn \"[Enemy] Robot 2\" 2 -5", "spawn: HEALTH must be a whole number >= 0"},
    {"state now", nullptr},
    {"screenshot /nonexistent/dir/shot.png", nullptr},
};

TEST_F(ConsoleTest, BadLinesGiveOneErrorLineAndTheConsoleCarriesOn) {
    Run("level 1");
    for (const BadLine& bad : kBadLines) {
        SCOPED_TRACE(bad.line);
        const uint64_t frame = rt->time().frameCount;
        EXPECT_EQ(Run(bad.line, false), "");
        // The first word is the prefix the error must carry: "press 10" gives "press". In a line
        // without a space find gives npos, and substr then takes the whole line.
        const std::string command = std::string(bad.line).substr(0, std::string(bad.line).find(' '));
        ASSERT_EQ(Lines(err.str()).size(), 1u) << err.str();
        // With no message given only the start is compared: searching back from position 0, rfind
        // can match nowhere else.
        if (bad.message) EXPECT_EQ(err.str(), std::string(bad.message) + "\n");
        else EXPECT_EQ(err.str().rfind(command + ": ", 0), 0u) << err.str();
        EXPECT_EQ(rt->time().frameCount, frame) << "a failed command ran frames";
        // Some rows try to store Coins, so this shows that a refused value writes nothing and that
        // a good command still works after a bad one.
        EXPECT_EQ(Run("prefs get Coins"), "Coins absent\n");
    }
    EXPECT_EQ(rt->ActiveSceneName(), "1");
    EXPECT_EQ(GlobalValue::levelPlaying, 1);
}

// The cases write the same key, so a value must also replace one of another kind. The printed form
// is the stored value's, not the typed one: "+7" comes back as 7 and 1e10 as 1e+10.
TEST_F(ConsoleTest, PrefsRoundTripEveryKind) {
    struct Case { const char* kind; const char* value; const char* printed; };
    const Case cases[] = {
        {"int", "42", "42"},           {"int", "-2147483648", "-2147483648"}, {"int", "+7", "7"},
        {"float", "0.1", "0.1"},       {"float", "-2.5", "-2.5"},             {"float", "1e10", "1e+10"},
        {"float", "3", "3"},           {"string", "\"hello, archers\"", "hello, archers"},
        {"string", "12", "12"},        {"string", "\"\"", ""},
        {"string", R"("say \"hi\"")", R"(say "hi")"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.value);
        Run(std::string("prefs set K ") + c.kind + " " + c.value);
        EXPECT_EQ(Run("prefs get K"), std::string("K = ") + c.printed + "\n");
    }
    Run("prefs clear");
    EXPECT_EQ(Run("prefs get K"), "K absent\n");
}

TEST_F(ConsoleTest, InputCommandsRunOnlyTheFramesTheyNeed) {
    struct Case { const char* line; uint64_t frames; };
    // press, release and key run no frame and leave the input waiting for the next one; half a
    // second is 30 frames, thus 60 to a second.
    const Case cases[] = {
        {"press 10 20", 0}, {"release 10 20", 0}, {"key Escape", 0},   {"tap 100 200", 2},
        {"swipe 0 0 600 60", 8}, {"frames 3", 3},  {"advance 0.5", 30}, {"advance 0", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const uint64_t before = rt->time().frameCount;
        Run(c.line);
        EXPECT_EQ(rt->time().frameCount - before, c.frames);
    }
    EXPECT_EQ(rt->input().mousePosition(), (Vector2{600, 60}));
    Run("key B");
    Run("frames 1");
    EXPECT_TRUE(rt->input().GetKeyDown(KeyCode::B));
}

// No frame is asked for between a command and its checks, so the scene must be in place when the
// command returns.
TEST_F(ConsoleTest, LevelSetsTheLevelPlayedAndLoadsItAtOnce) {
    Run("level 3");
    EXPECT_EQ(GlobalValue::levelPlaying, 3);
    EXPECT_EQ(rt->ActiveSceneName(), "3");
    Run("load 1");  // what a scene load does: the level played stays
    EXPECT_EQ(GlobalValue::levelPlaying, 3);
    EXPECT_EQ(rt->ActiveSceneName(), "1");
}

TEST_F(ConsoleTest, StateFollowsTheRun) {
    json menu = Json("state");
    // This also holds when the key is missing, since operator[] on a json that is not const adds
    // it as null.
    EXPECT_TRUE(menu["gameState"].is_null());
    EXPECT_TRUE(menu["wave"].is_null());

    Run("level 1");
    Run("advance 0.5");
    json opening = Json("state");
    EXPECT_EQ(opening["scene"], "1");
    EXPECT_EQ(opening["gameState"], "Menu");
    EXPECT_EQ(opening["frame"], 30);
    EXPECT_EQ(opening["time"], 0.5);
    EXPECT_EQ(opening["timeScale"], 1.0);
    EXPECT_GT(opening["fortress"]["currentLifeGray"].get<double>(), 0);
    EXPECT_EQ(opening["fortress"]["currentLifeGray"], opening["fortress"]["maxLifeGray"]);
    EXPECT_EQ(opening["levelPlaying"], 1);

    Run("advance 7");  // the first skeleton is out 6.1 s after the run starts
    json playing = Json("state");
    EXPECT_EQ(playing["gameState"], "Playing");
    // At 7.5 s in all, one of the wave's three enemies is out.
    EXPECT_EQ(playing["wave"], (json{{"currentSpawn", 1}, {"totalEnemy", 3}}));
    EXPECT_EQ(playing["enemiesAlive"], 1);
    EXPECT_EQ(playing["coinBattle"], 0);
    EXPECT_EQ(playing["point"], 0);
}

TEST_F(ConsoleTest, ObjectsListsShownObjectsByPrefix) {
    Run("level 1");
    Run("advance 7.5");
    json enemies = Json(R"(objects "[Enemy] M1")");
    ASSERT_EQ(enemies.size(), 1u);
    EXPECT_EQ(enemies[0]["name"], "[Enemy] M1 Basic Skeleton(Clone)");
    EXPECT_LT(enemies[0]["x"].get<double>(), content::kStorySpawnerX);
    EXPECT_NEAR(enemies[0]["y"].get<double>(), 0.0, 0.05);  // spawned 2 units up, landed on the ground
    EXPECT_EQ(Json("objects GameManager"), json::parse(R"([{"name":"GameManager","x":0.0,"y":0.0}])"));
    EXPECT_GE(Json("objects").size(), 6u);
    EXPECT_EQ(Json("objects Nobody"), json::array());
}

TEST_F(ConsoleTest, SpawnAddsACrowdThatKeepsTheRunOpen) {
    EXPECT_EQ(Run(R"(spawn "[Enemy] M6 Peasant" 3)", false), "");
    EXPECT_EQ(err.str(), "spawn: no level is running\n");
    Run("level 1");
    Run("advance 0.5");
    Run(R"(spawn "[Enemy] M6 Peasant" 3 50000)");
    // 1.5 s into the level its own first enemy is not out yet, so the three counted as alive are
    // the spawned ones.
    Run("advance 1");
    json peasants = Json(R"(objects "[Enemy] M6")");
    ASSERT_EQ(peasants.size(), 3u);
    EXPECT_LT(peasants[0]["x"].get<double>(), peasants[1]["x"].get<double>());
    // Counted with the level's own, so the run cannot end in victory while they live.
    EXPECT_EQ(Json("state")["enemiesAlive"], 3);
}

TEST_F(ConsoleTest, SpawnKeepsALargeCrowdOnTheGround) {
    Run("level 1");
    Run("advance 0.5");
    Run(R"(spawn "[Enemy] M6 Peasant" 200 50000)");
    Run("advance 1");
    const json peasants = Json(R"(objects "[Enemy] M6")");
    ASSERT_EQ(peasants.size(), 200u);
    int fallen = 0;
    // A y below -0.1 counts as having dropped through the ground; smaller dips pass. Counting over
    // the whole crowd lets a failure say how many fell.
    for (const json& p : peasants) fallen += p["y"].get<double>() < -0.1 ? 1 : 0;
    EXPECT_EQ(fallen, 0);
}

TEST_F(ConsoleTest, SendReachesAnObjectNamedWithSpacesAndChecksTheArgument) {
    Run("level 1");
    Run("advance 7.5");
    // A placeholder enemy has no operations; the quoted name must still find it.
    Run(R"x(send "[Enemy] M1 Basic Skeleton(Clone)" Walk)x", false);
    EXPECT_EQ(err.str(), "send: \"[Enemy] M1 Basic Skeleton(Clone)\" has no operation \"Walk\"\n");
    Run("send GameManager Victory");
    EXPECT_EQ(Json("state")["gameState"], "Success");
}

// An operation on an integer takes only a whole number its type holds, and only one it knows
// (the in-level shop sells potions of up to 2000 life).
TEST_F(ConsoleTest, AnIntegerOperationRefusesWhatItsTypeCannotHold) {
    Run("level 1");
    // 1e30, 3e9 and 2147483648 do not fit an int, 1.5 and nan are not whole, and 2147483647, 2500
    // and 0 fit but are not amounts the operation knows.
    for (const char* arg : {"1e30", "-1e30", "3e9", "2147483647", "2147483648", "1.5", "nan", "2500", "0"}) {
        SCOPED_TRACE(arg);
        Run(std::string("send MenuManager BuyPotion ") + arg, false);
        EXPECT_EQ(err.str(), std::string(R"(send: operation "BuyPotion" cannot take ")") + arg + "\"\n");
    }
    Run("send MenuManager BuyPotion 800");
}

TEST_F(ConsoleTest, StreamSkipsCommentsCountsFailuresAndStopsAtQuit) {
    // The comment and the two blank lines count for nothing, frobnicate is the one failure, and
    // the carriage return does not end up in the value of A. quit ends the run before B is read,
    // or the output would gain a line.
    std::istringstream in("# a comment\n\n   \nfrobnicate\nprefs set A int 1\r\nprefs get A\nquit\nprefs get B\n");
    EXPECT_EQ(console.RunStream(in), 1);
    EXPECT_EQ(out.str(), "A = 1\n");
    EXPECT_TRUE(console.quitRequested());
}

TEST(ConsoleTokens, QuotesKeepSpacesAndEscapes) {
    struct Case { const char* line; std::vector<std::string> tokens; };
    // Quotes may open in the middle of a word and join its parts, "" makes an empty token, and
    // inside quotes a backslash keeps the next quote or backslash as a plain character.
    const Case cases[] = {
        {"send \"[Enemy] M1 Basic Skeleton(Clone)\" Op", {"send", "[Enemy] M1 Basic Skeleton(Clone)", "Op"}},
        {"a\t b  c ", {"a", "b", "c"}},
        {R"(x "" y)", {"x", "", "y"}},
        {R"("a \"b\" \\ c")", {R"(a "b" \ c)"}},
        {R"(pre"fix suf"fix)", {"prefix suffix"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> tokens;
        std::string error;
        EXPECT_TRUE(app::Console::Tokenize(c.line, tokens, error)) << c.line;
        EXPECT_EQ(tokens, c.tokens) << c.line;
    }
    std::vector<std::string> tokens;
    std::string error;
    EXPECT_FALSE(app::Console::Tokenize(R"(send "open)", tokens, error));
    // The tokenizer leaves out the command's name; the console puts it in front, as the "send:
    // unterminated quote" row shows.
    EXPECT_EQ(error, "unterminated quote");
}

}  // namespace
}  // namespace bowhold::test
