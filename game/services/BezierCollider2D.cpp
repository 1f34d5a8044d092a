/*
 * Steps the curve parameter evenly and adds the two end points as given, so rounding cannot shift
 * them.
 */
#include "game/services/BezierCollider2D.h"

namespace bowhold {

namespace {
Vector2 CubicBezier(Vector2 p0, Vector2 p1, Vector2 p2, Vector2 p3, float t) {
    const float u = 1 - t;
    return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}
}  // namespace

std::vector<Vector2> BezierCollider2D::calculate2DPoints() const {
    std::vector<Vector2> points{firstPoint};
    // A quantity of 4 samples t = 0.25, 0.5 and 0.75, five points in all; 1 or less skips the loop
    // and its division, leaving just the ends.
    for (int i = 1; i < pointsQuantity; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(pointsQuantity);
        points.push_back(CubicBezier(firstPoint, handlerFirstPoint, handlerSecondPoint, secondPoint, t));
    }
    points.push_back(secondPoint);
    return points;
}

}  // namespace bowhold
