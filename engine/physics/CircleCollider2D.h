#pragma once

#include "engine/physics/Collider2D.h"

namespace bowhold {

class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;  // local units; scaled by the larger of the transform's x and y scales
    void Describe(ColliderShape& out) const override;
    Bounds WorldBounds(const Affine2D& toWorld) const override;
};

}  // namespace bowhold
