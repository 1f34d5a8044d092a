#pragma once
// A standing damage zone: the fire special, or the poison cloud when its object is named
// "PoisonCollider". Each enemy body part inside is hurt directly; after a hit the zone rests 1 s
// and is switched on again, so it strikes whatever stands in it about once a second per part.
// The number it floats is the zone's advertised strength, not the damage dealt.

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace bowhold {

class Collider2D;
class SmartEnemyGrounded;
class Transform;

class FireCollider : public Behaviour {
public:
    static constexpr const char* kPoisonName = "PoisonCollider";
    static constexpr float kPauseSeconds = 1;  // game time

    Ref<Collider2D> fireCollider;
    int damageFire = 350;  // 1000 in the dodge mini-game, chosen at creation
    int multiplyToPoison = 12;
    bool isFireCollider = false;  // a hit happened since the last frame
    bool showTextDamage = true;
    RoutineHandle myWaitToFireCollider;
    Vector2 myHealthBarOffset{0, 1.5f};
    bool isCanStopOnce = true;

    void Awake() override;
    void Update() override;
    void OnTriggerEnter2D(Collider2D* other) override;

    // The last enemy hit, while it exists.
    Transform* enemyTransform() const;
    bool IsPoison() const;
    // What one hit takes from an enemy, and the number shown for it, in the current mode.
    float HitDamage() const;
    float ShownNumber() const;

private:
    void Hit(GameObject& part);
    Routine WaitToFireCollider();
    Ref<SmartEnemyGrounded> enemy_;
};

}  // namespace bowhold
