#pragma once
// Turns a collider's local shape into Box2D shapes in a body's frame. Shapes too small or
// degenerate for Box2D (whose asserts are on) are dropped rather than built.

#include <variant>
#include <vector>

#include <box2d/box2d.h>

#include "engine/physics/Bounds.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/PhysicsPose.h"

namespace bowhold {

class ShapeBuilder {
public:
    using Shape = std::variant<b2CircleShape, b2PolygonShape, b2EdgeShape>;

    static void Build(const ColliderShape& shape, const Affine2D& map, std::vector<Shape>& out);
    static Bounds WorldBounds(const ColliderShape& shape, const Affine2D& toWorld);
    static Bounds WorldBounds(const Vector2* points, size_t count, const Affine2D& toWorld);
    static Bounds CircleWorldBounds(Vector2 center, float radius, const Affine2D& toWorld);
    static const b2Shape& Base(const Shape& s);

private:
    static void BuildPolygon(std::vector<Vector2> pts, std::vector<Shape>& out);
    static void AddConvex(const std::vector<Vector2>& hull, std::vector<Shape>& out);
    static bool AddPiece(const Vector2* pts, int count, std::vector<Shape>& out);
};

}  // namespace bowhold
