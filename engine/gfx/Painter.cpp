/*
 * Turns shapes into triangles for SDL_RenderGeometry. A drawing method appends transformed, tinted
 * vertices and their indices to two shared buffers, then calls Submit, which draws the batch and
 * empties it; that is why most methods can number their vertices from 0. Curved shapes first
 * collect their outline in scratch_ or scratch2_, at a fineness taken from the current scale.
 * Textured rects try a direct copy through CopyUpright and fall back to two triangles.
 */
#include "engine/gfx/Painter.h"

#include <algorithm>
#include <cmath>

#include "engine/gfx/Triangulate.h"

namespace bowhold::gfx {

namespace {

// Clamping comes first so that the rounded value fits a byte: 1.2 gives 255, and 0.5 gives 127.5,
// which rounds to 128.
Uint8 ToByte(float v) { return static_cast<Uint8>(std::lround(Mathf::Clamp01(v) * 255.0f)); }

// A quarter turn counter-clockwise in y-up units: (1, 0) becomes (0, 1). The length is kept.
Vector2 Perp(Vector2 v) { return {-v.y, v.x}; }

}  // namespace

// The base is just the first current transform, not a stack entry, so SetTransform replaces it
// outright; a caller that wants it back must Push first.
Painter::Painter(SDL_Renderer* renderer, Affine2 base) : renderer_(renderer) { state_.transform = base; }

void Painter::Push() { stack_.push_back(state_); }

void Painter::Pop() {
    if (stack_.empty()) return;
    state_ = stack_.back();
    stack_.pop_back();
}

// The new step is multiplied on the right, so it acts on points before the steps already there.
// Translate followed by Rotate therefore turns a shape about the translated origin, not about the
// old one.
void Painter::Translate(Vector2 o) { state_.transform = state_.transform * Affine2::Translation(o.x, o.y); }
void Painter::Rotate(float degrees) { state_.transform = state_.transform * Affine2::Rotation(degrees); }
void Painter::Scale(Vector2 f) { state_.transform = state_.transform * Affine2::Scaling(f.x, f.y); }

// Tint and colour are multiplied as floats and clamped afterwards, so a tint above 1 can brighten
// a dark colour. Two alphas of 0.5 give 0.25, stored as 64.
SDL_Color Painter::Tinted(Color c) const {
    const Color& t = state_.tint;
    return {ToByte(c.r * t.r), ToByte(c.g * t.g), ToByte(c.b * t.b), ToByte(c.a * t.a)};
}

void Painter::AddVertex(Vector2 p, SDL_Color color, Vector2 uv) {
    const Vector2 q = state_.transform.Apply(p);
    // Callers give v upwards while SDL counts it downwards, hence the flip: v = 0 becomes 1, the
    // bottom edge of the texture.
    vertices_.push_back({{q.x, q.y}, color, {uv.x, 1.0f - uv.y}});
}

bool Painter::Drawable(float x, float y) {
    // Beyond this the rasteriser's fixed-point maths would overflow; nothing that far is on screen.
    constexpr float kLimit = 1e6f;
    return std::isfinite(x) && std::isfinite(y) && std::fabs(x) < kLimit && std::fabs(y) < kLimit;
}

// One vertex out of range drops the whole batch, not just its triangle. The buffers are emptied
// whether or not anything was drawn; leftovers would shift the next shape's vertices away from the
// indices it counts from 0.
void Painter::Submit(SDL_Texture* texture) {
    const bool drawable = std::all_of(vertices_.begin(), vertices_.end(),
                                      [](const SDL_Vertex& v) { return Drawable(v.position.x, v.position.y); });
    if (renderer_ && drawable && !vertices_.empty() && !indices_.empty())
        SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                           static_cast<int>(indices_.size()));
    vertices_.clear();
    indices_.clear();
}

// A chord spanning an angle s strays px * (1 - cos(s / 2)) from a circle of px pixels; solving for
// a stray of 0.33 gives the step. At 33 pixels that is 2 * acos(0.99), about 0.283 radians, so a
// full turn takes 23 segments. Circles of half a pixel or less use 45-degree steps, and the clamp
// keeps at least a triangle's worth of segments.
int Painter::SegmentsFor(float radius, float sweepDegrees) const {
    const float px = std::fabs(radius) * PixelScale();
    // Keep the chord within about a third of a pixel of the true curve.
    const float step = px > 0.5f ? 2.0f * std::acos(std::max(-1.0f, 1.0f - 0.33f / px)) : Mathf::PI / 4;
    const float turns = std::fabs(sweepDegrees) * Mathf::Deg2Rad;
    return std::clamp(static_cast<int>(std::ceil(turns / step)), 3, 256);
}

// The larger radius decides the count, so the flatter side of an ellipse is cut at least as finely
// as it needs.
void Painter::ArcPoints(Vector2 c, Vector2 r, float start, float sweep, std::vector<Vector2>& out) const {
    ArcPoints(c, r, start, sweep, SegmentsFor(std::max(std::fabs(r.x), std::fabs(r.y)), sweep), out);
}

// Both ends are included, so n segments append n + 1 points: a sweep of 90 in 2 segments gives 0,
// 45 and 90 degrees. A full circle repeats its first point at the end, which closes the fans and
// strips built from it. Points are added after whatever out holds, so callers clear it first.
void Painter::ArcPoints(Vector2 c, Vector2 r, float start, float sweep, int segments, std::vector<Vector2>& out) {
    const int n = std::max(segments, 1);
    for (int i = 0; i <= n; ++i) {
        const float a = (start + sweep * static_cast<float>(i) / static_cast<float>(n)) * Mathf::Deg2Rad;
        out.push_back({c.x + r.x * std::cos(a), c.y + r.y * std::sin(a)});
    }
}

void Painter::RoundedRectPoints(Vector2 min, Vector2 size, float radius, int cornerSegments, std::vector<Vector2>& out) {
    // A corner cannot be rounder than half the shorter side, or the arcs would cross: a 10 by 4
    // rect with radius 3 gets radius 2.
    const float rad = std::clamp(radius, 0.0f, std::min(std::fabs(size.x), std::fabs(size.y)) * 0.5f);
    const Vector2 max = min + size;
    // Corners run counter-clockwise from the bottom right, and the arc of each starts 90 degrees
    // after the previous one, from -90. With radius 0 each corner gives a single point, leaving a
    // plain rectangle.
    const Vector2 centres[4] = {{max.x - rad, min.y + rad}, {max.x - rad, max.y - rad},
                                {min.x + rad, max.y - rad}, {min.x + rad, min.y + rad}};
    const int segs = rad > 0 ? std::max(1, cornerSegments) : 0;
    for (int corner = 0; corner < 4; ++corner) {
        const float start = -90.0f + 90.0f * static_cast<float>(corner);
        for (int i = 0; i <= segs; ++i) {
            const float a = (start + 90.0f * static_cast<float>(i) / static_cast<float>(std::max(segs, 1))) * Mathf::Deg2Rad;
            out.push_back({centres[corner].x + rad * std::cos(a), centres[corner].y + rad * std::sin(a)});
            if (segs == 0) break;
        }
    }
}

// --- filled shapes

void Painter::FillPolygon(std::span<const Vector2> points, Color color) {
    if (points.size() < 3) return;
    const SDL_Color c = Tinted(color);
    for (Vector2 p : points) AddVertex(p, c);
    // A fan from point 0 fills a convex outline: four points give (0, 1, 2) and (0, 2, 3). On a
    // concave one it would spill outside, so that case is cut up by TriangulatePolygon, which
    // works on the untransformed points in the same order as the vertices.
    if (IsConvex(points)) {
        for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i) indices_.insert(indices_.end(), {0, i, i + 1});
    } else {
        TriangulatePolygon(points, indices_);
    }
    Submit();
}

void Painter::FillConvex(std::span<const Vector2> points, std::span<const Color> colors) {
    if (points.size() < 3 || colors.empty()) return;
    // When there are fewer colours than points, the last colour serves the remaining points.
    for (size_t i = 0; i < points.size(); ++i) AddVertex(points[i], Tinted(colors[std::min(i, colors.size() - 1)]));
    for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i) indices_.insert(indices_.end(), {0, i, i + 1});
    Submit();
}

void Painter::FillRect(Vector2 min, Vector2 size, Color color) {
    const Vector2 pts[4] = {min, {min.x + size.x, min.y}, min + size, {min.x, min.y + size.y}};
    FillPolygon(pts, color);
}

void Painter::FillRoundedRect(Vector2 min, Vector2 size, float radius, Color color) {
    scratch_.clear();
    RoundedRectPoints(min, size, radius, SegmentsFor(radius, 90), scratch_);
    // scratch_ goes in as a span, so FillPolygon and what it calls must not write to scratch_
    // while this runs.
    FillPolygon(scratch_, color);
}

void Painter::FillEllipse(Vector2 center, Vector2 radii, Color color) { FillPie(center, radii, 0, 360, color); }

void Painter::FillPie(Vector2 center, Vector2 radii, float start, float sweep, Color color) {
    scratch_.clear();
    // More than a full turn would lay triangles over each other, and a translucent colour would
    // show darker or denser there.
    ArcPoints(center, radii, start, std::clamp(sweep, -360.0f, 360.0f), scratch_);
    const SDL_Color c = Tinted(color);
    AddVertex(center, c);
    for (Vector2 p : scratch_) AddVertex(p, c);
    // Vertex 0 is the centre and arc point k is vertex k + 1, so triangle i joins the centre to
    // arc points i - 1 and i.
    for (int i = 1; i < static_cast<int>(scratch_.size()); ++i) indices_.insert(indices_.end(), {0, i, i + 1});
    Submit();
}

// --- gradients

void Painter::FillLinearGradient(std::span<const Vector2> points, Vector2 from, Vector2 to, Color a, Color b) {
    const Vector2 axis = to - from;
    const float len2 = axis.sqrMagnitude();
    std::vector<Color> colors;
    colors.reserve(points.size());
    for (Vector2 p : points) {
        // The point is projected onto the axis: from (0, 0) to (10, 0), the point (5, 7) gives 50
        // / 100 = 0.5, whatever its height. When both ends coincide there is no axis to divide by,
        // and every point takes colour a.
        const float t = len2 > 0 ? Vector2::Dot(p - from, axis) / len2 : 0.0f;
        colors.push_back(Color::Lerp(a, b, t));
    }
    FillConvex(points, colors);
}

void Painter::FillRadialGradient(Vector2 center, Vector2 radii, Color inner, Color outer) {
    scratch_.clear();
    ArcPoints(center, radii, 0, 360, scratch_);
    // The inner colour sits on the centre vertex alone and the outer on the rim; SDL's blending of
    // vertex colours across each triangle makes the gradient.
    AddVertex(center, Tinted(inner));
    const SDL_Color rim = Tinted(outer);
    for (Vector2 p : scratch_) AddVertex(p, rim);
    for (int i = 1; i < static_cast<int>(scratch_.size()); ++i) indices_.insert(indices_.end(), {0, i, i + 1});
    Submit();
}

// --- outlines

void Painter::Line(Vector2 a, Vector2 b, float thickness, Color color) {
    const Vector2 pts[2] = {a, b};
    Polyline(pts, thickness, color, false);
}

void Painter::Polyline(std::span<const Vector2> points, float thickness, Color color, bool closed) {
    const size_t n = points.size();
    if (n < 2) return;
    // Thinner than a pixel would drop out of the rasteriser altogether.
    const float scale = PixelScale();
    // Half the thickness, but at least half a pixel on screen. At 4 pixels per unit, a thickness
    // of 0.1 would give 0.05 and is raised to 0.125, a line one pixel wide. A scale of 0 skips the
    // division.
    const float half = std::max(thickness * 0.5f, scale > 0 ? 0.5f / scale : 0.0f);
    const SDL_Color c = Tinted(color);
    // A closed path has one more segment, from the last point back to the first; the modulo below
    // wraps to it.
    const size_t segments = closed ? n : n - 1;
    Vector2 prevNormal;
    bool havePrev = false;
    for (size_t i = 0; i < segments; ++i) {
        const Vector2 p = points[i], q = points[(i + 1) % n];
        const Vector2 dir = (q - p).normalized();
        // Repeated points have no direction, so they make no quad. prevNormal is left alone, and
        // the next joint still connects to the last segment that was drawn.
        if (dir == Vector2{}) continue;
        const Vector2 nrm = Perp(dir) * half;
        // Segments and joints share one batch, so indices count from the vertices already added.
        const int base = static_cast<int>(vertices_.size());
        for (Vector2 v : {p + nrm, p - nrm, q - nrm, q + nrm}) AddVertex(v, c);
        indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        if (havePrev) {  // bevel the joint on both sides; the inner one hides under the quads
            const int j = static_cast<int>(vertices_.size());
            for (Vector2 v : {p, p + prevNormal, p + nrm, p - prevNormal, p - nrm}) AddVertex(v, c);
            indices_.insert(indices_.end(), {j, j + 1, j + 2, j, j + 3, j + 4});
        }
        prevNormal = nrm;
        havePrev = true;
    }
    Submit();
}

void Painter::StrokeRect(Vector2 min, Vector2 size, float thickness, Color color) {
    const Vector2 pts[4] = {min, {min.x + size.x, min.y}, min + size, {min.x, min.y + size.y}};
    Polyline(pts, thickness, color, true);
}

void Painter::StrokeRoundedRect(Vector2 min, Vector2 size, float radius, float thickness, Color color) {
    scratch2_.clear();
    // The outline uses scratch2_, which Polyline reads through a span while it builds its quads;
    // Polyline must not touch that buffer.
    RoundedRectPoints(min, size, radius, SegmentsFor(radius, 90), scratch2_);
    Polyline(scratch2_, thickness, color, true);
}

// Fills the band between two outlines that correspond point by point. Vertices alternate inner and
// outer, so pair i sits at 2i and 2i + 1; the first two pairs give triangles (0, 1, 3) and (0, 3,
// 2). Points beyond the shorter list are ignored.
void Painter::Strip(const std::vector<Vector2>& inner, const std::vector<Vector2>& outer, Color color) {
    const SDL_Color c = Tinted(color);
    const size_t n = std::min(inner.size(), outer.size());
    for (size_t i = 0; i < n; ++i) {
        AddVertex(inner[i], c);
        AddVertex(outer[i], c);
    }
    for (int i = 0; i + 1 < static_cast<int>(n); ++i) {
        const int k = 2 * i;
        indices_.insert(indices_.end(), {k, k + 1, k + 3, k, k + 3, k + 2});
    }
    Submit();
}

void Painter::StrokeArc(Vector2 center, Vector2 radii, float start, float sweep, float thickness, Color color) {
    const float scale = PixelScale();
    const float half = std::max(thickness * 0.5f, scale > 0 ? 0.5f / scale : 0.0f);
    sweep = std::clamp(sweep, -360.0f, 360.0f);
    scratch_.clear();
    scratch2_.clear();
    // One count, taken from the outer edge, serves both arcs. If each arc chose its own, their
    // points would no longer pair up in Strip.
    const int segments = SegmentsFor(std::max(radii.x, radii.y) + half, sweep);
    // A stroke wider than the shape closes the hole instead of turning inside out: radius 2 with
    // thickness 6 gives an inner radius of 0 and an outer of 5.
    ArcPoints(center, {std::max(radii.x - half, 0.0f), std::max(radii.y - half, 0.0f)}, start, sweep, segments, scratch_);
    ArcPoints(center, {radii.x + half, radii.y + half}, start, sweep, segments, scratch2_);
    Strip(scratch_, scratch2_, color);
}

// --- textures

bool Painter::CopyUpright(SDL_Texture* texture, Vector2 min, Vector2 size, SDL_Color c, const UvRect& uv) {
    const Affine2& t = state_.transform;
    // Non-zero b or c means rotation or shear, which a rect copy cannot show. A false return sends
    // DrawTexture to triangles; true means the request is dealt with, even when nothing was drawn.
    if (t.b != 0 || t.c != 0) return false;
    int tw = 0, th = 0;
    if (SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th) != 0) return false;
    const Vector2 p0 = t.Apply(min), p1 = t.Apply(min + size);
    if (!Drawable(p0.x, p0.y) || !Drawable(p1.x, p1.y)) return true;  // skipped, as Submit would
    // Mirroring or a negative size can swap the two corners, so the rect is rebuilt from minimum
    // and absolute extent; the direction is handled separately by the flip flags.
    SDL_FRect dst{std::min(p0.x, p1.x), std::min(p0.y, p1.y), std::fabs(p1.x - p0.x), std::fabs(p1.y - p0.y)};
    const float u0 = std::min(uv.u0, uv.u1), u1 = std::max(uv.u0, uv.u1);
    const float v0 = std::min(uv.v0, uv.v1), v1 = std::max(uv.v0, uv.v1);
    // Texture rows count from the top, so the rect starts at 1 - v1. In a 64 by 64 texture, u 0.25
    // to 0.75 and v 0.5 to 1 give x 16, y 0, width 32 and height 32. The minimum of 1 keeps a thin
    // region from becoming empty.
    const SDL_Rect src{static_cast<int>(std::lround(u0 * static_cast<float>(tw))),
                       static_cast<int>(std::lround((1 - v1) * static_cast<float>(th))),
                       std::max(1, static_cast<int>(std::lround((u1 - u0) * static_cast<float>(tw)))),
                       std::max(1, static_cast<int>(std::lround((v1 - v0) * static_cast<float>(th))))};
    // Within a pixel of its source's size a copy is made 1:1 on whole pixels: the software renderer
    // stretches any other, several times slower.
    if (std::fabs(dst.w - static_cast<float>(src.w)) < 1 && std::fabs(dst.h - static_cast<float>(src.h)) < 1)
        dst = {std::round(dst.x), std::round(dst.y), static_cast<float>(src.w), static_cast<float>(src.h)};
    // Drawing units are y-up and the renderer's y-down: an upright picture has d < 0.
    const bool mirrorX = ((t.a < 0) != (size.x < 0)) != (uv.u1 < uv.u0);
    // Each reversal toggles the result, so two of them cancel: a negative height alone flips the
    // picture, while a negative height with v1 below v0 leaves it upright.
    const bool mirrorY = ((t.d > 0) != (size.y < 0)) != (uv.v1 < uv.v0);
    const int flip = (mirrorX ? SDL_FLIP_HORIZONTAL : 0) | (mirrorY ? SDL_FLIP_VERTICAL : 0);
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    // The software renderer rotozooms every CopyEx, even unrotated and unflipped ones.
    if (flip == 0) SDL_RenderCopyF(renderer_, texture, &src, &dst);
    else SDL_RenderCopyExF(renderer_, texture, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
    // Colour and alpha mods belong to the texture, not to the copy, so they are put back to
    // neutral; otherwise this tint would carry over to later copies of the same texture.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    return true;
}

void Painter::DrawTexture(SDL_Texture* texture, Vector2 min, Vector2 size, Color color, UvRect uv) {
    if (!texture) return;
    const SDL_Color c = Tinted(color);
    // The software renderer copies upright rects far faster than it fills textured triangles.
    if (renderer_ && CopyUpright(texture, min, size, c, uv)) return;
    // Corners go counter-clockwise from the bottom left, with matching texture corners, so a
    // swapped uv mirrors the picture without further work.
    AddVertex(min, c, {uv.u0, uv.v0});
    AddVertex({min.x + size.x, min.y}, c, {uv.u1, uv.v0});
    AddVertex(min + size, c, {uv.u1, uv.v1});
    AddVertex({min.x, min.y + size.y}, c, {uv.u0, uv.v1});
    indices_.insert(indices_.end(), {0, 1, 2, 0, 2, 3});
    Submit(texture);
}

// Indices are copied without an offset, so the vertex buffer must be empty on entry. Points
// without a texture coordinate get (0, 0), which is how FillTriangles can pass none.
void Painter::AddIndexed(std::span<const Vector2> points, std::span<const Vector2> uvs, std::span<const int> indices,
                         SDL_Color c) {
    for (size_t i = 0; i < points.size(); ++i) AddVertex(points[i], c, i < uvs.size() ? uvs[i] : Vector2{});
    const auto valid = [&](int i) { return i >= 0 && static_cast<size_t>(i) < points.size(); };
    // Incomplete triples at the end are ignored: 7 indices give two triangles. A triple with a bad
    // index is dropped alone, and the rest still draw.
    for (size_t t = 0; t + 2 < indices.size(); t += 3)
        if (valid(indices[t]) && valid(indices[t + 1]) && valid(indices[t + 2]))
            indices_.insert(indices_.end(), {indices[t], indices[t + 1], indices[t + 2]});
}

void Painter::DrawTextureTriangles(SDL_Texture* texture, std::span<const Vector2> points, std::span<const Vector2> uvs,
                                   std::span<const int> indices, Color color) {
    if (!texture || points.size() != uvs.size()) return;
    AddIndexed(points, uvs, indices, Tinted(color));
    Submit(texture);
}

void Painter::FillTriangles(std::span<const Vector2> points, std::span<const int> indices, Color color) {
    AddIndexed(points, {}, indices, Tinted(color));
    Submit();
}

}  // namespace bowhold::gfx
