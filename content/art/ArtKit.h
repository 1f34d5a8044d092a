#pragma once
// The small vocabulary every drawing of the game is written in: a shared ink and line weight,
// colour mixing, and outlined, softly shaded shapes over the engine's painter. Shapes are lit from
// above; characters face left (-x is ahead), as the enemies walk.

#include <cstdint>
#include <vector>

#include "engine/Math.h"
#include "engine/gfx/ArtRegistry.h"
#include "engine/gfx/Painter.h"

namespace bowhold::content::art {

using gfx::ArtContext;
using gfx::Painter;
using Pts = std::vector<Vector2>;

constexpr Color Rgb(uint32_t hex, float a = 1) {
    return {static_cast<float>((hex >> 16) & 0xFF) / 255.0f, static_cast<float>((hex >> 8) & 0xFF) / 255.0f,
            static_cast<float>(hex & 0xFF) / 255.0f, a};
}

// The outline of every shape: a warm near-black, so that tints keep it dark.
inline constexpr Color kInk = Rgb(0x261c24);
// Outline thickness of character parts, in world units at scale 1 (about 2 px on a phone screen).
inline constexpr float kLine = 0.026f;

Color Shade(Color c, float factor);         // rgb times factor, alpha kept
Color Lighten(Color c, float toWhite);      // part of the way to white
Color WithAlpha(Color c, float alpha);
Color Mix(Color a, Color b, float t);

// Deterministic jitter in [-1, 1] for hand-made irregularity (rocks, clouds, tatters).
float Jitter(int seed);

// Filled polygon (concave allowed) with an outline; line <= 0 draws no outline.
void Shape(Painter& p, const Pts& points, Color fill, float line = kLine);
// Convex polygon shaded from `top` at its highest point to `bottom` at its lowest, outlined.
void Shaded(Painter& p, const Pts& convex, Color top, Color bottom, float line = kLine);
// Convex polygon lit from above: a little lighter at the top, darker at the bottom.
void Lit(Painter& p, const Pts& convex, Color fill, float line = kLine);

void Disc(Painter& p, Vector2 c, float r, Color fill, float line = kLine);
void Oval(Painter& p, Vector2 c, Vector2 radii, Color fill, float line = kLine);
// A lit sphere: shaded body, a soft shadow low on the far side, a highlight up front.
void Ball(Painter& p, Vector2 c, float r, Color fill, float line = kLine);
// A white gloss spot.
void Gloss(Painter& p, Vector2 c, Vector2 radii, float alpha = 0.45f);

// Rounded box lit from above.
void Box(Painter& p, Vector2 min, Vector2 size, float radius, Color fill, float line = kLine);
// A limb: a capsule from a (radius ra) to b (radius rb), lit from above.
void Limb(Painter& p, Vector2 a, Vector2 b, float ra, float rb, Color fill, float line = kLine);
// The outline points of that capsule, convex.
Pts CapsulePoints(Vector2 a, Vector2 b, float ra, float rb, int arcSegments = 8);

// Points of a regular star / burst with `n` spikes between the two radii.
Pts StarPoints(Vector2 c, float outer, float inner, int n, float startDegrees = 90);
// Points of an ellipse, `n` around.
Pts OvalPoints(Vector2 c, Vector2 radii, int n = 24);
// Points of a rounded rectangle, convex.
Pts RoundRectPoints(Vector2 min, Vector2 size, float radius, int cornerSegments = 4);

// A quadratic curve from a to b bending through `control`, as `n` + 1 points.
Pts Curve(Vector2 a, Vector2 control, Vector2 b, int n = 10);
// A thick curve, for strings, tails, flames' licks and cracks.
void CurveLine(Painter& p, Vector2 a, Vector2 control, Vector2 b, float thickness, Color color, int n = 10);

// Draws into a frame designed for `design` size, scaled to the sprite's actual size.
void FitDesign(Painter& p, const ArtContext& ctx, Vector2 design);
// Icons are drawn in a unit square centred in the sprite, whatever its aspect.
void Square(Painter& p, const ArtContext& ctx);
// A round icon's back in its unit square: ink rim, gold ring, `face` lit from the middle.
void RoundBack(Painter& p, Color face);

// The painter's tint reduced to its alpha: an animated drawing's glowing parts keep their own
// colour whatever the rig's tint. Returns the tint in force before.
Color KeepGlow(Painter& p);

}  // namespace bowhold::content::art
