/*
 * Keeps a rigidbody's settings and passes its motion calls to Box2D, or stores them in pending_
 * while no Box2D body exists. Enabling registers the component with the physics world, which owns
 * the slot that leads to the body. Setting changes are kept in fields and reported to the world
 * only while registered. Velocities and forces go straight to a live body, while move requests
 * wait in pending_ either way.
 */
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include <cmath>

#include "engine/GameObject.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsPose.h"
#include "engine/physics/PhysicsSlots.h"
#include "engine/physics/PhysicsWorld.h"

namespace bowhold {

namespace {
b2Vec2 B2(Vector2 v) { return {v.x, v.y}; }
Vector2 V2(b2Vec2 v) { return {v.x, v.y}; }
}  // namespace

Rigidbody2D::~Rigidbody2D() {
    if (world_ && slot_) world_->Unregister(*this);
}

void Rigidbody2D::OnEnable() {
    if (!world_) world_ = Physics2D::EnsureWorld(runtime());
    world_->Register(*this);
}

void Rigidbody2D::OnDisable() {
    if (world_) world_->Unregister(*this);
}

// Null both when unregistered and when the slot has no Box2D body yet, so callers must test it
// each time.
b2Body* Rigidbody2D::body() const { return slot_ ? slot_->body : nullptr; }

void Rigidbody2D::Changed() {
    if (world_ && slot_) world_->BodySettingsChanged(*this);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    if (type == type_) return;
    type_ = type;
    Changed();
}

void Rigidbody2D::SetSimulated(bool value) {
    if (value == simulated_) return;
    simulated_ = value;
    Changed();
}

void Rigidbody2D::SetGravityScale(float scale) {
    gravityScale_ = std::isfinite(scale) ? scale : 0.0f;
    Changed();
}

void Rigidbody2D::SetMass(float mass) {
    // Written as a negation so that NaN is rejected too.
    if (!(mass > 0) || !std::isfinite(mass)) return;
    mass_ = mass;
    Changed();
}

void Rigidbody2D::SetDrag(float linearDamping) {
    drag_ = std::isfinite(linearDamping) ? std::max(0.0f, linearDamping) : 0.0f;
    Changed();
}

void Rigidbody2D::SetAngularDrag(float angularDamping) {
    angularDrag_ = std::isfinite(angularDamping) ? std::max(0.0f, angularDamping) : 0.0f;
    Changed();
}

void Rigidbody2D::SetConstraints(int flags) {
    // Unknown bits are dropped: 12 becomes 4, FreezeRotation alone.
    constraints_ = flags & RigidbodyConstraints2D::FreezeAll;
    Changed();
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    // Position bits survive: 3 becomes 7 when freezing and 3 again when unfreezing.
    SetConstraints(freeze ? constraints_ | RigidbodyConstraints2D::FreezeRotation
                          : constraints_ & ~RigidbodyConstraints2D::FreezeRotation);
}

Vector2 Rigidbody2D::velocity() const {
    if (b2Body* b = body()) return V2(b->GetLinearVelocity());
    return pending_.velocity;
}

void Rigidbody2D::SetVelocity(Vector2 v) {
    if (!std::isfinite(v.x) || !std::isfinite(v.y)) return;
    if (b2Body* b = body()) b->SetLinearVelocity(B2(v));
    else pending_.velocity = v;
}

float Rigidbody2D::angularVelocity() const {
    if (b2Body* b = body()) return b->GetAngularVelocity() * Mathf::Rad2Deg;
    return pending_.angularVelocity * Mathf::Rad2Deg;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (!std::isfinite(degreesPerSecond)) return;
    // Radians in both places, so the getter converts either one the same way.
    const float w = degreesPerSecond * Mathf::Deg2Rad;
    if (b2Body* b = body()) b->SetAngularVelocity(w);
    else pending_.angularVelocity = w;
}

Vector2 Rigidbody2D::position() const {
    if (b2Body* b = body()) return V2(b->GetPosition());
    return WorldPose(*transform()).t;
}

float Rigidbody2D::rotation() const {
    // Box2D does not wrap its angle, so two full turns read as 720.
    if (b2Body* b = body()) return b->GetAngle() * Mathf::Rad2Deg;
    return WorldPose(*transform()).Angle() * Mathf::Rad2Deg;
}

void Rigidbody2D::MovePosition(Vector2 p) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
    // Kept pending even with a live body; a second call before the step replaces the target.
    pending_.move = true;
    pending_.moveTarget = p;
}

void Rigidbody2D::MoveRotation(float degrees) {
    if (!std::isfinite(degrees)) return;
    pending_.moveRotation = true;
    pending_.moveAngle = degrees * Mathf::Deg2Rad;
}

void Rigidbody2D::AddForce(Vector2 f, ForceMode2D mode) {
    if (!std::isfinite(f.x) || !std::isfinite(f.y)) return;
    b2Body* b = body();
    // The final true wakes a sleeping body, which would otherwise ignore the force.
    if (b && mode == ForceMode2D::Force) b->ApplyForceToCenter(B2(f), true);
    else if (b) b->ApplyLinearImpulseToCenter(B2(f), true);
    else (mode == ForceMode2D::Force ? pending_.force : pending_.impulse) += f;
}

void Rigidbody2D::AddRelativeForce(Vector2 f, ForceMode2D mode) {
    // At a rotation of 90 degrees, (1, 0) becomes (0, 1). Non-finite input is left for AddForce to
    // drop.
    const float a = rotation() * Mathf::Deg2Rad, c = std::cos(a), s = std::sin(a);
    AddForce({c * f.x - s * f.y, s * f.x + c * f.y}, mode);
}

void Rigidbody2D::AddForceAtPosition(Vector2 f, Vector2 p, ForceMode2D mode) {
    // One infinity or NaN makes the whole sum non-finite; even opposite infinities add to NaN.
    if (!std::isfinite(f.x + f.y + p.x + p.y)) return;
    b2Body* b = body();
    if (b && mode == ForceMode2D::Force) b->ApplyForce(B2(f), B2(p), true);
    else if (b) b->ApplyLinearImpulse(B2(f), B2(p), true);
    else pending_.atPoint.push_back({f, p, mode == ForceMode2D::Impulse});
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (!std::isfinite(torque)) return;
    b2Body* b = body();
    if (b && mode == ForceMode2D::Force) b->ApplyTorque(torque, true);
    else if (b) b->ApplyAngularImpulse(torque, true);
    else (mode == ForceMode2D::Force ? pending_.torque : pending_.angularImpulse) += torque;
}

bool Rigidbody2D::IsSleeping() const {
    b2Body* b = body();
    // Without a body the answer is false.
    return b && !b->IsAwake();
}

void Rigidbody2D::WakeUp() {
    if (b2Body* b = body()) b->SetAwake(true);
}

void Rigidbody2D::Sleep() {
    // Box2D also zeroes the velocities and clears accumulated forces here. Without a body the
    // request is not remembered.
    if (b2Body* b = body()) b->SetAwake(false);
}

}  // namespace bowhold
