#pragma once
// A super gun's blast zone ("GunFireCollider" or "GunEletricCollider"): the first enemy body
// part it meets takes the blast directly, then the zone switches itself off until its gun
// switches it on again. Other zone names deal nothing.

#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace bowhold {

class Collider2D;
class SmartEnemyGrounded;
class Transform;

class GunAndSpecialCollider : public Behaviour {
public:
    struct Zone {
        std::string_view name;
        int (*multiplier)();  // the shop's elixir, applied in every mode
        Color color;
    };
    // The zone of that object name, or null.
    static const Zone* Find(std::string_view zoneName);

    Ref<Collider2D> fireCollider;
    int myDamageExplode = 0;
    bool showTextDamage = true;
    Vector2 myHealthBarOffset{0, 1.5f};

    void OnTriggerEnter2D(Collider2D* other) override;

    // The last enemy hit, while it exists.
    Transform* enemyTransform() const;
    float BlastDamage() const;

private:
    void Hit(GameObject& part);
    Ref<SmartEnemyGrounded> enemy_;
};

}  // namespace bowhold
