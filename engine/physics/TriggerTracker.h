#pragma once
// Trigger contacts, computed by the engine: after each step every trigger in the simulation finds
// the colliders it overlaps (broad phase, then an exact shape test) and reports those that were not
// there at the previous step. A pair of two triggers is tracked by one of them only.

#include <utility>
#include <vector>

#include "engine/Object.h"


namespace bowhold {

class Collider2D;
class LayerTrees;
class PhysicsWorld;
struct ColliderSlot;

class TriggerTracker {
public:
    struct Event {
        Ref<Collider2D> trigger, other;
    };

    explicit TriggerTracker(const PhysicsWorld& world) : world_(world) {}

    void Update(const LayerTrees& trees, const std::vector<ColliderSlot*>& colliders, std::vector<Event>& out);
    // The collider leaves the simulation: whatever it overlapped is forgotten, and so is it.
    static void Forget(const ColliderSlot& leaving, const std::vector<ColliderSlot*>& colliders);

private:
    void Overlapping(const LayerTrees& trees, const ColliderSlot& trigger, std::vector<std::pair<int, Collider2D*>>& out);

    const PhysicsWorld& world_;
    std::vector<std::pair<int, Collider2D*>> current_;  // scratch
};

}  // namespace bowhold
