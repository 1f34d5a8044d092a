#pragma once
// Turns an archer's bow arm, and the drawing arm with it, toward the rig's aim bone after every
// pose. The archer moves the aim bone (PlayerSetIKPosition); this makes the bow follow it. Both
// arms point along the rig's -x at rest, the way the rig faces.
//
// Add it after the PlayerSetIKPosition of the same rig, so its hook runs after that one's.

#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace bowhold {
class Skeleton;
}

namespace bowhold {

class BowArmAim : public Behaviour {
public:
    Ref<Skeleton> skeleton;
    Ref<GameObject> aimBone;     // at the rig's root: its local position is in the rig's frame
    Ref<GameObject> bowArm;      // turned at its shoulder
    Ref<GameObject> drawingArm;  // optional

    void Start() override;

private:
    void Aim(Skeleton& rig);
};

}  // namespace bowhold
