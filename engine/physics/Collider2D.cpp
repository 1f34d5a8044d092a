/*
 * Ties a collider to the physics world and answers questions about its shape and body. Enabling
 * registers it and disabling unregisters it, while bounds and OverlapPoint work from Describe or
 * WorldBounds and the current transform, so they need no registration. The contact and raycast
 * records at the end resolve their objects through the collider or its rigidbody.
 */
#include "engine/physics/Collider2D.h"

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsSlots.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/ShapeBuilder.h"

namespace bowhold {

Collider2D::~Collider2D() {
    // Only the collider's own bookkeeping may be touched here: its object is being torn down.
    if (world_ && slot_) world_->Unregister(*this);
}

// The world is looked up once and kept, so enabling again registers with the same one.
void Collider2D::OnEnable() {
    if (!world_) world_ = Physics2D::EnsureWorld(runtime());
    world_->Register(*this);
}

void Collider2D::OnDisable() {
    if (world_) world_->Unregister(*this);
}

Bounds Collider2D::bounds() const { return WorldBounds(WorldPose(*transform())); }

Bounds Collider2D::WorldBounds(const Affine2D& toWorld) const {
    ColliderShape shape;
    Describe(shape);
    return ShapeBuilder::WorldBounds(shape, toWorld);
}

Rigidbody2D* Collider2D::attachedRigidbody() const { return RigidbodyAt(runtime().hierarchyEpoch()); }

Rigidbody2D* Collider2D::RigidbodyAt(uint64_t epoch) const {
    // A null result is cached as well, so a collider without a rigidbody doesn't search its
    // parents again until the epoch changes.
    if (rigidbodyEpoch_ != epoch) {
        rigidbodyCache_ = GetComponentInParent<Rigidbody2D>();
        rigidbodyEpoch_ = epoch;
    }
    return rigidbodyCache_.get();
}

// Being registered isn't enough: a slot whose fixtures aren't built yet, or that has none, counts
// as outside.
bool Collider2D::inSimulation() const { return slot_ && !slot_->fixtures.empty(); }

bool Collider2D::OverlapPoint(Vector2 point) const {
    ColliderShape shape;
    Describe(shape);
    std::vector<ShapeBuilder::Shape> shapes;
    ShapeBuilder::Build(shape, WorldPose(*transform()), shapes);
    // Build has already applied the world pose to the shapes, so the test must not transform them
    // again.
    b2Transform identity;
    identity.SetIdentity();
    for (const auto& s : shapes)
        if (ShapeBuilder::Base(s).TestPoint(identity, b2Vec2(point.x, point.y))) return true;
    return false;
}

// --- the small records that point back at colliders

Rigidbody2D* RaycastHit2D::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }

// Prefers the rigidbody's transform, so a hit on a child collider reports the object that carries
// the body.
Transform* RaycastHit2D::transform() const {
    if (Rigidbody2D* rb = rigidbody()) return rb->transform();
    return collider ? collider->transform() : nullptr;
}

GameObject* Collision2D::gameObject() const {
    if (rigidbody) return rigidbody->gameObject();
    return collider ? collider->gameObject() : nullptr;
}

Transform* Collision2D::transform() const {
    GameObject* g = gameObject();
    return g ? &g->transform() : nullptr;
}

}  // namespace bowhold
