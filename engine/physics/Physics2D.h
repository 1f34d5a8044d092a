#pragma once
// Physics settings and queries of the current runtime's world (see PhysicsWorld).
//
// Queries take a layer mask (bit n = layer n; all layers by default) and see every collider that is
// in the simulation. They report triggers too unless queriesHitTriggers is false. A ray, line or
// circle cast that starts inside a collider does not report that collider (Box2D's rule): only
// surfaces the cast enters count.
// Hits at equal distances come in the order their colliders were created, and the overlap queries
// list colliders in that order: results never depend on how the broad phase happens to be built.
//
// Transforms: outside the frame loop a query sees every transform as it is now. Inside a frame
// phase (FixedUpdate, Update, routines, LateUpdate) checking every collider for every ray would cost
// too much, so the first query of the phase brings the world up to date and later ones in that phase
// see transforms as they were then (plus anything added, removed or changed through the physics
// API since). Call SyncTransforms() where a query must see a move made earlier in the same phase.

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/Math.h"
#include "engine/physics/RaycastHit2D.h"

namespace bowhold {

class Collider2D;
class PhysicsWorld;
class Runtime;

namespace Physics2D {

inline constexpr uint32_t AllLayers = 0xFFFFFFFFu;
inline constexpr int IgnoreRaycastLayer = 2;
// Every layer but "Ignore Raycast".
inline constexpr uint32_t DefaultRaycastLayers = ~(1u << IgnoreRaycastLayer);
inline constexpr float Infinity = std::numeric_limits<float>::infinity();

// The runtime's physics world, added on first use. Whoever sets up a runtime should call this
// before the first frame.
PhysicsWorld* EnsureWorld(Runtime& runtime);
PhysicsWorld& World();  // of Runtime::Current()

Vector2 gravity();
void SetGravity(Vector2 g);
bool queriesHitTriggers();
void SetQueriesHitTriggers(bool value);

// Collision matrix by layer: ignored pairs neither collide nor report triggers.
void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
bool GetIgnoreLayerCollision(int layerA, int layerB);
uint32_t GetLayerCollisionMask(int layer);

RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = Infinity, uint32_t layerMask = AllLayers);
// Every hit along the ray, nearest first, one per collider.
std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance = Infinity,
                                     uint32_t layerMask = AllLayers);
RaycastHit2D Linecast(Vector2 start, Vector2 end, uint32_t layerMask = AllLayers);
std::vector<RaycastHit2D> LinecastAll(Vector2 start, Vector2 end, uint32_t layerMask = AllLayers);
RaycastHit2D CircleCast(Vector2 origin, float radius, Vector2 direction, float distance = Infinity,
                        uint32_t layerMask = AllLayers);
std::vector<RaycastHit2D> CircleCastAll(Vector2 origin, float radius, Vector2 direction,
                                        float distance = Infinity, uint32_t layerMask = AllLayers);
std::vector<Collider2D*> OverlapCircleAll(Vector2 point, float radius, uint32_t layerMask = AllLayers);
Collider2D* OverlapCircle(Vector2 point, float radius, uint32_t layerMask = AllLayers);
Collider2D* OverlapPoint(Vector2 point, uint32_t layerMask = AllLayers);
std::vector<Collider2D*> OverlapPointAll(Vector2 point, uint32_t layerMask = AllLayers);
// The All queries into a vector the caller keeps (old contents replaced), for every-frame callers:
// no allocation once it has grown.
void OverlapCircleAll(Vector2 point, float radius, uint32_t layerMask, std::vector<Collider2D*>& out);
void OverlapPointAll(Vector2 point, uint32_t layerMask, std::vector<Collider2D*>& out);
void LinecastAll(Vector2 start, Vector2 end, uint32_t layerMask, std::vector<RaycastHit2D>& out);

// Brings every body up to date with its transform now (queries and steps do this themselves).
void SyncTransforms();

}  // namespace Physics2D
}  // namespace bowhold
