// The in-level help: the arrow items and their HUD button, potions of three sizes, life steal, the
// three elixirs, the five specials, the in-level shops' entry and upgrade icons, the tutorial
// pointer, and the arrow looks of the items on the battlefield. Icons are drawn in a unit square;
// items carry a round badge in their family's colour so that they read as one set.

#include <algorithm>
#include <cmath>
#include <utility>

#include "content/art/ArtFamilies.h"
#include "content/art/ArtKit.h"

namespace bowhold::content::art {
namespace {

constexpr Color kGold = Rgb(0xf7c63e);
constexpr Color kSteel = Rgb(0xdfe4ec);
constexpr Color kWhite = Rgb(0xffffff);
constexpr Color kWood = Rgb(0xe0c08a);
constexpr Color kFletch = Rgb(0xe04a3a);
constexpr Color kPoison = Rgb(0x6ad83a);
constexpr Color kFrost = Rgb(0x8ad8ff);
constexpr Color kBlood = Rgb(0xd8283a);
constexpr Color kFire = Rgb(0xff8a2a);
constexpr Color kSpark = Rgb(0xffe05a);
// Outline width in icon units, scaled down for finer details. In a stroked line it is added to the
// full width, so half of it shows on each side: a 0.06 shaft gets 0.025 of ink along each edge.
constexpr float kEdge = 0.05f;

// Concentric discs painted from the largest inwards: radius 0.48 in ink, 0.44 in gold, 0.39 for
// the face, which leaves a 0.04 ink rim and a 0.05 gold ring. It covers the middle of the icon, so
// callers paint it before their motif.
void Badge(Painter& p, Color face) {
    p.FillCircle({0.5f, 0.5f}, 0.48f, kInk);
    p.FillCircle({0.5f, 0.5f}, 0.44f, kGold);
    p.FillRadialGradient({0.5f, 0.5f}, {0.39f, 0.39f}, Lighten(face, 0.3f), Shade(face, 0.7f));
    // A faint sheen in the upper half; y grows upwards in these drawings.
    p.FillEllipse({0.5f, 0.74f}, {0.26f, 0.1f}, {1, 1, 1, 0.18f});
}

// An arrow from `tail` to `head`, in icon units.
void IconArrow(Painter& p, Vector2 tail, Vector2 head, Color shaft, Color tip, float w = 0.06f) {
    // `d` is the unit direction of flight and `n` is `d` turned a quarter turn, so the shape below
    // works at any angle. Tail and head must differ, or there is no direction to take.
    const Vector2 d = (head - tail).normalized(), n{-d.y, d.x};
    // The shaft stops 0.1 short of the head. The tip's rear notch lies 0.15 back, so the tip
    // painted next covers the shaft's end.
    p.Line(tail, head - d * 0.1f, w + kEdge, kInk);
    p.Line(tail, head - d * 0.1f, w, shaft);
    Shape(p, {head, head - d * 0.2f + n * 0.09f, head - d * 0.15f, head - d * 0.2f - n * 0.09f}, tip, kEdge * 0.5f);
    // One feather described once and mirrored across the shaft by the sign of `s`.
    for (float s : {1.0f, -1.0f})
        Shape(p, {tail + d * 0.02f, tail + d * 0.14f, tail + d * 0.04f + n * s * 0.08f, tail - d * 0.06f + n * s * 0.08f},
              kFletch, kEdge * 0.35f);
}

void ItemsButton(Painter& p, const ArtContext&) {
    Badge(p, Rgb(0x6a3a8a));
    // A quiver with three arrows standing in it.
    for (int i = 0; i < 3; ++i) {
        // Tails stand at x 0.38, 0.48 and 0.58, and each arrow leans 0.06 to the right.
        const float x = 0.4f + 0.1f * static_cast<float>(i);
        const Color tips[] = {kSteel, kPoison, kFrost};
        IconArrow(p, {x - 0.02f, 0.34f}, {x + 0.04f, 0.84f}, kWood, tips[i], 0.045f);
    }
    // The quiver goes on after the arrows, so that it hides their lower ends and they seem to
    // stand inside it.
    Shape(p, {{0.3f, 0.46f}, {0.62f, 0.52f}, {0.58f, 0.16f}, {0.34f, 0.12f}}, Rgb(0x8a5a2a), kEdge * 0.7f);
    p.Line({0.32f, 0.4f}, {0.61f, 0.45f}, 0.03f, kGold);
}

// Shared by the double and triple arrow items; `n` is the number of arrows shown.
void Volley(Painter& p, int n, Color badge) {
    Badge(p, badge);
    for (int i = 0; i < n; ++i) {
        // Spreads the arrows evenly about the middle, 0.2 apart: two get offsets -0.1 and 0.1,
        // three get -0.2, 0 and 0.2.
        const float dy = (static_cast<float>(i) - static_cast<float>(n - 1) * 0.5f) * 0.2f;
        IconArrow(p, {0.18f, 0.42f + dy}, {0.82f, 0.58f + dy}, kWood, kSteel);
    }
}

// Each entry is a centre and a radius. `n` must not exceed the length of the array, as a bare
// pointer carries no size to check against.
void Drops(Painter& p, Color c, const std::pair<Vector2, float>* drops, int n) {
    for (int i = 0; i < n; ++i) {
        const auto [at, r] = drops[i];
        // A diamond gives the pointed top, 1.9 radii above the centre, and the circle after it
        // rounds out the sides and bottom. A drop at y 0.4 with radius 0.16 reaches from 0.24 up
        // to 0.704.
        Shape(p, {{at.x, at.y + r * 1.9f}, {at.x + r, at.y}, {at.x, at.y - r}, {at.x - r, at.y}}, c, kEdge * 0.4f);
        p.FillCircle(at, r, c);
    }
}

void PoisonItem(Painter& p, const ArtContext&) {
    Badge(p, Rgb(0x2a6a2a));
    // A glow behind the arrow, fading to the same colour at zero alpha so that its rim melts into
    // the badge.
    p.FillRadialGradient({0.55f, 0.55f}, {0.3f, 0.12f}, WithAlpha(kPoison, 0.7f), WithAlpha(kPoison, 0));
    IconArrow(p, {0.16f, 0.36f}, {0.82f, 0.64f}, Rgb(0xb8e890), kPoison, 0.07f);
    const std::pair<Vector2, float> drops[] = {{{0.36f, 0.26f}, 0.04f}, {{0.56f, 0.3f}, 0.05f}};
    Drops(p, kPoison, drops, 2);
}

void Crystal(Painter& p, Vector2 c, float r) {
    for (int k = 0; k < 3; ++k) {
        // Three bars through the centre, at 90, 150 and 210 degrees, make six arms 60 degrees
        // apart; `r` is the length of one arm.
        const float a = static_cast<float>(k) * Mathf::PI / 3 + Mathf::PI / 2;
        const Vector2 d{std::cos(a) * r, std::sin(a) * r};
        // Each bar's ink goes down just before its own white, so a later bar's outline crosses the
        // earlier bars at the centre.
        p.Line(c - d, c + d, 0.035f + kEdge * 0.5f, kInk);
        p.Line(c - d, c + d, 0.035f, kWhite);
    }
}

void FreezeItem(Painter& p, const ArtContext&) {
    Badge(p, Rgb(0x2a5aa8));
    p.FillRadialGradient({0.55f, 0.55f}, {0.3f, 0.12f}, WithAlpha(kFrost, 0.8f), WithAlpha(kFrost, 0));
    IconArrow(p, {0.16f, 0.36f}, {0.82f, 0.64f}, Rgb(0xd8f4ff), kFrost, 0.07f);
    Crystal(p, {0.34f, 0.68f}, 0.12f);
    Crystal(p, {0.66f, 0.3f}, 0.09f);
}

// A round flask of `liquid`, its size a share of the icon.
void Flask(Painter& p, float size, Color liquid) {
    // The centre rises with the radius so that every size rests on y 0.1: size 1 gives radius 0.3
    // and centre 0.4, size 0.7 gives 0.21 and 0.31.
    const float r = 0.3f * size, cy = 0.1f + r;
    const Vector2 c{0.5f, cy};
    // The neck is painted before the globe and the cork, which then cover its lower and upper
    // ends.
    p.FillRect({0.5f - r * 0.35f, cy + r * 0.7f}, {r * 0.7f, r * 0.75f}, kInk);
    p.FillRect({0.5f - r * 0.28f, cy + r * 0.72f}, {r * 0.56f, r * 0.7f}, Rgb(0xcfe4f0));
    Box(p, {0.5f - r * 0.38f, cy + r * 1.35f}, {r * 0.76f, r * 0.3f}, r * 0.08f, Rgb(0x8a5a2a), kEdge * 0.4f);
    Disc(p, c, r, Rgb(0xcfe4f0, 0.9f), kEdge * 0.6f);
    // The liquid fills the lower half of the globe, and the lighter ellipse after it lies on the
    // flat edge as the liquid's surface.
    p.FillPie(c, {r * 0.86f, r * 0.86f}, 180, 180, liquid);
    p.FillEllipse({0.5f, cy}, {r * 0.86f, r * 0.18f}, Lighten(liquid, 0.3f));
    Gloss(p, {0.5f - r * 0.4f, cy + r * 0.35f}, {r * 0.16f, r * 0.26f}, 0.7f);
}

void Potion(Painter& p, float size) {
    Flask(p, size, kBlood);
    // The same radius and centre as in Flask, worked out again to place the cross. Change both
    // together or the cross drifts off the liquid.
    const float r = 0.3f * size, cy = 0.1f + r;
    // Both bars are 0.64 radii long and 0.18 thick and share a centre 0.46 radii below the
    // globe's, inside the liquid.
    p.FillRect({0.5f - r * 0.32f, cy - r * 0.55f}, {r * 0.64f, r * 0.18f}, kWhite);
    p.FillRect({0.5f - r * 0.09f, cy - r * 0.78f}, {r * 0.18f, r * 0.64f}, kWhite);
}

void PotionsButton(Painter& p, const ArtContext&) {
    Badge(p, Rgb(0x8a2a3a));
    // Shrinks the flask to fit within the badge's ring. The offset 0.14 keeps it centred across,
    // since 0.14 + 0.72 * 0.5 = 0.5, and the largest flask then runs from about y 0.17 to 0.74.
    p.Push();
    p.Translate({0.14f, 0.1f});
    p.Scale({0.72f, 0.72f});
    Potion(p, 1.0f);
    p.Pop();
}

void HeartShape(Painter& p, Vector2 c, float s, Color fill) {
    Pts heart;
    for (int i = 0; i < 36; ++i) {
        // `t` stops one step short of a full turn, so the closing point does not repeat the first.
        const float t = static_cast<float>(i) / 36.0f * 2 * Mathf::PI, st = std::sin(t);
        const float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
        heart.push_back({c.x + 16 * st * st * st * s, c.y + y * s});
    }
    Shape(p, heart, fill, kEdge);
}

void LifeSteal(Painter& p, const ArtContext&) {
    Badge(p, Rgb(0x4a1a3a));
    HeartShape(p, {0.5f, 0.48f}, 0.02f, kBlood);
    // Fangs biting into it: health drawn from the enemies hit.
    for (float x : {0.4f, 0.6f}) Shape(p, {{x - 0.06f, 0.8f}, {x + 0.06f, 0.8f}, {x, 0.58f}}, kWhite, kEdge * 0.5f);
    // The drop is a lighter red than the heart, as it lies on top of it and would vanish in the
    // same colour.
    const std::pair<Vector2, float> drops[] = {{{0.5f, 0.3f}, 0.045f}};
    Drops(p, Rgb(0xff6a7a), drops, 1);
}

// The common base of the elixirs. The transform is undone before returning, so the emblem a caller
// adds is placed in badge units; the flask's centre lands near y 0.39 there.
void Elixir(Painter& p, Color liquid, Color badge) {
    Badge(p, badge);
    p.Push();
    p.Translate({0.14f, 0.1f});
    p.Scale({0.72f, 0.72f});
    Flask(p, 1.0f, liquid);
    p.Pop();
}

// `c` is not the middle of the flame: the tip reaches `s` above it and the base only 0.45 `s`
// below.
void FlameGlyph(Painter& p, Vector2 c, float s) {
    Shape(p, {{c.x, c.y + s}, {c.x + s * 0.5f, c.y + s * 0.1f}, {c.x + s * 0.35f, c.y - s * 0.45f}, {c.x - s * 0.35f, c.y - s * 0.45f},
              {c.x - s * 0.5f, c.y + s * 0.1f}},
          kFire, kEdge * 0.5f);
    // The inner flame shares the axis and has no outline, so the two read as one fire.
    Shape(p, {{c.x, c.y + s * 0.5f}, {c.x + s * 0.25f, c.y - s * 0.1f}, {c.x, c.y - s * 0.4f}, {c.x - s * 0.25f, c.y - s * 0.1f}},
          kSpark, 0);
}

// Six corners of a zigzag reaching 0.44 `s` above and below `c`; at 0.36 that is about 0.16 each
// way, small enough for the flask.
void BoltShape(Painter& p, Vector2 c, float s, Color fill) {
    Shape(p, {{c.x + 0.08f * s, c.y + 0.44f * s}, {c.x - 0.26f * s, c.y - 0.04f * s}, {c.x - 0.04f * s, c.y - 0.04f * s},
              {c.x - 0.12f * s, c.y - 0.44f * s}, {c.x + 0.26f * s, c.y + 0.06f * s}, {c.x + 0.04f * s, c.y + 0.06f * s}},
          fill, kEdge * 0.6f);
}

void FireElixir(Painter& p, const ArtContext&) {
    Elixir(p, kFire, Rgb(0x8a3a1a));
    FlameGlyph(p, {0.5f, 0.38f}, 0.12f);
}

void PoisonElixir(Painter& p, const ArtContext&) {
    Elixir(p, kPoison, Rgb(0x2a5a2a));
    for (int i = 0; i < 3; ++i) p.FillCircle({0.42f + 0.08f * static_cast<float>(i), 0.34f + 0.04f * Jitter(i)}, 0.03f, Lighten(kPoison, 0.6f));
}

void ElectricElixir(Painter& p, const ArtContext&) {
    Elixir(p, Rgb(0x4a9aff), Rgb(0x2a3a8a));
    BoltShape(p, {0.5f, 0.36f}, 0.36f, kSpark);
}

void SpecialLife(Painter& p, const ArtContext&) {
    Badge(p, Rgb(0x2a8a4a));
    HeartShape(p, {0.5f, 0.5f}, 0.022f, kBlood);
    // Two bars of 0.12 by 0.36 crossing at (0.5, 0.54), a little above the heart's own centre
    // point.
    p.FillRect({0.44f, 0.36f}, {0.12f, 0.36f}, kWhite);
    p.FillRect({0.32f, 0.48f}, {0.36f, 0.12f}, kWhite);
}

void SpecialArcher(Painter& p, const ArtContext&) {
    Badge(p, Rgb(0x8a4a1a));
    const Pts limb = Curve({0.64f, 0.86f}, {0.12f, 0.5f}, {0.64f, 0.14f}, 12);
    // The string is painted before the limb, whose ends share its end points and so cover them.
    p.Line({0.64f, 0.86f}, {0.64f, 0.14f}, 0.025f, kWhite);
    p.Polyline(limb, 0.08f + kEdge, kInk);
    p.Polyline(limb, 0.08f, Rgb(0xc08a48));
    FlameGlyph(p, {0.68f, 0.58f}, 0.16f);
}

void SpecialArow(Painter& p, const ArtContext&) {
    Badge(p, Rgb(0x8a6a1a));
    p.FillRadialGradient({0.5f, 0.5f}, {0.36f, 0.36f}, WithAlpha(kSpark, 0.8f), WithAlpha(kSpark, 0));
    IconArrow(p, {0.2f, 0.2f}, {0.82f, 0.82f}, kGold, kWhite, 0.08f);
}

void SpecialSlow(Painter& p, const ArtContext&) {
    Badge(p, Rgb(0x2a6a9a));
    // An hourglass: the enemies' time runs thin.
    Shape(p, {{0.32f, 0.78f}, {0.68f, 0.78f}, {0.53f, 0.5f}, {0.68f, 0.22f}, {0.32f, 0.22f}, {0.47f, 0.5f}}, Rgb(0xe8f6ff, 0.9f),
          kEdge * 0.6f);
    // Sand in both halves, kept clear of the glass edge: the upper heap narrows towards the waist,
    // the lower one rises to a point beneath it.
    p.FillPolygon(Pts{{0.4f, 0.7f}, {0.6f, 0.7f}, {0.5f, 0.54f}}, Rgb(0xf0c860));
    p.FillPolygon(Pts{{0.36f, 0.26f}, {0.64f, 0.26f}, {0.5f, 0.38f}}, Rgb(0xf0c860));
    // The wooden caps come last, over the flat ends of the glass.
    for (float y : {0.18f, 0.78f}) Box(p, {0.26f, y}, {0.48f, 0.06f}, 0.02f, Rgb(0x8a5a2a), kEdge * 0.4f);
}

void SpecialForce(Painter& p, const ArtContext&) {
    Badge(p, Rgb(0x9a2a2a));
    // An eight-pointed burst behind the fist. Its points lie 45 degrees apart, and 22.5 turns it
    // by half a step.
    p.FillPolygon(StarPoints({0.5f, 0.5f}, 0.36f, 0.18f, 8, 22.5f), WithAlpha(kSpark, 0.85f));
    Shape(p, {{0.34f, 0.3f}, {0.66f, 0.3f}, {0.7f, 0.6f}, {0.62f, 0.72f}, {0.38f, 0.72f}, {0.3f, 0.6f}}, Rgb(0xf0c8a0), kEdge * 0.6f);
    // Three lines split the top of the fist into four fingers.
    for (float x : {0.42f, 0.5f, 0.58f}) p.Line({x, 0.56f}, {x, 0.7f}, 0.02f, kInk);
}

void Anvil(Painter& p, const ArtContext&) {
    Badge(p, Rgb(0x5a4a3a));
    Shape(p, {{0.2f, 0.6f}, {0.78f, 0.6f}, {0.7f, 0.5f}, {0.6f, 0.46f}, {0.62f, 0.32f}, {0.72f, 0.24f}, {0.3f, 0.24f}, {0.4f, 0.32f},
              {0.42f, 0.46f}, {0.3f, 0.5f}},
          Rgb(0x6a707a), kEdge * 0.6f);
    // The hammer's handle ends at (0.7, 0.86), inside the head, which is painted last and hides
    // that end.
    p.Line({0.44f, 0.66f}, {0.7f, 0.86f}, 0.05f + kEdge, kInk);
    p.Line({0.44f, 0.66f}, {0.7f, 0.86f}, 0.05f, kWood);
    Box(p, {0.56f, 0.78f}, {0.2f, 0.1f}, 0.02f, kSteel, kEdge * 0.4f);
}

void MagicBook(Painter& p, const ArtContext&) {
    Badge(p, Rgb(0x3a2a7a));
    Shape(p, {{0.24f, 0.26f}, {0.5f, 0.3f}, {0.5f, 0.76f}, {0.24f, 0.72f}}, Rgb(0xfbefd2), kEdge * 0.5f);
    // The right page mirrors the left about the spine at x 0.5, in a slightly darker tone that
    // sets the two apart.
    Shape(p, {{0.76f, 0.26f}, {0.5f, 0.3f}, {0.5f, 0.76f}, {0.76f, 0.72f}}, Rgb(0xf0e0c0), kEdge * 0.5f);
    p.FillPolygon(StarPoints({0.5f, 0.84f}, 0.1f, 0.04f, 5), kSpark);
    for (float y : {0.42f, 0.52f, 0.62f}) {
        // The lines of text rise 0.02 towards the spine, following the slant of the pages.
        p.Line({0.3f, y}, {0.45f, y + 0.02f}, 0.015f, Rgb(0x8a7a6a));
        p.Line({0.55f, y + 0.02f}, {0.7f, y}, 0.015f, Rgb(0x8a7a6a));
    }
}

void Gun(Painter& p, const ArtContext&) {
    Badge(p, Rgb(0x4a5a6a));
    // Three barrels 0.05 thick and 0.07 apart leave gaps of 0.02. They start at x 0.36, behind the
    // housing, which ends at 0.42 and is painted over them.
    for (float dy : {-0.07f, 0.0f, 0.07f}) Box(p, {0.36f, 0.52f + dy}, {0.44f, 0.05f}, 0.02f, kSteel, kEdge * 0.3f);
    Box(p, {0.2f, 0.4f}, {0.22f, 0.3f}, 0.04f, Rgb(0x6a707a), kEdge * 0.5f);
    Box(p, {0.26f, 0.22f}, {0.1f, 0.2f}, 0.03f, Rgb(0x8a5a2a), kEdge * 0.4f);
}

void Cannon(Painter& p, const ArtContext&) {
    Badge(p, Rgb(0x4a5a6a));
    // The barrel is laid out level around its own origin and then tilted 20 degrees, muzzle up.
    // The wheel comes after the pop, as it is placed in badge units.
    p.Push();
    p.Translate({0.46f, 0.46f});
    p.Rotate(20);
    Box(p, {-0.24f, -0.09f}, {0.5f, 0.18f}, 0.06f, Rgb(0x3a3e48), kEdge * 0.6f);
    p.FillRect({0.22f, -0.11f}, {0.06f, 0.22f}, Rgb(0x5a5e68));
    p.Pop();
    Disc(p, {0.4f, 0.32f}, 0.1f, Rgb(0x8a5a2a), kEdge * 0.6f);
}

void StarUpgrade(Painter& p, const ArtContext&) {
    Badge(p, Rgb(0x6a3a8a));
    Shape(p, StarPoints({0.5f, 0.5f}, 0.32f, 0.14f, 5), kSpark, kEdge * 0.6f);
}

void PoisonUpgrade(Painter& p, const ArtContext&) {
    Badge(p, Rgb(0x2a5a2a));
    // A single large drop, from y 0.24 to 0.704, with the gloss left of its centre.
    const std::pair<Vector2, float> drops[] = {{{0.5f, 0.4f}, 0.16f}};
    Drops(p, kPoison, drops, 1);
    Gloss(p, {0.44f, 0.46f}, {0.04f, 0.06f}, 0.6f);
}

// A pointing hand, its fingertip at the top centre of the sprite.
void Pointer(Painter& p, const ArtContext&) {
    const Color skin = Rgb(0xfbe0c0);
    // The finger goes first, so that the hand covers its lower end; the cuff in turn covers the
    // hand's lower edge.
    Shape(p, {{0.46f, 0.98f}, {0.58f, 0.98f}, {0.6f, 0.56f}, {0.46f, 0.56f}}, skin, kEdge * 0.7f);
    Shape(p, {{0.3f, 0.6f}, {0.76f, 0.62f}, {0.82f, 0.36f}, {0.7f, 0.08f}, {0.38f, 0.08f}, {0.22f, 0.42f}}, skin, kEdge * 0.7f);
    for (float x : {0.62f, 0.72f}) p.Line({x, 0.6f}, {x, 0.46f}, 0.02f, Shade(skin, 0.7f));
    p.FillEllipse({0.52f, 0.93f}, {0.04f, 0.03f}, Rgb(0xffffff, 0.7f));
    Box(p, {0.34f, 0.0f}, {0.4f, 0.1f}, 0.03f, Rgb(0x3a78d8), kEdge * 0.5f);
}

// Two chevrons along the swipe the tutorial asks for, pointing +x; the down one is turned.
void SwipeChevrons(Painter& p, const ArtContext&) {
    for (int i = 0; i < 2; ++i) {
        // The chevrons start at x 0.14 and 0.48 and their points reach 0.54 and 0.88. The leading
        // one is fully opaque and the trailing one has alpha 0.65, which adds to the sense of
        // direction.
        const float x = 0.14f + 0.34f * static_cast<float>(i);
        Shape(p, {{x, 0.2f}, {x + 0.16f, 0.2f}, {x + 0.4f, 0.5f}, {x + 0.16f, 0.8f}, {x, 0.8f}, {x + 0.24f, 0.5f}},
              WithAlpha(kWhite, 0.65f + 0.35f * static_cast<float>(i)), kEdge);
    }
}

// Frost along the ground while the slow special holds the enemies: a pale band with crystals.
void SlowField(Painter& p, const ArtContext& ctx) {
    const Vector2 s = ctx.size;
    // Strongest along the bottom edge and clear at the top, so the band has no hard upper border.
    p.FillLinearGradient(Pts{{0, 0}, {s.x, 0}, {s.x, s.y}, {0, s.y}}, {0, 0}, {0, s.y}, Rgb(0xbfe8ff, 0.55f),
                         Rgb(0xbfe8ff, 0));
    for (int i = 0; i < 14; ++i) {
        // Positions across follow the width, from 0.04 to 0.95 of it, while the crystals' radii
        // follow the height. A wider field spaces them out without stretching them.
        const float x = s.x * (0.04f + 0.07f * static_cast<float>(i)), y = s.y * (0.25f + 0.2f * Jitter(i));
        // The shifted index draws a different jitter than the one for height, so a crystal's size
        // is not tied to how high it sits.
        const float r = s.y * (0.14f + 0.05f * Jitter(i + 9));
        for (int k = 0; k < 3; ++k) {
            const float a = static_cast<float>(k) * Mathf::PI / 3;
            const Vector2 d{std::cos(a) * r, std::sin(a) * r};
            p.Line({x - d.x, y - d.y}, {x + d.x, y + d.y}, r * 0.22f, Rgb(0xffffff, 0.8f));
        }
    }
}

// Gusts pushing the enemies back, away from the castle, while the force special holds.
void ForceField(Painter& p, const ArtContext& ctx) {
    const Vector2 s = ctx.size;
    p.FillLinearGradient(Pts{{0, 0}, {s.x, 0}, {s.x, s.y}, {0, s.y}}, {0, 0}, {0, s.y}, Rgb(0xff8a3a, 0.4f),
                         Rgb(0xff8a3a, 0));
    // Nine chevrons pointing +x, spread from 0.06 to 0.9 of the width. Their size comes from the
    // height alone, so they keep their shape at any field width.
    for (int i = 0; i < 9; ++i) {
        const float x = s.x * (0.06f + 0.105f * static_cast<float>(i)), y = s.y * (0.45f + 0.2f * Jitter(i + 3));
        const float w = s.y * 0.5f;
        Shape(p, {{x, y - w * 0.5f}, {x + w * 0.3f, y - w * 0.5f}, {x + w * 0.8f, y}, {x + w * 0.3f, y + w * 0.5f},
                  {x, y + w * 0.5f}, {x + w * 0.5f, y}},
              Rgb(0xffd08a, 0.75f), 0);
    }
}

// A bought upgrade's button: the orange face gone dull and flat.
void ButtonDone(Painter& p, const ArtContext& ctx) {
    // Insets and corner radii come from the shorter side, so the border is equally thick on both
    // axes whatever the button's proportions.
    const float u = std::min(ctx.size.x, ctx.size.y);
    p.FillRoundedRect({0, 0}, ctx.size, u * 0.3f, kInk);
    p.FillRoundedRect({u * 0.05f, u * 0.05f}, ctx.size - Vector2{u * 0.1f, u * 0.1f}, u * 0.25f, Rgb(0x9a6a3a));
    p.FillRoundedRect({u * 0.12f, u * 0.12f}, ctx.size - Vector2{u * 0.24f, u * 0.24f}, u * 0.2f, Rgb(0xb8864a));
}

// --- the arrows of the items, drawn like the plain arrow (pointing +x) in the sprite's full rect

void ItemArrow(Painter& p, const ArtContext& ctx, Color shaft, Color tip, Color glow) {
    const Vector2 s = ctx.size;
    // Lengths along the arrow are shares of the width and thicknesses shares of the height `t`, so
    // the two scale independently.
    const float y = s.y * 0.5f, t = s.y;
    p.FillRadialGradient({s.x * 0.55f, y}, {s.x * 0.5f, t * 0.6f}, WithAlpha(glow, 0.55f), WithAlpha(glow, 0));
    // The outline adds a fixed 0.02 in the sprite's own units, 0.01 on each side, and does not
    // grow with the arrow.
    p.Line({s.x * 0.08f, y}, {s.x * 0.84f, y}, t * 0.22f + 0.02f, kInk);
    p.Line({s.x * 0.08f, y}, {s.x * 0.84f, y}, t * 0.22f, shaft);
    Shape(p, {{s.x, y}, {s.x * 0.82f, y + t * 0.42f}, {s.x * 0.86f, y}, {s.x * 0.82f, y - t * 0.42f}}, tip, 0.015f);
    // The feathers reuse the glow colour, one on each side of the shaft.
    for (float dy : {1.0f, -1.0f})
        Shape(p, {{s.x * 0.02f, y + dy * t * 0.45f}, {s.x * 0.2f, y + dy * t * 0.45f}, {s.x * 0.26f, y}, {s.x * 0.06f, y}}, glow,
              0.012f);
}

// A soft streak trailing behind an arrow, white: the renderer's tint colours it.
void ArrowTrail(Painter& p, const ArtContext& ctx) {
    const Vector2 s = ctx.size;
    // The streak widens from 0.3 of the height at the tail to 0.8 at the front while its alpha
    // climbs from 0 to 0.75, so it thins out behind the arrow.
    p.FillLinearGradient(Pts{{0, s.y * 0.35f}, {s.x, s.y * 0.1f}, {s.x, s.y * 0.9f}, {0, s.y * 0.65f}}, {0, 0}, {s.x, 0},
                         Rgb(0xffffff, 0), Rgb(0xffffff, 0.75f));
    p.FillEllipse({s.x * 0.9f, s.y * 0.5f}, {s.x * 0.1f, s.y * 0.4f}, Rgb(0xffffff, 0.6f));
}

}  // namespace

void RegisterHelpArt(gfx::ArtRegistry& r) {
    // The table holds plain function pointers, so a lambda placed here must not capture anything.
    // Drawings that need extra arguments, such as Volley and Potion, are wrapped with their values
    // fixed.
    const std::pair<const char*, void (*)(Painter&, const ArtContext&)> icons[] = {
        {"ui.icon_items", ItemsButton},
        {"ui.item_double", [](Painter& p, const ArtContext&) { Volley(p, 2, Rgb(0x6a4a2a)); }},
        {"ui.item_triple", [](Painter& p, const ArtContext&) { Volley(p, 3, Rgb(0x8a5a1a)); }},
        {"ui.item_poison", PoisonItem},
        {"ui.item_freeze", FreezeItem},
        {"ui.icon_potions", PotionsButton},
        {"ui.potion_small", [](Painter& p, const ArtContext&) { Potion(p, 0.7f); }},
        {"ui.potion_medium", [](Painter& p, const ArtContext&) { Potion(p, 0.85f); }},
        {"ui.potion_large", [](Painter& p, const ArtContext&) { Potion(p, 1.0f); }},
        {"ui.icon_lifesteal", LifeSteal},
        {"ui.elixir_fire", FireElixir},
        {"ui.elixir_poison", PoisonElixir},
        {"ui.elixir_electric", ElectricElixir},
        {"ui.special_life", SpecialLife},
        {"ui.special_archer", SpecialArcher},
        {"ui.special_arow", SpecialArow},
        {"ui.special_slow", SpecialSlow},
        {"ui.special_force", SpecialForce},
        {"ui.icon_shop1", Anvil},
        {"ui.icon_shop2", MagicBook},
        {"ui.icon_gun", Gun},
        {"ui.icon_cannon", Cannon},
        {"ui.icon_special", StarUpgrade},
        {"ui.icon_poison", PoisonUpgrade},
        {"ui.pointer", Pointer},
        {"ui.swipe_right", SwipeChevrons},
        {"ui.swipe_down",
         [](Painter& p, const ArtContext& c) {
             // Turns the right-pointing icon downwards within the unit square: (x, y) lands on (y,
             // 1 - x), so the leading point (0.88, 0.5) goes to (0.5, 0.12). Without the shift the
             // turned icon would fall below the square.
             p.Translate({0, 1});
             p.Rotate(-90);
             SwipeChevrons(p, c);
         }},
        {"ui.pointer_down",
         [](Painter& p, const ArtContext& c) {
             // Flips the hand about the middle, y becoming 1 - y, so the fingertip moves from 0.98
             // to 0.02.
             p.Translate({0, 1});
             p.MirrorY();
             Pointer(p, c);
         }},
        {"ui.pointer_right",
         [](Painter& p, const ArtContext& c) {
             // The same quarter turn as for the down swipe; the fingertip (0.52, 0.98) lands at
             // (0.98, 0.48), on the right edge.
             p.Translate({0, 1});
             p.Rotate(-90);
             Pointer(p, c);
         }},
    };
    for (const auto& [name, draw] : icons)
        r.Register(name, [draw](Painter& p, const ArtContext& ctx) {
            // Must come before `draw`, as the icon functions place everything in 0 to 1
            // coordinates.
            Square(p, ctx);
            draw(p, ctx);
        });
    // From here on the drawings are registered without Square, as they lay themselves out from
    // `ctx.size` and fill sprites of any proportion.
    r.Register("ui.button_done", ButtonDone);
    r.Register("bowman.arrow_poison", [](Painter& p, const ArtContext& c) {
        // The colours are shaft, tip and glow, in that order.
        ItemArrow(p, c, Rgb(0xa8e070), kPoison, Rgb(0x4ad82a));
    });
    r.Register("bowman.arrow_freeze", [](Painter& p, const ArtContext& c) {
        ItemArrow(p, c, Rgb(0xd8f4ff), Rgb(0xc8f0ff), Rgb(0x5ab8ff));
    });
    r.Register("fx.arrow_trail", ArrowTrail);
    r.Register("fx.slow_field", SlowField);
    r.Register("fx.force_field", ForceField);
}

}  // namespace bowhold::content::art
