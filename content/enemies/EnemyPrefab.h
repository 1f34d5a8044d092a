#pragma once
// Builds an enemy or boss template from its record: the grounded behaviour on the root (layer
// "Enemy") with its ground mover, forward probe, attack component, the rig, the animator and the
// effect objects, wired together and to the effect, bullet and bomb templates of the registry.

#include <memory>

#include "engine/Prefab.h"

namespace bowhold::content {

struct EnemyData;

// Child names on every enemy's root.
inline constexpr const char* kCheckPointObject = "CheckPoint";
inline constexpr const char* kMeleeDamageObject = "MeleeDamage";

// `data` is copied into the template.
std::unique_ptr<Prefab> MakeEnemyPrefab(const EnemyData& data);

}  // namespace bowhold::content
