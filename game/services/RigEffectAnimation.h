#pragma once
// A skeletal-animation effect that plays once each time it is shown, then hides itself.

#include <string>

#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace bowhold {

class Skeleton;

class RigEffectAnimation : public Behaviour {
public:
    std::string animationName = "Fx3";
    float disableTime = 1;  // seconds shown
    Ref<Skeleton> skeleton;

    RigEffectAnimation();
    void Awake() override;
    void OnEnable() override;
};

}  // namespace bowhold
