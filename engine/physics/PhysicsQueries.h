#pragma once
// Ray, circle-cast and overlap queries through the world's layer trees, filtered by layer mask and
// triggers. Equal distances go to the collider created first, and overlaps come in creation order,
// so that results never depend on the shape of the trees.

#include <cstdint>
#include <vector>

#include "engine/Math.h"
#include "engine/physics/RaycastHit2D.h"

class b2Fixture;

namespace bowhold {

class Collider2D;
class LayerTrees;

class PhysicsQueries {
public:
    PhysicsQueries(const LayerTrees& trees, uint32_t layerMask, bool hitTriggers)
        : trees_(trees), mask_(layerMask), hitTriggers_(hitTriggers) {}

    RaycastHit2D RayNearest(Vector2 origin, Vector2 direction, float distance);
    // all = false: the nearest hit only.
    std::vector<RaycastHit2D> Ray(Vector2 origin, Vector2 direction, float distance, bool all);
    std::vector<RaycastHit2D> Circle(Vector2 origin, float radius, Vector2 direction, float distance, bool all);
    std::vector<Collider2D*> OverlapCircle(Vector2 point, float radius);
    std::vector<Collider2D*> OverlapPoint(Vector2 point);

    // Casts longer than this are cut to it (and "infinite" ones are this long).
    static constexpr float kMaxCastLength = 10000.0f;

    bool Accepts(const b2Fixture* f) const;
    uint32_t mask() const { return mask_; }

private:
    const LayerTrees& trees_;
    uint32_t mask_;
    bool hitTriggers_;
};

}  // namespace bowhold
