/*
 * Maps circles, outlines and point chains into a target frame as Box2D shapes, and computes
 * bounding boxes from the same kind of input. Build transforms the points before filtering, so the
 * size limits apply to the mapped geometry. A polygon is cleaned, turned counter-clockwise, then
 * cut into fans if convex or clipped into triangles if not. Those pieces all go through AddPiece,
 * which checks each one again before Box2D sees it. No state is kept between calls, and a rejected
 * piece is simply absent from the output.
 */
#include "engine/physics/ShapeBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace bowhold {

namespace {

// Box2D welds points closer than half a slop and asserts on slivers; stay well clear of both.
constexpr float kMinEdge = b2_linearSlop;
constexpr float kMinArea = 1e-5f;

// Twice the signed area of triangle o, a, b, positive for a left turn: (0,0), (1,0), (0,1) gives
// 1.
float Cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Shoelace sum, positive for counter-clockwise order. The unit square from (0,0) adds 0 + 1 + 1 +
// 0, so its area is 1.
float SignedArea(const std::vector<Vector2>& p) {
    float a = 0;
    for (size_t i = 0, n = p.size(); i < n; ++i) {
        const Vector2 u = p[i], v = p[(i + 1) % n];
        a += u.x * v.y - v.x * u.y;
    }
    return a * 0.5f;
}

// Drops repeated and collinear points of a closed outline.
void CleanOutline(std::vector<Vector2>& p) {
    bool changed = true;
    while (changed && p.size() >= 3) {
        changed = false;
        for (size_t i = 0; i < p.size() && p.size() >= 3; ++i) {
            const size_t n = p.size();
            Vector2 prev = p[(i + n - 1) % n], cur = p[i], next = p[(i + 1) % n];
            bool dup = (cur - prev).magnitude() < kMinEdge;
            bool collinear = std::fabs(Cross(prev, cur, next)) < 1e-7f;
            if (dup || collinear) {
                p.erase(p.begin() + static_cast<std::ptrdiff_t>(i));
                changed = true;
                // Erasing changes the neighbours of nearby points, so the scan restarts. The
                // outline may end with two points, which is why callers check the size afterwards.
                break;
            }
        }
    }
}

// Clockwise outlines fail too, and so does a straight corner, so collinear points must be removed
// first.
bool IsConvexCcw(const std::vector<Vector2>& p) {
    for (size_t i = 0, n = p.size(); i < n; ++i)
        if (Cross(p[i], p[(i + 1) % n], p[(i + 2) % n]) <= 0) return false;
    return true;
}

bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

// Ear clipping of a counter-clockwise simple outline.
std::vector<std::array<Vector2, 3>> Triangulate(std::vector<Vector2> p) {
    std::vector<std::array<Vector2, 3>> tris;
    // Each pass removes a point or breaks, so five points need only two passes; the guard is just
    // an upper bound.
    size_t guard = p.size() * p.size() + 8;
    while (p.size() > 3 && guard-- > 0) {
        const size_t n = p.size();
        bool clipped = false;
        for (size_t i = 0; i < n; ++i) {
            Vector2 a = p[(i + n - 1) % n], b = p[i], c = p[(i + 1) % n];
            if (Cross(a, b, c) <= 0) continue;
            bool empty = true;
            for (size_t j = 0; j < n && empty; ++j) {
                // The ear's own corners lie on its border, which InTriangle counts as inside, so
                // they would block every ear.
                if (j == i || j == (i + 1) % n || j == (i + n - 1) % n) continue;
                empty = !InTriangle(p[j], a, b, c);
            }
            if (!empty) continue;
            tris.push_back({a, b, c});
            p.erase(p.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
            break;
        }
        if (!clipped) break;  // not a simple outline: keep what was clipped
    }
    if (p.size() == 3) tris.push_back({p[0], p[1], p[2]});
    return tris;
}

}  // namespace

// The reference points into the variant, so it is valid only while s lives and keeps its current
// alternative.
const b2Shape& ShapeBuilder::Base(const Shape& s) {
    return std::visit([](const auto& v) -> const b2Shape& { return v; }, s);
}

// The count must not exceed b2_maxPolygonVertices, the size of the local array. Pieces are cleaned
// again because cutting a clean outline can still leave a sliver.
bool ShapeBuilder::AddPiece(const Vector2* pts, int count, std::vector<Shape>& out) {
    std::vector<Vector2> piece(pts, pts + count);
    CleanOutline(piece);
    if (piece.size() < 3 || SignedArea(piece) < kMinArea || !IsConvexCcw(piece)) return false;
    b2Vec2 v[b2_maxPolygonVertices];
    for (size_t i = 0; i < piece.size(); ++i) v[i].Set(piece[i].x, piece[i].y);
    b2PolygonShape poly;
    poly.Set(v, static_cast<int32>(piece.size()));
    out.emplace_back(poly);
    return true;
}

// A convex outline of any size, as fans of at most eight vertices.
void ShapeBuilder::AddConvex(const std::vector<Vector2>& hull, std::vector<Shape>& out) {
    const int n = static_cast<int>(hull.size());
    if (n <= b2_maxPolygonVertices) {
        AddPiece(hull.data(), n, out);
        return;
    }
    // Fans share hull[0], and the last point of one starts the next, so no gap opens between them.
    // With a limit of eight, ten points give 0-7 and then 0, 7, 8, 9.
    for (int start = 1; start + 1 < n; start += b2_maxPolygonVertices - 2) {
        Vector2 fan[b2_maxPolygonVertices];
        fan[0] = hull[0];
        int count = 1;
        for (int i = start; i < n && count < b2_maxPolygonVertices; ++i) fan[count++] = hull[static_cast<size_t>(i)];
        AddPiece(fan, count, out);
    }
}

void ShapeBuilder::BuildPolygon(std::vector<Vector2> pts, std::vector<Shape>& out) {
    CleanOutline(pts);
    if (pts.size() < 3) return;
    // A mirroring map reverses the winding, while the convexity test and the ear clipping both
    // need counter-clockwise order.
    if (SignedArea(pts) < 0) std::reverse(pts.begin(), pts.end());
    if (IsConvexCcw(pts)) {
        AddConvex(pts, out);
        return;
    }
    for (const auto& t : Triangulate(pts)) AddPiece(t.data(), 3, out);
}

void ShapeBuilder::Build(const ColliderShape& shape, const Affine2D& map, std::vector<Shape>& out) {
    out.clear();
    switch (shape.kind) {
    case ColliderShape::Kind::None:
        return;
    case ColliderShape::Kind::Circle: {
        // A circle cannot become an ellipse, so the longer axis decides: lengths 2 and 3 turn
        // radius 0.5 into 1.5.
        const float scale = std::max(map.c0.magnitude(), map.c1.magnitude());
        const float r = shape.radius * scale;
        // Written as a negated comparison so that a NaN radius is rejected as well.
        if (!(r > kMinEdge * 0.5f) || !std::isfinite(r)) return;
        b2CircleShape c;
        const Vector2 p = map.Apply(shape.center);
        c.m_p.Set(p.x, p.y);
        c.m_radius = r;
        out.emplace_back(c);
        return;
    }
    case ColliderShape::Kind::Polygon: {
        std::vector<Vector2> pts;
        pts.reserve(shape.points.size());
        for (Vector2 p : shape.points) {
            Vector2 q = map.Apply(p);
            // One non-finite point drops the whole polygon, whereas an edge chain loses only the
            // segments that use it.
            if (!std::isfinite(q.x) || !std::isfinite(q.y)) return;
            pts.push_back(q);
        }
        BuildPolygon(std::move(pts), out);
        return;
    }
    case ColliderShape::Kind::Edges:
        // Segments are independent and the chain is not closed: four points give at most three
        // edges, and a single point gives none.
        for (size_t i = 1; i < shape.points.size(); ++i) {
            Vector2 a = map.Apply(shape.points[i - 1]), b = map.Apply(shape.points[i]);
            if (!std::isfinite(a.x + a.y + b.x + b.y) || (b - a).magnitude() < kMinEdge) continue;
            b2EdgeShape e;
            e.SetTwoSided(b2Vec2(a.x, a.y), b2Vec2(b.x, b.y));
            out.emplace_back(e);
        }
        return;
    }
}

Bounds ShapeBuilder::WorldBounds(const ColliderShape& shape, const Affine2D& toWorld) {
    if (shape.kind == ColliderShape::Kind::Circle) return CircleWorldBounds(shape.center, shape.radius, toWorld);
    return WorldBounds(shape.points.data(), shape.points.size(), toWorld);
}

// Uses the same scale rule as Build, so the box matches the circle built with the same map.
Bounds ShapeBuilder::CircleWorldBounds(Vector2 center, float radius, const Affine2D& toWorld) {
    Bounds b;
    const float r = radius * std::max(toWorld.c0.magnitude(), toWorld.c1.magnitude());
    b.center = toWorld.Apply(center);
    b.size = {2 * r, 2 * r, 0};
    return b;
}

Bounds ShapeBuilder::WorldBounds(const Vector2* points, size_t count, const Affine2D& toWorld) {
    Bounds b;
    if (count == 0) {
        b.center = toWorld.t;
        return b;
    }
    // Starting from the first point rather than zero keeps the origin from stretching the box.
    Vector2 lo = toWorld.Apply(points[0]), hi = lo;
    for (size_t i = 0; i < count; ++i) {
        Vector2 q = toWorld.Apply(points[i]);
        lo = {std::min(lo.x, q.x), std::min(lo.y, q.y)};
        hi = {std::max(hi.x, q.x), std::max(hi.y, q.y)};
    }
    b.SetMinMax(lo, hi);
    return b;
}

}  // namespace bowhold
