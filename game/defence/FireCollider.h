#pragma once
// A standing damage zone: the fire special, or the poison cloud when its object is named
// "PoisonCollider". Each enemy body part inside is hurt directly; after a hit the zone rests 1 s
// and is switched on again, so it strikes whatever stands in it about once a second per part.
// The number it floats is the zone's advertised strength, not the damage dealt.

#include "engine/Object.h"
#include "engine/Routine.h"
#include "game/defence/DamageZone.h"

namespace bowhold {

class Collider2D;

class FireCollider : public DamageZone {
public:
    static constexpr const char* kPoisonName = "PoisonCollider";
    static constexpr float kPauseSeconds = 1;  // game time

    Ref<Collider2D> fireCollider;
    int damageFire = 350;  // 1000 in the dodge mini-game, chosen at creation
    int multiplyToPoison = 12;
    bool isFireCollider = false;  // a hit happened since the last frame
    RoutineHandle myWaitToFireCollider;
    bool isCanStopOnce = true;

    void Awake() override;
    void Update() override;

    bool IsPoison() const;
    // What one hit takes from an enemy, and the number shown for it, in the current mode.
    float HitDamage() const;
    float ShownNumber() const;

private:
    float StrikeDamage() const override { return HitDamage(); }
    void Struck() override { isFireCollider = true; }
    std::optional<Number> ShownHit() const override;
    Routine WaitToFireCollider();
};

}  // namespace bowhold
