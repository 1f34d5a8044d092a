#pragma once

#include "engine/physics/Collider2D.h"

namespace bowhold {

class BoxCollider2D : public Collider2D {
public:
    Vector2 size{1, 1};  // local units, centred on the offset
    void Describe(ColliderShape& out) const override;
    Bounds WorldBounds(const Affine2D& toWorld) const override;
};

}  // namespace bowhold
