/*
 * Describes the edge chain by copying its points in order, each shifted by the offset, with the
 * circle fields reset.
 */
#include "engine/physics/EdgeCollider2D.h"

namespace bowhold {

void EdgeCollider2D::Describe(ColliderShape& out) const {
    out.kind = ColliderShape::Kind::Edges;
    out.points.resize(points.size());
    for (size_t i = 0; i < points.size(); ++i) out.points[i] = points[i] + offset;
    out.center = {};
    out.radius = 0;
}

}  // namespace bowhold
