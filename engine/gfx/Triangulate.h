#pragma once
// Splits a simple polygon (no self-crossings, either winding, concave allowed) into triangles.

#include <span>
#include <vector>

#include "engine/Math.h"

namespace bowhold::gfx {

// Appends indices into `points`, three per triangle. A degenerate polygon (repeated or collinear
// points that leave no ear) falls back to a fan, so something is always drawn and the call ends.
void TriangulatePolygon(std::span<const Vector2> points, std::vector<int>& indices);

// Twice the signed area; positive when counter-clockwise in a y-up frame.
float SignedArea2(std::span<const Vector2> points);

bool IsConvex(std::span<const Vector2> points);

}  // namespace bowhold::gfx
