/*
 * Describes the circle by its offset and radius, clearing any outline left in a reused shape, and
 * gets its world box straight from those two values.
 */
#include "engine/physics/CircleCollider2D.h"

#include "engine/physics/ShapeBuilder.h"

namespace bowhold {

void CircleCollider2D::Describe(ColliderShape& out) const {
    out.kind = ColliderShape::Kind::Circle;
    out.points.clear();
    out.center = offset;
    out.radius = radius;
}

Bounds CircleCollider2D::WorldBounds(const Affine2D& toWorld) const {
    return ShapeBuilder::CircleWorldBounds(offset, radius, toWorld);
}

}  // namespace bowhold
