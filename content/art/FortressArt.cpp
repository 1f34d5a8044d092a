// The player's side: the stone wall with its battlements, raised tower and gate, the hooded
// bowmen who man it, and the cannons and guns mounted on its face. Bowmen face left like every
// rig (the game turns them round); barrels point right, toward the enemies.

#include <cmath>

#include "content/art/ArtFamilies.h"
#include "content/art/ArtKit.h"
#include "content/art/FigureKit.h"

namespace bowhold::content::art {
namespace {

constexpr Color kStone = Rgb(0xb8b0a4);
constexpr Color kMortar = Rgb(0x6e665e);
constexpr Color kMoss = Rgb(0x6a9a48);
constexpr Color kTimber = Rgb(0x8a5a34);
constexpr Color kIron = Rgb(0x4a4e58);
constexpr Color kBanner = Rgb(0x2f6bc4);
constexpr Color kGold = Rgb(0xf3c74f);

// Courses of stone blocks, staggered, each a little different in tone.
void Masonry(Painter& p, Vector2 min, Vector2 size, float block, int seed) {
    // The row count is rounded down and the rows are then stretched to fill the height exactly.
    // Blocks of 0.5 on a height of 5 give 18 rows of about 0.278. The floor of 1 keeps low pieces
    // from dividing by zero.
    const int rows = std::max(1, static_cast<int>(size.y / (block * 0.55f)));
    const float h = size.y / static_cast<float>(rows);
    for (int r = 0; r < rows; ++r) {
        const float y = min.y + h * static_cast<float>(r);
        // Odd rows start half a block early, so vertical joints do not line up; the clamp below
        // trims what sticks out on either side.
        float x = min.x - (r % 2 ? block * 0.5f : 0);
        for (int i = 0; x < min.x + size.x; ++i, x += block) {
            const float x0 = std::max(x, min.x), x1 = std::min(x + block, min.x + size.x);
            const float tone = 0.9f + 0.1f * Jitter(seed + r * 31 + i);
            // Rows lighten as they climb, from a factor of 0.82 at the foot to about 0.99 on the
            // last of 18 rows, on top of each stone's own variation.
            const Color c = Shade(kStone, tone * (0.82f + 0.18f * static_cast<float>(r) / static_cast<float>(rows)));
            // The inset leaves a joint around the stone and paints nothing in it, so the caller
            // has to lay down the mortar colour first.
            p.FillRect({x0 + 0.02f, y + 0.02f}, {x1 - x0 - 0.04f, h - 0.04f}, c);
            p.FillRect({x0 + 0.04f, y + h - 0.07f}, {x1 - x0 - 0.08f, 0.03f}, Lighten(c, 0.25f));
        }
    }
}

void Merlons(Painter& p, float x0, float x1, float y, float h, int n) {
    // n merlons and the n - 1 gaps between them share the span equally: 4 merlons split it into 7
    // parts. n must be at least 1.
    const float w = (x1 - x0) / (static_cast<float>(n) * 2 - 1);
    for (int i = 0; i < n; ++i) {
        const float x = x0 + w * 2 * static_cast<float>(i);
        p.FillRect({x, y}, {w, h}, kMortar);
        Masonry(p, {x + 0.02f, y + 0.02f}, {w - 0.04f, h - 0.02f}, w, 70 + i);
    }
}

void Wall(Painter& p, const ArtContext& ctx) {
    const Vector2 s = ctx.size;
    // The walkway level. The battlements fill the 0.45 above it, and the slits and banner are
    // measured down from it.
    const float top = s.y - 0.45f;
    p.FillRect({0.1f, 0}, {s.x - 0.2f, top}, kMortar);
    Masonry(p, {0.12f, 0}, {s.x - 0.24f, top}, 0.5f, 1);
    Merlons(p, 0.05f, s.x - 0.05f, top, 0.45f, 4);
    // Drawn after the merlons so the ledge hides the seam where they meet the wall.
    p.FillRect({0.05f, top - 0.12f}, {s.x - 0.1f, 0.14f}, Shade(kStone, 0.7f));
    p.FillRect({0.05f, top - 0.02f}, {s.x - 0.1f, 0.04f}, Lighten(kStone, 0.3f));
    for (float x : {0.55f, s.x - 0.95f}) {
        p.FillRoundedRect({x, top - 1.5f}, {0.14f, 0.6f}, 0.07f, Rgb(0x2a2430));
        p.FillRect({x - 0.06f, top - 1.56f}, {0.26f, 0.06f}, Shade(kStone, 0.65f));
    }
    const Pts banner = {{s.x * 0.5f - 0.3f, top - 0.15f}, {s.x * 0.5f + 0.3f, top - 0.15f}, {s.x * 0.5f + 0.3f, top - 1.4f},
                        {s.x * 0.5f, top - 1.2f}, {s.x * 0.5f - 0.3f, top - 1.4f}};
    Shaded(p, banner, Lighten(kBanner, 0.15f), Shade(kBanner, 0.8f), 0.04f);
    p.FillPolygon(StarPoints({s.x * 0.5f, top - 0.62f}, 0.18f, 0.08f, 5), kGold);
    // Seven clumps over six steps, so the first and last land exactly 0.2 from the two edges.
    for (int i = 0; i < 7; ++i) {
        const float x = 0.2f + (s.x - 0.4f) * static_cast<float>(i) / 6.0f;
        p.FillEllipse({x, 0.06f}, {0.22f + 0.08f * Jitter(i), 0.12f + 0.05f * Jitter(i + 5)}, kMoss);
    }
    p.Polyline(Pts{{0.1f, 0}, {0.1f, top}}, 0.05f, kInk);
    p.Polyline(Pts{{s.x - 0.1f, 0}, {s.x - 0.1f, top}}, 0.05f, kInk);
}

// Follows the same order as Wall: mortar, stones, merlons, ledge, then the side outlines, which
// must come last to stay unbroken.
void Tower(Painter& p, const ArtContext& ctx) {
    const Vector2 s = ctx.size;
    const float top = s.y - 0.32f;
    p.FillRect({0.08f, 0}, {s.x - 0.16f, top}, kMortar);
    Masonry(p, {0.1f, 0}, {s.x - 0.2f, top}, 0.4f, 40);
    Merlons(p, 0.02f, s.x - 0.02f, top, 0.32f, 3);
    p.FillRect({0.02f, top - 0.08f}, {s.x - 0.04f, 0.1f}, Shade(kStone, 0.7f));
    p.FillRoundedRect({s.x * 0.5f - 0.07f, 0.15f}, {0.14f, 0.4f}, 0.07f, Rgb(0x2a2430));
    p.Polyline(Pts{{0.08f, 0}, {0.08f, top}}, 0.04f, kInk);
    p.Polyline(Pts{{s.x - 0.08f, 0}, {s.x - 0.08f, top}}, 0.04f, kInk);
}

void Gate(Painter& p, const ArtContext& ctx) {
    const Vector2 s = ctx.size;
    // Half the width serves as the arch radius, and the curve springs from s.y - r, so its crown
    // touches the top of the sprite. The sprite must be at least half as tall as it is wide.
    const float r = s.x * 0.5f;
    Pts arch = {{0, 0}, {s.x, 0}};
    // The list already holds the two bottom corners, left then right, so the arc has to run from
    // the right over the top to the left to close the outline cleanly.
    Painter::ArcPoints({r, s.y - r}, {r, r}, 0, 180, 16, arch);
    Shape(p, arch, Shade(kStone, 0.6f), 0.04f);
    Pts door = {{0.08f, 0}, {s.x - 0.08f, 0}};
    // The same centre with a radius 0.08 smaller leaves a stone frame of even thickness around the
    // door.
    Painter::ArcPoints({r, s.y - r}, {r - 0.08f, r - 0.08f}, 0, 180, 16, door);
    Shaded(p, door, Lighten(kTimber, 0.1f), Shade(kTimber, 0.75f), 0.03f);
    for (int i = 1; i < 4; ++i) p.Line({0.08f + (s.x - 0.16f) * static_cast<float>(i) / 4.0f, 0},
                                       {0.08f + (s.x - 0.16f) * static_cast<float>(i) / 4.0f, s.y - 0.25f}, 0.02f, Shade(kTimber, 0.55f));
    for (float y : {0.3f, s.y * 0.6f}) {
        p.FillRect({0.08f, y}, {s.x - 0.16f, 0.08f}, kIron);
        for (float x : {0.2f, s.x - 0.2f}) p.FillCircle({x, y + 0.04f}, 0.03f, Rgb(0x9aa0aa));
    }
    p.StrokeCircle({s.x * 0.3f, s.y * 0.42f}, 0.06f, 0.025f, kIron);
}

// --- bowmen

constexpr Color kHood = Rgb(0x3f8a3a);
constexpr Color kTunic = Rgb(0x5aa04a);
constexpr Color kLeather = Rgb(0x8a5a36);
constexpr Color kSkin = Rgb(0xf6d2b0);

void BowmanLeg(Painter& p, const ArtContext& ctx) {
    // TrouserLeg draws in the coordinates of kLegSize, so the painter is fitted to this sprite
    // before the call.
    FitDesign(p, ctx, kLegSize);
    TrouserLeg(p, Rgb(0x6a5a3e), Rgb(0x5a3a22));
}

void BowmanBody(Painter& p, const ArtContext&) {
    Lit(p, {{0.08f, 0.0f}, {0.52f, 0.0f}, {0.5f, 0.7f}, {0.42f, 0.8f}, {0.18f, 0.8f}, {0.1f, 0.7f}}, kTunic);
    Shape(p, {{0.06f, 0.8f}, {0.54f, 0.8f}, {0.5f, 0.58f}, {0.4f, 0.64f}, {0.3f, 0.54f}, {0.2f, 0.64f}, {0.1f, 0.58f}}, kHood);
    // The wider ink line goes under the leather one and shows as an outline kLine thick on both
    // sides.
    p.Polyline(Pts{{0.16f, 0.78f}, {0.46f, 0.12f}}, 0.045f + 2 * kLine, kInk);
    p.Polyline(Pts{{0.16f, 0.78f}, {0.46f, 0.12f}}, 0.045f, kLeather);
    Belt(p, kLeather, kGold, 0.14f);
    // The skirt's top edge at 0.09 meets the belt's lower edge, since the belt is centred on 0.14
    // and is 0.1 high. Moving one means moving the other.
    Shape(p, {{0.1f, 0.09f}, {0.5f, 0.09f}, {0.52f, 0.0f}, {0.08f, 0.0f}}, Shade(kTunic, 0.85f));
}

void Quiver(Painter& p, const ArtContext&) {
    for (int i = 0; i < 4; ++i) {
        const float x = 0.05f + 0.035f * static_cast<float>(i);
        p.Line({x, 0.45f}, {x + 0.01f, 0.56f}, 0.012f, Rgb(0xe8d8b0));
        Shape(p, {{x - 0.02f, 0.5f}, {x + 0.03f, 0.5f}, {x + 0.02f, 0.59f}, {x - 0.01f, 0.59f}},
              i % 2 ? Rgb(0xf4f0ea) : Rgb(0xd84a3a), kLine * 0.5f);
    }
    // The case is drawn after the arrows to hide the lower ends of their shafts: they start at
    // 0.45 and its rim is at 0.48.
    Box(p, {0.02f, 0.02f}, {0.16f, 0.46f}, 0.05f, kLeather);
    p.Line({0.03f, 0.38f}, {0.17f, 0.38f}, kLine, Shade(kLeather, 0.6f));
    p.Line({0.03f, 0.12f}, {0.17f, 0.12f}, kLine, Shade(kLeather, 0.6f));
}

// An arm reaching left from the shoulder at the sprite's right end.
void ReachingArm(Painter& p, const ArtContext& ctx) {
    // The shoulder is measured from the right edge while the hand stays near the left, so a wider
    // sprite gives a longer arm. Both arm sprites use this painter.
    const float y = ctx.size.y * 0.5f, right = ctx.size.x;
    Limb(p, {right - 0.06f, y}, {0.08f, y}, 0.055f, 0.045f, kTunic);
    Box(p, {0.06f, y - 0.05f}, {0.1f, 0.1f}, 0.02f, kLeather, kLine * 0.8f);
    Disc(p, {0.05f, y}, 0.045f, kSkin);
}

void BowmanHead(Painter& p, const ArtContext&) {
    // The hood comes in two pieces: this back part lies behind the head, and the rim painted
    // further down wraps over the face.
    Shape(p, {{0.28f, 0.42f}, {0.5f, 0.48f}, {0.46f, 0.14f}, {0.34f, 0.06f}}, Shade(kHood, 0.85f));
    HeadBall(p, kSkin, {0.24f, 0.21f}, 0.15f);
    Eye(p, {0.14f, 0.23f}, 0.026f, Rgb(0x3a6a2a));
    Shape(p, {{0.09f, 0.2f}, {0.04f, 0.15f}, {0.09f, 0.14f}}, Shade(kSkin, 0.92f));
    p.Line({0.1f, 0.28f}, {0.19f, 0.29f}, kLine * 1.1f, Rgb(0x6a4a2a));
    Shape(p, {{0.07f, 0.3f}, {0.16f, 0.42f}, {0.32f, 0.44f}, {0.42f, 0.3f}, {0.4f, 0.06f}, {0.3f, 0.06f}, {0.3f, 0.26f},
              {0.18f, 0.31f}},
          kHood);
    CurveLine(p, {0.36f, 0.44f}, {0.44f, 0.5f}, {0.42f, 0.4f}, 0.03f, Rgb(0xd84a3a));
}

void Bow(Painter& p, const ArtContext& ctx) {
    const Vector2 s = ctx.size;
    const Vector2 top{s.x * 0.78f, s.y * 0.97f}, bottom{s.x * 0.78f, s.y * 0.03f}, grip{s.x * 0.3f, s.y * 0.5f};
    p.Line(top, bottom, 0.012f, Rgb(0xf4eedc));
    // Each limb curves from the grip to a string end, with its control point further left than the
    // grip, so the bow bulges away from the string.
    const Pts limbTop = Curve(grip, {s.x * 0.1f, s.y * 0.85f}, top, 10), limbBottom = Curve(grip, {s.x * 0.1f, s.y * 0.15f}, bottom, 10);
    // Looping over pointers avoids copying the two point lists.
    for (const Pts* limb : {&limbTop, &limbBottom}) {
        p.Polyline(*limb, 0.05f + 2 * kLine, kInk);
        p.Polyline(*limb, 0.05f, Rgb(0xb07a40));
        p.Polyline(*limb, 0.015f, Lighten(Rgb(0xb07a40), 0.35f));
    }
    Box(p, {grip.x - 0.04f, grip.y - 0.07f}, {0.08f, 0.14f}, 0.02f, kLeather, kLine * 0.8f);
}

}  // namespace

// No live flag is passed here: none of these painters reads the clock.
void RegisterFortressArt(gfx::ArtRegistry& r) {
    r.Register("fortress.wall", Wall);
    r.Register("fortress.tower", Tower);
    r.Register("fortress.gate", Gate);
    r.Register("bowman.leg_left", BowmanLeg);
    r.Register("bowman.leg_right", [](Painter& p, const ArtContext& ctx) {
        // Darkens whatever tint is already set instead of replacing it, so the second leg reads as
        // the shaded one in any colour.
        p.SetTint(Shade(p.tint(), 0.8f));
        BowmanLeg(p, ctx);
    });
    r.Register("bowman.body", BowmanBody);
    r.Register("bowman.quiver", Quiver);
    r.Register("bowman.arm_back", ReachingArm);
    r.Register("bowman.arm_bow", ReachingArm);
    r.Register("bowman.head", BowmanHead);
    r.Register("bowman.bow", Bow);
}

}  // namespace bowhold::content::art
