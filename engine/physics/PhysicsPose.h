#pragma once
// 2D affine maps between a collider's local space, its body's frame and the world.

#include <cmath>

#include "engine/Math.h"

namespace bowhold {

class Transform;

struct Affine2D {
    Vector2 c0{1, 0};  // image of local x
    Vector2 c1{0, 1};  // image of local y
    Vector2 t;

    Vector2 Apply(Vector2 p) const { return c0 * p.x + c1 * p.y + t; }
    Vector2 ApplyLinear(Vector2 v) const { return c0 * v.x + c1 * v.y; }
    float Det() const { return c0.x * c1.y - c0.y * c1.x; }
    // Angle of the image of local x, radians: the rotation a body frame takes from this pose.
    float Angle() const { return std::atan2(c0.y, c0.x); }
    bool operator==(const Affine2D&) const = default;
    bool Finite() const { return std::isfinite(c0.x + c0.y + c1.x + c1.y + t.x + t.y); }
    bool Near(const Affine2D& o, float eps) const;
    // This map followed by other.
    Affine2D Then(const Affine2D& other) const;

    // A rigid frame: rotation by angle (radians), then translation.
    static Affine2D Frame(Vector2 origin, float angle);
    // Inverse of a rigid frame.
    static Affine2D InverseFrame(Vector2 origin, float angle);
};

// Local → world map of a transform, through its parent chain (projected onto the xy plane).
Affine2D WorldPose(const Transform& t);

}  // namespace bowhold
