#pragma once
// Tests the path of one particle against the physics world.

#include "engine/Math.h"
#include "engine/particles/ParticleModules.h"

namespace bowhold {

class Collider2D;
class GameObject;

struct ParticleHit {
    Collider2D* collider = nullptr;
    Vector2 point;
    Vector2 normal;
    explicit operator bool() const { return collider != nullptr; }
    GameObject* gameObject() const;  // the collider's own object (a body part, not its character)
};

// The first collider on the module's mask that the segment from -> to enters.
ParticleHit CastParticle(Vector2 from, Vector2 to, const ParticleCollisionModule& collision);

}  // namespace bowhold
