/*
 * Fills a caller's shape description with the polygon's outline.
 */
#include "engine/physics/PolygonCollider2D.h"

namespace bowhold {

void PolygonCollider2D::Describe(ColliderShape& out) const {
    out.kind = ColliderShape::Kind::Polygon;
    out.points.resize(points.size());
    for (size_t i = 0; i < points.size(); ++i) out.points[i] = points[i] + offset;
    // The offset is already in the points.
    out.center = {};
    out.radius = 0;
}

}  // namespace bowhold
