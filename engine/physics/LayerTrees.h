#pragma once
// The broad phase of the queries: one Box2D dynamic tree per layer, holding a proxy for every child
// shape of every fixture in the simulation. A query with a layer mask walks only the trees of its
// layers, so a ground ray never visits the crowd's body parts piled up near the fortress.
//
// Proxies follow their bodies: the world has a collider's proxies Follow its own body when it
// places it, and Refresh them all after a step or a sync that moved rigidbodies. A collider without
// a rigidbody is placed for the queries at once and in Box2D only before the next step, so the
// queries take a shape's transform from its proxy (proxyXf), never from Box2D's body.

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include <box2d/b2_dynamic_tree.h>

#include "engine/physics/PhysicsSlots.h"

class b2Fixture;

namespace bowhold {

struct ColliderSlot;

class LayerTrees {
public:
    // After the slot's fixtures were built: its proxies go into the tree of slot.layer.
    void Add(ColliderSlot& slot);
    // Before the slot's fixtures go (or after their body went: only the trees are touched).
    void Remove(ColliderSlot& slot);
    // slot.layer has changed.
    void Relayer(ColliderSlot& slot);
    // The slot's proxies follow its body, if it has moved since they were placed.
    void Follow(ColliderSlot& slot);
    void Refresh(const std::vector<ColliderSlot*>& colliders) {
        for (ColliderSlot* slot : colliders) Follow(*slot);
    }

    // visit(fixture, childIndex, transform) for every proxy whose box overlaps `box`, in the trees
    // of `mask`; the transform is where the queries see the fixture's shape. visit returns false to stop.
    template <class Visit>
    void Query(uint32_t mask, const b2AABB& box, Visit&& visit) const;

    // Box2D's ray cast through the trees of `mask`: cast(input, fixture, childIndex, transform) returns what a
    // b2RayCastCallback does (0 stops, a fraction clips, -1 and 1 go on); a clip holds for the
    // trees walked after it.
    template <class Cast>
    void RayCast(uint32_t mask, const b2RayCastInput& input, Cast&& cast) const;

    uint32_t occupied() const { return occupied_; }
    int proxyCount() const;

private:
    struct Owner {
        b2Fixture* fixture = nullptr;
        int child = 0;
        const ColliderSlot* slot = nullptr;
    };
    struct Tree {
        b2DynamicTree tree;
        std::vector<Owner> owners;  // by proxy id
        int count = 0;
    };

    void Insert(ColliderSlot& slot);
    static const b2Transform& SlotXf(const ColliderSlot& slot) { return slot.proxyXf; }
    Tree& TreeOf(int layer) { return trees_[static_cast<size_t>(layer)]; }

    std::array<Tree, 32> trees_;
    uint32_t occupied_ = 0;  // layers whose tree holds a proxy
};

template <class Visit>
void LayerTrees::Query(uint32_t mask, const b2AABB& box, Visit&& visit) const {
    struct Adapter {
        const Tree& t;
        Visit& visit;
        bool stopped = false;
        bool QueryCallback(int32 id) {
            const Owner& o = t.owners[static_cast<size_t>(id)];
            stopped = !visit(o.fixture, o.child, SlotXf(*o.slot));
            return !stopped;
        }
    };
    for (uint32_t bits = mask & occupied_; bits; bits &= bits - 1) {
        Adapter a{trees_[static_cast<size_t>(__builtin_ctz(bits))], visit};
        a.t.tree.Query(&a, box);
        if (a.stopped) return;
    }
}

template <class Cast>
void LayerTrees::RayCast(uint32_t mask, const b2RayCastInput& input, Cast&& cast) const {
    struct Adapter {
        const Tree& t;
        Cast& cast;
        float maxFraction;
        bool stopped = false;
        float RayCastCallback(const b2RayCastInput& in, int32 id) {
            const Owner& o = t.owners[static_cast<size_t>(id)];
            const float value = cast(in, o.fixture, o.child, SlotXf(*o.slot));
            if (value == 0.0f) stopped = true;
            else if (value > 0.0f) maxFraction = value;
            return value;
        }
    };
    b2RayCastInput in = input;
    for (uint32_t bits = mask & occupied_; bits; bits &= bits - 1) {
        Adapter a{trees_[static_cast<size_t>(__builtin_ctz(bits))], cast, in.maxFraction};
        a.t.tree.RayCast(&a, in);
        if (a.stopped) return;
        in.maxFraction = a.maxFraction;
    }
}

}  // namespace bowhold
