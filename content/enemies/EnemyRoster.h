#pragma once
// Every template the enemy roster brings to the registry, and what a level's pool must hold for
// the enemies it sends.

#include <memory>
#include <string>
#include <vector>

#include "engine/Prefab.h"

namespace bowhold::content {

struct EnemyRoster;

// Enemies and bosses, their bullets and bombs, the pooled effects and the "HealthBar" resource.
std::vector<std::unique_ptr<Prefab>> MakeRosterPrefabs(const EnemyRoster& roster);

struct PoolEntry {
    std::string name;  // a template of MakeRosterPrefabs
    int copies;
};

// The pooled effects, and the bullets the named enemies fire (with those of the minions, cannons
// and special fire they bring along). Names the roster does not hold add nothing.
std::vector<PoolEntry> PoolEntriesFor(const EnemyRoster& roster, const std::vector<std::string>& enemies);

}  // namespace bowhold::content
