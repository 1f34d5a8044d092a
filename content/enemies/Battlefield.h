#pragma once
// What a level scene gives its enemies to walk on and attack: the ground, a stand-in fortress at the
// left while the real castle is not in the game, the collision rules of the enemy layer, and the
// pool's preload list for the enemies the level sends.

#include <string>
#include <vector>

namespace bowhold {
class SpawnSystemHelper;
}

namespace bowhold::content {

inline constexpr float kGroundTop = 0;     // y of the surface enemies walk on
inline constexpr float kFortressX = -7;    // centre of the stand-in fortress
inline constexpr float kFortressWidth = 2;
inline constexpr float kFortressHeight = 8;

// Ground and stand-in fortress in the scene being built.
void BuildBattlefield();

// Appends the effects and bullets these enemies need to the pool's preload list.
void AddEnemyPool(SpawnSystemHelper& pool, const std::vector<std::string>& enemies);

}  // namespace bowhold::content
