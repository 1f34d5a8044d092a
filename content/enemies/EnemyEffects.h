#pragma once
// The short effects the enemies place: hits, blood, explosions, frozen deaths, the puff when a body
// is removed, impacts of blows and bullets, the witch's summon and restore. Each is a sprite whose
// clip "clipTrigger" fades it out, after which it hides itself, ready for the pool again.

#include <memory>
#include <vector>

#include "engine/Prefab.h"

namespace bowhold::content {

inline constexpr const char* kFxHit = "[FX] Hit";
inline constexpr const char* kFxBloodPuddle = "[FX] Blood Puddle";
inline constexpr const char* kFxExplosion = "[FX] Explosion";
inline constexpr const char* kFxFrozenDeath = "[FX] Frozen Death";
inline constexpr const char* kFxEnemyDie = "[FX] Enemy Die";
inline constexpr const char* kFxImpact = "[FX] Impact";
inline constexpr const char* kFxBulletBurst = "[FX] Bullet Burst";
inline constexpr const char* kFxSummon = "[FX] Summon";
inline constexpr const char* kFxRestore = "[FX] Restore";

struct PooledEffect {
    const char* name;
    int copies;  // preloaded in every level scene
};

// The effects the pool serves, with the copies a level preloads.
const std::vector<PooledEffect>& PooledEnemyEffects();

std::vector<std::unique_ptr<Prefab>> MakeEnemyEffectPrefabs();

}  // namespace bowhold::content
