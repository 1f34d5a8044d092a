#pragma once
// The runtime's 2D physics: one Box2D world for every scene of the runtime (bodies leave it with
// their objects), stepped at each fixed step.
//
// A step, in order: (1) pending bodies and fixtures are created, and every body is brought up to
// date with its transform (static and kinematic bodies follow it; a moved dynamic body is
// teleported); (2) Box2D steps 0.02 s; (3) dynamic and moving kinematic bodies write their pose to
// their transforms; (4) every trigger compares what it overlaps now with the last step's set;
// (5) the step's contacts are dispatched: OnCollisionEnter2D for solid pairs where one body is
// dynamic (Box2D's contacts), OnTriggerEnter2D for each new trigger overlap, whatever the bodies.
// A hook reaches the shown, enabled behaviours of the collider's object and of its rigidbody's
// object. Hooks may create, change, hide and destroy anything: Box2D is never locked then.
//
// Trigger overlaps are computed here rather than taken from Box2D, which makes no contacts
// between static or kinematic bodies and skips sleeping ones: a trigger reports every collider
// that newly overlaps it, and a trigger switched off and on reports again what it still overlaps.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Object.h"
#include "engine/RuntimeSystem.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/ContactRecorder.h"
#include "engine/physics/TriggerTracker.h"
#include "engine/physics/PhysicsQueries.h"
#include "engine/physics/PoseCache.h"
#include "engine/physics/RaycastHit2D.h"

class b2World;
class b2Body;

namespace bowhold {

class Collider2D;
class Rigidbody2D;
class ContactRecorder;
class ContactDispatcher;
class LayerTrees;
class TriggerTracker;
struct ColliderSlot;
struct BodySlot;

class PhysicsWorld final : public RuntimeSystem {
public:
    explicit PhysicsWorld(Runtime& runtime);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void FixedStep(Runtime& runtime) override;
    // One simulation step of dt seconds and its contact hooks (FixedStep runs one of 0.02 s).
    void Step(float dt);
    // Creates pending bodies and brings every body up to date with its transform, Box2D's included.
    void SyncTransforms();
    // Before a query of `layerMask`: the colliders of those layers, the bodies they sit on and
    // whatever was added or changed through the physics API since are brought up to date for the
    // queries, once per frame phase and layer (always, outside the frame loop). Box2D's own bodies
    // are placed only before the next step: nothing else reads them in between.
    void SyncForQuery(uint32_t layerMask = ~0u);

    Vector2 gravity() const;
    void SetGravity(Vector2 g);
    bool queriesHitTriggers() const { return queriesHitTriggers_; }
    void SetQueriesHitTriggers(bool value) { queriesHitTriggers_ = value; }
    void IgnoreLayerCollision(int layerA, int layerB, bool ignore);
    bool GetIgnoreLayerCollision(int layerA, int layerB) const;
    uint32_t GetLayerCollisionMask(int layer) const;
    // Whether two colliders may touch: not the same object or body, layers not ignored.
    bool MayInteract(const Collider2D& a, const Collider2D& b) const;

    RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance, uint32_t layerMask);
    std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance, uint32_t layerMask);
    RaycastHit2D CircleCast(Vector2 origin, float radius, Vector2 direction, float distance, uint32_t layerMask);
    std::vector<RaycastHit2D> CircleCastAll(Vector2 origin, float radius, Vector2 direction, float distance,
                                            uint32_t layerMask);
    std::vector<Collider2D*> OverlapCircleAll(Vector2 point, float radius, uint32_t layerMask);
    std::vector<Collider2D*> OverlapPointAll(Vector2 point, uint32_t layerMask);
    // The same into a vector the caller keeps (its old contents replaced): no allocation once it has grown.
    void RaycastAll(Vector2 origin, Vector2 direction, float distance, uint32_t layerMask, std::vector<RaycastHit2D>& out);
    void CircleCastAll(Vector2 origin, float radius, Vector2 direction, float distance, uint32_t layerMask,
                       std::vector<RaycastHit2D>& out);
    void OverlapCircleAll(Vector2 point, float radius, uint32_t layerMask, std::vector<Collider2D*>& out);
    void OverlapPointAll(Vector2 point, uint32_t layerMask, std::vector<Collider2D*>& out);
    // The first of the All results (creation order), or null.
    Collider2D* OverlapCircle(Vector2 point, float radius, uint32_t layerMask);
    Collider2D* OverlapPoint(Vector2 point, uint32_t layerMask);

    int stepCount() const { return stepCount_; }
    // Wall time spent, for benchmarks: seconds since the last reset.
    struct Timings {
        double querySync = 0;  // bringing colliders up to date for queries
        double stepSync = 0;   // the same before a step, Box2D's bodies included
        double box2d = 0;      // Box2D's step, the moves around it and the poses written back
        double triggers = 0;   // the trigger overlaps
        double contacts = 0;   // the contact hooks
    };
    const Timings& timings() const { return timings_; }
    void ResetTimings() { timings_ = {}; }
    size_t bodyCount() const;
    b2World& b2world() { return *world_; }
    const LayerTrees& queryTrees() const { return *trees_; }

    // Used by the components.
    void Register(Collider2D& c);
    void Unregister(Collider2D& c);
    void Register(Rigidbody2D& rb);
    void Unregister(Rigidbody2D& rb);
    void BodySettingsChanged(Rigidbody2D& rb);

private:
    struct Epoch {
        uint64_t frame = 0;
        int phase = -1;
        int step = 0;
        bool operator==(const Epoch&) const = default;
    };

    // One pass over the bodies and colliders of `layers` (and every fresh one); placeBodies moves
    // Box2D's bodies too.
    void SyncPass(uint32_t layers, bool placeBodies);
    void SyncBody(BodySlot& slot);
    void SyncCollider(ColliderSlot& slot, bool placeBodies);
    b2Body* PlaceOwnBody(ColliderSlot& slot, const Affine2D& world, bool placeBodies);
    void PlaceInBox2D(ColliderSlot& slot);
    // The layers a dynamic body's fixtures may touch: the only ones whose lone colliders Box2D needs.
    uint32_t DynamicReach() const;
    void EnableReached(uint32_t layers);
    void UpdateFixtureSettings(ColliderSlot& slot);
    void CreateBody(BodySlot& slot);
    void DestroyBody(BodySlot& slot);
    void ApplyBodySettings(BodySlot& slot);
    void BuildFixtures(ColliderSlot& slot, b2Body* host);
    void RemoveFixtures(ColliderSlot& slot);
    void DestroyFixtures(ColliderSlot& slot);
    Epoch CurrentEpoch() const;

    Runtime& runtime_;
    std::unique_ptr<b2World> world_;
    std::unique_ptr<ContactRecorder> contacts_;
    std::unique_ptr<ContactDispatcher> dispatcher_;
    std::vector<ContactRecorder::Event> stepContacts_;  // a step's, kept for their buffer
    std::vector<TriggerTracker::Event> stepTriggers_;
    std::unique_ptr<TriggerTracker> triggers_;
    std::unique_ptr<LayerTrees> trees_;  // the queries' broad phase, one tree per layer
    std::vector<ColliderSlot*> colliders_;  // registration order
    std::vector<BodySlot*> bodies_;
    std::vector<std::pair<uint64_t, BodySlot*>> movedScratch_;  // the bodies a step moved
    std::array<uint32_t, 32> collideMask_;
    ColliderShape scratchShape_;
    PhysicsQueries::Scratch queryScratch_;
    std::vector<RaycastHit2D> hitScratch_;
    std::vector<Collider2D*> overlapScratch_;
    PoseCache poses_;  // for one sync pass
    bool queriesHitTriggers_ = true;
    bool dirty_ = true;  // something was added or changed through the physics API since the last sync
    bool bodiesMoved_ = false;  // rigidbodies placed by hand since the query trees were refreshed
    Epoch synced_;
    uint32_t syncedLayers_ = 0;  // the layers brought up to date at synced_
    // Box2D makes contacts only where a body is dynamic: a collider without a rigidbody in a layer no
    // dynamic fixture may touch keeps its own body switched off there, out of Box2D's broad phase,
    // so a crowd of body parts costs Box2D nothing. Worked out before each step.
    uint32_t reach_ = 0;
    uint64_t pass_ = 0;          // sync passes made
    int stepCount_ = 0;
    Timings timings_;
};

}  // namespace bowhold
