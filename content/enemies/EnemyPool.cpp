/*
 * Turns the roster's pool entries into the helper's two parallel lists, template and copies; an
 * entry without a template is left out of both, so their indexes stay paired.
 */
#include "content/enemies/EnemyPool.h"

#include "content/Content.h"
#include "content/enemies/EnemyData.h"
#include "content/enemies/EnemyRoster.h"
#include "game/core/SpawnSystemHelper.h"

namespace bowhold::content {

void AddEnemyPool(SpawnSystemHelper& pool, const std::vector<std::string>& enemies) {
    for (const PoolEntry& entry : PoolEntriesFor(ShippedRoster(), enemies)) {
        const Prefab* prefab = FindPrefab(entry.name);
        if (!prefab) continue;
        pool.objectsToPreload.push_back(prefab);
        pool.objectsToPreloadTimes.push_back(entry.copies);
    }
}

}  // namespace bowhold::content
