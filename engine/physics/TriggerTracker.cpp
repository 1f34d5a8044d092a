/*
 * Works out which colliders each trigger overlaps and emits an event for those that are new.
 * Update has Overlapping query the layer trees and confirm candidates with Touch, then compares
 * the result with the ids stored in the slot by the previous call. Those ids must stay sorted,
 * because Update and Forget search them by bisection. The end of an overlap raises no event; the
 * id just drops out of the list.
 */
#include "engine/physics/TriggerTracker.h"

#include <algorithm>

#include <box2d/box2d.h>

#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactRecorder.h"
#include "engine/physics/LayerTrees.h"
#include "engine/physics/PhysicsSlots.h"
#include "engine/physics/PhysicsWorld.h"

namespace bowhold {

namespace {

// Box2D tests one pair of children at a time, so all pairs are tried until one overlaps.
bool Touch(const b2Fixture* a, const b2Transform& xa, const b2Fixture* b, const b2Transform& xb) {
    const b2Shape* sa = a->GetShape();
    const b2Shape* sb = b->GetShape();
    for (int32 i = 0; i < sa->GetChildCount(); ++i)
        for (int32 j = 0; j < sb->GetChildCount(); ++j)
            if (b2TestOverlap(sa, i, sb, j, xa, xb)) return true;
    return false;
}

}  // namespace

void TriggerTracker::Overlapping(const LayerTrees& trees, const ColliderSlot& trigger,
                                 std::vector<std::pair<int, Collider2D*>>& out) {
    Collider2D* self = trigger.owner;
    const int selfId = self->GetInstanceID();
    // Only the layers the matrix lets it meet: the crowd's parts are never candidates of a ground zone.
    const uint32_t layers = world_.GetLayerCollisionMask(trigger.layer);
    for (b2Fixture* mine : trigger.fixtures) {
        // From the shape, not Box2D's proxy: a trigger's own body may be out of Box2D's broad phase.
        const b2Shape* shape = mine->GetShape();
        b2AABB box;
        shape->ComputeAABB(&box, trigger.proxyXf, 0);
        for (int32 child = 1; child < shape->GetChildCount(); ++child) {
            b2AABB more;
            shape->ComputeAABB(&more, trigger.proxyXf, child);
            box.Combine(more);
        }
        trees.Query(layers, box, [&](b2Fixture* f, int, const b2Transform& xf) {
            Collider2D* other = ColliderOf(f);
            if (!other || other == self || !world_.MayInteract(*self, *other)) return true;
            if (f->GetBody() == mine->GetBody()) return true;  // parts of one rigidbody never touch each other
            // With triggers 4 and 9, the query made for 9 skips 4, and the one made for 4 records
            // 9.
            if (f->IsSensor() && other->GetInstanceID() < selfId) return true;  // the other tracks the pair
            if (Touch(mine, trigger.proxyXf, f, xf)) out.emplace_back(other->GetInstanceID(), other);
            return true;
        });
    }
    // Several fixtures may hit the same collider; sorting puts its entries side by side for unique
    // and gives the order the stored ids need.
    std::sort(out.begin(), out.end(), [](auto& a, auto& b) { return a.first < b.first; });
    out.erase(std::unique(out.begin(), out.end(), [](auto& a, auto& b) { return a.first == b.first; }), out.end());
}

void TriggerTracker::Update(const LayerTrees& trees, const std::vector<ColliderSlot*>& colliders,
                            std::vector<Event>& out) {
    for (ColliderSlot* slot : colliders) {
        if (!slot->trigger || slot->fixtures.empty()) continue;
        current_.clear();
        Overlapping(trees, *slot, current_);
        // This refers to the slot's own list, so the comparison must finish before the list is
        // cleared. Going from {3, 7} to {3, 9} reports only 9.
        const std::vector<int>& before = slot->overlaps;
        for (auto& [id, other] : current_)
            if (!std::binary_search(before.begin(), before.end(), id)) out.push_back({slot->owner, other});
        slot->overlaps.clear();
        for (auto& entry : current_) slot->overlaps.push_back(entry.first);
    }
}

void TriggerTracker::Forget(const ColliderSlot& leaving, const std::vector<ColliderSlot*>& colliders) {
    const int id = leaving.owner->GetInstanceID();
    for (ColliderSlot* slot : colliders) {
        if (slot == &leaving) continue;
        auto& v = slot->overlaps;
        // The lower bound may be a larger id, hence the equality check. Erasing keeps the order,
        // and the collider counts as new if it overlaps again later.
        auto it = std::lower_bound(v.begin(), v.end(), id);
        if (it != v.end() && *it == id) v.erase(it);
    }
}

}  // namespace bowhold
