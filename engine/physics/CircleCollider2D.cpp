#include "engine/physics/CircleCollider2D.h"

namespace bowhold {

void CircleCollider2D::Describe(ColliderShape& out) const {
    out.kind = ColliderShape::Kind::Circle;
    out.points.clear();
    out.center = offset;
    out.radius = radius;
}

}  // namespace bowhold
