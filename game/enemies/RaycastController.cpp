/*
 * Derives the ray start corners and the gaps between rays from a slightly shrunken box. Start
 * computes the gaps, so a later change of box size or ray counts needs another CalculateRaySpacing
 * call.
 */
#include "game/enemies/RaycastController.h"

#include <climits>

#include "engine/GameObject.h"

namespace bowhold {

void RaycastController::Awake() {
    if (!boxcollider) boxcollider = GetComponent<BoxCollider2D>();
    if (disableBoxColliderOnStart && boxcollider) boxcollider->SetEnabled(false);
}

void RaycastController::Start() { CalculateRaySpacing(); }

Bounds RaycastController::ShrunkBounds() const {
    // Without a collider the box has no size, so the four corners coincide and both gaps are 0.
    if (!boxcollider) return Bounds(transform()->position(), {});
    Bounds b = boxcollider->bounds();
    b.Expand(skinWidth * -2);
    return b;
}

void RaycastController::UpdateRaycastOrigins() {
    const Bounds b = ShrunkBounds();
    const Vector3 lo = b.min(), hi = b.max();
    raycastOrigins.bottomLeft = {lo.x, lo.y};
    raycastOrigins.bottomRight = {hi.x, lo.y};
    raycastOrigins.topLeft = {lo.x, hi.y};
    raycastOrigins.topRight = {hi.x, hi.y};
}

void RaycastController::CalculateRaySpacing() {
    const Bounds b = ShrunkBounds();
    // Two rays are the least that avoid dividing by zero below; 4 rays over a height of 0.97 stand
    // about 0.32 apart.
    horizontalRayCount = Mathf::Clamp(horizontalRayCount, 2, INT_MAX);
    verticalRayCount = Mathf::Clamp(verticalRayCount, 2, INT_MAX);
    horizontalRaySpacing = b.size.y / static_cast<float>(horizontalRayCount - 1);
    verticalRaySpacing = b.size.x / static_cast<float>(verticalRayCount - 1);
}

}  // namespace bowhold
