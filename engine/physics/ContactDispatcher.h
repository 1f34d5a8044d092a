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
    void Dispatch(const std::vector<ContactRecorder::Event>& collisions, const std::vector<TriggerTracker::Event>& triggers);

private:
    // The receivers of each side, kept between steps so that a dispatch allocates nothing once grown.
    static void Receivers(Collider2D& self, std::vector<Ref<Behaviour>>& out);
    static Collision2D Side(const ContactRecorder::Event& e, bool forA);
    std::vector<Ref<Behaviour>> toA_, toB_;
};

}  // namespace bowhold
