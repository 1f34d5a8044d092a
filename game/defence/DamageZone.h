#pragma once
// What the zones that hurt directly (the fire special, the poison cloud, the super guns' blasts) do
// when a collider enters them: an enemy body part ("body", "bone_001", "head") hurts the enemy
// above it, which also gives the zone its health-bar offset; then a body hit (not a head) floats
// the zone's number over the enemy, once, until the zone sets showTextDamage again.

#include <optional>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace bowhold {

class Collider2D;
class SmartEnemyGrounded;
class Transform;

class DamageZone : public Behaviour {
public:
    bool showTextDamage = true;
    Vector2 myHealthBarOffset{0, 1.5f};

    void OnTriggerEnter2D(Collider2D* other) final;

    // The last enemy hit, while it exists.
    Transform* enemyTransform() const;

protected:
    struct Number {
        float value;
        Color color;
        int fontSize;
    };

private:
    // What one hit takes from the enemy, directly.
    virtual float StrikeDamage() const = 0;
    // The zone's own reaction to a hit, after the enemy took it and before its number shows.
    virtual void Struck() {}
    // The number a body hit floats, or none.
    virtual std::optional<Number> ShownHit() const = 0;

    void Strike(GameObject& part);
    Ref<SmartEnemyGrounded> enemy_;
};

}  // namespace bowhold
