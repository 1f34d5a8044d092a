/*
 * Paints the shop's panels, tabs, dots, video button and sixteen item icons as vector shapes and
 * registers each painter under a name that starts with "shop.". Board, Card, Tab and Dot measure
 * from the size in the context, while Video and the icons draw in a unit square with y pointing
 * up. RegisterShopArt binds the on and off states through small lambdas and wraps the icons so
 * that Square runs before their own painter. The painters keep no state between calls. Later
 * shapes cover earlier ones, so the order of calls within a painter is the depth of the picture.
 */
#include "content/shop/ShopArt.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "content/art/ArtKit.h"

namespace bowhold::content {
namespace {

using namespace art;

constexpr Color kGold = Rgb(0xf7c63e);
constexpr Color kDeepGold = Rgb(0xc8862a);
constexpr Color kWood = Rgb(0x6a4428);
constexpr Color kDarkWood = Rgb(0x4a2e1a);
constexpr Color kNight = Rgb(0x27345a);
constexpr Color kSteel = Rgb(0xdfe4ec);
constexpr Color kIron = Rgb(0x5a6070);
constexpr Color kWhite = Rgb(0xffffff);
constexpr Color kShaft = Rgb(0xe8c08a);
constexpr Color kFeather = Rgb(0xe05a48);
constexpr Color kStone = Rgb(0xb8b0a0);
constexpr Color kFlame = Rgb(0xff8a1e);
constexpr Color kFlameCore = Rgb(0xffe066);
constexpr Color kPoison = Rgb(0x7ad040);
constexpr Color kIce = Rgb(0x9ee6ff);
constexpr float kEdge = 0.045f;  // outline of a glyph, in icon squares

// --- pieces

void Board(Painter& p, const ArtContext& ctx) {
    const Vector2 s = ctx.size;
    // Margins and radii are shares of the shorter side, so they look alike at any proportions: on
    // a 1600 by 900 board u is 900 and the face is inset by 31.5.
    const float u = std::min(s.x, s.y);
    // Ink, wood and face are stacked, each inset further than the last, so the borders are what
    // stays uncovered: 0.012u of ink, then 0.023u of wood.
    p.FillRoundedRect({0, 0}, s, u * 0.05f, kInk);
    p.FillRoundedRect({u * 0.012f, u * 0.012f}, s - Vector2{u * 0.024f, u * 0.024f}, u * 0.045f, kWood);
    const Vector2 in{u * 0.035f, u * 0.035f};
    const Pts face = RoundRectPoints(in, s - in * 2, u * 0.03f);
    p.FillLinearGradient(face, {0, s.y}, {0, 0}, Rgb(0x33416e), Rgb(0x1c2442));
    p.StrokeRoundedRect(in, s - in * 2, u * 0.03f, u * 0.006f, kDeepGold);
    // the top bar behind the coins and title
    p.FillRect({in.x, s.y - in.y - u * 0.13f}, {s.x - in.x * 2, u * 0.004f}, WithAlpha(kGold, 0.5f));
    // The balls sit on the corners of the inset face and come last, to cover the corners of the
    // gold stroke.
    for (Vector2 c : {Vector2{in.x, in.y}, Vector2{s.x - in.x, in.y}, Vector2{in.x, s.y - in.y}, Vector2{s.x - in.x, s.y - in.y}})
        Ball(p, c, u * 0.018f, kGold, u * 0.005f);
}

// Layered like Board, but with the gold stroke lying directly on the ink. The translucent band
// runs from 0.06u to 0.2u below the top edge, so its height follows the shorter side and not the
// card's height.
void Card(Painter& p, const ArtContext& ctx) {
    const Vector2 s = ctx.size;
    const float u = std::min(s.x, s.y);
    p.FillRoundedRect({0, 0}, s, u * 0.1f, kInk);
    const Vector2 in{u * 0.025f, u * 0.025f};
    p.FillLinearGradient(RoundRectPoints(in, s - in * 2, u * 0.08f), {0, s.y}, {0, 0}, Rgb(0x4a5a8e), Rgb(0x2a3358));
    p.StrokeRoundedRect(in, s - in * 2, u * 0.08f, u * 0.018f, kDeepGold);
    p.FillRoundedRect({u * 0.06f, s.y - u * 0.2f}, {s.x - u * 0.12f, u * 0.14f}, u * 0.05f, WithAlpha(kInk, 0.35f));
}

// Both states share one geometry and differ in colour, gloss and the bright rim, so switching a
// tab does not shift its face.
void Tab(Painter& p, const ArtContext& ctx, bool on) {
    const Vector2 s = ctx.size;
    const float u = std::min(s.x, s.y);
    const Color face = on ? Rgb(0xf4a93a) : Rgb(0x5a4a5e);
    p.FillRoundedRect({0, 0}, s, u * 0.3f, kInk);
    const Vector2 in{u * 0.06f, u * 0.06f};
    p.FillLinearGradient(RoundRectPoints(in, s - in * 2, u * 0.25f), {0, s.y}, {0, 0}, Lighten(face, 0.25f), Shade(face, 0.8f));
    // The gloss is placed by height, from 55 to 85 percent of the tab, but its side margins come
    // from u: 0.12u on the left and, through the width, the same on the right.
    p.FillRoundedRect({in.x * 2, s.y * 0.55f}, {s.x - in.x * 4, s.y * 0.3f}, u * 0.12f, {1, 1, 1, on ? 0.25f : 0.08f});
    if (on) p.StrokeRoundedRect(in, s - in * 2, u * 0.25f, u * 0.05f, Rgb(0xffe9a0));
}

void Dot(Painter& p, const ArtContext& ctx, bool on) {
    const Vector2 c = ctx.size * 0.5f;
    const float r = std::min(ctx.size.x, ctx.size.y) * 0.45f;
    Disc(p, c, r, on ? Rgb(0x3a2a10) : Rgb(0x1a1a24), r * 0.14f);
    // The off dot ends with a flat grey centre; the early return keeps the green glow and the
    // highlight for the on state.
    if (!on) {
        p.FillCircle(c, r * 0.55f, Rgb(0x3a3a4a));
        return;
    }
    p.FillRadialGradient(c, {r * 0.8f, r * 0.8f}, Lighten(Rgb(0x6cd04a), 0.4f), Rgb(0x3a8a2a));
    Gloss(p, {c.x - r * 0.25f, c.y + r * 0.3f}, {r * 0.25f, r * 0.15f}, 0.7f);
}

void Video(Painter& p, const ArtContext& ctx, bool on) {
    // Video is registered without the icons' wrapper, so it calls Square itself. This has to come
    // first, because the coordinates below are fractions of that square.
    Square(p, ctx);
    const Color face = on ? Rgb(0x3a9a3a) : Rgb(0x60606a);
    // Three circles on one centre make the rings: radii 0.48, 0.44 and 0.38 leave 0.04 of ink and
    // 0.06 of gold or grey showing.
    p.FillCircle({0.5f, 0.5f}, 0.48f, kInk);
    p.FillCircle({0.5f, 0.5f}, 0.44f, on ? kGold : Rgb(0x9a9aa4));
    p.FillRadialGradient({0.5f, 0.5f}, {0.38f, 0.38f}, Lighten(face, 0.3f), Shade(face, 0.75f));
    Box(p, {0.24f, 0.3f}, {0.52f, 0.4f}, 0.05f, on ? kWhite : Rgb(0xc0c0c8), kEdge * 0.6f);
    // Filled with the button's own face colour and no outline, so the triangle looks cut out of
    // the plate.
    Shape(p, {{0.44f, 0.38f}, {0.6f, 0.5f}, {0.44f, 0.62f}}, face, 0);
}

// --- arrows, shared by the bow and the four arrow items

// An arrow from `tail` to `head`, in icon squares; `tip` colours the head.
void ArrowGlyph(Painter& p, Vector2 tail, Vector2 head, Color tip, float width = 0.05f) {
    // d points along the arrow and n is d turned a quarter turn, so offsets along d and n work at
    // any slope. From {0.12, 0.5} to {0.62, 0.5}, d is {1, 0} and n is {0, 1}. Tail and head must
    // differ, or there is no direction to follow.
    const Vector2 d = (head - tail).normalized(), n{-d.y, d.x};
    // The ink line is 0.054 wider than the shaft, which leaves 0.027 showing on each side. Both
    // lines stop 0.05 short of the head, so that their ends hide under the tip.
    p.Line(tail, head - d * 0.05f, width + 2 * kEdge * 0.6f, kInk);
    p.Line(tail, head - d * 0.05f, width, kShaft);
    // The tip reaches 0.16 back from the head and 0.08 to each side, whatever the arrow's length
    // or width.
    const Vector2 base = head - d * 0.16f;
    Shape(p, {head, base + n * 0.08f, base - n * 0.08f}, tip, kEdge * 0.5f);
    // The sign mirrors one feather across the shaft. Its rear corner lies 0.04 behind the tail, so
    // a tail needs that much room before the edge of the square.
    for (float side : {1.0f, -1.0f})
        Shape(p, {tail + d * 0.02f, tail + d * 0.14f, tail + d * 0.06f + n * side * 0.08f, tail - d * 0.04f + n * side * 0.08f},
              kFeather, kEdge * 0.4f);
}

void LongShot(Painter& p, const ArtContext&) {
    const Pts limb = Curve({0.36f, 0.92f}, {-0.1f, 0.5f}, {0.36f, 0.08f}, 14);
    p.Line({0.36f, 0.92f}, {0.36f, 0.08f}, 0.022f, kWhite);
    p.Polyline(limb, 0.08f + 2 * kEdge * 0.6f, kInk);
    p.Polyline(limb, 0.08f, Rgb(0xb07a3a));
    // the long flight: a dashed arc far ahead
    const Pts arc = Curve({0.4f, 0.5f}, {0.7f, 0.95f}, {0.96f, 0.62f}, 10);
    // Stepping by two draws every other segment, and the gaps make the dashes: eleven points would
    // give five. Testing i + 1 against the size keeps arc[i + 1] in range, even for an empty list.
    for (size_t i = 0; i + 1 < arc.size(); i += 2) p.Line(arc[i], arc[i + 1], 0.03f, WithAlpha(kGold, 0.9f));
    ArrowGlyph(p, {0.12f, 0.5f}, {0.62f, 0.5f}, kSteel);
}

// `at` is the middle of the face, and s scales the offsets and sizes around it. The outline width
// is left unscaled, so large and small archers get the same ink weight.
void ArcherHead(Painter& p, Vector2 at, float s) {
    Disc(p, at, 0.11f * s, Rgb(0xf0c090), kEdge * 0.5f);
    Shape(p, {at + Vector2{-0.13f, 0.02f} * s, at + Vector2{0, 0.2f} * s, at + Vector2{0.13f, 0.02f} * s}, Rgb(0x3a8a3a),
          kEdge * 0.5f);
    Box(p, at + Vector2{-0.12f, -0.34f} * s, Vector2{0.24f, 0.22f} * s, 0.04f * s, Rgb(0x3a8a3a), kEdge * 0.5f);
}

void Archers(Painter& p, const ArtContext&) {
    ArcherHead(p, {0.27f, 0.55f}, 0.8f);
    ArcherHead(p, {0.73f, 0.55f}, 0.8f);
    // The larger middle archer follows the two at the sides so that he overlaps them and stands in
    // front.
    ArcherHead(p, {0.5f, 0.58f}, 1.05f);
    const Pts bow = Curve({0.68f, 0.9f}, {0.96f, 0.55f}, {0.68f, 0.2f}, 10);
    p.Polyline(bow, 0.05f + kEdge, kInk);
    p.Polyline(bow, 0.05f, Rgb(0xb07a3a));
    p.Line({0.68f, 0.9f}, {0.68f, 0.2f}, 0.018f, kWhite);
    p.FillRect({0.1f, 0.08f}, {0.8f, 0.06f}, kStone);
}

void Fortress(Painter& p, const ArtContext&) {
    // The outline starts along the foot and up the right side; the loop then adds the battlements
    // from right to left.
    Pts wall = {{0.1f, 0.1f}, {0.9f, 0.1f}, {0.9f, 0.7f}};
    for (int i = 0; i < 4; ++i) {
        // Each pass covers 0.2 of the width, half raised and half gap. The first has x = 0.9: up
        // to 0.82, across to 0.8, down to 0.7, across to 0.7, where the next pass starts.
        const float x = 0.9f - 0.2f * static_cast<float>(i);
        wall.insert(wall.end(), {{x, 0.82f}, {x - 0.1f, 0.82f}, {x - 0.1f, 0.7f}, {x - 0.2f, 0.7f}});
    }
    wall.back() = {0.1f, 0.82f};
    Shape(p, wall, kStone, kEdge);
    // The courses lie at heights 0.26, 0.42 and 0.58. The gate has to follow them, since it covers
    // the middle of the lower two.
    for (int row = 0; row < 3; ++row)
        p.Line({0.12f, 0.26f + 0.16f * static_cast<float>(row)}, {0.88f, 0.26f + 0.16f * static_cast<float>(row)}, 0.015f,
               Shade(kStone, 0.7f));
    Shape(p, {{0.4f, 0.1f}, {0.6f, 0.1f}, {0.6f, 0.36f}, {0.5f, 0.44f}, {0.4f, 0.36f}}, kDarkWood, kEdge * 0.6f);
    // a plus: stronger
    p.FillRect({0.7f, 0.34f}, {0.2f, 0.07f}, kGold);
    // Both bars of the plus are centred on {0.8, 0.375}; if one moves, the other has to move with
    // it.
    p.FillRect({0.765f, 0.275f}, {0.07f, 0.2f}, kGold);
}

void Cannon(Painter& p, const ArtContext&) {
    p.Push();
    // Translating before rotating makes the barrel turn about {0.44, 0.46}, and its parts are
    // placed relative to that point. The Pop below returns to plain square coordinates for the
    // wheel and the ball.
    p.Translate({0.44f, 0.46f});
    p.Rotate(22);
    Box(p, {-0.3f, -0.1f}, {0.62f, 0.2f}, 0.08f, Rgb(0x3a3a44), kEdge);
    p.FillRect({0.22f, -0.12f}, {0.1f, 0.24f}, Rgb(0x5a5a66));
    Gloss(p, {-0.02f, 0.05f}, {0.2f, 0.03f}, 0.35f);
    p.Pop();
    Disc(p, {0.36f, 0.26f}, 0.17f, kDarkWood, kEdge);
    p.FillCircle({0.36f, 0.26f}, 0.05f, kGold);
    Ball(p, {0.84f, 0.82f}, 0.08f, Rgb(0x2a2a30), kEdge * 0.6f);
}

// `base` is the middle of the flame's foot and the tip stands 0.92 * s above it: in Fire, 0.08 +
// 0.92 * 0.92 puts it at about 0.93. The outline does not scale with s, so a small flame looks
// more heavily inked.
void FlameGlyph(Painter& p, Vector2 base, float s) {
    auto at = [&](float x, float y) { return base + Vector2{x, y} * s; };
    Shape(p, {at(0, 0), at(0.3f, 0.12f), at(0.34f, 0.46f), at(0.16f, 0.72f), at(0.12f, 0.48f), at(0, 0.92f),
              at(-0.18f, 0.56f), at(-0.26f, 0.66f), at(-0.34f, 0.34f), at(-0.28f, 0.1f)},
          kFlame, kEdge);
    Shape(p, {at(0, 0.06f), at(0.16f, 0.16f), at(0.16f, 0.4f), at(0.02f, 0.58f), at(-0.14f, 0.36f), at(-0.14f, 0.14f)},
          kFlameCore, 0);
}

void Fire(Painter& p, const ArtContext&) {
    // Both ends of the glow are the same orange and only the alpha falls to 0, so it fades out
    // without a visible rim or a change of hue.
    p.FillRadialGradient({0.5f, 0.4f}, {0.46f, 0.4f}, Rgb(0xff8a1e, 0.45f), Rgb(0xff8a1e, 0));
    FlameGlyph(p, {0.5f, 0.08f}, 0.92f);
}

void Shield(Painter& p, const ArtContext&) {
    const Pts shield = {{0.5f, 0.06f}, {0.82f, 0.28f}, {0.86f, 0.8f}, {0.5f, 0.92f}, {0.14f, 0.8f}, {0.18f, 0.28f}};
    Shape(p, shield, kSteel, kEdge);
    // Repeats the outer outline point by point, drawn inwards, so that a steel rim remains around
    // the blue; reshape the two together.
    const Pts inner = {{0.5f, 0.15f}, {0.74f, 0.33f}, {0.77f, 0.75f}, {0.5f, 0.84f}, {0.23f, 0.75f}, {0.26f, 0.33f}};
    Shaded(p, inner, Rgb(0x6aa8ff), Rgb(0x2a58b0), 0);
    p.FillPolygon(StarPoints({0.5f, 0.52f}, 0.17f, 0.07f, 5), kGold);
}

void Slow(Painter& p, const ArtContext&) {
    // an hourglass: time stretched
    Box(p, {0.24f, 0.84f}, {0.52f, 0.08f}, 0.03f, kDarkWood, kEdge * 0.6f);
    Box(p, {0.24f, 0.08f}, {0.52f, 0.08f}, 0.03f, kDarkWood, kEdge * 0.6f);
    // The outline pinches to a waist 0.08 wide at height 0.5. It is drawn before the sand, which
    // would otherwise be tinted by the translucent glass.
    Shape(p, {{0.3f, 0.84f}, {0.7f, 0.84f}, {0.54f, 0.5f}, {0.7f, 0.16f}, {0.3f, 0.16f}, {0.46f, 0.5f}}, WithAlpha(kIce, 0.9f),
          kEdge * 0.7f);
    Shape(p, {{0.38f, 0.72f}, {0.62f, 0.72f}, {0.5f, 0.54f}}, Rgb(0xf0d080), 0);
    Shape(p, {{0.34f, 0.18f}, {0.66f, 0.18f}, {0.5f, 0.32f}}, Rgb(0xf0d080), 0);
    // The falling stream passes through the waist and ends at 0.3, just inside the lower pile,
    // whose peak is at 0.32.
    p.Line({0.5f, 0.52f}, {0.5f, 0.3f}, 0.02f, Rgb(0xf0d080));
}

// Drawn around the origin and then moved to the middle of the square, so the sword turns about its
// own centre. Its farthest point is 0.42 away, which keeps it inside the square at any angle. Push
// and Pop stop one sword's turn from adding to the next in Damage.
void SwordGlyph(Painter& p, float degrees) {
    p.Push();
    p.Translate({0.5f, 0.5f});
    p.Rotate(degrees);
    Shape(p, {{-0.05f, -0.12f}, {0.05f, -0.12f}, {0.05f, 0.3f}, {0.0f, 0.42f}, {-0.05f, 0.3f}}, kSteel, kEdge * 0.6f);
    Box(p, {-0.15f, -0.16f}, {0.3f, 0.06f}, 0.02f, kGold, kEdge * 0.5f);
    Box(p, {-0.035f, -0.34f}, {0.07f, 0.18f}, 0.02f, Rgb(0x8a3a2a), kEdge * 0.5f);
    p.Pop();
}

void Damage(Painter& p, const ArtContext&) {
    p.FillRadialGradient({0.5f, 0.5f}, {0.46f, 0.46f}, Rgb(0xff5a3a, 0.55f), Rgb(0xff5a3a, 0));
    SwordGlyph(p, 40);
    SwordGlyph(p, -40);
}

void GunGlyph(Painter& p, Color band) {
    Box(p, {0.1f, 0.28f}, {0.2f, 0.24f}, 0.04f, kDarkWood, kEdge * 0.7f);
    Box(p, {0.24f, 0.3f}, {0.44f, 0.2f}, 0.05f, kIron, kEdge * 0.7f);
    Box(p, {0.62f, 0.33f}, {0.16f, 0.14f}, 0.03f, Shade(kIron, 0.8f), kEdge * 0.6f);
    p.FillRect({0.36f, 0.3f}, {0.06f, 0.2f}, band);
    Box(p, {0.3f, 0.12f}, {0.1f, 0.2f}, 0.03f, Shade(kIron, 0.7f), kEdge * 0.5f);
}

void FireGun(Painter& p, const ArtContext&) {
    GunGlyph(p, kFlame);
    p.Push();
    // The origin goes to the middle of the muzzle, and the quarter turn lays the upright flame
    // along the barrel, with its foot at the opening.
    p.Translate({0.78f, 0.4f});
    p.Rotate(-90);
    FlameGlyph(p, {0, 0}, 0.34f);
    p.Pop();
    p.FillCircle({0.86f, 0.62f}, 0.05f, kFlameCore);
}

void LightningGun(Painter& p, const ArtContext&) {
    GunGlyph(p, kIce);
    Shape(p, {{0.8f, 0.42f}, {0.98f, 0.78f}, {0.88f, 0.7f}, {0.94f, 0.96f}, {0.74f, 0.62f}, {0.84f, 0.66f}}, Rgb(0xfff07a),
          kEdge * 0.6f);
}

void PoisonCloud(Painter& p, const ArtContext&) {
    const Color cloud = Rgb(0x8ad850);
    // First pass: four outlined discs, whose outlines also cross the inside of the cloud where
    // they overlap.
    for (const auto& [c, r] : {std::pair{Vector2{0.3f, 0.48f}, 0.2f}, std::pair{Vector2{0.52f, 0.6f}, 0.25f},
                               std::pair{Vector2{0.74f, 0.46f}, 0.19f}, std::pair{Vector2{0.5f, 0.38f}, 0.22f}})
        Disc(p, c, r, cloud, kEdge);
    // Second pass: the same centres with radii 0.03 smaller and no outline, which paints over the
    // inner lines and leaves one contour around the whole cloud. The two lists have to keep the
    // same centres.
    for (const auto& [c, r] : {std::pair{Vector2{0.3f, 0.48f}, 0.17f}, std::pair{Vector2{0.52f, 0.6f}, 0.22f},
                               std::pair{Vector2{0.74f, 0.46f}, 0.16f}, std::pair{Vector2{0.5f, 0.38f}, 0.19f}})
        p.FillCircle(c, r, cloud);
    // a skull
    Disc(p, {0.52f, 0.5f}, 0.11f, Rgb(0xf4f4e8), kEdge * 0.5f);
    // The jaw starts at 0.37 and rises into the skull, whose lower edge is at 0.39, so the two
    // join without a gap.
    p.FillRect({0.46f, 0.37f}, {0.12f, 0.06f}, Rgb(0xf4f4e8));
    p.FillCircle({0.48f, 0.5f}, 0.03f, kInk);
    p.FillCircle({0.56f, 0.5f}, 0.03f, kInk);
    for (float x : {0.2f, 0.82f}) Shape(p, {{x, 0.22f}, {x + 0.04f, 0.14f}, {x - 0.04f, 0.14f}}, kPoison, kEdge * 0.4f);
}

void StrongerFire(Painter& p, const ArtContext&) {
    p.FillRadialGradient({0.42f, 0.4f}, {0.42f, 0.38f}, Rgb(0xff5a1e, 0.5f), Rgb(0xff5a1e, 0));
    // Smaller than in Fire and moved left to make room: its right side reaches 0.4 + 0.34 * 0.86,
    // about 0.69, and the arrow's shaft begins at 0.74.
    FlameGlyph(p, {0.4f, 0.06f}, 0.86f);
    // an upward arrow beside it
    Shape(p, {{0.8f, 0.92f}, {0.96f, 0.7f}, {0.86f, 0.7f}, {0.86f, 0.4f}, {0.74f, 0.4f}, {0.74f, 0.7f}, {0.64f, 0.7f}}, kGold,
          kEdge * 0.6f);
}

void DoubleArrow(Painter& p, const ArtContext&) {
    // Both arrows run by the same {0.76, 0.4} from tail to head, which keeps them parallel.
    ArrowGlyph(p, {0.1f, 0.2f}, {0.86f, 0.6f}, kSteel);
    ArrowGlyph(p, {0.14f, 0.44f}, {0.9f, 0.84f}, kSteel);
}

void TripleArrow(Painter& p, const ArtContext&) {
    // The smaller width thins the shafts but not the tips or feathers. Tails 0.22 apart leave room
    // for feathers that spread 0.08 to each side.
    ArrowGlyph(p, {0.1f, 0.12f}, {0.84f, 0.44f}, kSteel, 0.04f);
    ArrowGlyph(p, {0.1f, 0.34f}, {0.88f, 0.66f}, kSteel, 0.04f);
    ArrowGlyph(p, {0.1f, 0.56f}, {0.86f, 0.88f}, kSteel, 0.04f);
}

void PoisonArrow(Painter& p, const ArtContext&) {
    ArrowGlyph(p, {0.1f, 0.18f}, {0.86f, 0.74f}, kPoison);
    for (const Vector2 c : {Vector2{0.78f, 0.42f}, Vector2{0.9f, 0.28f}, Vector2{0.66f, 0.26f}}) {
        // Four points around c, reaching 0.09 up but 0.04 down, give the long upper end of a drop.
        Shape(p, {c + Vector2{0, 0.09f}, c + Vector2{0.05f, 0}, c + Vector2{0, -0.04f}, c + Vector2{-0.05f, 0}}, kPoison,
              kEdge * 0.4f);
    }
}

void FreezeArrow(Painter& p, const ArtContext&) {
    ArrowGlyph(p, {0.1f, 0.18f}, {0.86f, 0.74f}, kIce);
    const Vector2 c{0.74f, 0.3f};
    // Three lines through the centre, 60 degrees apart, make the six arms of the snowflake. All
    // the ink is laid first; in a single loop, the ink of a later arm would cut across the ice of
    // an earlier one.
    for (int k = 0; k < 3; ++k) {
        const float a = static_cast<float>(k) * Mathf::PI / 3;
        const Vector2 d{std::cos(a) * 0.14f, std::sin(a) * 0.14f};
        p.Line(c - d, c + d, 0.05f + kEdge, kInk);
    }
    // The angles and lengths have to match the loop above, so that 0.0225 of ink shows on each
    // side of an arm.
    for (int k = 0; k < 3; ++k) {
        const float a = static_cast<float>(k) * Mathf::PI / 3;
        const Vector2 d{std::cos(a) * 0.14f, std::sin(a) * 0.14f};
        p.Line(c - d, c + d, 0.05f, kIce);
    }
    p.FillCircle(c, 0.035f, kWhite);
}

}  // namespace

// The names are the keys by which the art is asked for, so a renamed entry has to be renamed
// wherever it is used.
void RegisterShopArt(gfx::ArtRegistry& r) {
    r.Register("shop.board", Board);
    r.Register("shop.card", Card);
    r.Register("shop.tab_on", [](Painter& p, const ArtContext& c) { Tab(p, c, true); });
    r.Register("shop.tab_off", [](Painter& p, const ArtContext& c) { Tab(p, c, false); });
    r.Register("shop.dot_on", [](Painter& p, const ArtContext& c) { Dot(p, c, true); });
    r.Register("shop.dot_off", [](Painter& p, const ArtContext& c) { Dot(p, c, false); });
    r.Register("shop.video_on", [](Painter& p, const ArtContext& c) { Video(p, c, true); });
    r.Register("shop.video_off", [](Painter& p, const ArtContext& c) { Video(p, c, false); });
    // Plain function pointers, so an icon painter needs exactly this signature and must capture
    // nothing; an icon's on or off state would need a lambda like those above.
    const std::pair<const char*, void (*)(Painter&, const ArtContext&)> icons[] = {
        {"shop.icon_long_shot", LongShot},          {"shop.icon_archers", Archers},
        {"shop.icon_fortress", Fortress},           {"shop.icon_cannon", Cannon},
        {"shop.icon_fire", Fire},                   {"shop.icon_shield", Shield},
        {"shop.icon_slow", Slow},                   {"shop.icon_damage", Damage},
        {"shop.icon_fire_gun", FireGun},            {"shop.icon_lightning_gun", LightningGun},
        {"shop.icon_poison_cloud", PoisonCloud},    {"shop.icon_stronger_fire", StrongerFire},
        {"shop.icon_double_arrow", DoubleArrow},    {"shop.icon_triple_arrow", TripleArrow},
        {"shop.icon_poison_arrow", PoisonArrow},    {"shop.icon_freeze_arrow", FreezeArrow},
    };
    for (const auto& [name, draw] : icons)
        r.Register(name, [draw](Painter& p, const ArtContext& ctx) {
            // Sets up the unit square for all the icons in one place; without it their fractions
            // would be taken in the context's own units. The painter is captured by value because
            // the table is gone once this function returns.
            Square(p, ctx);
            draw(p, ctx);
        });
}

}  // namespace bowhold::content
