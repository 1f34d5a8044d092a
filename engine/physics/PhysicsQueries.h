#pragma once
// Ray, circle-cast and overlap queries against a Box2D world, filtered by layer mask and triggers.

#include <cstdint>
#include <vector>

#include "engine/Math.h"
#include "engine/physics/RaycastHit2D.h"

class b2World;
class b2Fixture;

namespace bowhold {

class Collider2D;

class PhysicsQueries {
public:
    PhysicsQueries(b2World& world, uint32_t layerMask, bool hitTriggers)
        : world_(world), mask_(layerMask), hitTriggers_(hitTriggers) {}

    RaycastHit2D RayNearest(Vector2 origin, Vector2 direction, float distance);
    // all = false: the nearest hit only.
    std::vector<RaycastHit2D> Ray(Vector2 origin, Vector2 direction, float distance, bool all);
    std::vector<RaycastHit2D> Circle(Vector2 origin, float radius, Vector2 direction, float distance, bool all);
    std::vector<Collider2D*> OverlapCircle(Vector2 point, float radius);
    std::vector<Collider2D*> OverlapPoint(Vector2 point);

    // Casts longer than this are cut to it (and "infinite" ones are this long).
    static constexpr float kMaxCastLength = 10000.0f;

    bool Accepts(const b2Fixture* f) const;

private:
    b2World& world_;
    uint32_t mask_;
    bool hitTriggers_;
};

}  // namespace bowhold
