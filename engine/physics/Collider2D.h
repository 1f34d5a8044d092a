#pragma once
// Base of the 2D colliders. A collider takes part in the simulation and in queries while it is
// enabled and its object is shown; its layer and tag are its object's.
//
// Its body: the nearest Rigidbody2D on its object or up the parent chain, else a static body of its
// own that follows the transform. The shape is scaled (and mirrored) by the transform.
// Fields may be changed at any time; the physics world picks changes up at its next step or query.
// Bodies and fixtures are created at those points, never inside a physics callback.

#include <cstdint>

#include "engine/Behaviour.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/PhysicsPose.h"

namespace bowhold {

class PhysicsWorld;
class Rigidbody2D;
struct ColliderSlot;

class Collider2D : public Behaviour {
public:
    ~Collider2D() override;

    bool isTrigger = false;
    Vector2 offset;           // local units, scaled with the transform
    float friction = 0.4f;    // physics material
    float bounciness = 0.0f;  // restitution, 0..1

    // World-space box around the shape, from the current transform (also while disabled).
    Bounds bounds() const;
    Rigidbody2D* attachedRigidbody() const;
    // True while the collider is part of the simulation and of queries.
    bool inSimulation() const;
    // Whether the world point lies inside the shape at the current transform (edges contain none).
    bool OverlapPoint(Vector2 point) const;

    // The shape in local space, offset included.
    virtual void Describe(ColliderShape& out) const = 0;
    // World-space box around the shape under `toWorld`, as bounds() gives it. Boxes and circles work
    // it out without building their shape.
    virtual Bounds WorldBounds(const Affine2D& toWorld) const;

    void OnEnable() final;
    void OnDisable() final;

private:
    // attachedRigidbody for a caller that already holds the runtime's hierarchy epoch.
    Rigidbody2D* RigidbodyAt(uint64_t hierarchyEpoch) const;
    // The nearest Rigidbody2D up the parents, found again only when the hierarchy has changed.
    mutable Ref<Rigidbody2D> rigidbodyCache_;
    mutable uint64_t rigidbodyEpoch_ = ~0ull;
    friend class PhysicsWorld;
    PhysicsWorld* world_ = nullptr;
    ColliderSlot* slot_ = nullptr;  // owned by the world while registered
};

}  // namespace bowhold
