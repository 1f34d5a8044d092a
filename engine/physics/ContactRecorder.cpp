/*
 * Decides during the Box2D step which fixtures may collide and copies each new solid contact into
 * events_. Take then hands the batch over after the step, so that hooks run outside Box2D's
 * callbacks.
 */
#include "engine/physics/ContactRecorder.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"

namespace bowhold {

// The fixture's user data holds the collider pointer; the const_cast only reaches Box2D's
// non-const getter.
Collider2D* ColliderOf(const b2Fixture* f) {
    return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
}

bool ContactRecorder::ShouldCollide(b2Fixture* fa, b2Fixture* fb) {
    // Triggers are the engine's own business (see TriggerTracker).
    if (fa->IsSensor() || fb->IsSensor()) return false;
    Collider2D* a = ColliderOf(fa);
    Collider2D* b = ColliderOf(fb);
    return a && b && world_.MayInteract(*a, *b);
}

void ContactRecorder::BeginContact(b2Contact* contact) {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    if (fa->IsSensor() || fb->IsSensor()) return;
    Collider2D* a = ColliderOf(fa);
    Collider2D* b = ColliderOf(fb);
    if (!a || !b) return;
    b2WorldManifold wm;
    contact->GetWorldManifold(&wm);
    Event e;
    e.a = a;
    e.b = b;
    e.normal = {wm.normal.x, wm.normal.y};
    e.pointCount = contact->GetManifold()->pointCount;
    for (int i = 0; i < e.pointCount; ++i) {
        e.points[i] = {wm.points[i].x, wm.points[i].y};
        e.separations[i] = wm.separations[i];
    }
    // Without manifold points wm.points isn't filled in, so body A's centre of mass stands in.
    // Velocities are taken at a point so that spin counts as well as linear motion.
    const b2Vec2 at = e.pointCount > 0 ? wm.points[0] : fa->GetBody()->GetWorldCenter();
    const b2Vec2 va = fa->GetBody()->GetLinearVelocityFromWorldPoint(at);
    const b2Vec2 vb = fb->GetBody()->GetLinearVelocityFromWorldPoint(at);
    e.velocityA = {va.x, va.y};
    e.velocityB = {vb.x, vb.y};
    events_.push_back(std::move(e));
}

void ContactRecorder::Take(std::vector<Event>& out) {
    out.clear();
    // Swapping also leaves events_ empty, as out was cleared first.
    out.swap(events_);  // the recorder keeps the caller's buffer for the next step
}

}  // namespace bowhold
