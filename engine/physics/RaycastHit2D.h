#pragma once
// The result of a ray, line or circle cast. False when nothing was hit.

#include "engine/Math.h"

namespace bowhold {

class Collider2D;
class Rigidbody2D;
class Transform;

struct RaycastHit2D {
    Vector2 point;     // world point of the hit (for a circle cast, where the circle touches)
    Vector2 normal;    // surface normal at the hit, unit length, facing the caster
    Vector2 centroid;  // the circle's centre at the hit (the point along a ray)
    float distance = 0;  // world units from the origin along the direction
    float fraction = 0;  // distance / the cast's length
    Collider2D* collider = nullptr;  // valid until that collider is destroyed

    explicit operator bool() const { return collider != nullptr; }
    Rigidbody2D* rigidbody() const;
    // The rigidbody's transform when the collider has one, else the collider's own.
    Transform* transform() const;
};

}  // namespace bowhold
