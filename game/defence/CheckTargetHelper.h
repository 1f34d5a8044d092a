#pragma once
// The enemies' forward probe: a fan of line casts from checkPoint to a vertical band
// detectDistance ahead, in the probed direction. The grounded enemy calls CheckTarget every frame.

#include <cstdint>

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace bowhold {

class Transform;

class CheckTargetHelper : public Behaviour {
public:
    float detectDistance = 5;         // world units
    float width = 5;                  // height of the probed band
    uint32_t targetLayer = 0;
    int numberLineCheck = 5;          // numberLineCheck + 1 lines are cast
    Transform* checkPoint = nullptr;  // origin of the probe; own transform when unset
    int dir = 1;                      // 1 = right, anything else = left
    Vector3 limitUp;                  // top end point of the band

    // Some templates draw their reach once, by their object's name.
    void Start() override;
    bool CheckTarget(int direction);
};

}  // namespace bowhold
