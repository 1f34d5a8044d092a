/*
 * Reads the level files into LevelData records and refuses anything malformed with a one-line
 * LevelDataError. LoadLevelFiles calls LoadLevels for each file, which passes the text to
 * ParseLevels; that goes down through ParseLevel, ParseWave and ParseSpawn. A Where travels along
 * and grows at each step, so a failure deep inside still names its level, wave and entry. Checks
 * across entries run last, on finished records: unique numbers, then the story levels, then
 * clashes between files. DataDir chooses the folder such files come from.
 */
#include "content/LevelData.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <map>
#include <set>
#include <variant>

#include "content/JsonFields.h"
#include "content/enemies/EnemyData.h"

#ifndef BOWHOLD_SOURCE_DATA_DIR
// A relative path, so this default depends on the working directory of the process.
#define BOWHOLD_SOURCE_DATA_DIR "content/data"
#endif

namespace bowhold::content {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

std::string Quote(std::string_view text) { return QuoteJson(text); }

// Names the entry being read in every message.
struct Where {
    std::string_view file;
    std::string place;

    [[noreturn]] void Fail(const std::string& problem) const {
        std::string line(file);
        line += ": ";
        if (!place.empty()) line += place + ": ";
        throw LevelDataError(line + problem);
    }
    // Returns a longer copy and leaves this one as it is, so one Where serves a whole loop: "level
    // 12" becomes "level 12, wave 2", then "level 12, wave 2, entry 1".
    Where Inner(const std::string& part) const { return {file, place.empty() ? part : place + ", " + part}; }
};

// Runs before the entry is validated, so it accepts any shape. Without an integer "level" the
// position is used, counted from 1: index 2 gives "level entry 3".
std::string LevelPlace(const json& level, size_t index) {
    if (level.is_object()) {
        auto it = level.find("level");
        if (it != level.end() && it->is_number_integer()) return "level " + it->dump();
    }
    return "level entry " + std::to_string(index + 1);
}

// --- parsing ----------------------------------------------------------------------------------

// Follows levels / i / waves / w / enemySpawns / e as far as the path goes.
std::string DescribePath(const json& root, const JsonPath& path) {
    static const char* const kSteps[] = {"levels", "waves", "enemySpawns"};
    std::string place;
    const json* node = &root;
    // Keys and indices alternate in the path, so each depth takes a pair: 0 and 1, 2 and 3, 4 and
    // 5. With level 12 at index 11, levels / 11 / waves / 1 / enemySpawns / 0 gives "level 12,
    // wave 2, entry 1: ".
    for (size_t depth = 0; depth < 3 && 2 * depth + 1 < path.size(); ++depth) {
        const auto* key = std::get_if<std::string>(&path[2 * depth]);
        const auto* index = std::get_if<size_t>(&path[2 * depth + 1]);
        if (!key || *key != kSteps[depth] || !index || !node->is_object()) break;
        auto list = node->find(*key);
        // A repeated list is replaced by its last copy in `root`, so the noted index may not exist
        // there. The place found so far is then used.
        if (list == node->end() || !list->is_array() || *index >= list->size()) break;
        node = &(*list)[*index];
        if (depth == 0) place = LevelPlace(*node, *index);
        else place += (depth == 1 ? ", wave " : ", entry ") + std::to_string(*index + 1);
    }
    return place.empty() ? place : place + ": ";
}

// A plain function, because ParseDataJson and ReadDataFile take a function pointer and need it to
// throw.
[[noreturn]] void ThrowLevelDataError(const std::string& line) { throw LevelDataError(line); }

json ParseJson(std::string_view text, std::string_view fileName) {
    return ParseDataJson(text, fileName, ThrowLevelDataError, DescribePath);
}

// --- field readers ----------------------------------------------------------------------------

void CheckObject(const json& node, std::initializer_list<std::string_view> fields, const Where& where) {
    // The type comes first, since items() on an array would yield its indices as keys and report
    // "unknown field" instead. The record parsers call this before looking up fields.
    if (!node.is_object()) where.Fail(std::string("must be an object, got ") + node.type_name());
    for (const auto& [key, value] : node.items()) {
        bool known = false;
        for (std::string_view field : fields) known = known || key == field;
        if (!known) where.Fail("unknown field " + Quote(key));
    }
}

const json* Field(const json& node, const char* key) {
    auto it = node.find(key);
    return it == node.end() ? nullptr : &*it;
}

std::string FieldName(const char* key) { return std::string("field \"") + key + "\""; }

[[noreturn]] void WrongType(const char* key, const char* wanted, const json& value, const Where& where) {
    where.Fail(FieldName(key) + " must be " + wanted + ", got " + value.type_name());
}

float ReadSeconds(const json& node, const char* key, float fallback, const Where& where) {
    const json* value = Field(node, key);
    if (!value) return fallback;
    if (!value->is_number()) WrongType(key, "a number", *value, where);
    float seconds = value->get<float>();  // may overflow to infinity: checked below
    if (!std::isfinite(seconds)) where.Fail(FieldName(key) + " is out of range: " + value->dump());
    if (seconds < 0) where.Fail(FieldName(key) + " must not be negative: " + value->dump());
    return seconds;
}

int ReadInt(const json& node, const char* key, const Where& where) {
    // at() throws the library's own exception when the key is absent, so callers test Field first
    // to keep the error a LevelDataError.
    const json& value = node.at(key);
    if (!value.is_number_integer()) WrongType(key, "an integer", value, where);
    // Without the range check 4294967297 would wrap to 1. Signed and unsigned values are compared
    // apart, as a large unsigned one does not fit int64_t.
    bool fits = value.is_number_unsigned() ? value.get<uint64_t>() <= uint64_t(INT_MAX)
                                           : value.get<int64_t>() >= INT_MIN && value.get<int64_t>() <= INT_MAX;
    if (!fits) where.Fail(FieldName(key) + " is out of range: " + value.dump());
    return value.get<int>();
}

const json& ReadArray(const json& node, const char* key, const Where& where) {
    // Static, because a reference is returned. An absent list thus reads as an empty one: a level
    // without "waves" has none.
    static const json kEmpty = json::array();
    const json* value = Field(node, key);
    if (!value) return kEmpty;
    if (!value->is_array()) WrongType(key, "an array", *value, where);
    return *value;
}

// --- records ----------------------------------------------------------------------------------

SpawnData ParseSpawn(const json& node, const Where& where, const EnemyNameCheck& isKnownEnemy) {
    CheckObject(node, {"enemy", "numberEnemy", "wait", "rate"}, where);
    SpawnData spawn;
    const json* enemy = Field(node, "enemy");
    if (!enemy) where.Fail("missing field \"enemy\"");
    if (!enemy->is_string()) WrongType("enemy", "a string", *enemy, where);
    spawn.enemy = enemy->get<std::string>();
    // An empty std::function tests false and skips the lookup, but an empty name is refused either
    // way.
    if (spawn.enemy.empty() || (isKnownEnemy && !isKnownEnemy(spawn.enemy)))
        where.Fail("unknown enemy " + Quote(spawn.enemy));
    if (Field(node, "numberEnemy")) spawn.numberEnemy = ReadInt(node, "numberEnemy", where);
    if (spawn.numberEnemy < 0)
        where.Fail(FieldName("numberEnemy") + " must not be negative: " + std::to_string(spawn.numberEnemy));
    // Passing the member's current value as the fallback keeps the defaults in one place, the
    // struct.
    spawn.wait = ReadSeconds(node, "wait", spawn.wait, where);
    spawn.rate = ReadSeconds(node, "rate", spawn.rate, where);
    return spawn;
}

WaveData ParseWave(const json& node, const Where& where, const EnemyNameCheck& isKnownEnemy) {
    CheckObject(node, {"wait", "enemySpawns"}, where);
    WaveData wave;
    wave.wait = ReadSeconds(node, "wait", wave.wait, where);
    const json& spawns = ReadArray(node, "enemySpawns", where);
    for (size_t i = 0; i < spawns.size(); ++i)
        wave.enemySpawns.push_back(ParseSpawn(spawns[i], where.Inner("entry " + std::to_string(i + 1)), isKnownEnemy));
    return wave;
}

LevelData ParseLevel(const json& node, size_t index, std::string_view fileName, const EnemyNameCheck& isKnownEnemy) {
    Where where{fileName, LevelPlace(node, index)};
    CheckObject(node, {"level", "waves"}, where);
    if (!Field(node, "level")) where.Fail("missing field \"level\"");
    LevelData level;
    level.level = ReadInt(node, "level", where);
    if (level.level < 1) where.Fail("level number must be positive");
    const json& waves = ReadArray(node, "waves", where);
    for (size_t i = 0; i < waves.size(); ++i)
        level.waves.push_back(ParseWave(waves[i], where.Inner("wave " + std::to_string(i + 1)), isKnownEnemy));
    return level;
}

// Remembers where each number first appeared. Level 5 at indices 2 and 7 fails with "defined twice
// (level entries 3 and 8)".
void CheckUniqueLevels(const std::vector<LevelData>& levels, std::string_view fileName) {
    std::map<int, size_t> firstEntry;
    for (size_t i = 0; i < levels.size(); ++i) {
        auto [it, inserted] = firstEntry.emplace(levels[i].level, i);
        if (inserted) continue;
        Where{fileName, "level " + std::to_string(levels[i].level)}.Fail(
            "defined twice (level entries " + std::to_string(it->second + 1) + " and " + std::to_string(i + 1) + ")");
    }
}

void CheckStoryLevels(const std::vector<LevelData>& levels, std::string_view fileName) {
    std::set<int> present;
    for (const LevelData& level : levels) present.insert(level.level);
    // Gathers all gaps before failing, so one run reports them together: "missing story levels: 3,
    // 201".
    std::string missing;
    for (int number : RequiredStoryLevels()) {
        if (present.count(number)) continue;
        missing += (missing.empty() ? "" : ", ") + std::to_string(number);
    }
    if (!missing.empty()) Where{fileName, {}}.Fail("missing story levels: " + missing);
}

}  // namespace

std::vector<LevelData> ParseLevels(std::string_view text, std::string_view fileName,
                                   const EnemyNameCheck& isKnownEnemy, bool requireStoryLevels) {
    const json root = ParseJson(text, fileName);
    const Where top{fileName, {}};
    CheckObject(root, {"levels"}, top);
    // Needed because ReadArray would take a missing list for an empty one.
    if (!Field(root, "levels")) top.Fail("missing field \"levels\"");
    const json& entries = ReadArray(root, "levels", top);
    std::vector<LevelData> levels;
    levels.reserve(entries.size());
    for (size_t i = 0; i < entries.size(); ++i) levels.push_back(ParseLevel(entries[i], i, fileName, isKnownEnemy));
    CheckUniqueLevels(levels, fileName);
    if (requireStoryLevels) CheckStoryLevels(levels, fileName);
    return levels;
}

std::vector<LevelData> LoadLevels(const fs::path& file, const EnemyNameCheck& isKnownEnemy, bool requireStoryLevels) {
    const std::string name = file.string();
    return ParseLevels(ReadDataFile(file, name, ThrowLevelDataError), name, isKnownEnemy, requireStoryLevels);
}

std::vector<LevelData> LoadLevelFiles(const fs::path& dir, const EnemyNameCheck& isKnownEnemy) {
    std::vector<fs::path> extra;
    std::error_code error;
    // With `error` passed, a folder that cannot be opened gives an empty loop; loading levels.json
    // below then reports the problem.
    for (const fs::directory_entry& entry : fs::directory_iterator(dir, error)) {
        const std::string name = entry.path().filename().string();
        // "levels_" and ".json" make 12 characters, so a longer name has something between them;
        // "levels_.json" itself is skipped.
        if (name.size() > 12 && name.rfind("levels_", 0) == 0 && name.ends_with(".json")) extra.push_back(entry.path());
    }
    // Directory order is unspecified. Sorting fixes the order of the levels and which of two
    // clashing files gets the blame.
    std::sort(extra.begin(), extra.end());
    std::vector<LevelData> all = LoadLevels(dir / "levels.json", isKnownEnemy, true);
    std::map<int, std::string> origin;
    for (const LevelData& level : all) origin.emplace(level.level, "levels.json");
    for (const fs::path& file : extra) {
        for (LevelData& level : LoadLevels(file, isKnownEnemy, false)) {
            const std::string fileName = file.filename().string();
            auto [it, inserted] = origin.emplace(level.level, fileName);
            // emplace leaves an existing entry alone, so `it->second` is the earlier file. Numbers
            // within one file are already unique, so a clash is between two files.
            if (!inserted)
                Where{file.string(), "level " + std::to_string(level.level)}.Fail("already defined in " + it->second);
            all.push_back(std::move(level));
        }
    }
    return all;
}

fs::path DataDir() {
    const char* fromEnv = std::getenv("BOWHOLD_DATA_DIR");
    // A variable set to "" counts as unset. Otherwise its folder wins without a look at what it
    // holds.
    if (fromEnv && *fromEnv) return fromEnv;
    std::error_code error;
    fs::path exe = fs::read_symlink("/proc/self/exe", error);
    if (!error) {
        fs::path besideExe = exe.parent_path() / "data";
        // A failed lookup also returns false, so the search moves on to the next candidate.
        if (fs::is_regular_file(besideExe / "levels.json", error)) return besideExe;
#ifdef BOWHOLD_DATA_FROM_BINDIR
        // Installed: the data where the install put it, relative to the program.
        const fs::path installed = (exe.parent_path() / BOWHOLD_DATA_FROM_BINDIR).lexically_normal();
        if (fs::is_regular_file(installed / "levels.json", error)) return installed;
#endif
    }
    // Not checked here; if the data is absent, loading it fails with the path in the message.
    return BOWHOLD_SOURCE_DATA_DIR;
}

// Built once, on first use, in ascending order, which is also the order CheckStoryLevels lists
// gaps in.
const std::vector<int>& RequiredStoryLevels() {
    static const std::vector<int> kLevels = [] {
        std::vector<int> levels;
        for (int level = 1; level <= 70; ++level) levels.push_back(level);
        levels.push_back(201);
        levels.push_back(202);
        return levels;
    }();
    return kLevels;
}

const std::vector<std::string>& RosterNames() { return RequiredEnemyNames(); }

}  // namespace bowhold::content
