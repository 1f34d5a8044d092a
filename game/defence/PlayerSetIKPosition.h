#pragma once
// Aims an archer's skeleton: after the animations pose the bones, the named bone is moved to
// targetPosition, which is kept relative to this component's own position.

#include <string>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace bowhold {

class Skeleton;

class PlayerSetIKPosition : public Behaviour {
public:
    std::string boneName;
    Ref<GameObject> bone;  // the bone's object, found by boneName at start
    Vector3 targetPosition;
    Ref<Skeleton> skeletonAnimation;

    // targetPosition := pos − this component's position.
    void SetAnimIK(Vector3 pos);

    void Start() override;
};

}  // namespace bowhold
