#pragma once
// A camera shake for explosions: each time the component is enabled it waits `delay` seconds of
// game time, then jolts its object around cameraOrigin with an amplitude that decays every frame,
// for shakeTime seconds, and puts it back.

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Routine.h"

namespace bowhold {

class ShakeCamera : public Behaviour {
public:
    Vector3 cameraOrigin;  // the camera's rest position
    Vector3 strength;      // current amplitude per axis, world units
    Vector3 strengthDefault;
    float decay = 0.8f;    // per frame, so the shake dies faster at higher frame rates
    float shakeTime = 1;   // seconds left
    float shakeTimeDefault = 1;
    float delay = 0;       // seconds from enable to shake
    bool isShaking = false;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    Routine BeginShake();
};

}  // namespace bowhold
