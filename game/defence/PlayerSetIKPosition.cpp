/*
 * Holds one bone at a stored offset by rewriting its local position on every skeleton update, so
 * an aim stays in force until SetAnimIK replaces it.
 */
#include "game/defence/PlayerSetIKPosition.h"

#include "engine/GameObject.h"
#include "engine/animation/Skeleton.h"

namespace bowhold {

void PlayerSetIKPosition::SetAnimIK(Vector3 pos) { targetPosition = pos - transform()->position(); }

void PlayerSetIKPosition::Start() {
    if (!skeletonAnimation) return;
    if (Bone* b = skeletonAnimation->FindBone(boneName)) bone = b->object;
    skeletonAnimation->AddUpdateLocal(
        [this](Skeleton&) {
            if (bone) bone->transform().localPosition = targetPosition;
        },
        this);
}

}  // namespace bowhold
