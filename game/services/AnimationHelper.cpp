/*
 * Hands the name to the animator's own clip lookup after checking the pointer and then its
 * initialised state.
 */
#include "game/services/AnimationHelper.h"

#include "engine/animation/Animator.h"

namespace bowhold {

float AnimationHelper::getAnimationLength(const Animator* animator, std::string_view animName) {
    if (!animator || !animator->isInitialized()) return 0;
    return animator->GetClipLength(animName);
}

}  // namespace bowhold
