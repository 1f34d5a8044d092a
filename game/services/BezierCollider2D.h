#pragma once
// Samples a cubic Bezier curve into points for an edge collider while levels are authored.

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace bowhold {

class BezierCollider2D : public Behaviour {
public:
    Vector2 firstPoint, secondPoint;
    Vector2 handlerFirstPoint, handlerSecondPoint;
    int pointsQuantity = 0;  // segments

    // firstPoint, the curve at i / pointsQuantity for i = 1 .. pointsQuantity - 1, then secondPoint.
    std::vector<Vector2> calculate2DPoints() const;
};

}  // namespace bowhold
