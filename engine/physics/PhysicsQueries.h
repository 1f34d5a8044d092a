#pragma once
// Ray, circle-cast and overlap queries through the world's layer trees, filtered by layer mask and
// triggers. Equal distances go to the collider created first, and overlaps come in creation order,
// so that results never depend on the shape of the trees.

#include <cstdint>
#include <vector>

#include "engine/Math.h"
#include "engine/physics/RaycastHit2D.h"

class b2Fixture;
struct b2Transform;

namespace bowhold {

class Collider2D;
class LayerTrees;

class PhysicsQueries {
public:
    // A broad-phase candidate and the transform the queries see its shape at.
    struct Candidate {
        b2Fixture* fixture;
        const b2Transform* xf;
    };
    // Kept by the caller between queries, so that a query allocates nothing once it has grown.
    struct Scratch {
        std::vector<Candidate> candidates;
    };

    PhysicsQueries(const LayerTrees& trees, uint32_t layerMask, bool hitTriggers, Scratch& scratch)
        : trees_(trees), mask_(layerMask), hitTriggers_(hitTriggers), scratch_(scratch) {}

    RaycastHit2D RayNearest(Vector2 origin, Vector2 direction, float distance);
    // The results replace what `out` held. all = false: the nearest hit only.
    void Ray(Vector2 origin, Vector2 direction, float distance, bool all, std::vector<RaycastHit2D>& out);
    void Circle(Vector2 origin, float radius, Vector2 direction, float distance, bool all, std::vector<RaycastHit2D>& out);
    void OverlapCircle(Vector2 point, float radius, std::vector<Collider2D*>& out);
    void OverlapPoint(Vector2 point, std::vector<Collider2D*>& out);

    // Casts longer than this are cut to it (and "infinite" ones are this long).
    static constexpr float kMaxCastLength = 10000.0f;

    bool Accepts(const b2Fixture* f) const;
    uint32_t mask() const { return mask_; }

private:
    const std::vector<Candidate>& Candidates(Vector2 lo, Vector2 hi);

    const LayerTrees& trees_;
    uint32_t mask_;
    bool hitTriggers_;
    Scratch& scratch_;
};

}  // namespace bowhold
