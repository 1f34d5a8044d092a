/*
 * Computes a transform's world pose in 3D by walking up its parent chain, then drops z to get the
 * 2D affine map that physics works with. Affine2D supplies the chaining, inverse and tolerance
 * tests used to express a collider in its body's frame.
 */
#include "engine/physics/PhysicsPose.h"

#include "engine/Transform.h"

namespace bowhold {

namespace {

// Most transforms carry no rotation or only a z rotation: skip the general Euler product for them.
Matrix3 LocalRotation(const Transform& tr) {
    const Vector3 e = tr.localEulerAngles;
    // Matrix3 has to start as the identity: the unrotated case returns it untouched and the z case
    // fills in just the upper 2x2 part.
    Matrix3 r;
    if (e.x == 0 && e.y == 0) {
        if (e.z == 0) return r;
        float z = e.z * Mathf::Deg2Rad, c = std::cos(z), s = std::sin(z);
        r.m[0][0] = c; r.m[0][1] = -s;
        r.m[1][0] = s; r.m[1][1] = c;
        return r;
    }
    return tr.localRotation();
}

}  // namespace

Pose3 LocalPose3(const Transform& tr) {
    Pose3 p{LocalRotation(tr), tr.localPosition};
    const Vector3 s = tr.localScale;
    // Scaling the columns applies the scale before the rotation.
    for (auto& row : p.m.m) {
        row[0] *= s.x;
        row[1] *= s.y;
        row[2] *= s.z;
    }
    return p;
}

namespace {

Pose3 WorldPose3(const Transform& tr) {
    Pose3 local = LocalPose3(tr);
    if (!tr.parent()) return local;
    return Compose(WorldPose3(*tr.parent()), local);
}

bool NearF(float a, float b, float eps) { return std::fabs(a - b) <= eps; }

}  // namespace

bool Affine2D::Near(const Affine2D& o, float eps) const {
    return NearF(c0.x, o.c0.x, eps) && NearF(c0.y, o.c0.y, eps) && NearF(c1.x, o.c1.x, eps) &&
           NearF(c1.y, o.c1.y, eps) && NearF(t.x, o.t.x, eps) && NearF(t.y, o.t.y, eps);
}

Affine2D Affine2D::Then(const Affine2D& o) const {
    // The linear columns skip o's translation; t is a point, so it takes the full map.
    return {o.ApplyLinear(c0), o.ApplyLinear(c1), o.Apply(t)};
}

Affine2D Affine2D::Frame(Vector2 origin, float angle) {
    float c = std::cos(angle), s = std::sin(angle);
    return {{c, s}, {-s, c}, origin};
}

Affine2D Affine2D::InverseFrame(Vector2 origin, float angle) {
    float c = std::cos(angle), s = std::sin(angle);
    Affine2D inv{{c, -s}, {s, c}, {}};
    // Solves R⁻¹ * origin + t = 0, so the frame's origin maps to (0, 0).
    inv.t = -inv.ApplyLinear(origin);
    return inv;
}

Affine2D WorldPose(const Transform& t) { return Flatten(WorldPose3(t)); }

}  // namespace bowhold
