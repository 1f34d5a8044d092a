/*
 * Keeps a Box2D world in step with the engine's rigidbodies and colliders, steps it and answers
 * queries. Registering makes just a slot and sets dirty_; bodies and fixtures are made, moved or
 * rebuilt in SyncPass, which takes bodies before the colliders that sit on them. Step syncs
 * everything, runs Box2D, writes the poses back and then dispatches contact and trigger hooks. A
 * query first syncs the layers it asks about and then reads the layer trees, not Box2D's broad
 * phase, so a moved static collider is seen at once although its Box2D body waits for the next
 * full sync.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include <box2d/box2d.h>

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/physics/BodyMotion.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactDispatcher.h"
#include "engine/physics/LayerTrees.h"
#include "engine/physics/PhysicsQueries.h"
#include "engine/physics/ContactRecorder.h"
#include "engine/physics/PhysicsSlots.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/ShapeBuilder.h"
#include "engine/physics/TriggerTracker.h"

namespace bowhold {

namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// A change of a collider's place on its body smaller than this keeps its fixtures.
constexpr float kPoseTolerance = 1e-5f;

b2Vec2 B2(Vector2 v) { return {v.x, v.y}; }

b2BodyType B2Type(RigidbodyType2D t) {
    switch (t) {
    case RigidbodyType2D::Kinematic: return b2_kinematicBody;
    case RigidbodyType2D::Static: return b2_staticBody;
    default: return b2_dynamicBody;
    }
}

// Layers index collideMask_ and are used as shift counts, so one outside 0 to 31 is treated as
// layer 0: both 40 and -1 become 0.
int SafeLayer(int layer) { return layer >= 0 && layer < 32 ? layer : 0; }

// Bodies resting on something that was moved by hand would otherwise sleep through it.
void WakeTouching(b2Body* body) {
    for (b2ContactEdge* e = body->GetContactList(); e; e = e->next) e->other->SetAwake(true);
}

template <class T>
void EraseOne(std::vector<T*>& v, T* item) {
    auto it = std::find(v.begin(), v.end(), item);
    if (it != v.end()) v.erase(it);
}

}  // namespace

PhysicsWorld::PhysicsWorld(Runtime& runtime)
    : runtime_(runtime), world_(std::make_unique<b2World>(b2Vec2(0.0f, -9.81f))),
      contacts_(std::make_unique<ContactRecorder>(*this)), dispatcher_(std::make_unique<ContactDispatcher>()), triggers_(std::make_unique<TriggerTracker>(*this)),
      trees_(std::make_unique<LayerTrees>()) {
    collideMask_.fill(0xFFFFFFFFu);
    // Box2D keeps these as raw pointers, so contacts_ has to live as long as world_ is used.
    world_->SetContactListener(contacts_.get());
    world_->SetContactFilter(contacts_.get());
}

PhysicsWorld::~PhysicsWorld() {
    // Frees all bodies and fixtures in one go, so the slots below can be deleted without taking
    // theirs apart. Clearing the owners' pointers keeps components that outlive the world from
    // reaching a deleted slot.
    world_.reset();
    for (ColliderSlot* s : colliders_) {
        s->owner->slot_ = nullptr;
        s->owner->world_ = nullptr;
        delete s;
    }
    for (BodySlot* s : bodies_) {
        s->owner->slot_ = nullptr;
        s->owner->world_ = nullptr;
        delete s;
    }
}

size_t PhysicsWorld::bodyCount() const { return static_cast<size_t>(world_->GetBodyCount()); }

// --- settings

Vector2 PhysicsWorld::gravity() const {
    b2Vec2 g = world_->GetGravity();
    return {g.x, g.y};
}

void PhysicsWorld::SetGravity(Vector2 g) {
    if (!std::isfinite(g.x) || !std::isfinite(g.y)) return;
    world_->SetGravity(B2(g));
    // Box2D does not apply gravity to sleeping bodies, so without this a resting body would ignore
    // the change until something else woke it.
    for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext()) b->SetAwake(true);
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || a >= 32 || b < 0 || b >= 32) return;
    // Both rows are written to keep the matrix symmetric, since MayInteract reads just one of
    // them. Ignoring layers 3 and 5 clears bit 5 in row 3 and bit 3 in row 5.
    const uint32_t bitA = 1u << a, bitB = 1u << b;
    if (ignore) {
        collideMask_[static_cast<size_t>(a)] &= ~bitB;
        collideMask_[static_cast<size_t>(b)] &= ~bitA;
    } else {
        collideMask_[static_cast<size_t>(a)] |= bitB;
        collideMask_[static_cast<size_t>(b)] |= bitA;
    }
    // Pairs already in contact were filtered under the old matrix; Refilter makes Box2D ask again.
    for (ColliderSlot* s : colliders_)
        for (b2Fixture* f : s->fixtures) f->Refilter();
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
    // An invalid layer counts as not ignored here, while GetLayerCollisionMask gives it an empty
    // mask.
    if (a < 0 || a >= 32 || b < 0 || b >= 32) return false;
    return ((collideMask_[static_cast<size_t>(a)] >> b) & 1u) == 0;
}

uint32_t PhysicsWorld::GetLayerCollisionMask(int layer) const {
    return layer >= 0 && layer < 32 ? collideMask_[static_cast<size_t>(layer)] : 0;
}

bool PhysicsWorld::MayInteract(const Collider2D& a, const Collider2D& b) const {
    if (&a == &b || a.gameObject() == b.gameObject()) return false;
    const ColliderSlot* sa = a.slot_;
    const ColliderSlot* sb = b.slot_;
    if (!sa || !sb) return false;
    // The null test matters: two colliders without a rigidbody both hold null and would otherwise
    // count as parts of one body.
    if (sa->rigidbody && sa->rigidbody == sb->rigidbody) return false;
    return ((collideMask_[static_cast<size_t>(sa->layer)] >> sb->layer) & 1u) != 0;
}

// --- registration

void PhysicsWorld::Register(Collider2D& c) {
    if (c.slot_) return;
    auto* s = new ColliderSlot;
    s->owner = &c;
    c.slot_ = s;
    c.world_ = this;
    colliders_.push_back(s);
    // The new slot starts out fresh with no fixtures. dirty_ makes the next query run a pass even
    // when its layers are already up to date.
    dirty_ = true;
}

void PhysicsWorld::Unregister(Collider2D& c) {
    ColliderSlot* s = c.slot_;
    if (!s) return;
    // Has to come before the slot is deleted, because the fixtures, tree proxies and own body are
    // found through it.
    DestroyFixtures(*s);
    EraseOne(colliders_, s);
    delete s;
    c.slot_ = nullptr;
}

void PhysicsWorld::Register(Rigidbody2D& rb) {
    if (rb.slot_) return;
    auto* s = new BodySlot;
    s->owner = &rb;
    rb.slot_ = s;
    rb.world_ = this;
    bodies_.push_back(s);
    dirty_ = true;
}

void PhysicsWorld::Unregister(Rigidbody2D& rb) {
    BodySlot* s = rb.slot_;
    if (!s) return;
    // Colliders that sat on this body are marked fresh, so the next sync gives them a new host:
    // another rigidbody or a static body of their own.
    DestroyBody(*s);
    EraseOne(bodies_, s);
    delete s;
    rb.slot_ = nullptr;
    dirty_ = true;
}

void PhysicsWorld::BodySettingsChanged(Rigidbody2D& rb) {
    if (!rb.slot_) return;
    ApplyBodySettings(*rb.slot_);
    rb.slot_->fresh = true;
    dirty_ = true;
}

// --- bodies

void PhysicsWorld::CreateBody(BodySlot& slot) {
    // Reads the pose and settings straight from the component, so changes made while there was no
    // body need no replay. The caller must have checked that the pose is finite.
    Rigidbody2D& rb = *slot.owner;
    const Affine2D pose = poses_.World(*rb.transform());
    b2BodyDef def;
    def.type = B2Type(rb.type_);
    def.position = B2(pose.t);
    def.angle = pose.Angle();
    def.linearVelocity = B2(rb.pending_.velocity);
    def.angularVelocity = rb.pending_.angularVelocity;
    def.gravityScale = rb.gravityScale_;
    def.linearDamping = rb.drag_;
    def.angularDamping = rb.angularDrag_;
    def.fixedRotation = rb.freezeRotation();
    def.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
    slot.body = world_->CreateBody(&def);
    slot.syncedPose = pose;
    // Both flags are handled at the end of SyncPass, when the colliders have their fixtures: first
    // the mass, then the pending motion that may depend on it.
    slot.massDirty = true;
    slot.pendingMotion = true;
}

void PhysicsWorld::DestroyBody(BodySlot& slot) {
    if (!slot.body) return;
    Rigidbody2D& rb = *slot.owner;
    // Hiding keeps the motion; the forces of a step that will not happen are dropped.
    rb.pending_ = {};
    rb.pending_.velocity = {slot.body->GetLinearVelocity().x, slot.body->GetLinearVelocity().y};
    rb.pending_.angularVelocity = slot.body->GetAngularVelocity();
    // Box2D frees the fixtures together with the body, so the slots, trees and trigger records
    // must let go of them before DestroyBody is called below.
    for (ColliderSlot* cs : colliders_) {
        if (cs->body != slot.body) continue;
        if (!cs->fixtures.empty()) TriggerTracker::Forget(*cs, colliders_);
        trees_->Remove(*cs);
        cs->overlaps.clear();
        cs->fixtures.clear();  // they go with the body
        cs->body = nullptr;
        cs->rigidbody = nullptr;
        cs->built = false;
        cs->fresh = true;  // to be built again, on a body of its own or the next rigidbody up
        dirty_ = true;
    }
    world_->DestroyBody(slot.body);
    slot.body = nullptr;
}

void PhysicsWorld::ApplyBodySettings(BodySlot& slot) {
    Rigidbody2D& rb = *slot.owner;
    b2Body* b = slot.body;
    // Switching simulation off removes the body at once. Switching it on needs nothing here:
    // BodySettingsChanged marks the slot fresh and the next sync makes a body.
    if (!rb.simulated_) {
        DestroyBody(slot);
        return;
    }
    if (!b) return;  // made at the next sync
    if (b->GetType() != B2Type(rb.type_)) b->SetType(B2Type(rb.type_));
    b->SetGravityScale(rb.gravityScale_);
    b->SetLinearDamping(rb.drag_);
    b->SetAngularDamping(rb.angularDrag_);
    if (b->IsFixedRotation() != rb.freezeRotation()) b->SetFixedRotation(rb.freezeRotation());
    BodyMotion::RefreshMass(slot);
}

void PhysicsWorld::SyncBody(BodySlot& slot) {
    slot.fresh = false;
    // Marks the body as done for this pass, so that SyncCollider does not sync it again for each
    // of its colliders.
    slot.syncPass = pass_;
    Rigidbody2D& rb = *slot.owner;
    if (!rb.simulated_) {
        DestroyBody(slot);
        return;
    }
    const Affine2D pose = poses_.World(*rb.transform());
    if (!pose.Finite()) return;  // a broken transform must not reach Box2D, whose asserts are on
    if (!slot.body) {
        CreateBody(slot);
        return;
    }
    // An exact comparison works because syncedPose is the pose last placed or written back. A
    // transform moved by the simulation itself therefore does not count as moved by hand.
    if (pose == slot.syncedPose) return;
    slot.body->SetTransform(B2(pose.t), pose.Angle());
    slot.body->SetAwake(true);
    WakeTouching(slot.body);
    slot.syncedPose = pose;
    // The body's colliders may not be visited in this pass, so their query proxies are brought
    // along by the Refresh at its end.
    bodiesMoved_ = true;
}

// --- colliders

void PhysicsWorld::RemoveFixtures(ColliderSlot& slot) {
    trees_->Remove(slot);
    if (!slot.fixtures.empty()) TriggerTracker::Forget(slot, colliders_);
    slot.overlaps.clear();
    for (b2Fixture* f : slot.fixtures) slot.body->DestroyFixture(f);
    slot.fixtures.clear();
    // The body's mass comes from its fixtures, so it has to be worked out again.
    if (slot.rigidbody && slot.rigidbody->slot_) slot.rigidbody->slot_->massDirty = true;
    slot.built = false;
}

void PhysicsWorld::DestroyFixtures(ColliderSlot& slot) {
    // Fixtures go first: they may sit on ownBody, and destroying that body would free them while
    // the slot still lists them.
    if (slot.body) RemoveFixtures(slot);
    if (slot.ownBody) world_->DestroyBody(slot.ownBody);
    slot.ownBody = nullptr;
    slot.ownMoved = false;
    slot.body = nullptr;
    slot.rigidbody = nullptr;
    slot.built = false;
}

void PhysicsWorld::BuildFixtures(ColliderSlot& slot, b2Body* host) {
    Collider2D& c = *slot.owner;
    std::vector<ShapeBuilder::Shape> shapes;
    ShapeBuilder::Build(slot.shape, slot.toBody, shapes);
    slot.body = host;
    slot.layer = SafeLayer(c.gameObject()->layer);
    slot.trigger = c.isTrigger;
    // Friction and bounciness are stored as the collider has them and limited just for Box2D. A
    // bounciness of 1.5 is used as 1 but remembered as 1.5, so UpdateFixtureSettings does not take
    // it for a change at each sync.
    slot.friction = c.friction;
    slot.bounciness = c.bounciness;
    for (const auto& shape : shapes) {
        b2FixtureDef def;
        def.shape = &ShapeBuilder::Base(shape);
        def.density = 1;
        def.friction = std::max(0.0f, c.friction);
        def.restitution = std::clamp(c.bounciness, 0.0f, 1.0f);
        def.isSensor = c.isTrigger;
        def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
        slot.fixtures.push_back(host->CreateFixture(&def));
    }
    if (slot.rigidbody && slot.rigidbody->slot_) {
        slot.rigidbody->slot_->massDirty = true;
        // Layer bits are added and not taken away. SyncPass uses them to pick the bodies a query
        // needs, where a stale bit costs some extra work but misses nothing.
        slot.rigidbody->slot_->layers |= 1u << slot.layer;
    }
    slot.built = true;
    // Comes last, since the proxies are made from the slot's layer and fixtures.
    trees_->Add(slot);
}

// Applies changes that do not need new fixtures, which keeps the existing ones and their proxies.
// Shape and placement changes go through the rebuild in SyncCollider instead.
void PhysicsWorld::UpdateFixtureSettings(ColliderSlot& slot) {
    Collider2D& c = *slot.owner;
    const int layer = SafeLayer(c.gameObject()->layer);
    const bool relayer = layer != slot.layer, retrigger = c.isTrigger != slot.trigger;
    if (relayer || retrigger) {
        slot.layer = layer;
        slot.trigger = c.isTrigger;
        // The remembered overlaps belong to the trigger state that has just ended.
        if (retrigger) slot.overlaps.clear();
        for (b2Fixture* f : slot.fixtures) {
            f->SetSensor(c.isTrigger);
            // Existing contacts were accepted under the old layer, so Box2D has to filter them
            // again.
            f->Refilter();
        }
        trees_->Relayer(slot);
        if (slot.rigidbody && slot.rigidbody->slot_) slot.rigidbody->slot_->layers |= 1u << layer;
    }
    if (c.friction != slot.friction || c.bounciness != slot.bounciness) {
        slot.friction = c.friction;
        slot.bounciness = c.bounciness;
        for (b2Fixture* f : slot.fixtures) {
            f->SetFriction(std::max(0.0f, c.friction));
            f->SetRestitution(std::clamp(c.bounciness, 0.0f, 1.0f));
        }
    }
}

// A collider without a rigidbody sits on a static body of its own that follows its transform: at
// once for the queries, in Box2D when placeBodies (before a step).
b2Body* PhysicsWorld::PlaceOwnBody(ColliderSlot& slot, const Affine2D& world, bool placeBodies) {
    if (slot.body && slot.body != slot.ownBody) DestroyFixtures(slot);  // it has just lost its rigidbody
    if (!slot.ownBody) {
        const float angle = world.Angle();
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = B2(world.t);
        def.angle = angle;
        // A static body whose layer no dynamic body can collide with starts disabled, which keeps
        // it out of Box2D's broad phase. PlaceInBox2D enables it once the layer is reached.
        def.enabled = ((reach_ >> SafeLayer(slot.owner->gameObject()->layer)) & 1u) != 0;
        slot.ownBody = world_->CreateBody(&def);
        slot.ownXf = slot.ownBody->GetTransform();
        slot.ownAngle = angle;
        slot.ownMoved = false;
    } else if (!(world == slot.ownPose)) {
        // A change of scale alone also arrives here. The body then stays where it was, but toBody
        // differs and SyncCollider rebuilds the shape.
        const float angle = world.Angle();
        slot.ownXf.Set(B2(world.t), angle);  // as b2Body::SetTransform makes it
        slot.ownAngle = angle;
        slot.ownMoved = true;
        if (placeBodies) PlaceInBox2D(slot);
        trees_->Follow(slot);
    }
    slot.ownPose = world;
    return slot.ownBody;
}

void PhysicsWorld::PlaceInBox2D(ColliderSlot& slot) {
    b2Body* body = slot.ownBody;
    // Nothing to place while the collider has no fixtures on a body of its own.
    if (!body || body != slot.body) return;
    if (slot.ownMoved) {
        // Catches up with moves that earlier query syncs recorded only in ownXf, however many
        // there were, with a single SetTransform.
        slot.ownMoved = false;
        body->SetTransform(slot.ownXf.p, slot.ownAngle);
        WakeTouching(body);
    }
    const bool reached = ((reach_ >> slot.layer) & 1u) != 0;
    // Disabling affects just the simulation: queries use the layer trees and still find the
    // collider.
    if (body->IsEnabled() != reached) body->SetEnabled(reached);
}

// Returns the layers that some dynamic body with fixtures can collide with. Static and kinematic
// bodies are left out because Box2D makes no contact between two bodies unless one of them is
// dynamic. With one dynamic body on layer 3, which ignores layer 5, the result is every bit but
// bit 5.
uint32_t PhysicsWorld::DynamicReach() const {
    uint32_t reach = 0;
    for (const BodySlot* s : bodies_) {
        if (!s->body || s->body->GetType() != b2_dynamicBody || !s->body->GetFixtureList()) continue;
        // Each round drops the lowest set bit: for layers 0b1010 the loop reads row 1 and then row
        // 3.
        for (uint32_t bits = s->layers; bits; bits &= bits - 1) reach |= collideMask_[static_cast<size_t>(__builtin_ctz(bits))];
    }
    return reach;
}

// Layers that became reachable during a pass (a dynamic body just got its fixtures).
void PhysicsWorld::EnableReached(uint32_t layers) {
    for (ColliderSlot* s : colliders_)
        if (s->ownBody && ((layers >> s->layer) & 1u)) PlaceInBox2D(*s);
}

void PhysicsWorld::SyncCollider(ColliderSlot& slot, bool placeBodies) {
    slot.fresh = false;
    Collider2D& c = *slot.owner;
    Rigidbody2D* rb = c.RigidbodyAt(runtime_.hierarchyEpoch());
    if (rb && rb->slot_ && rb->slot_->syncPass != pass_) SyncBody(*rb->slot_);  // the body first, as in a full pass
    // Stays null both without a rigidbody and with one that has no body; the next test tells the
    // two apart through rb.
    b2Body* host = rb && rb->slot_ ? rb->slot_->body : nullptr;
    if (rb && !host) {  // its rigidbody is out of the simulation, and so is it
        DestroyFixtures(slot);
        return;
    }
    const Affine2D world = poses_.World(*c.transform());
    if (!world.Finite()) {
        // A collider with a non-finite pose leaves the simulation, so the bad numbers reach
        // neither Box2D nor the trees. It is built again when a later sync finds the pose finite.
        DestroyFixtures(slot);
        return;
    }
    if (!rb && slot.built && slot.ownBody && slot.body == slot.ownBody && world == slot.ownPose) {
        // A lone collider that has not moved: its own body is where it was, and so is its shape on it.
        c.Describe(scratchShape_);
        if (scratchShape_ == slot.shape) {
            // The pose is unchanged since the last sync, but that may have been a query's, which
            // leaves Box2D's body behind.
            if (placeBodies) PlaceInBox2D(slot);
            UpdateFixtureSettings(slot);
            return;
        }
    }
    if (host && slot.ownBody) DestroyFixtures(slot);  // it has just gained a rigidbody
    if (!host) host = PlaceOwnBody(slot, world, placeBodies);
    // The own body is read from ownXf because Box2D's copy may still stand at an older place.
    const b2Transform& xf = host == slot.ownBody ? slot.ownXf : host->GetTransform();
    // Goes from collider space to the world and back into the body's frame. With the collider at
    // (5, 2) and an unrotated body at (3, 2), the offset on the body is (2, 0).
    const Affine2D toBody = world.Then(Affine2D::InverseFrame({xf.p.x, xf.p.y}, xf.q.GetAngle()));
    c.Describe(scratchShape_);
    // Near absorbs the rounding that comes from composing and inverting poses while body and
    // collider move together. Without it fixtures would be rebuilt during plain motion, and their
    // contacts lost.
    const bool rebuild = !slot.built || slot.body != host || !(scratchShape_ == slot.shape) ||
                         !toBody.Near(slot.toBody, kPoseTolerance);
    if (!rebuild) {
        UpdateFixtureSettings(slot);
        return;
    }
    // Must run before slot.rigidbody is replaced, so that the old rigidbody gets its mass
    // recomputed; BuildFixtures then flags the new one.
    if (slot.body) RemoveFixtures(slot);
    slot.rigidbody = rb;
    slot.shape = scratchShape_;
    slot.toBody = toBody;
    BuildFixtures(slot, host);
}

// --- sync and step

PhysicsWorld::Epoch PhysicsWorld::CurrentEpoch() const {
    return {runtime_.time().frameCount, static_cast<int>(runtime_.scheduler().phase()), stepCount_};
}

// Brings bodies and colliders of the given layers up to date, plus whatever is fresh. Passing ~0u
// means everything, and 0 handles just fresh slots and rigidbodies without a body. With
// placeBodies false the static bodies stay where they are in Box2D, which is enough for queries.
void PhysicsWorld::SyncPass(uint32_t layers, bool placeBodies) {
    ++pass_;
    poses_.Begin();
    const bool all = layers == ~0u;
    for (size_t i = 0; i < bodies_.size(); ++i) {
        BodySlot& s = *bodies_[i];
        // A body without colliders on these layers cannot affect the query, so it is skipped
        // unless it is fresh or has no body yet.
        if (all || s.fresh || !s.body || (s.layers & layers)) SyncBody(s);
    }
    // Worked out before the colliders, because PlaceOwnBody and PlaceInBox2D use it to enable or
    // disable static bodies.
    if (placeBodies) reach_ = DynamicReach();
    for (size_t i = 0; i < colliders_.size(); ++i) {
        ColliderSlot& s = *colliders_[i];
        // Its layer as built and as it is now: a collider moved to a layer of the query is picked up.
        if (all || s.fresh || (((1u << s.layer) | (1u << SafeLayer(s.owner->gameObject()->layer))) & layers))
            SyncCollider(s, placeBodies);
    }
    if (placeBodies) {
        const uint32_t reach = reach_;
        // Fixtures built in the loop above may have widened the reach. When the first dynamic body
        // gets its collider on layer 3, floors handled earlier in the pass were left disabled and
        // are enabled now.
        reach_ = DynamicReach();
        if (reach_ & ~reach) EnableReached(reach_ & ~reach);
    }
    for (BodySlot* s : bodies_) {
        if (!s->body) continue;
        // Mass comes before pending motion, because the effect of a stored force depends on it.
        if (s->massDirty) BodyMotion::RefreshMass(*s);
        if (s->pendingMotion) BodyMotion::ApplyPending(*s);
    }
    if (bodiesMoved_) trees_->Refresh(colliders_);
    bodiesMoved_ = false;
    dirty_ = false;
}

namespace {
using StepClock = std::chrono::steady_clock;
double Since(StepClock::time_point& t) {
    const StepClock::time_point now = StepClock::now();
    const double s = std::chrono::duration<double>(now - t).count();
    // Restarting the clock here makes successive calls measure adjoining spans, as Step does for
    // its separate timings.
    t = now;
    return s;
}
}  // namespace

void PhysicsWorld::SyncTransforms() {
    // Box2D is locked during its own step, when bodies and fixtures may not be created, moved or
    // destroyed.
    if (world_->IsLocked()) return;
    StepClock::time_point t = StepClock::now();
    SyncPass(~0u, true);
    timings_.stepSync += Since(t);
    synced_ = CurrentEpoch();
    syncedLayers_ = ~0u;
}

void PhysicsWorld::SyncForQuery(uint32_t layerMask) {
    if (world_->IsLocked()) return;
    const Epoch now = CurrentEpoch();
    // Outside the frame phases nothing counts as synced, so each query there looks at the
    // transforms again.
    if (!(now == synced_) || now.phase == static_cast<int>(FramePhase::Outside)) syncedLayers_ = 0;
    // With layers 0b0110 already synced and a mask of 0b0011, just layer 0 (0b0001) still needs a
    // pass.
    const uint32_t need = layerMask & ~syncedLayers_;
    // With dirty_ set and nothing needed the pass still runs, with no layers, to pick up fresh
    // slots.
    if (!dirty_ && need == 0) return;
    StepClock::time_point t = StepClock::now();
    SyncPass(need, false);
    timings_.querySync += Since(t);
    synced_ = now;
    syncedLayers_ |= need;
}

void PhysicsWorld::FixedStep(Runtime& runtime) { Step(runtime.time().fixedDeltaTime); }

void PhysicsWorld::Step(float dt) {
    // The negated comparison also rejects a NaN time step.
    if (world_->IsLocked() || !(dt > 0) || !std::isfinite(dt)) return;
    // Moves made by hand since the last sync, including static bodies that queries left behind,
    // have to reach Box2D before it steps.
    SyncTransforms();
    StepClock::time_point t = StepClock::now();
    BodyMotion::BeginMoves(bodies_, dt);
    world_->Step(dt, kVelocityIterations, kPositionIterations);
    BodyMotion::EndMoves(bodies_);
    // The bodies have moved, and both the trigger update below and later queries read the trees.
    trees_->Refresh(colliders_);
    bodiesMoved_ = false;
    BodyMotion::WriteBack(bodies_, movedScratch_);
    // Raised before CurrentEpoch is read, so the state after the step is what gets marked as
    // synced. Queries made by hooks in the same phase then need no further pass unless something
    // changed.
    ++stepCount_;
    synced_ = CurrentEpoch();
    syncedLayers_ = ~0u;
    timings_.box2d += Since(t);
    stepTriggers_.clear();
    triggers_->Update(*trees_, colliders_, stepTriggers_);
    timings_.triggers += Since(t);
    // Hooks run now, with Box2D unlocked: whatever they change is picked up at the next sync.
    contacts_->Take(stepContacts_);
    dispatcher_->Dispatch(stepContacts_, stepTriggers_);
    timings_.contacts += Since(t);
}

// --- queries

RaycastHit2D PhysicsWorld::Raycast(Vector2 origin, Vector2 direction, float distance, uint32_t layerMask) {
    SyncForQuery(layerMask);
    // The query object is a light wrapper made per call; the buffer it fills stays in
    // queryScratch_ and keeps its capacity.
    return PhysicsQueries(*trees_, layerMask, queriesHitTriggers_, queryScratch_).RayNearest(origin, direction, distance);
}

void PhysicsWorld::RaycastAll(Vector2 origin, Vector2 direction, float distance, uint32_t layerMask,
                              std::vector<RaycastHit2D>& out) {
    SyncForQuery(layerMask);
    PhysicsQueries(*trees_, layerMask, queriesHitTriggers_, queryScratch_).Ray(origin, direction, distance, true, out);
}

std::vector<RaycastHit2D> PhysicsWorld::RaycastAll(Vector2 origin, Vector2 direction, float distance,
                                                   uint32_t layerMask) {
    std::vector<RaycastHit2D> out;
    RaycastAll(origin, direction, distance, layerMask, out);
    return out;
}

RaycastHit2D PhysicsWorld::CircleCast(Vector2 origin, float radius, Vector2 direction, float distance,
                                      uint32_t layerMask) {
    SyncForQuery(layerMask);
    PhysicsQueries(*trees_, layerMask, queriesHitTriggers_, queryScratch_)
        .Circle(origin, radius, direction, distance, false, hitScratch_);
    // With all false the list holds at most one hit, the nearest. It is returned by value, so
    // reusing hitScratch_ later does not affect the caller.
    return hitScratch_.empty() ? RaycastHit2D{} : hitScratch_.front();
}

void PhysicsWorld::CircleCastAll(Vector2 origin, float radius, Vector2 direction, float distance, uint32_t layerMask,
                                 std::vector<RaycastHit2D>& out) {
    SyncForQuery(layerMask);
    PhysicsQueries(*trees_, layerMask, queriesHitTriggers_, queryScratch_).Circle(origin, radius, direction, distance, true, out);
}

std::vector<RaycastHit2D> PhysicsWorld::CircleCastAll(Vector2 origin, float radius, Vector2 direction,
                                                      float distance, uint32_t layerMask) {
    std::vector<RaycastHit2D> out;
    CircleCastAll(origin, radius, direction, distance, layerMask, out);
    return out;
}

void PhysicsWorld::OverlapCircleAll(Vector2 point, float radius, uint32_t layerMask, std::vector<Collider2D*>& out) {
    SyncForQuery(layerMask);
    PhysicsQueries(*trees_, layerMask, queriesHitTriggers_, queryScratch_).OverlapCircle(point, radius, out);
}

std::vector<Collider2D*> PhysicsWorld::OverlapCircleAll(Vector2 point, float radius, uint32_t layerMask) {
    std::vector<Collider2D*> out;
    OverlapCircleAll(point, radius, layerMask, out);
    return out;
}

Collider2D* PhysicsWorld::OverlapCircle(Vector2 point, float radius, uint32_t layerMask) {
    OverlapCircleAll(point, radius, layerMask, overlapScratch_);
    // The list is in creation order, so this is the overlapping collider created first, not the
    // one closest to the point.
    return overlapScratch_.empty() ? nullptr : overlapScratch_.front();
}

void PhysicsWorld::OverlapPointAll(Vector2 point, uint32_t layerMask, std::vector<Collider2D*>& out) {
    SyncForQuery(layerMask);
    PhysicsQueries(*trees_, layerMask, queriesHitTriggers_, queryScratch_).OverlapPoint(point, out);
}

std::vector<Collider2D*> PhysicsWorld::OverlapPointAll(Vector2 point, uint32_t layerMask) {
    std::vector<Collider2D*> out;
    OverlapPointAll(point, layerMask, out);
    return out;
}

Collider2D* PhysicsWorld::OverlapPoint(Vector2 point, uint32_t layerMask) {
    OverlapPointAll(point, layerMask, overlapScratch_);
    return overlapScratch_.empty() ? nullptr : overlapScratch_.front();
}

}  // namespace bowhold
