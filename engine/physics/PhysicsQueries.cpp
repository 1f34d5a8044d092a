/*
 * Answers ray, circle-cast and overlap queries against the fixtures held in the layer trees. The
 * trees give broad-phase candidates together with the transform to test them at, Accepts filters
 * them by collider, trigger setting and layer, and Box2D's shape routines do the exact test. Rays
 * are tested while the trees are walked, so a nearest-hit ray can shorten itself as it goes;
 * circle casts and overlaps first gather candidates into the caller's scratch buffer. Results are
 * then put in an order that does not depend on how the trees were traversed.
 */
#include "engine/physics/PhysicsQueries.h"

#include <algorithm>
#include <cmath>

#include <box2d/box2d.h>
#include <box2d/b2_distance.h>

#include "engine/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactRecorder.h"
#include "engine/physics/LayerTrees.h"

namespace bowhold {

namespace {

b2Vec2 B2(Vector2 v) { return {v.x, v.y}; }
Vector2 V2(b2Vec2 v) { return {v.x, v.y}; }

struct Cast {
    Vector2 origin, dir;  // dir is unit length
    float length = 0;
};

// False for casts that cannot hit anything (no direction, bad numbers).
bool MakeCast(Vector2 origin, Vector2 direction, float distance, Cast& out) {
    // An infinite distance passes here and is cut below, but NaN would slip through the comparison
    // with 0 and so has its own test.
    if (!std::isfinite(origin.x) || !std::isfinite(origin.y) || std::isnan(distance) || distance < 0) return false;
    const float m = direction.magnitude();
    // Written as a negated comparison so that a NaN magnitude is rejected along with a zero one.
    if (!(m > 1e-12f) || !std::isfinite(m)) return false;
    // Direction (3, 4) with an infinite distance becomes (0.6, 0.8) with length 10000. Distances
    // and fractions of hits refer to this cut length.
    out = {origin, direction / m, std::min(distance, PhysicsQueries::kMaxCastLength)};
    return out.length > 0;
}

// A strict order on distance and then instance id, so equal distances cannot come out in tree
// order. Both hits must have a collider, as the tie-break dereferences it.
bool Before(const RaycastHit2D& a, const RaycastHit2D& b) {
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.collider->GetInstanceID() < b.collider->GetInstanceID();
}

// Keeps the nearest hit per collider, then orders them by distance, in place.
void Finish(std::vector<RaycastHit2D>& hits, bool all) {
    if (hits.size() <= 32) {  // an insertion sort: as stable, and no buffer to allocate
        for (size_t i = 1; i < hits.size(); ++i)
            for (size_t j = i; j > 0 && Before(hits[j], hits[j - 1]); --j) std::swap(hits[j], hits[j - 1]);
    } else {
        std::stable_sort(hits.begin(), hits.end(), Before);
    }
    // As the hits are sorted, the first one met for a collider is its nearest. Distances A 2, B
    // 2.5, A 3 leave A 2 and B 2.5; with all false the loop stops after A 2.
    size_t kept = 0;
    for (size_t i = 0; i < hits.size() && (all || kept == 0); ++i) {
        const RaycastHit2D& h = hits[i];
        bool seen = false;
        for (size_t k = 0; k < kept && !seen; ++k) seen = hits[k].collider == h.collider;
        if (!seen) hits[kept++] = h;
    }
    hits.resize(kept);
}

// Turns reported fixtures into hits. With all set it appends them unsorted to hits_, which must
// then not be null; otherwise it keeps the best one in nearest and leaves hits_ alone.
class RayCollector final : public b2RayCastCallback {
public:
    RayCollector(const PhysicsQueries& q, const Cast& c, bool all, std::vector<RaycastHit2D>* hits)
        : hits_(hits), q_(q), cast_(c), all_(all) {}

    // The transform the queries see the fixture at, for the one ReportFixture call that follows.
    const b2Transform* xf = nullptr;

    float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        if (!q_.Accepts(f)) return -1;
        RaycastHit2D h;
        h.collider = ColliderOf(f);
        h.distance = fraction * cast_.length;
        h.fraction = fraction;
        h.point = V2(point);
        h.normal = V2(normal);
        if (cast_.length > kRefineBeyond) Refine(f, h);
        h.centroid = h.point;
        if (all_) {
            hits_->push_back(h);
            // Keeps the ray at full length, so that colliders behind this one are reported too.
            return 1.0f;
        }
        // Testing for an empty nearest first keeps Before from reading a null collider. At equal
        // distance the lower instance id wins.
        if (!nearest || Before(h, nearest)) nearest = h;
        // Clips the ray to this hit, so the rest of the walk can skip whatever lies farther away.
        return fraction;
    }
    RaycastHit2D nearest;

private:
    std::vector<RaycastHit2D>* hits_;
    // Box2D's fraction of a very long ray is coarse; cast again just past the hit.
    static constexpr float kRefineBeyond = 64.0f;
    void Refine(b2Fixture* f, RaycastHit2D& h) const {
        b2RayCastInput in;
        in.p1 = B2(cast_.origin);
        // Ends one unit beyond the coarse hit, so rounding does not leave the surface out of
        // reach. For a hit near 99 on a ray of 10000 the new ray is 100 long: a fraction of 0.99
        // gives distance 99, and the fraction of the whole cast becomes 0.0099.
        in.p2 = B2(cast_.origin + cast_.dir * (h.distance + 1.0f));
        in.maxFraction = 1;
        b2RayCastOutput o;
        // When the second cast misses, the coarse hit stands.
        if (!f->GetShape()->RayCast(&o, in, *xf, 0)) return;
        h.distance = o.fraction * (h.distance + 1.0f);
        h.fraction = h.distance / cast_.length;
        h.point = cast_.origin + cast_.dir * h.distance;
        h.normal = V2(o.normal);
    }

    const PhysicsQueries& q_;
    Cast cast_;
    bool all_;
};

// The layer test comes before the shape test: a mover's short rays would otherwise test every
// body part they pass.
void RayCastFiltered(const LayerTrees& trees, const PhysicsQueries& q, RayCollector& cb, b2Vec2 p1, b2Vec2 p2) {
    b2RayCastInput input;
    input.maxFraction = 1.0f;
    input.p1 = p1;
    input.p2 = p2;
    trees.RayCast(q.mask(), input, [&](const b2RayCastInput& in, b2Fixture* fixture, int child, const b2Transform& xf) {
        // Returning the current maxFraction passes over the fixture without shortening the ray.
        if (!q.Accepts(fixture)) return in.maxFraction;
        b2RayCastOutput output;
        if (!fixture->GetShape()->RayCast(&output, in, xf, child)) return in.maxFraction;
        const float fraction = output.fraction;
        const b2Vec2 point = (1.0f - fraction) * in.p1 + fraction * in.p2;
        // Box2D's callback signature has no room for a transform, so it is handed over through
        // this member just before the call that may need it in Refine.
        cb.xf = &xf;
        return cb.ReportFixture(fixture, point, output.normal, fraction);
    });
}

b2AABB Box(Vector2 lo, Vector2 hi) {
    b2AABB box;
    box.lowerBound = B2(lo);
    box.upperBound = B2(hi);
    return box;
}

// Creation order, each collider once.
void Order(std::vector<Collider2D*>& found) {
    // Sorting brings repeats of a collider with several fixtures side by side, which unique needs
    // to drop them.
    std::sort(found.begin(), found.end(), [](auto* a, auto* b) { return a->GetInstanceID() < b->GetInstanceID(); });
    found.erase(std::unique(found.begin(), found.end()), found.end());
}

}  // namespace

// The result lives in the shared scratch buffer, so the next call overwrites it; callers finish
// with one list before asking for another.
const std::vector<PhysicsQueries::Candidate>& PhysicsQueries::Candidates(Vector2 lo, Vector2 hi) {
    std::vector<Candidate>& found = scratch_.candidates;
    found.clear();
    trees_.Query(mask_, Box(lo, hi), [&](b2Fixture* f, int, const b2Transform& xf) {
        if (Accepts(f)) found.push_back({f, &xf});
        return true;
    });
    return found;
}

bool PhysicsQueries::Accepts(const b2Fixture* f) const {
    Collider2D* c = ColliderOf(f);
    if (!c) return false;
    if (!hitTriggers_ && f->IsSensor()) return false;
    // Reads the object's layer as it is now rather than as built, so a collider that has left the
    // queried layers is dropped even before its proxies move. The range check also keeps the shift
    // valid.
    const int layer = c->gameObject()->layer;
    return layer >= 0 && layer < 32 && ((mask_ >> layer) & 1u);
}

void PhysicsQueries::Ray(Vector2 origin, Vector2 direction, float distance, bool all, std::vector<RaycastHit2D>& out) {
    out.clear();
    Cast c;
    if (!MakeCast(origin, direction, distance, c)) return;
    RayCollector rc(*this, c, all, &out);
    RayCastFiltered(trees_, *this, rc, B2(c.origin), B2(c.origin + c.dir * c.length));
    if (!all) {
        if (rc.nearest) out.push_back(rc.nearest);
        return;
    }
    Finish(out, true);
}

RaycastHit2D PhysicsQueries::RayNearest(Vector2 origin, Vector2 direction, float distance) {
    Cast c;
    if (!MakeCast(origin, direction, distance, c)) return {};
    // The null hit list is fine because all is false, so the collector never appends.
    RayCollector rc(*this, c, false, nullptr);
    RayCastFiltered(trees_, *this, rc, B2(c.origin), B2(c.origin + c.dir * c.length));
    return rc.nearest;
}

void PhysicsQueries::Circle(Vector2 origin, float radius, Vector2 direction, float distance, bool all,
                            std::vector<RaycastHit2D>& hits) {
    hits.clear();
    Cast c;
    if (!MakeCast(origin, direction, distance, c) || !(radius >= 0) || !std::isfinite(radius)) return;
    const Vector2 end = c.origin + c.dir * c.length;
    // The box covers the whole sweep: a circle of radius 1 going from (0, 0) to (10, 0) gives (-1,
    // -1) to (11, 1).
    const auto& found = Candidates({std::min(origin.x, end.x) - radius, std::min(origin.y, end.y) - radius},
                                   {std::max(origin.x, end.x) + radius, std::max(origin.y, end.y) + radius});
    b2CircleShape circle;
    circle.m_radius = std::max(radius, b2_linearSlop);
    for (const auto& [f, xf] : found) {
        b2ShapeCastInput in;
        in.proxyB.Set(&circle, 0);
        in.transformA = *xf;
        in.transformB.Set(B2(c.origin), 0);
        in.translationB = B2(c.dir * c.length);
        // A shape with several children can be hit more than once; Finish then keeps the nearest
        // hit of its collider.
        for (int32 child = 0; child < f->GetShape()->GetChildCount(); ++child) {
            in.proxyA.Set(f->GetShape(), child);
            b2ShapeCastOutput o;
            if (!b2ShapeCast(&o, &in)) continue;
            RaycastHit2D h;
            h.collider = ColliderOf(f);
            h.fraction = o.lambda;
            h.distance = o.lambda * c.length;
            h.point = V2(o.point);
            h.normal = V2(o.normal);
            // Makes the normal face against the cast, whichever way round the shape cast gave it.
            if (Vector2::Dot(h.normal, c.dir) > 0) h.normal = -h.normal;
            // The circle's centre at the moment of contact, unlike a ray, whose centroid is the
            // hit point itself.
            h.centroid = c.origin + c.dir * h.distance;
            hits.push_back(h);
        }
    }
    Finish(hits, all);
}

void PhysicsQueries::OverlapCircle(Vector2 point, float radius, std::vector<Collider2D*>& out) {
    out.clear();
    // Adding the coordinates tests both at once, since NaN or infinity in either one makes the sum
    // non-finite.
    if (!std::isfinite(point.x + point.y) || !(radius >= 0) || !std::isfinite(radius)) return;
    const auto& found = Candidates({point.x - radius, point.y - radius}, {point.x + radius, point.y + radius});
    b2CircleShape circle;
    circle.m_radius = radius;
    circle.m_p = B2(point);
    b2Transform identity;
    identity.SetIdentity();
    for (const auto& [f, xf] : found) {
        const b2Shape* s = f->GetShape();
        for (int32 child = 0; child < s->GetChildCount(); ++child) {
            if (!b2TestOverlap(&circle, 0, s, child, identity, *xf)) continue;
            out.push_back(ColliderOf(f));
            // One touching child is enough to report the collider.
            break;
        }
    }
    Order(out);
}

void PhysicsQueries::OverlapPoint(Vector2 point, std::vector<Collider2D*>& out) {
    out.clear();
    if (!std::isfinite(point.x + point.y)) return;
    // A box of zero size finds the candidates. Box2D's edge and chain shapes contain no points, so
    // they are not reported here.
    for (const auto& [f, xf] : Candidates(point, point))
        if (f->GetShape()->TestPoint(*xf, B2(point))) out.push_back(ColliderOf(f));
    Order(out);
}

}  // namespace bowhold
