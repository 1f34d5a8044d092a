#include "engine/physics/LayerTrees.h"

#include <box2d/box2d.h>

#include "engine/physics/PhysicsSlots.h"

namespace bowhold {

namespace {

// Box2D has just placed the fixture's own box (swept over the step for a moving body, which only
// widens it); a fixture of a switched-off body has none, and a collider's own static body may not
// have been moved yet (Box2D's box of a static body is exactly the shape's at its transform).
b2AABB ChildBox(const b2Fixture& f, int child, const b2Transform& xf, bool ownBody) {
    if (!ownBody && f.GetBody()->IsEnabled()) return f.GetAABB(child);
    b2AABB box;
    f.GetShape()->ComputeAABB(&box, xf, child);
    return box;
}

bool OwnBody(const ColliderSlot& slot) { return slot.ownBody && slot.body == slot.ownBody; }

// Where the queries see the slot's body: a collider's own body may wait for the next step in Box2D.
const b2Transform& QueryXf(const ColliderSlot& slot) { return OwnBody(slot) ? slot.ownXf : slot.body->GetTransform(); }

bool SameTransform(const b2Transform& a, const b2Transform& b) {
    return a.p.x == b.p.x && a.p.y == b.p.y && a.q.s == b.q.s && a.q.c == b.q.c;
}

}  // namespace

void LayerTrees::Insert(ColliderSlot& slot) {
    Tree& t = TreeOf(slot.layer);
    const b2Transform& xf = QueryXf(slot);
    const bool own = OwnBody(slot);
    for (b2Fixture* f : slot.fixtures) {
        for (int child = 0; child < f->GetShape()->GetChildCount(); ++child) {
            const int id = t.tree.CreateProxy(ChildBox(*f, child, xf, own), nullptr);
            if (static_cast<size_t>(id) >= t.owners.size()) t.owners.resize(static_cast<size_t>(id) + 1);
            t.owners[static_cast<size_t>(id)] = {f, child, &slot};
            slot.proxies.push_back(id);
            ++t.count;
        }
    }
    slot.proxyLayer = slot.layer;
    slot.proxyXf = xf;
    if (t.count > 0) occupied_ |= 1u << slot.layer;
}

void LayerTrees::Add(ColliderSlot& slot) {
    Remove(slot);
    if (slot.body && !slot.fixtures.empty()) Insert(slot);
}

void LayerTrees::Remove(ColliderSlot& slot) {
    if (slot.proxyLayer < 0) return;
    Tree& t = TreeOf(slot.proxyLayer);
    for (int id : slot.proxies) {
        t.tree.DestroyProxy(id);
        t.owners[static_cast<size_t>(id)] = {};
        --t.count;
    }
    if (t.count == 0) occupied_ &= ~(1u << slot.proxyLayer);
    slot.proxies.clear();
    slot.proxyLayer = -1;
}

void LayerTrees::Relayer(ColliderSlot& slot) {
    if (slot.proxyLayer != slot.layer) Add(slot);
}

void LayerTrees::Follow(ColliderSlot& slot) {
    if (slot.proxyLayer < 0) return;
    const b2Transform& xf = QueryXf(slot);
    if (SameTransform(xf, slot.proxyXf)) return;
    Tree& t = TreeOf(slot.proxyLayer);
    const b2Vec2 displacement = xf.p - slot.proxyXf.p;
    const bool own = OwnBody(slot);
    for (int id : slot.proxies) {
        const Owner& o = t.owners[static_cast<size_t>(id)];
        t.tree.MoveProxy(id, ChildBox(*o.fixture, o.child, xf, own), displacement);
    }
    slot.proxyXf = xf;
}

int LayerTrees::proxyCount() const {
    int n = 0;
    for (const Tree& t : trees_) n += t.count;
    return n;
}

}  // namespace bowhold
