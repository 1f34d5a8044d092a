#pragma once
// What a level's pool must preload for the enemies it sends.

#include <string>
#include <vector>

namespace bowhold {
class SpawnSystemHelper;
}

namespace bowhold::content {

// Appends the effects and bullets these enemies need to the pool's preload list.
void AddEnemyPool(SpawnSystemHelper& pool, const std::vector<std::string>& enemies);

}  // namespace bowhold::content
