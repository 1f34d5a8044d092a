#pragma once
// The one registry of what the game's scenes hold: layer names, the prefab table, the scene
// builders, and the objects that live for the whole process.

#include <string_view>
#include <vector>

#include "content/LevelData.h"
#include "engine/Prefab.h"

namespace bowhold {
class Runtime;
}

namespace bowhold::content {

inline constexpr int kLayerGround = 8;
inline constexpr int kLayerEnemy = 9;
inline constexpr int kLayerFortress = 10;
inline constexpr int kLayerPlayer = 11;

// Where a level scene's spawner stands: enemies enter on the right and walk left. A story level's
// stands past the screen's right edge (x 9), so a walker lands from its spawn height out of sight
// and walks in; the archers' reach (x 8) starts on screen, so no arrow leaves the picture. The
// levels beyond the story keep the spawn point their waves were tuned for, just inside the edge.
inline constexpr float kSpawnerX = 8;
inline constexpr float kStorySpawnerX = 10.5f;
float SpawnerXFor(int level);

// Layer names, and the scenes "Logo", "Menu" and one per level of levels.json, named by its number.
// Throws LevelDataError when levels.json or enemies.json is missing or invalid.
void RegisterContent(Runtime& runtime);

// A template by its name (the name its copies carry before "(Clone)"), or null.
const Prefab* FindPrefab(std::string_view name);

// The level waves of data/levels.json, read and validated on first use.
const std::vector<LevelData>& Levels();

// The objects that outlive every scene ("GameLevelSetup" with one LevelWave child per level,
// "MyInit", "GameMode" with the shop's prices), in the current runtime. A second call on the same
// runtime does nothing.
void CreateBootObjects();

}  // namespace bowhold::content
