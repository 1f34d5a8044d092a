#pragma once
// The short effects the enemies place: hits, blood, explosions, frozen deaths, the puff when a body
// is removed, impacts of blows and bullets, the witch's summon and restore. Each is a sprite whose
// clip "clipTrigger" fades it out, after which it hides itself, ready for the pool again.

#include <memory>
#include <string>
#include <string_view>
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
// Where a hit lands, by what the body is made of.
inline constexpr const char* kFxBloodSplash = "[FX] Blood Splash";
inline constexpr const char* kFxBoneDust = "[FX] Bone Dust";
inline constexpr const char* kFxStoneChips = "[FX] Stone Chips";
inline constexpr const char* kFxSparks = "[FX] Sparks";

// What a kind's body is made of, from its design where that has a matter of its own (the iron
// golem among the stone ones), else from its rig: it picks the hit effect, and only flesh bleeds
// (the blood puddles and the bloodied arrow).
enum class BodyMatter { Flesh, Bone, Stone, Metal };
BodyMatter MatterOf(std::string_view design, std::string_view rig);
const char* HitEffectOf(BodyMatter matter);
inline bool Bleeds(BodyMatter matter) { return matter == BodyMatter::Flesh; }

struct PooledEffect {
    const char* name;
    int copies;  // preloaded in every level scene
};

// The effects the pool serves, with the copies a level preloads.
const std::vector<PooledEffect>& PooledEnemyEffects();

std::vector<std::unique_ptr<Prefab>> MakeEnemyEffectPrefabs();

}  // namespace bowhold::content
