#pragma once
// Base of the ground mover: owns the box collider whose bounds the rays start from, the ray counts,
// their spacing and their four corner origins. Rays start inside the collider: its bounds are shrunk
// by `skinWidth` on every side.

#include <cstdint>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/physics/BoxCollider2D.h"

namespace bowhold {

class RaycastController : public Behaviour {
public:
    struct RaycastOrigins {
        Vector2 topLeft, topRight;
        Vector2 bottomLeft, bottomRight;
    };

    static constexpr float skinWidth = 0.015f;  // world units

    uint32_t collisionMask = 0;  // layers the rays hit
    int horizontalRayCount = 4;
    int verticalRayCount = 4;
    float horizontalRaySpacing = 0;
    float verticalRaySpacing = 0;
    Ref<BoxCollider2D> boxcollider;  // the object's own when not set
    bool disableBoxColliderOnStart = false;
    RaycastOrigins raycastOrigins;

    void Awake() override;
    void Start() override;

    void UpdateRaycastOrigins();
    void CalculateRaySpacing();

protected:
    Bounds ShrunkBounds() const;
};

}  // namespace bowhold
