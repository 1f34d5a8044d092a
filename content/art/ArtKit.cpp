/*
 * Turns points and colours into painter calls. The point builders return outlines, and the shape
 * functions fill them and then stroke them in ink, so the line lies over the fill. Box and Limb go
 * through Lit, which picks two shades and hands them to Shaded. FitDesign, Square and KeepGlow
 * change the painter itself, and what is drawn next inherits that until the caller pops it.
 */
#include "content/art/ArtKit.h"

#include <algorithm>
#include <cmath>

namespace bowhold::content::art {

// Channels are not clamped, so a factor above 1 can push them past 1.
Color Shade(Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

Color Lighten(Color c, float t) { return {c.r + (1 - c.r) * t, c.g + (1 - c.g) * t, c.b + (1 - c.b) * t, c.a}; }

Color WithAlpha(Color c, float alpha) { return {c.r, c.g, c.b, alpha}; }

Color Mix(Color a, Color b, float t) { return Color::Lerp(a, b, t); }

// The multiplications wrap in unsigned arithmetic, and the shifts mix the high bits down so that
// neighbouring seeds give unrelated values. The remainder is 0 to 20000, mapped to -1 to 1; seed 0
// gives exactly -1. Changing a constant here reshapes every drawing that uses it.
float Jitter(int seed) {
    uint32_t h = static_cast<uint32_t>(seed) * 2654435761u;
    h ^= h >> 15;
    h *= 2246822519u;
    h ^= h >> 13;
    return static_cast<float>(h % 20001u) / 10000.0f - 1.0f;
}

void Shape(Painter& p, const Pts& points, Color fill, float line) {
    p.FillPolygon(points, fill);
    // The ink takes the fill's alpha, so a translucent shape doesn't get a solid rim.
    if (line > 0) p.Polyline(points, line, WithAlpha(kInk, fill.a), true);
}

void Shaded(Painter& p, const Pts& convex, Color top, Color bottom, float line) {
    // Also protects the read of convex[0] below from an empty list.
    if (convex.size() < 3) return;
    float lo = convex[0].y, hi = lo;
    for (Vector2 v : convex) lo = std::min(lo, v.y), hi = std::max(hi, v.y);
    p.FillLinearGradient(convex, {0, hi}, {0, lo}, top, bottom);
    if (line > 0) p.Polyline(convex, line, WithAlpha(kInk, std::max(top.a, bottom.a)), true);
}

void Lit(Painter& p, const Pts& convex, Color fill, float line) {
    // A channel of 0.5 becomes 0.59 at the top and 0.39 at the bottom.
    Shaded(p, convex, Lighten(fill, 0.18f), Shade(fill, 0.78f), line);
}

void Disc(Painter& p, Vector2 c, float r, Color fill, float line) { Oval(p, c, {r, r}, fill, line); }

void Oval(Painter& p, Vector2 c, Vector2 radii, Color fill, float line) {
    p.FillEllipse(c, radii, fill);
    if (line > 0) p.StrokeEllipse(c, radii, line, WithAlpha(kInk, fill.a));
}

void Ball(Painter& p, Vector2 c, float r, Color fill, float line) {
    p.FillEllipse(c, {r, r}, Shade(fill, 0.78f));
    // The lit part is smaller and moved up and to the left, so it about reaches the rim there and
    // leaves a dark crescent at the lower right.
    p.FillEllipse({c.x - r * 0.12f, c.y + r * 0.12f}, {r * 0.84f, r * 0.84f}, fill);
    p.FillEllipse({c.x - r * 0.28f, c.y + r * 0.3f}, {r * 0.4f, r * 0.36f}, Lighten(fill, 0.25f));
    Gloss(p, {c.x - r * 0.38f, c.y + r * 0.42f}, {r * 0.16f, r * 0.12f}, 0.6f);
    if (line > 0) p.StrokeCircle(c, r, line, WithAlpha(kInk, fill.a));
}

void Gloss(Painter& p, Vector2 c, Vector2 radii, float alpha) { p.FillEllipse(c, radii, {1, 1, 1, alpha}); }

void Box(Painter& p, Vector2 min, Vector2 size, float radius, Color fill, float line) {
    Lit(p, RoundRectPoints(min, size, radius), fill, line);
}

Pts CapsulePoints(Vector2 a, Vector2 b, float ra, float rb, int n) {
    const Vector2 d = b - a;
    // Points that coincide have no direction, so the capsule then points straight down and comes
    // out as a plain round shape.
    const float base = (d.sqrMagnitude() > 1e-10f ? std::atan2(d.y, d.x) : -Mathf::PI / 2) * Mathf::Rad2Deg;
    Pts pts;
    Painter::ArcPoints(b, {rb, rb}, base - 90, 180, n, pts);
    Painter::ArcPoints(a, {ra, ra}, base + 90, 180, n, pts);
    return pts;
}

void Limb(Painter& p, Vector2 a, Vector2 b, float ra, float rb, Color fill, float line) {
    Lit(p, CapsulePoints(a, b, ra, rb), fill, line);
}

Pts StarPoints(Vector2 c, float outer, float inner, int n, float start) {
    Pts pts;
    // Outer and inner points alternate, 180 / n degrees apart: four spikes give eight points, one
    // every 45 degrees.
    for (int i = 0; i < 2 * n; ++i) {
        const float a = (start + 180.0f * static_cast<float>(i) / static_cast<float>(n)) * Mathf::Deg2Rad;
        const float r = i % 2 ? inner : outer;
        pts.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
    return pts;
}

Pts OvalPoints(Vector2 c, Vector2 radii, int n) {
    Pts pts;
    Painter::ArcPoints(c, radii, 0, 360, n, pts);
    pts.pop_back();  // the closing point repeats the first
    return pts;
}

Pts RoundRectPoints(Vector2 min, Vector2 size, float radius, int cornerSegments) {
    Pts pts;
    Painter::RoundedRectPoints(min, size, radius, cornerSegments, pts);
    return pts;
}

// The curve meets a and b but not c: halfway it is a quarter a, half c and a quarter b, so a
// control 1 above level ends lifts it by 0.5. n must be at least 1, since it divides.
Pts Curve(Vector2 a, Vector2 c, Vector2 b, int n) {
    Pts pts;
    for (int i = 0; i <= n; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(n), u = 1 - t;
        pts.push_back(a * (u * u) + c * (2 * u * t) + b * (t * t));
    }
    return pts;
}

void CurveLine(Painter& p, Vector2 a, Vector2 control, Vector2 b, float thickness, Color color, int n) {
    p.Polyline(Curve(a, control, b, n), thickness, color, false);
}

void FitDesign(Painter& p, const ArtContext& ctx, Vector2 design) {
    if (design.x > 0 && design.y > 0 && (ctx.size.x != design.x || ctx.size.y != design.y))
        p.Scale({ctx.size.x / design.x, ctx.size.y / design.y});
}

void Square(Painter& p, const ArtContext& ctx) {
    const float u = std::min(ctx.size.x, ctx.size.y);
    // The move comes before the scale, so it is in sprite units: a 200 by 100 sprite moves by 50
    // and then scales by 100.
    p.Translate({(ctx.size.x - u) * 0.5f, (ctx.size.y - u) * 0.5f});
    p.Scale({u, u});
}

void RoundBack(Painter& p, Color face) {
    p.FillCircle({0.5f, 0.5f}, 0.48f, kInk);
    p.FillCircle({0.5f, 0.5f}, 0.44f, Rgb(0xf7c63e));
    p.FillRadialGradient({0.5f, 0.5f}, {0.37f, 0.37f}, Lighten(face, 0.3f), Shade(face, 0.75f));
    p.FillEllipse({0.5f, 0.72f}, {0.26f, 0.12f}, {1, 1, 1, 0.2f});
}

Color KeepGlow(Painter& p) {
    const Color before = p.tint();
    p.SetTint({1, 1, 1, before.a});
    return before;
}

}  // namespace bowhold::content::art
