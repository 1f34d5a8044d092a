/*
 * Hooks into the skeleton's local update and overwrites the z turn of both arms there, after the
 * pose has set them. Aim measures one angle from the bow arm's shoulder to the aim bone, and
 * TurnToward converts it into each arm's local turn.
 */
#include "game/defence/BowArmAim.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/animation/Skeleton.h"

namespace bowhold {
namespace {

// The z turn of an arm's parents up to the rig, so the arm's own turn lands on the wanted angle.
float ParentTurn(const Transform& arm, const Transform& rig) {
    float turn = 0;
    for (const Transform* t = arm.parent(); t && t != &rig; t = t->parent()) turn += t->localEulerAngles.z;
    return turn;
}

void TurnToward(GameObject* arm, const Transform& rig, float angle) {
    if (!arm) return;
    Transform& t = arm->transform();
    // An arm at rest already points at 180 degrees. With an angle of 200 and parents turned by 45
    // in total, the local turn is 200 - 180 - 45 = -25.
    t.localEulerAngles.z = angle - 180 - ParentTurn(t, rig);
}

}  // namespace

void BowArmAim::Start() {
    if (Skeleton* rig = skeleton.get()) rig->AddUpdateLocal([this](Skeleton& s) { Aim(s); }, this);
}

void BowArmAim::Aim(Skeleton& s) {
    GameObject* aim = aimBone.get();
    GameObject* arm = bowArm.get();
    if (!aim || !arm) return;
    const Transform& rig = s.gameObject()->transform();
    // Shoulder and target are both taken in the rig's frame, so the rig's own place and turn in
    // the world do not affect the angle.
    const Vector3 shoulder = rig.InverseTransformPoint(arm->transform().position());
    const Vector3 target = aim->transform().localPosition;
    const float dx = target.x - shoulder.x, dy = target.y - shoulder.y;
    // A target within 0.001 units of the shoulder gives no usable direction, so the arms keep
    // their pose.
    if (dx * dx + dy * dy < 1e-6f) return;
    const float angle = std::atan2(dy, dx) * Mathf::Rad2Deg;
    TurnToward(arm, rig, angle);
    TurnToward(drawingArm.get(), rig, angle);
}

}  // namespace bowhold
