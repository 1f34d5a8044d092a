/*
 * Works out signed angles, steps toward a point, and conversions between Euler angles and 3x3
 * matrices. FromEuler and ToEuler depend on the same rotation order, so a change to one needs the
 * matching change in the other.
 */
#include "engine/Math.h"

namespace bowhold {

float Vector2::SignedAngle(Vector2 a, Vector2 b) {
    float cross = a.x * b.y - a.y * b.x;
    float dot = Dot(a, b);
    // Both are zero when either vector is zero, where no angle exists. From (1, 0) to (0, 1) cross
    // is 1 and dot 0, giving +90.
    if (cross == 0 && dot == 0) return 0;
    return std::atan2(cross, dot) * Mathf::Rad2Deg;
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
    Vector3 d = target - current;
    float dist = d.magnitude();
    // Lands exactly on the target instead of overshooting; the second test keeps the division
    // below away from a zero length even if maxDelta is negative.
    if (dist <= maxDelta || dist < 1e-6f) return target;
    return current + d / dist * maxDelta;
}

Matrix3 Matrix3::FromEuler(Vector3 e) {
    float x = e.x * Mathf::Deg2Rad, y = e.y * Mathf::Deg2Rad, z = e.z * Mathf::Deg2Rad;
    float cx = std::cos(x), sx = std::sin(x), cy = std::cos(y), sy = std::sin(y);
    float cz = std::cos(z), sz = std::sin(z);
    // Ry * Rx * Rz
    Matrix3 r;
    r.m[0][0] = cy * cz + sy * sx * sz;
    r.m[0][1] = -cy * sz + sy * sx * cz;
    r.m[0][2] = sy * cx;
    r.m[1][0] = cx * sz;
    r.m[1][1] = cx * cz;
    r.m[1][2] = -sx;
    r.m[2][0] = -sy * cz + cy * sx * sz;
    r.m[2][1] = sy * sz + cy * sx * cz;
    r.m[2][2] = cy * cx;
    return r;
}

static float Wrap360(float deg) {
    float w = std::fmod(deg, 360.0f);
    if (w < 0) w += 360.0f;
    // Stops a tiny negative angle such as -0.0001 from reading as almost 360.
    if (w >= 359.9995f) w = 0;
    return w;
}

Vector3 Matrix3::ToEuler() const {
    // Rounding can push the entry just past 1, where asin would give NaN.
    float sx = std::clamp(-m[1][2], -1.0f, 1.0f);
    float x = std::asin(sx);
    float y, z;
    if (std::fabs(sx) < 0.99999f) {
        y = std::atan2(m[0][2], m[2][2]);
        z = std::atan2(m[1][0], m[1][1]);
    } else {
        // With x near 90 or -90, y and z turn about the same axis and cannot be told apart, so y
        // takes the whole turn: (90, 50, 20) comes back as (90, 30, 0).
        y = std::atan2(-m[2][0], m[0][0]);
        z = 0;
    }
    return {Wrap360(x * Mathf::Rad2Deg), Wrap360(y * Mathf::Rad2Deg), Wrap360(z * Mathf::Rad2Deg)};
}

Matrix3 Matrix3::operator*(const Matrix3& o) const {
    Matrix3 r;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) r.m[i][j] = m[i][0] * o.m[0][j] + m[i][1] * o.m[1][j] + m[i][2] * o.m[2][j];
    return r;
}

Matrix3 Matrix3::Transposed() const {
    Matrix3 r;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) r.m[i][j] = m[j][i];
    return r;
}

}  // namespace bowhold
