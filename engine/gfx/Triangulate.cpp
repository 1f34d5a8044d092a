/*
 * Triangulates by ear clipping: it cuts off a corner that holds no other vertex, again and again,
 * until three points remain. All tests use the sign of a cross product and expect
 * counter-clockwise order, so TriangulatePolygon first puts its ring of indices in that order.
 */
#include "engine/gfx/Triangulate.h"

#include <cmath>

namespace bowhold::gfx {

namespace {

// Twice the signed area of o, a, b: positive when b lies left of the line from o to a. (0,0),
// (1,0), (0,1) gives 1.
float Cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    // Counter-clockwise triangle; points on an edge count as inside so touching vertices block the ear.
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

void Fan(size_t n, std::vector<int>& indices, const std::vector<int>& ring) {
    for (size_t i = 1; i + 1 < n; ++i) {
        indices.push_back(ring[0]);
        indices.push_back(ring[i]);
        indices.push_back(ring[i + 1]);
    }
}

bool IsEar(std::span<const Vector2> pts, const std::vector<int>& ring, size_t i) {
    const size_t n = ring.size();
    const Vector2 a = pts[ring[(i + n - 1) % n]], b = pts[ring[i]], c = pts[ring[(i + 1) % n]];
    if (Cross(a, b, c) <= 0) return false;  // reflex or flat
    for (size_t j = 0; j < n; ++j) {
        if (j == i || j == (i + 1) % n || j == (i + n - 1) % n) continue;
        const Vector2 p = pts[ring[j]];
        // A vertex at the same position as a corner, as repeated points give, must not block the
        // ear.
        if (p == a || p == b || p == c) continue;
        if (InTriangle(p, a, b, c)) return false;
    }
    return true;
}

}  // namespace

float SignedArea2(std::span<const Vector2> points) {
    float area = 0;
    for (size_t i = 0, n = points.size(); i < n; ++i) {
        const Vector2 p = points[i], q = points[(i + 1) % n];
        area += p.x * q.y - q.x * p.y;
    }
    return area;
}

// Convex means that all turns go the same way; nearly straight ones are ignored. Only turns are
// compared, so the outline must not cross itself.
bool IsConvex(std::span<const Vector2> points) {
    const size_t n = points.size();
    if (n < 4) return true;
    int sign = 0;
    for (size_t i = 0; i < n; ++i) {
        const float z = Cross(points[i], points[(i + 1) % n], points[(i + 2) % n]);
        if (std::fabs(z) < 1e-12f) continue;
        const int s = z > 0 ? 1 : -1;
        if (sign != 0 && s != sign) return false;
        sign = s;
    }
    return true;
}

// For (0,0), (4,0), (1,1), (0,4), corner 0 is no ear because (1,1) lies inside it; corner 1 is,
// giving 0,1,2, and the remaining ring gives 0,2,3.
void TriangulatePolygon(std::span<const Vector2> points, std::vector<int>& indices) {
    const size_t n = points.size();
    if (n < 3) return;
    std::vector<int> ring(n);
    const bool ccw = SignedArea2(points) >= 0;
    for (size_t i = 0; i < n; ++i) ring[i] = static_cast<int>(ccw ? i : n - 1 - i);
    size_t misses = 0;
    for (size_t i = 0; ring.size() > 3;) {
        if (IsEar(points, ring, i)) {
            const size_t m = ring.size();
            indices.push_back(ring[(i + m - 1) % m]);
            indices.push_back(ring[i]);
            indices.push_back(ring[(i + 1) % m]);
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
            // Cutting an ear can free its neighbours, so the count of failures starts again. Index
            // i now names the next vertex, or wraps to 0 after the last.
            misses = 0;
            if (i >= ring.size()) i = 0;
        } else if (++misses > ring.size()) {
            Fan(ring.size(), indices, ring);
            return;
        } else {
            i = (i + 1) % ring.size();
        }
    }
    Fan(ring.size(), indices, ring);
}

}  // namespace bowhold::gfx
