#pragma once
// Box2D's side of the contacts: filters pairs (triggers, the layer matrix, one object's own colliders)
// and copies each new solid contact out of the step. Nothing here changes the world.

#include <vector>

#include <box2d/box2d.h>

#include "engine/Math.h"
#include "engine/Object.h"

namespace bowhold {

class Collider2D;
class PhysicsWorld;

class ContactRecorder final : public b2ContactListener, public b2ContactFilter {
public:
    struct Event {
        Ref<Collider2D> a, b;
        Vector2 normal;  // from a toward b
        Vector2 points[b2_maxManifoldPoints];
        float separations[b2_maxManifoldPoints] = {};
        int pointCount = 0;
        Vector2 velocityA, velocityB;  // at the first contact point, before the impact is solved
    };

    explicit ContactRecorder(const PhysicsWorld& world) : world_(world) {}

    bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override;
    void BeginContact(b2Contact* contact) override;
    // The step's contacts into `out` (its old contents dropped).
    void Take(std::vector<Event>& out);

private:
    const PhysicsWorld& world_;
    std::vector<Event> events_;
};

// The collider a fixture belongs to, or null once that collider has left.
Collider2D* ColliderOf(const b2Fixture* f);

}  // namespace bowhold
