/*
 * Turns recorded contacts into OnCollisionEnter2D and OnTriggerEnter2D calls, collisions first.
 * For each pair still in the simulation it gathers the receivers of both sides, then calls the
 * first side's hooks and the second's. Hooks may change the scene, so receivers are held as Refs
 * and tested again right before each call.
 */
#include "engine/physics/ContactDispatcher.h"

#include "engine/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace bowhold {

namespace {

void Collect(GameObject* obj, std::vector<Ref<Behaviour>>& out) {
    for (auto& c : obj->components()) {
        auto* b = KindCast<Behaviour>(c.get());
        if (b && !KindCast<Collider2D>(b) && !KindCast<Rigidbody2D>(b)) out.emplace_back(b);
    }
}

bool Live(const Ref<Collider2D>& c) { return c && c->inSimulation(); }

}  // namespace

void ContactDispatcher::Receivers(Collider2D& self, std::vector<Ref<Behaviour>>& out) {
    out.clear();
    GameObject* own = self.gameObject();
    Collect(own, out);
    Rigidbody2D* rb = self.attachedRigidbody();
    // A rigidbody on the collider's own object adds nothing, or its behaviours would be called
    // twice.
    if (rb && rb->gameObject() != own) Collect(rb->gameObject(), out);
}

// Both colliders must be live, as they are dereferenced here. If a moves at (3, 0) and b is still,
// a's record has relative velocity (-3, 0) and b's has (3, 0).
Collision2D ContactDispatcher::Side(const ContactRecorder::Event& e, bool forA) {
    Collision2D c;
    c.otherCollider = forA ? e.a.get() : e.b.get();
    c.collider = forA ? e.b.get() : e.a.get();
    c.otherRigidbody = c.otherCollider->attachedRigidbody();
    c.rigidbody = c.collider->attachedRigidbody();
    // Box2D's normal points from a to b; each side gets it pointing at itself.
    const Vector2 normal = forA ? -e.normal : e.normal;
    c.relativeVelocity = forA ? e.velocityB - e.velocityA : e.velocityA - e.velocityB;
    for (int i = 0; i < e.pointCount; ++i)
        c.contacts.push_back({e.points[i], normal, e.separations[i], c.collider, c.otherCollider});
    return c;
}

void ContactDispatcher::Dispatch(const std::vector<ContactRecorder::Event>& collisions,
                                 const std::vector<TriggerTracker::Event>& triggers) {
    for (const auto& e : collisions) {
        if (!Live(e.a) || !Live(e.b)) continue;
        // Both records are built before any hook runs, so a hook that changes velocities or
        // parents can't alter what the other side is told.
        const Collision2D forA = Side(e, true), forB = Side(e, false);
        Receivers(*e.a, toA_);
        Receivers(*e.b, toB_);
        for (auto& r : toA_)
            if (r && r->isActiveAndEnabled() && e.b) r->OnCollisionEnter2D(forA);
        for (auto& r : toB_)
            if (r && r->isActiveAndEnabled() && e.a) r->OnCollisionEnter2D(forB);
    }
    for (const auto& e : triggers) {
        if (!Live(e.trigger) || !Live(e.other)) continue;
        // Reuses the buffers of the collision loop; Receivers empties them first.
        Receivers(*e.trigger, toA_);
        Receivers(*e.other, toB_);
        for (auto& r : toA_)
            if (r && r->isActiveAndEnabled() && e.other) r->OnTriggerEnter2D(e.other.get());
        for (auto& r : toB_)
            if (r && r->isActiveAndEnabled() && e.trigger) r->OnTriggerEnter2D(e.trigger.get());
    }
}

}  // namespace bowhold
