/*
 * Checks how level files become level data: the defaults for absent fields, the exact text of each
 * refusal, and the way several files are joined. Most tests feed JSON text straight to the parser
 * with a roster that knows only the enemy "Foo", so they depend on neither the registered content
 * nor the shipped data. The shipped file is loaded once against the real roster. The tests that
 * need files write them to a temporary folder carrying the process id, and remove it at the end.
 */
#include "content/LevelData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>
#include <unistd.h>

namespace bowhold::content {
namespace {

namespace fs = std::filesystem;

// The enemy check for the shipped file: a spawn may only name an enemy that is in the real roster.
bool InRoster(std::string_view name) {
    const auto& roster = RosterNames();
    return std::find(roster.begin(), roster.end(), name) != roster.end();
}

bool IsFoo(std::string_view name) { return name == "Foo"; }

// substr shortens the piece when the text is shorter than the lead, so a short text compares
// unequal instead of throwing.
bool StartsWith(std::string_view text, std::string_view lead) { return text.substr(0, lead.size()) == lead; }

// Turns a refusal into its message so that tests can compare plain strings. A parse that succeeds
// gives "(no error)", which no expected message equals, and any other exception type passes
// through and fails the test.
std::string ParseError(const std::string& json, bool requireStory = false) {
    try {
        ParseLevels(json, "test.json", IsFoo, requireStory);
    } catch (const LevelDataError& error) {
        return error.what();
    }
    return "(no error)";
}

// A file with every required story level, each with one entry, leaving out `skip`.
std::string StoryFile(int skip) {
    std::string json = R"({"levels": [)";
    for (int level : RequiredStoryLevels()) {
        if (level == skip) continue;
        // A closing brace at the end means an entry has already been written, so the comma goes in
        // front of the next one. This stays right when the skipped level is the first or the last.
        if (json.back() == '}') json += ",";
        json += R"({"level": )" + std::to_string(level) + R"(, "waves": [{"enemySpawns": [{"enemy": "Foo"}]}]})";
    }
    return json + "]}";
}

TEST(LevelData, ShippedFileHoldsEveryStoryLevelWithEnemiesAndBosses) {
    const auto levels = LoadLevels(DataDir() / "levels.json", InRoster);
    std::set<int> numbers;
    for (const LevelData& level : levels) {
        numbers.insert(level.level);
        int enemies = 0;
        bool boss = false;
        for (const WaveData& wave : level.waves) {
            for (const SpawnData& spawn : wave.enemySpawns) {
                enemies += spawn.numberEnemy;
                // rfind with position 0 tests only the start of the name, so "[BOSS]" has to be
                // its prefix.
                boss = boss || spawn.enemy.rfind("[BOSS]", 0) == 0;
            }
        }
        EXPECT_GT(enemies, 0) << "level " << level.level << " would end at once";
        // Levels 10, 20 and so on up to 70 each need a boss in some wave; later multiples of ten
        // are not held to this.
        if (level.level % 10 == 0 && level.level <= 70) {
            EXPECT_TRUE(boss) << "level " << level.level;
        }
        if (level.level == 201) {
            // A positive enemy count proves that there is at least one wave, so it is tested first
            // and back() is never called on an empty list. The assertion then covers the back()
            // calls on the next line.
            ASSERT_TRUE(enemies > 0 && !level.waves.back().enemySpawns.empty());
            EXPECT_EQ(level.waves.back().enemySpawns.back().enemy, "[BOSS] WITCH");
        }
    }
    for (int required : RequiredStoryLevels()) EXPECT_TRUE(numbers.count(required)) << required;
}

TEST(LevelData, MissingFieldsTakeDefaultsAndZeroIsValid) {
    const auto levels = ParseLevels(R"({"levels": [
        {"level": 7, "waves": [{"enemySpawns": [{"enemy": "Foo"}]}, {}]},
        {"level": 8},
        {"level": 9, "waves": [{"wait": 0, "enemySpawns": [{"enemy": "Foo", "numberEnemy": 0, "wait": 0, "rate": 0}]}]}
    ]})", "test.json", IsFoo, false);
    ASSERT_EQ(levels.size(), 3u);
    ASSERT_EQ(levels[0].waves.size(), 2u);
    EXPECT_EQ(levels[0].level, 7);
    // The defaults are a wait of 3 for the wave and, for the spawn, 5 enemies, a wait of 3 and a
    // rate of 1. A change to any of them alters each level that leaves the field out.
    EXPECT_EQ(levels[0].waves[0].wait, 3);
    const SpawnData& spawn = levels[0].waves[0].enemySpawns.at(0);
    EXPECT_EQ(spawn.enemy, "Foo");
    EXPECT_EQ(spawn.numberEnemy, 5);
    EXPECT_EQ(spawn.wait, 3);
    EXPECT_EQ(spawn.rate, 1);
    EXPECT_TRUE(levels[0].waves[1].enemySpawns.empty());
    EXPECT_TRUE(levels[1].waves.empty());
    const SpawnData& zero = levels[2].waves.at(0).enemySpawns.at(0);
    // A written 0 must stay 0 and not be taken for a missing field, which would turn it into 3, 5
    // or 1.
    EXPECT_EQ(levels[2].waves[0].wait, 0);
    EXPECT_EQ(zero.numberEnemy, 0);
    EXPECT_EQ(zero.wait, 0);
    EXPECT_EQ(zero.rate, 0);
}

TEST(LevelData, StoryLevelsAreRequiredOnlyWhenAsked) {
    // Level numbers start at 1, so skipping 0 leaves nothing out and the file is complete.
    EXPECT_NO_THROW(ParseLevels(StoryFile(0), "test.json", IsFoo, true));
    EXPECT_EQ(ParseError(StoryFile(12), true), "test.json: missing story levels: 12");
    EXPECT_EQ(ParseError(R"({"levels": [{"level": 3}]})", false), "(no error)");
}

struct BadCase {
    const char* what;
    std::string json;
    std::string message;  // the whole expected message after "test.json: "
};

// Wraps one entry as level 12, wave 2, entry 1.
std::string Entry(const std::string& entry) {
    // The empty first wave puts the entry into wave 2, so the expected messages prove that waves
    // and entries are counted from 1 and that an empty wave still counts.
    return R"({"levels": [{"level": 12, "waves": [{}, {"enemySpawns": [)" + entry + "]}]}]}";
}

// A message gives the place as closely as it is known: by level number once that has been read, as
// in "level 4", otherwise by position, as in "level entry 2".
TEST(LevelData, MalformedInputNamesFileAndEntry) {
    const std::string here = "level 12, wave 2, entry 1: ";
    const BadCase cases[] = {
        {"unknown enemy", Entry(R"({"enemy": "Bar"})"), here + R"(unknown enemy "Bar")"},
        {"empty enemy", Entry(R"({"enemy": ""})"), here + R"(unknown enemy "")"},
        {"newline kept on one line", Entry(R"({"enemy": "Ba\nr"})"), here + R"(unknown enemy "Ba\nr")"},
        {"missing enemy", Entry(R"({"rate": 2})"), here + R"(missing field "enemy")"},
        {"negative count", Entry(R"({"enemy": "Foo", "numberEnemy": -1})"),
         here + R"(field "numberEnemy" must not be negative: -1)"},
        {"fractional count", Entry(R"({"enemy": "Foo", "numberEnemy": 2.5})"),
         here + R"(field "numberEnemy" must be an integer, got number)"},
        {"huge count", Entry(R"({"enemy": "Foo", "numberEnemy": 99999999999})"),
         here + R"(field "numberEnemy" is out of range: 99999999999)"},
        {"negative wait", Entry(R"({"enemy": "Foo", "wait": -0.5})"),
         here + R"(field "wait" must not be negative: -0.5)"},
        {"rate beyond float", Entry(R"({"enemy": "Foo", "rate": 1e39})"),
         here + R"(field "rate" is out of range: 1e+39)"},
        {"rate as text", Entry(R"({"enemy": "Foo", "rate": "2"})"),
         here + R"(field "rate" must be a number, got string)"},
        {"enemy as number", Entry(R"({"enemy": 3})"), here + R"(field "enemy" must be a string, got number)"},
        {"entry not an object", Entry("[]"), here + "must be an object, got array"},
        {"misspelt field", Entry(R"({"enemy": "Foo", "numberEnemies": 2})"), here + R"(unknown field "numberEnemies")"},
        {"repeated field", Entry(R"({"enemy": "Foo", "rate": 1, "rate": 2})"), here + R"(duplicate field "rate")"},
        {"negative wave wait", R"({"levels": [{"level": 4, "waves": [{"wait": -1}]}]})",
         R"(level 4, wave 1: field "wait" must not be negative: -1)"},
        {"spawns not an array", R"({"levels": [{"level": 4, "waves": [{"enemySpawns": {}}]}]})",
         R"(level 4, wave 1: field "enemySpawns" must be an array, got object)"},
        {"misspelt level field", R"({"levels": [{"level": 4, "Waves": []}]})", R"(level 4: unknown field "Waves")"},
        {"level as text", R"({"levels": [{"level": 1}, {"level": "2"}]})",
         R"(level entry 2: field "level" must be an integer, got string)"},
        {"missing level", R"({"levels": [{"waves": []}]})", R"(level entry 1: missing field "level")"},
        {"level zero", R"({"levels": [{"level": 0}]})", "level 0: level number must be positive"},
        {"duplicate level", R"({"levels": [{"level": 3}, {"level": 5}, {"level": 3}]})",
         "level 3: defined twice (level entries 1 and 3)"},
        {"no levels", "{}", R"(missing field "levels")"},
        {"root not an object", "[]", "must be an object, got array"},
        {"syntax error", "{\"levels\": [\n  {\"level\" 1}]}",
         "invalid JSON at byte 25, line 2, column 12: syntax error while parsing object separator - "
         "unexpected number literal; expected ':'"},
        {"number overflow", R"({"levels": [{"level": 1, "waves": [{"wait": 1e400}]}]})",
         "invalid JSON: number overflow parsing '1e400'"},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The whole message is compared, so rewording one in the parser means changing it here as
        // well.
        EXPECT_EQ(ParseError(c.json), "test.json: " + c.message);
    }
}

TEST(LevelData, LoadLevelsNamesThePathItRead) {
    const fs::path dir = fs::temp_directory_path() / ("bowhold-levels-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path file = dir / "levels.json";
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before the load below.
    std::ofstream(file) << R"({"levels": [
        {"level": 2, "waves": [{"enemySpawns": [{"enemy": "Foo", "numberEnemy": 2}]}]}]})";
    const auto levels = LoadLevels(file, IsFoo, false);
    ASSERT_EQ(levels.size(), 1u);
    EXPECT_EQ(levels[0].waves.at(0).enemySpawns.at(0).numberEnemy, 2);
    try {
        LoadLevels(file, IsFoo, true);
        // Reached only if the load did not throw; without it, a file wrongly accepted would pass
        // unnoticed.
        ADD_FAILURE() << "levels 1 and 3.. are missing";
    } catch (const LevelDataError& error) {
        // Only the start is compared, because the list runs on through the remaining story levels.
        // Level 2 is not in it, as the file defines that one.
        EXPECT_TRUE(StartsWith(error.what(), file.string() + ": missing story levels: 1, 3, 4,")) << error.what();
    }
    try {
        LoadLevels(dir / "absent.json", IsFoo);
        ADD_FAILURE() << "a missing file must not load";
    } catch (const LevelDataError& error) {
        // The system's own reason follows "cannot open", so the check stops before it.
        EXPECT_TRUE(StartsWith(error.what(), (dir / "absent.json").string() + ": cannot open")) << error.what();
    }
    fs::remove_all(dir);
}

TEST(LevelData, ModeFilesAddTheirLevelsAndMayNotRedefineOne) {
    const fs::path dir = fs::temp_directory_path() / ("bowhold-levelfiles-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::ofstream(dir / "levels.json") << StoryFile(0);
    // The b file is written before the a file, so the order checked below comes from the names and
    // not from the time of writing.
    std::ofstream(dir / "levels_b.json") << R"({"levels": [{"level": 600}]})";
    std::ofstream(dir / "levels_a.json") << R"({"levels": [{"level": 501}, {"level": 503}]})";
    // This text is not valid JSON, so the load would throw if it picked up files beyond the levels
    // ones.
    std::ofstream(dir / "other.json") << "not read";
    auto levels = LoadLevelFiles(dir, IsFoo);
    // The three extra levels are 501 and 503 from the a file and 600 from the b file. They come
    // after the story levels, so 501 is third from the end.
    ASSERT_EQ(levels.size(), RequiredStoryLevels().size() + 3);
    EXPECT_EQ(levels[levels.size() - 3].level, 501);
    EXPECT_EQ(levels.back().level, 600);

    // The c file is read after the a file, so the error is put on c and names a as the place of
    // the first definition.
    std::ofstream(dir / "levels_c.json") << R"({"levels": [{"level": 503}]})";
    try {
        LoadLevelFiles(dir, IsFoo);
        ADD_FAILURE() << "503 is defined twice";
    } catch (const LevelDataError& error) {
        EXPECT_EQ(std::string(error.what()), (dir / "levels_c.json").string() + ": level 503: already defined in levels_a.json");
    }
    fs::remove_all(dir);
}

TEST(LevelData, DataDirPrefersTheEnvironment) {
    const char* saved = std::getenv("BOWHOLD_DATA_DIR");
    // The value is copied before the variable is changed, because setenv and unsetenv may
    // invalidate the pointer getenv returned.
    const std::string before = saved ? saved : "";
    ::setenv("BOWHOLD_DATA_DIR", "/some/where", 1);
    EXPECT_EQ(DataDir(), fs::path("/some/where"));
    ::unsetenv("BOWHOLD_DATA_DIR");
    // With the variable unset, the fallback folder must really hold the level file. A failed
    // expectation does not end the test, so the restore below still runs.
    EXPECT_TRUE(fs::is_regular_file(DataDir() / "levels.json")) << DataDir();
    // If the variable was not set at the start, it stays unset, so later tests in the same process
    // find the environment as it was.
    if (saved) ::setenv("BOWHOLD_DATA_DIR", before.c_str(), 1);
}

}  // namespace
}  // namespace bowhold::content
