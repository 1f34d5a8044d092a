#pragma once
// A body-part collider on a child of an enemy ("body", "bone_001", "head"): forwards every hit to
// its enemy, multiplied by multipleDamageX2 (3 for every part, set when the part wakes), and
// records which part was struck.

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Prefab.h"
#include "game/enemies/ICanTakeDamageBodyPart.h"

namespace bowhold {

class Enemy;

class CharacterBodyPart : public Behaviour, public ICanTakeDamageBodyPart {
public:
    Ref<GameObject> owner;  // the enemy's object
    BODYPART _bodyPart = BODYPART::NONE;
    int multipleDamageX2 = 1;
    const Prefab* hitFX = nullptr;  // pooled, placed at the hit
    Ref<GameObject> ownerHitFX;     // restarted by each hit
    Ref<Enemy> ownerDamage;

    void Awake() override;
    void TakeDamage(float damage, Vector2 force, Vector2 hitPosition, GameObject* instigator,
                    const WeaponEffect* weaponEffect = nullptr, float pushBackPercent = 0,
                    float knockDownRagdollPercent = 0, float shockPercent = 0) override;
};

}  // namespace bowhold
