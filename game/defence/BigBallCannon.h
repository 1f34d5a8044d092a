#pragma once
// The bomb booster's heavy ball. Showing its object launches it from its rest position; it
// strikes the first enemy body part it touches, or bursts 0.375 s after launch, then hides itself
// back at rest. One enemy at most per launch, and one explosion sound and effect.
//
// Its rest position is where it stands when first shown; the scene keeps it hidden there.

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Prefab.h"
#include "engine/Routine.h"

namespace bowhold {

class Rigidbody2D;

class BigBallCannon : public Behaviour {
public:
    static constexpr float kLaunchAngle = -170;      // degrees about z
    static constexpr float kLaunchForce = 800;       // along the ball's own -x, applied for one step
    static constexpr float kLaunchTorque = 100;
    static constexpr float kAutoExplosionDelay = 0.375f;  // seconds of game time

    int damageBomb = 500;
    Ref<Rigidbody2D> rig;  // found on the object when unset
    const Prefab* objExplosionEffect = nullptr;  // pooled
    bool isPlaySoundExplosion = false;
    Vector3 initPos;
    bool isTimeToAutoExplosion = false;
    bool showTextDamage = true;

    void Awake() override;
    void OnEnable() override;
    void OnCollisionEnter2D(const Collision2D& collision) override;

    // The damage the ball deals in the current mode.
    float BombDamage() const;
    void Explosion(Vector3 at);

private:
    void Launch();
    Routine AutoExplosion();
};

}  // namespace bowhold
