#pragma once
// Delivers a step's contacts to behaviours, after the step. Each side of a pair reaches the shown,
// enabled behaviours of its collider's object and of its rigidbody's object. A pair whose collider
// left the simulation before its turn (hidden, disabled or destroyed by an earlier hook) is skipped.

#include <vector>

#include "engine/physics/ContactRecorder.h"
#include "engine/physics/TriggerTracker.h"

namespace bowhold {

class Behaviour;
class Collider2D;
struct Collision2D;

class ContactDispatcher {
public:
    static void Dispatch(const std::vector<ContactRecorder::Event>& collisions,
                         const std::vector<TriggerTracker::Event>& triggers);

private:
    static std::vector<Ref<Behaviour>> Receivers(Collider2D& self);
    static Collision2D Side(const ContactRecorder::Event& e, bool forA);
};

}  // namespace bowhold
