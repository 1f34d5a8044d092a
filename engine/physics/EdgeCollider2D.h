#pragma once

#include <vector>

#include "engine/physics/Collider2D.h"

namespace bowhold {

// An open chain of segments, solid from both sides. It encloses nothing, so it never contains a point.
class EdgeCollider2D : public Collider2D {
public:
    std::vector<Vector2> points{{-0.5f, 0}, {0.5f, 0}};
    void Describe(ColliderShape& out) const override;
};

}  // namespace bowhold
