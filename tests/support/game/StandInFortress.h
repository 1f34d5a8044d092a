#pragma once
// A damageable wall at the left of the battlefield, in place of the player's castle, for tests of
// the enemies alone: enemies walk to it, stop at it and hurt it. It only keeps count of its
// health; ending the run when it falls is the fortress's own job.

#include "engine/Behaviour.h"
#include "game/enemies/ICanTakeDamage.h"

namespace bowhold::test {

class StandInFortress : public Behaviour, public ICanTakeDamage {
public:
    static StandInFortress* Instance;

    float maxHealth = 1000;
    float currentHealth = 1000;
    int hitsTaken = 0;

    void Awake() override;
    void OnDestroy() override;

    // Only the damage counts; health may go below zero.
    void TakeDamage(float damage, Vector2 force, Vector2 hitPoint, GameObject* instigator,
                    BODYPART bodyPart = BODYPART::NONE, const WeaponEffect* weaponEffect = nullptr) override;
};

}  // namespace bowhold::test
