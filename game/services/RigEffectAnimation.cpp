/*
 * Each enable starts the animation on track 0 without looping and schedules the bound "Disable",
 * which deactivates the object after disableTime, whatever the animation's own length.
 */
#include "game/services/RigEffectAnimation.h"

#include "engine/GameObject.h"
#include "engine/animation/Skeleton.h"

namespace bowhold {

RigEffectAnimation::RigEffectAnimation() {
    Bind("Disable", [this] { gameObject()->SetActive(false); });
}

void RigEffectAnimation::Awake() {
    if (!skeleton) skeleton = GetComponentInChildren<Skeleton>(true);
}

void RigEffectAnimation::OnEnable() {
    if (Skeleton* s = skeleton.get()) s->SetAnimation(0, animationName, false);
    Invoke("Disable", disableTime);
}

}  // namespace bowhold
