/*
 * Turns size and offset into four local corners, used both as the polygon outline and for the
 * world box.
 */
#include "engine/physics/BoxCollider2D.h"

#include <array>

#include "engine/physics/ShapeBuilder.h"

namespace bowhold {

namespace {
// Counter-clockwise from the lower left for a positive size: size (2, 1) at offset (3, 0) starts
// at (2, -0.5), then (4, -0.5).
std::array<Vector2, 4> Corners(Vector2 size, Vector2 offset) {
    const Vector2 h = size * 0.5f;
    return {offset + Vector2{-h.x, -h.y}, offset + Vector2{h.x, -h.y}, offset + Vector2{h.x, h.y},
            offset + Vector2{-h.x, h.y}};
}
}  // namespace

void BoxCollider2D::Describe(ColliderShape& out) const {
    const std::array<Vector2, 4> c = Corners(size, offset);
    out.kind = ColliderShape::Kind::Polygon;
    out.points.assign(c.begin(), c.end());
    // Unused fields are reset because ColliderShape's equality compares them too.
    out.center = {};
    out.radius = 0;
}

Bounds BoxCollider2D::WorldBounds(const Affine2D& toWorld) const {
    const std::array<Vector2, 4> c = Corners(size, offset);
    return ShapeBuilder::WorldBounds(c.data(), c.size(), toWorld);
}

}  // namespace bowhold
