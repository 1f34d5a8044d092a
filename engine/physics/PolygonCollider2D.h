#pragma once

#include <vector>

#include "engine/physics/Collider2D.h"

namespace bowhold {

// A closed outline; concave outlines are split into convex pieces.
class PolygonCollider2D : public Collider2D {
public:
    std::vector<Vector2> points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    void Describe(ColliderShape& out) const override;
};

}  // namespace bowhold
