#pragma once
// The waves of every level as plain data, read from data/levels.json. The scene builders turn these
// records into the game's wave objects; nothing here knows about scenes or templates.

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace bowhold::content {

// Times are seconds of game time.
struct SpawnData {
    float wait = 3;
    std::string enemy;
    int numberEnemy = 5;
    float rate = 1;
};

struct WaveData {
    float wait = 3;
    std::vector<SpawnData> enemySpawns;
};

struct LevelData {
    int level = 1;
    std::vector<WaveData> waves;
};

// One line naming the file and the offending entry, e.g.
// `levels.json: level 12, wave 2, entry 1: unknown enemy "Foo"` (waves and entries count from 1).
class LevelDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using EnemyNameCheck = std::function<bool(std::string_view)>;

// Parses and validates a whole file; `fileName` only labels the messages. An empty `isKnownEnemy`
// accepts every name. With `requireStoryLevels`, each of RequiredStoryLevels() must be present.
// Missing fields take the defaults above; "level" and "enemy" are required, unknown or repeated
// fields are rejected. Throws LevelDataError.
std::vector<LevelData> ParseLevels(std::string_view json, std::string_view fileName,
                                   const EnemyNameCheck& isKnownEnemy, bool requireStoryLevels = true);

// As ParseLevels on the file's bytes; a file that cannot be read is a LevelDataError too.
std::vector<LevelData> LoadLevels(const std::filesystem::path& file, const EnemyNameCheck& isKnownEnemy,
                                  bool requireStoryLevels = true);

// levels.json (which must hold the story levels) and then every levels_*.json beside it, in name order,
// so that each game mode keeps its levels in a file of its own. A level number defined in two files is
// a LevelDataError.
std::vector<LevelData> LoadLevelFiles(const std::filesystem::path& dir, const EnemyNameCheck& isKnownEnemy);

// Where the shipped data lives: $BOWHOLD_DATA_DIR if set, else <folder of the executable>/data when it
// holds levels.json, else the source tree's content/data.
std::filesystem::path DataDir();

// The story levels the shipped file must hold: 1..70, 201, 202.
const std::vector<int>& RequiredStoryLevels();

// Every enemy template name the shipped file may use, bosses and the witch included.
const std::vector<std::string>& RosterNames();

}  // namespace bowhold::content
