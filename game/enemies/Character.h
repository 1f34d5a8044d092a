#pragma once
// An empty damageable listener: a base for objects that must answer the damage contract and the
// game's state changes without reacting to either.

#include "engine/Behaviour.h"
#include "game/core/IListener.h"
#include "game/enemies/ICanTakeDamage.h"

namespace bowhold {

class Character : public Behaviour, public ICanTakeDamage, public IListener {
public:
    void TakeDamage(float damage, Vector2 force, Vector2 hitPoint, GameObject* instigator,
                    BODYPART bodyPart = BODYPART::NONE, const WeaponEffect* weaponEffect = nullptr) override;
};

}  // namespace bowhold
