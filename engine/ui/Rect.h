#pragma once
// An axis-aligned rectangle in screen pixels (origin bottom-left) or canvas units.

#include <algorithm>

#include "engine/Math.h"

namespace bowhold {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Edges included on the low side only, so two touching rects never both contain a point.
    bool Contains(Vector2 p) const { return p.x >= x && p.x < xMax() && p.y >= y && p.y < yMax(); }
    // The same rect with a non-negative width and height (a mirrored scale flips them).
    Rect Normalized() const {
        Rect r = *this;
        if (r.width < 0) { r.x += r.width; r.width = -r.width; }
        if (r.height < 0) { r.y += r.height; r.height = -r.height; }
        return r;
    }
    bool operator==(const Rect&) const = default;
};

}  // namespace bowhold
