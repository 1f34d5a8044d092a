#pragma once
// Base of the player's arrows and the enemies' bullets. Its trigger-contact handler routes a hit
// to one of the virtual hooks below, which do nothing here:
//   1. a collider whose layer is not in LayerCollision      -> OnNotCollideWith
//   2. the Owner's own object                                -> OnCollideOwner
//   3. an object with an ICanTakeDamage: another Projectile of the same Owner is ignored, one of
//      another owner goes to OnCollideOther, anything else to OnCollideTakeDamage
//   4. an object with an ICanTakeDamageBodyPart             -> OnCollideTakeDamageBodyPart
//   5. anything else                                         -> OnCollideOther

#include <cstdint>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace bowhold {

class Collider2D;
class ICanTakeDamage;
class ICanTakeDamageBodyPart;

class Projectile : public Behaviour {
public:
    float Speed = 3;              // bullets, world units per second
    uint32_t LayerCollision = 0;  // layers that count as hits
    Ref<GameObject> Owner;        // the shooter; contacts with it are ignored
    Vector2 Direction;
    Vector2 InitialVelocity;      // only x is added to the flight
    bool Explosion = false;       // selects the bullet's visual
    Vector2 force;                // push passed with body-part damage

    // The damage arguments are accepted for the shooters' sake and unused: a bullet deals its own.
    void Initialize(GameObject* owner, Vector2 direction, Vector2 initialVelocity, bool isExplosion = false,
                    float Mindamage = 0, float MaxDamage = 0, float critPercent = 0, Vector2 _force = {});

    void OnTriggerEnter2D(Collider2D* other) override;

    // The damage contract of what a collider belongs to: its own object's, else, unless that object
    // is a body part, the nearest parent's (a fortress whose colliders sit on child objects).
    static ICanTakeDamage* DamageTargetOf(const Collider2D& other);

protected:
    virtual void OnInitialized() {}
    virtual void OnNotCollideWith(Collider2D* /*other*/) {}
    virtual void OnCollideOwner() {}
    virtual void OnCollideTakeDamage(Collider2D* /*other*/, ICanTakeDamage* /*takedamage*/) {}
    virtual void OnCollideTakeDamageBodyPart(Collider2D* /*other*/, ICanTakeDamageBodyPart* /*takedamage*/) {}
    virtual void OnCollideOther(Collider2D* /*other*/) {}
};

}  // namespace bowhold
