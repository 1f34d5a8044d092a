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

// The full 3D map a transform's chain is made of (a y angle of 180 mirrors x), as WorldPose
// composes it.
struct Pose3 {
    Matrix3 m;
    Vector3 t;
};
Pose3 LocalPose3(const Transform& t);
inline Pose3 Compose(const Pose3& parent, const Pose3& local) {
    return {parent.m * local.m, parent.m * local.t + parent.t};
}
inline Affine2D Flatten(const Pose3& p) {
    return {{p.m.m[0][0], p.m.m[1][0]}, {p.m.m[0][1], p.m.m[1][1]}, {p.t.x, p.t.y}};
}

}  // namespace bowhold
