#pragma once
// The damage contract of a body-part collider, which forwards the hit to its enemy. The three
// chances (0..1) are accepted and ignored; every caller passes 0.

#include "engine/Math.h"
#include "game/enemies/DamageTypes.h"

namespace bowhold {

class GameObject;

class ICanTakeDamageBodyPart {
public:
    virtual ~ICanTakeDamageBodyPart() = default;
    virtual void TakeDamage(float damage, Vector2 force, Vector2 hitPosition, GameObject* instigator,
                            const WeaponEffect* weaponEffect = nullptr, float pushBackPercent = 0,
                            float knockDownRagdollPercent = 0, float shockPercent = 0) = 0;
};

}  // namespace bowhold
