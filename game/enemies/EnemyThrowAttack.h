#pragma once
// A physics object thrown in an arc. The grounded enemy asks AllowAction and CheckPlayer every
// frame and calls Action when it starts the throw animation; the clip calls Throw at the frame the
// bomb leaves the hand (through AttackEventNew). The thrown copy lives on its own: its template
// carries a dynamic Rigidbody2D and its own damage behaviour.

#include <cstdint>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Prefab.h"
#include "engine/audio/AudioClip.h"

namespace bowhold {

class Transform;

class EnemyThrowAttack : public Behaviour {
public:
    float angleThrow = 60;                // degrees, when facing right
    float throwForceMin = 290, throwForceMax = 320;
    float addTorque = 100;                // spin factor
    float throwRate = 0.5f;               // seconds between throws
    Transform* throwPosition = nullptr;   // launch point; own transform when unset
    const Prefab* _Grenade = nullptr;     // not pooled
    AudioClipPtr soundAttack;
    float soundAttacksVol = 0.5f;
    float lastShoot = 0;                  // game time of the last throw
    uint32_t targetPlayer = 0;            // layers of the fortress
    Transform* checkPoint = nullptr;      // centre of the reach test; own transform when unset
    float radiusDetectPlayer = 5;         // world units
    bool isAttacking = false;             // never set here
    // Thrown copies are not pooled: each is released this long after its throw, seconds of game
    // time, by when it has long landed (0 keeps it).
    float grenadeLifeTime = 10;

    bool AllowAction() const;
    // A circle of radiusDetectPlayer around checkPoint overlaps targetPlayer (no facing).
    bool CheckPlayer() const;
    void Action();
    // Returns the thrown copy, or null without a template.
    GameObject* Throw(bool isFacingRight);
};

}  // namespace bowhold
