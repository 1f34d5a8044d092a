#pragma once
// What travels with a hit: the struck body part and the weapon's effect record.

#include <cstdint>

namespace bowhold {

// Only HEAD changes an outcome (the head-shot score).
enum class BODYPART : int32_t { NONE = 0, HEAD = 1, BODY = 2, LEG_LEFT = 3, LEG_RIGHT = 4, KNEE_LEFT = 5, KNEE_RIGHT = 6 };

enum class WEAPON_EFFECT : int32_t { NORMAL = 0, POISON = 1, FREEZE = 2, ELECTRIC = 3 };

// Owned by the weapon that fires; projectiles keep a pointer to it, so the owner's later changes
// reach shots still in flight. Enemies treat ELECTRIC like NORMAL.
struct WeaponEffect {
    WEAPON_EFFECT effectType = WEAPON_EFFECT::NORMAL;
    float normalDamageMin = 30;
    float normalDamageMax = 50;
    float poisonTime = 5;           // seconds; whole seconds count as ticks
    float poisonDamagePerSec = 80;  // per tick
    float freezeTime = 5;           // seconds
    float electricTime = 5;
    float electricDamagePerSec = 80;
};

}  // namespace bowhold
