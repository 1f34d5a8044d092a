/*
 * Each enable schedules the object's own deactivation for the clip's length, then picks its look.
 */
#include "game/services/AnimDisableAuto.h"

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/services/AnimationHelper.h"

namespace bowhold {

AnimDisableAuto::AnimDisableAuto() {
    // Invoke finds this action by its name, so the two strings must stay equal.
    Bind("Disable", [this] { gameObject()->SetActive(false); });
}

void AnimDisableAuto::Awake() { oriSize = transform()->localScale; }

void AnimDisableAuto::OnEnable() {
    if (!anim) anim = GetComponent<Animator>();
    // Drops a hide still pending from an earlier enable, which would cut this showing short.
    CancelInvoke();
    Invoke("Disable", AnimationHelper::getAnimationLength(anim.get(), clipName));
    // Width and height are drawn separately, so proportions vary too.
    transform()->localScale = {Random::Range(minScale.x, maxScale.x), Random::Range(minScale.y, maxScale.y), oriSize.z};
    if (SpriteRenderer* r = SpriteRandom.get(); r && !RandomSprite.empty())
        r->sprite = RandomSprite[static_cast<size_t>(Random::Range(0, static_cast<int>(RandomSprite.size())))];
}

}  // namespace bowhold
