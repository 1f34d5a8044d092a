#pragma once
// Procedural drawing over an SDL_Renderer: the art of the game is made of these calls.
// Coordinates are y-up; angles are degrees counter-clockwise from +x. Every point goes through
// the current transform, which a stack saves and restores together with the tint. The tint
// multiplies every colour drawn (a sprite's colour and alpha reach the art through it).

#include <SDL.h>

#include <span>
#include <vector>

#include "engine/Math.h"
#include "engine/gfx/Affine2.h"

namespace bowhold::gfx {

// A region of a texture in texture fractions, (0, 0) at its bottom-left.
struct UvRect {
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};

class Painter {
public:
    // `base` maps drawing coordinates to the renderer's pixels (which are y-down).
    explicit Painter(SDL_Renderer* renderer, Affine2 base = {});
    SDL_Renderer* renderer() const { return renderer_; }

    // --- state
    void Push();
    void Pop();  // an unmatched Pop does nothing
    void Translate(Vector2 offset);
    void Rotate(float degrees);
    void Scale(Vector2 factors);
    void MirrorX() { Scale({-1, 1}); }
    void MirrorY() { Scale({1, -1}); }
    const Affine2& transform() const { return state_.transform; }
    void SetTransform(const Affine2& t) { state_.transform = t; }
    Color tint() const { return state_.tint; }
    void SetTint(Color tint) { state_.tint = tint; }
    // Output pixels per drawing unit right now; picks how finely curves are cut.
    float PixelScale() const { return state_.transform.MeanScale(); }

    // --- filled shapes
    void FillPolygon(std::span<const Vector2> points, Color color);  // simple, concave allowed
    void FillConvex(std::span<const Vector2> points, std::span<const Color> colors);  // one colour per point
    // Triangles by index, three per triangle; triples that name a missing point are skipped.
    void FillTriangles(std::span<const Vector2> points, std::span<const int> indices, Color color);
    void FillRect(Vector2 min, Vector2 size, Color color);
    void FillRoundedRect(Vector2 min, Vector2 size, float radius, Color color);
    void FillCircle(Vector2 center, float radius, Color color) { FillEllipse(center, {radius, radius}, color); }
    void FillEllipse(Vector2 center, Vector2 radii, Color color);
    // A pie slice from startDegrees, sweeping counter-clockwise (negative: clockwise).
    void FillPie(Vector2 center, Vector2 radii, float startDegrees, float sweepDegrees, Color color);

    // --- gradients
    // Colour runs from `a` at point `from` to `b` at point `to`, clamped beyond them.
    void FillLinearGradient(std::span<const Vector2> convexPoints, Vector2 from, Vector2 to, Color a, Color b);
    void FillRadialGradient(Vector2 center, Vector2 radii, Color inner, Color outer);

    // --- outlines (thickness in drawing units, centred on the path)
    void Line(Vector2 a, Vector2 b, float thickness, Color color);
    void Polyline(std::span<const Vector2> points, float thickness, Color color, bool closed = false);
    void StrokeRect(Vector2 min, Vector2 size, float thickness, Color color);
    void StrokeRoundedRect(Vector2 min, Vector2 size, float radius, float thickness, Color color);
    void StrokeCircle(Vector2 center, float radius, float thickness, Color color) {
        StrokeArc(center, {radius, radius}, 0, 360, thickness, color);
    }
    void StrokeEllipse(Vector2 center, Vector2 radii, float thickness, Color color) {
        StrokeArc(center, radii, 0, 360, thickness, color);
    }
    void StrokeArc(Vector2 center, Vector2 radii, float startDegrees, float sweepDegrees, float thickness, Color color);

    // --- textures: a rect in drawing coordinates showing `uv` of the texture, modulated by color
    void DrawTexture(SDL_Texture* texture, Vector2 min, Vector2 size, Color color, UvRect uv = {});
    // Triangles with a texture coordinate (y-up fractions) per point.
    void DrawTextureTriangles(SDL_Texture* texture, std::span<const Vector2> points, std::span<const Vector2> uvs,
                              std::span<const int> indices, Color color);

    // Points of an elliptical arc, cut finely enough for the current scale.
    void ArcPoints(Vector2 center, Vector2 radii, float startDegrees, float sweepDegrees, std::vector<Vector2>& out) const;
    // The same with a set number of segments (two arcs that must pair up point by point).
    static void ArcPoints(Vector2 center, Vector2 radii, float startDegrees, float sweepDegrees, int segments,
                          std::vector<Vector2>& out);
    static void RoundedRectPoints(Vector2 min, Vector2 size, float radius, int cornerSegments, std::vector<Vector2>& out);

private:
    struct State {
        Affine2 transform;
        Color tint = Color::white();
    };

    SDL_Color Tinted(Color c) const;
    void AddVertex(Vector2 p, SDL_Color color, Vector2 uv = {});
    void Submit(SDL_Texture* texture = nullptr);
    static bool Drawable(float x, float y);
    bool CopyUpright(SDL_Texture* texture, Vector2 min, Vector2 size, SDL_Color c, const UvRect& uv);
    void AddIndexed(std::span<const Vector2> points, std::span<const Vector2> uvs, std::span<const int> indices, SDL_Color c);
    int SegmentsFor(float radius, float sweepDegrees) const;
    void Strip(const std::vector<Vector2>& inner, const std::vector<Vector2>& outer, Color color);

    SDL_Renderer* renderer_;
    State state_;
    std::vector<State> stack_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<Vector2> scratch_, scratch2_;
};

}  // namespace bowhold::gfx
