#pragma once
// A collider's shape in its own local space (offset applied, before the transform's scale).

#include <vector>

#include "engine/Math.h"

namespace bowhold {

struct ColliderShape {
    enum class Kind { None, Circle, Polygon, Edges };
    Kind kind = Kind::None;
    std::vector<Vector2> points;  // Polygon: outline in order (any convexity); Edges: open chain
    Vector2 center;               // Circle
    float radius = 0;             // Circle

    bool operator==(const ColliderShape&) const = default;
};

}  // namespace bowhold
