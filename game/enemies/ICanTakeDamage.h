#pragma once
// The damage contract: a dealer finds a component of the struck object implementing this and
// calls TakeDamage. Implementers are behaviours, so `GetComponent<ICanTakeDamage>()` finds them.

#include "engine/Math.h"
#include "game/enemies/DamageTypes.h"

namespace bowhold {

class GameObject;

class ICanTakeDamage {
public:
    virtual ~ICanTakeDamage() = default;
    // hitPoint is the world position of the hit; weaponEffect may be null.
    virtual void TakeDamage(float damage, Vector2 force, Vector2 hitPoint, GameObject* instigator,
                            BODYPART bodyPart = BODYPART::NONE, const WeaponEffect* weaponEffect = nullptr) = 0;
};

}  // namespace bowhold
