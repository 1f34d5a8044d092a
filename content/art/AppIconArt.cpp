/*
 * Paints the icon from back to front in the unit square: the sky tile, the hill, the keep and last
 * the arrow that crosses them. DrawAppIcon's order matters, since later layers cover earlier ones.
 * Sky and Hill both take their outline from Tile, so a change to its corners shows in both.
 */
#include "content/art/AppIconArt.h"

#include <algorithm>

#include "content/art/ArtKit.h"

namespace bowhold::content::art {
namespace {

constexpr Color kSkyTop = Rgb(0x24305e), kSkyLow = Rgb(0xe8875a);
constexpr Color kHill = Rgb(0x3f7a3a), kStone = Rgb(0xb9b2a6), kDoor = Rgb(0x5a3a22);
constexpr Color kBanner = Rgb(0xd8382e), kShaft = Rgb(0xf4e0b0), kHead = Rgb(0xd6dde4);

constexpr Vector2 kTileMin{0.02f, 0.02f}, kTileSize{0.96f, 0.96f};
// The hill's foot has to stay above the tile's lower corners, which end at 0.02 + 0.2 = 0.22, or
// Hill loses part of their rounding.
constexpr float kTileRadius = 0.2f, kHillFoot = 0.3f;

Pts Tile() { return RoundRectPoints(kTileMin, kTileSize, kTileRadius, 6); }

void Sky(Painter& p) {
    p.FillLinearGradient(Tile(), {0, 0.98f}, {0, 0.3f}, kSkyTop, kSkyLow);
    p.FillCircle({0.74f, 0.72f}, 0.08f, WithAlpha(Rgb(0xfff2c8), 0.9f));
}

// The hill fills the tile under its crest, following the tile's rounded corners.
void Hill(Painter& p) {
    // The curve stops short of its control point: with feet at 0.3 and the control at 0.46 the
    // crest is at 0.38, so the keep's foot at 0.3 is sunk in the hill.
    Pts hill = Curve({kTileMin.x, kHillFoot}, {0.5f, 0.46f}, {kTileMin.x + kTileSize.x, kHillFoot}, 12);
    Pts below;
    for (Vector2 point : Tile())
        if (point.y < kHillFoot) below.push_back(point);
    // The curve ends at the right edge, so the corner points follow from right to left; without
    // the sort the outline could cross itself.
    std::sort(below.begin(), below.end(), [](Vector2 a, Vector2 b) { return a.x > b.x; });
    hill.insert(hill.end(), below.begin(), below.end());
    Shape(p, hill, kHill, 0);
}

// A keep with three merlons, a door and a banner on its roof.
void Keep(Painter& p) {
    Shape(p, {{0.3f, 0.3f}, {0.62f, 0.3f}, {0.62f, 0.62f}, {0.56f, 0.62f}, {0.56f, 0.68f}, {0.5f, 0.68f},
              {0.5f, 0.62f}, {0.42f, 0.62f}, {0.42f, 0.68f}, {0.36f, 0.68f}, {0.36f, 0.62f}, {0.3f, 0.62f}},
          kStone, 0.03f);
    Shape(p, {{0.41f, 0.3f}, {0.51f, 0.3f}, {0.51f, 0.43f}, {0.46f, 0.47f}, {0.41f, 0.43f}}, kDoor, 0);
    p.Line({0.46f, 0.68f}, {0.46f, 0.86f}, 0.025f, kInk);
    Shape(p, {{0.47f, 0.86f}, {0.62f, 0.82f}, {0.47f, 0.77f}}, kBanner, 0.02f);
}

void Arrow(Painter& p) {
    const Vector2 tail{0.12f, 0.74f}, head{0.86f, 0.5f};
    p.Line(tail, head, 0.035f, kShaft);
    Shape(p, {head + Vector2{0.06f, -0.02f}, head + Vector2{-0.03f, 0.04f}, head + Vector2{-0.01f, -0.05f}}, kHead,
          0.015f);
    Shape(p, {tail + Vector2{0.07f, -0.02f}, tail + Vector2{-0.02f, 0.05f}, tail + Vector2{0.02f, -0.04f}}, kBanner, 0);
}

}  // namespace

void DrawAppIcon(Painter& p) {
    Sky(p);
    Hill(p);
    Keep(p);
    Arrow(p);
}

}  // namespace bowhold::content::art
