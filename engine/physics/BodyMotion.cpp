/*
 * Prepares rigid bodies for a Box2D step and carries the result back to the transforms. BeginMoves
 * runs before the step and stores each pose in its slot; EndMoves and then WriteBack run after it
 * and compare against that stored pose, so all three need the same bodies in that order.
 * RefreshMass and ApplyPending act on one slot and clear its dirty or pending flag.
 */
#include "engine/physics/BodyMotion.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <box2d/box2d.h>

#include "engine/Transform.h"
#include "engine/physics/PhysicsPose.h"
#include "engine/physics/PhysicsSlots.h"
#include "engine/physics/Rigidbody2D.h"

namespace bowhold {

namespace {

b2Vec2 B2(Vector2 v) { return {v.x, v.y}; }

// Counts the parents above t, which must not be null: a root gives 0, its grandchild 2.
int Depth(const Transform* t) {
    int d = 0;
    for (; t->parent(); t = t->parent()) ++d;
    return d;
}

}  // namespace

// Lets Box2D derive mass, centre and inertia from the fixtures, then rescales to the owner's mass.
// Box2D's inertia is about the body origin, so the part due to the centre's offset is taken off
// before scaling and put back for the new mass. With mass 2, inertia 3 and centre (1, 0), an owner
// mass of 4 gives (3 - 2) * 2 = 2 about the centre and 2 + 4 = 6 about the origin.
void BodyMotion::RefreshMass(BodySlot& slot) {
    slot.massDirty = false;
    b2Body* b = slot.body;
    if (!b || b->GetType() != b2_dynamicBody) return;
    b->ResetMassData();
    b2MassData md;
    b->GetMassData(&md);
    const float mass = slot.owner->mass_;
    const float r2 = b2Dot(md.center, md.center);
    const float centralI = md.mass > 0 ? (md.I - md.mass * r2) * (mass / md.mass) : 0.0f;
    md.mass = mass;
    md.I = centralI > 0 ? centralI + mass * r2 : 0.0f;
    // With a centre far from the origin, a small central inertia can be lost to rounding in the
    // sum.
    if (md.I > 0 && !(md.I - mass * r2 > 0)) md.I = 0;  // what Box2D would assert on
    b->SetMassData(&md);
}

// The slot must already have its body. Requests held for a static body are dropped, since the
// clearing below runs for every body type.
void BodyMotion::ApplyPending(BodySlot& slot) {
    slot.pendingMotion = false;
    b2Body* b = slot.body;
    auto& p = slot.owner->pending_;
    if (b->GetType() != b2_staticBody) {
        if (p.force.sqrMagnitude() > 0) b->ApplyForceToCenter(B2(p.force), true);
        if (p.impulse.sqrMagnitude() > 0) b->ApplyLinearImpulseToCenter(B2(p.impulse), true);
        if (p.torque != 0) b->ApplyTorque(p.torque, true);
        if (p.angularImpulse != 0) b->ApplyAngularImpulse(p.angularImpulse, true);
        for (auto& f : p.atPoint) {
            if (f.impulse) b->ApplyLinearImpulse(B2(f.force), B2(f.point), true);
            else b->ApplyForce(B2(f.force), B2(f.point), true);
        }
    }
    p.force = p.impulse = {};
    p.torque = p.angularImpulse = 0;
    p.atPoint.clear();
}

void BodyMotion::BeginMoves(const std::vector<BodySlot*>& bodies, float dt) {
    for (BodySlot* s : bodies) {
        b2Body* b = s->body;
        if (!b) continue;
        s->preX = b->GetPosition().x;
        s->preY = b->GetPosition().y;
        s->preAngle = b->GetAngle();
        auto& p = s->owner->pending_;
        s->restoreVelocity = false;
        if ((p.move || p.moveRotation) && b->GetType() != b2_staticBody) {
            s->restoreVelocity = true;
            s->savedVx = b->GetLinearVelocity().x;
            s->savedVy = b->GetLinearVelocity().y;
            s->savedW = b->GetAngularVelocity();
            if (p.move) b->SetLinearVelocity(B2((p.moveTarget - Vector2{s->preX, s->preY}) / dt));
            // The remainder picks the shorter way round: from 170 to -170 degrees the difference
            // of -340 becomes a turn of +20.
            if (p.moveRotation) b->SetAngularVelocity(std::remainder(p.moveAngle - s->preAngle, 2 * b2_pi) / dt);
            b->SetAwake(true);
        }
        p.move = p.moveRotation = false;
    }
}

void BodyMotion::EndMoves(const std::vector<BodySlot*>& bodies) {
    for (BodySlot* s : bodies) {
        b2Body* b = s->body;
        if (!b) continue;
        // Velocities are restored before the freeze, so a restored velocity can't survive on a
        // frozen axis.
        if (s->restoreVelocity) {
            b->SetLinearVelocity(b2Vec2(s->savedVx, s->savedVy));
            b->SetAngularVelocity(s->savedW);
            s->restoreVelocity = false;
        }
        const int frozen = s->owner->constraints_;
        if (frozen & RigidbodyConstraints2D::FreezePosition) {
            b2Vec2 p = b->GetPosition(), v = b->GetLinearVelocity();
            if (frozen & RigidbodyConstraints2D::FreezePositionX) p.x = s->preX, v.x = 0;
            if (frozen & RigidbodyConstraints2D::FreezePositionY) p.y = s->preY, v.y = 0;
            b->SetTransform(p, b->GetAngle());
            b->SetLinearVelocity(v);
        }
    }
}

// Parents first, so a child body lands where its own body is even if its parent moved.
void BodyMotion::WriteBack(const std::vector<BodySlot*>& bodies, std::vector<std::pair<uint64_t, BodySlot*>>& moved) {
    moved.clear();
    for (BodySlot* s : bodies) {
        b2Body* b = s->body;
        if (!b || b->GetType() == b2_staticBody) continue;
        // Exact comparison is enough, because a body the step left alone keeps the very same
        // values.
        if (b->GetPosition().x == s->preX && b->GetPosition().y == s->preY && b->GetAngle() == s->preAngle) continue;
        // Depth first, then the bodies' own order: a unique key, so no stable sort (and no buffer) is needed.
        const auto depth = static_cast<uint64_t>(Depth(s->owner->transform()));
        moved.emplace_back(depth << 32 | moved.size(), s);
    }
    std::sort(moved.begin(), moved.end(), [](auto& a, auto& b) { return a.first < b.first; });
    for (auto& [key, s] : moved) {
        Transform& tr = *s->owner->transform();
        const b2Vec2 p = s->body->GetPosition();
        tr.SetPosition({p.x, p.y, tr.position().z});
        // Measured after the parents and this position were written, so a turn the parent already
        // gave the object isn't applied twice.
        const float turn = std::remainder(s->body->GetAngle() - WorldPose(tr).Angle(), 2 * b2_pi);
        if (std::fabs(turn) > 1e-6f) {
            // The turn is about the world z axis; locally that is +z or -z (a mirrored object).
            const float sign = tr.worldRotation().m[2][2] >= 0 ? 1.0f : -1.0f;
            tr.localEulerAngles.z += sign * turn * Mathf::Rad2Deg;
        }
    }
    // Read back from the transform rather than the body, so the stored pose includes any rounding
    // from the writes above.
    for (auto& entry : moved) entry.second->syncedPose = WorldPose(*entry.second->owner->transform());
}

}  // namespace bowhold
