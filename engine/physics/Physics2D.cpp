/*
 * Forwards the static-style physics calls to the PhysicsWorld of the current runtime. Apart from
 * EnsureWorld, which is handed its runtime, the functions look the world up again on each call
 * through World(), so they follow whatever Runtime::Current() returns at that moment and keep no
 * state here. The linecasts do a little work of their own, turning two endpoints into an origin, a
 * direction and a length. Bringing bodies up to date, filtering and ordering hits are left to the
 * world.
 */
#include "engine/physics/Physics2D.h"

#include "engine/Runtime.h"
#include "engine/physics/PhysicsWorld.h"

namespace bowhold::Physics2D {

// An existing world is looked for first, so repeated calls with one runtime do not add a second
// world with its own bodies and settings.
PhysicsWorld* EnsureWorld(Runtime& runtime) {
    if (auto* w = runtime.GetSystem<PhysicsWorld>()) return w;
    return runtime.AddSystem<PhysicsWorld>(runtime);
}

// Even a getter such as gravity() can add the world, because the lookup goes through EnsureWorld.
PhysicsWorld& World() { return *EnsureWorld(Runtime::Current()); }

Vector2 gravity() { return World().gravity(); }
void SetGravity(Vector2 g) { World().SetGravity(g); }
bool queriesHitTriggers() { return World().queriesHitTriggers(); }
void SetQueriesHitTriggers(bool value) { World().SetQueriesHitTriggers(value); }

void IgnoreLayerCollision(int layerA, int layerB, bool ignore) { World().IgnoreLayerCollision(layerA, layerB, ignore); }
bool GetIgnoreLayerCollision(int layerA, int layerB) { return World().GetIgnoreLayerCollision(layerA, layerB); }
uint32_t GetLayerCollisionMask(int layer) { return World().GetLayerCollisionMask(layer); }

RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance, uint32_t layerMask) {
    return World().Raycast(origin, direction, distance, layerMask);
}

std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance, uint32_t layerMask) {
    return World().RaycastAll(origin, direction, distance, layerMask);
}

RaycastHit2D Linecast(Vector2 start, Vector2 end, uint32_t layerMask) {
    // The difference need not be normalised, since the cast does that: from (1, 1) to (4, 5), d is
    // (3, 4) and the ray is 5 long. Equal endpoints give a zero direction, which yields no hit.
    const Vector2 d = end - start;
    RaycastHit2D hit = World().Raycast(start, d, d.magnitude(), layerMask);
    return hit;
}

std::vector<RaycastHit2D> LinecastAll(Vector2 start, Vector2 end, uint32_t layerMask) {
    const Vector2 d = end - start;
    return World().RaycastAll(start, d, d.magnitude(), layerMask);
}

RaycastHit2D CircleCast(Vector2 origin, float radius, Vector2 direction, float distance, uint32_t layerMask) {
    return World().CircleCast(origin, radius, direction, distance, layerMask);
}

std::vector<RaycastHit2D> CircleCastAll(Vector2 origin, float radius, Vector2 direction, float distance,
                                        uint32_t layerMask) {
    return World().CircleCastAll(origin, radius, direction, distance, layerMask);
}

std::vector<Collider2D*> OverlapCircleAll(Vector2 point, float radius, uint32_t layerMask) {
    return World().OverlapCircleAll(point, radius, layerMask);
}

Collider2D* OverlapCircle(Vector2 point, float radius, uint32_t layerMask) {
    return World().OverlapCircle(point, radius, layerMask);
}

Collider2D* OverlapPoint(Vector2 point, uint32_t layerMask) { return World().OverlapPoint(point, layerMask); }

void OverlapCircleAll(Vector2 point, float radius, uint32_t layerMask, std::vector<Collider2D*>& out) {
    World().OverlapCircleAll(point, radius, layerMask, out);
}

void OverlapPointAll(Vector2 point, uint32_t layerMask, std::vector<Collider2D*>& out) {
    World().OverlapPointAll(point, layerMask, out);
}

void LinecastAll(Vector2 start, Vector2 end, uint32_t layerMask, std::vector<RaycastHit2D>& out) {
    const Vector2 d = end - start;
    World().RaycastAll(start, d, d.magnitude(), layerMask, out);
}

std::vector<Collider2D*> OverlapPointAll(Vector2 point, uint32_t layerMask) {
    return World().OverlapPointAll(point, layerMask);
}

void SyncTransforms() { World().SyncTransforms(); }

}  // namespace bowhold::Physics2D
