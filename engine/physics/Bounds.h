/*
 * Stores a box as centre and full size and works out its corners on demand, so each change made
 * through corners goes back through SetMinMax. Faces count as inside for both points and overlaps.
 */
#pragma once
// An axis-aligned box in world space, as colliders report it.

#include <algorithm>

#include "engine/Math.h"

namespace bowhold {

struct Bounds {
    Vector3 center;
    Vector3 size;

    constexpr Bounds() = default;
    constexpr Bounds(Vector3 c, Vector3 s) : center(c), size(s) {}

    constexpr Vector3 extents() const { return size * 0.5f; }
    constexpr Vector3 min() const { return center - extents(); }
    constexpr Vector3 max() const { return center + extents(); }
    // Needs lo <= hi on each axis; a negative size would make Contains reject every point.
    void SetMinMax(Vector3 lo, Vector3 hi) {
        center = (lo + hi) * 0.5f;
        size = hi - lo;
    }
    // Grows the size by amount on every axis (a negative amount shrinks it).
    void Expand(float amount) { size += Vector3(amount, amount, amount); }
    // A default box is the point at the origin, not an empty box: adding (2, 0, 0) to it gives
    // centre (1, 0, 0) and size (2, 0, 0).
    void Encapsulate(Vector3 p) {
        Vector3 lo = min(), hi = max();
        SetMinMax({std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)},
                  {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)});
    }
    bool Contains(Vector3 p) const {
        Vector3 lo = min(), hi = max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
    }
    bool Intersects(const Bounds& o) const {
        Vector3 a0 = min(), a1 = max(), b0 = o.min(), b1 = o.max();
        return a0.x <= b1.x && a1.x >= b0.x && a0.y <= b1.y && a1.y >= b0.y && a0.z <= b1.z && a1.z >= b0.z;
    }
};

}  // namespace bowhold
