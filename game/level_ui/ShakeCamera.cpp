/*
 * Enabling starts a routine that, after the delay, reloads the strength and time saved in Awake
 * and raises isShaking; Update then uses them up frame by frame.
 */
#include "game/level_ui/ShakeCamera.h"

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"

namespace bowhold {

void ShakeCamera::Awake() {
    strengthDefault = strength;
    shakeTimeDefault = shakeTime;
}

void ShakeCamera::OnEnable() { StartRoutine(BeginShake()); }

Routine ShakeCamera::BeginShake() {
    co_await WaitSeconds(delay);
    isShaking = true;
    strength = strengthDefault;
    shakeTime = shakeTimeDefault;
}

void ShakeCamera::Update() {
    if (!isShaking) return;
    Transform* t = transform();
    if (shakeTime > 0) {
        shakeTime -= Time::deltaTime();
        // Measured from cameraOrigin, not the current position, so jolts never add up.
        const Vector3 jolt{Random::Range(-strength.x, strength.x), Random::Range(-strength.y, strength.y),
                           Random::Range(-strength.z, strength.z)};
        t->SetPosition(cameraOrigin + jolt);
        // With decay 0.8, an amplitude of 1 becomes 0.8, then 0.64.
        strength = strength * decay;
    } else if (t->position() != cameraOrigin) {
        t->SetPosition(cameraOrigin);
        shakeTime = 0;
        isShaking = false;
    }
}

}  // namespace bowhold
