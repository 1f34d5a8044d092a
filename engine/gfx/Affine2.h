#pragma once
// A 2D affine map: p' = (a x + c y + tx, b x + d y + ty). Composes right to left, so
// (parent * child)(p) = parent(child(p)).

#include <cmath>

#include "engine/Math.h"

namespace bowhold::gfx {

struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Affine2 Translation(float x, float y) { return {1, 0, 0, 1, x, y}; }
    static Affine2 Scaling(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
    static Affine2 Rotation(float degrees) {
        const float r = degrees * Mathf::Deg2Rad, cs = std::cos(r), sn = std::sin(r);
        return {cs, sn, -sn, cs, 0, 0};
    }
    // The map taking (0, 0) to origin, (1, 0) to origin + ex and (0, 1) to origin + ey.
    static Affine2 FromBasis(Vector2 origin, Vector2 ex, Vector2 ey) { return {ex.x, ex.y, ey.x, ey.y, origin.x, origin.y}; }

    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    Affine2 operator*(const Affine2& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
                a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    float Determinant() const { return a * d - b * c; }
    // How many output units one input unit becomes, on average over directions.
    float MeanScale() const { return std::sqrt(std::fabs(Determinant())); }
    float ScaleX() const { return std::sqrt(a * a + b * b); }
    float ScaleY() const { return std::sqrt(c * c + d * d); }
};

}  // namespace bowhold::gfx
