/*
 * Paints the pictures of the game's mode screens, such as badges, cards, portals, map backdrops
 * and buttons, and files them under "mode." keys. RegisterModeArt hands the registry one painter
 * per key, and each painter gets its canvas and size when it is called. Icons first call Square
 * and then work in coordinates from 0 to 1, while plates and backdrops multiply fractions by
 * ctx.size so they can stretch. Where one painter serves several keys, a lambda fixes its colour,
 * state or index. The painters keep nothing between calls, so the order of registration does not
 * affect what they draw.
 */
#include "content/art/ModeArt.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "content/art/ArtKit.h"

namespace bowhold::content::art {
namespace {

constexpr Color kGold = Rgb(0xf7c63e);
constexpr Color kDeepGold = Rgb(0xb07a1a);
constexpr Color kSteel = Rgb(0xdfe4ec);
constexpr Color kWhite = Rgb(0xffffff);
// Outline width in the icons' 0 to 1 space. Small parts scale it down, and a plain 0 asks for no
// outline, as for the inner flame.
constexpr float kEdge = 0.05f;

void Poison(Painter& p, const ArtContext& ctx) {
    Square(p, ctx);
    RoundBack(p, Rgb(0x3f6a2a));
    const Color cloud = Rgb(0x9be05a);
    // Naming std::array on the first entry gives the list its type, so the rest can be bare
    // braces. The puffs overlap, which is why the eyes wait until the loop is done.
    for (auto [x, y, r] : {std::array{0.36f, 0.5f, 0.14f}, {0.52f, 0.58f, 0.17f}, {0.66f, 0.48f, 0.13f}, {0.5f, 0.42f, 0.15f}})
        Disc(p, {x, y}, r, cloud, kEdge * 0.5f);
    for (auto [x, y] : {std::array{0.44f, 0.5f}, {0.58f, 0.52f}}) p.FillCircle({x, y}, 0.035f, kInk);
}

void FireGun(Painter& p, const ArtContext& ctx) {
    Square(p, ctx);
    RoundBack(p, Rgb(0x8a2a1a));
    Shape(p, {{0.5f, 0.86f}, {0.3f, 0.5f}, {0.36f, 0.26f}, {0.5f, 0.18f}, {0.64f, 0.26f}, {0.7f, 0.5f}}, Rgb(0xf08a2a), kEdge);
    Shape(p, {{0.5f, 0.64f}, {0.4f, 0.4f}, {0.5f, 0.26f}, {0.6f, 0.4f}}, Rgb(0xffe08a), 0);
}

void Weapons(Painter& p, const ArtContext& ctx) {
    Square(p, ctx);
    RoundBack(p, Rgb(0x5a4a3a));
    // A crossbow: stock, bow and bolt.
    p.Line({0.5f, 0.2f}, {0.5f, 0.78f}, 0.1f, kInk);
    // The wood is 0.04 thinner and 0.02 shorter at each end than the ink line beneath, which
    // leaves an even outline of 0.02. The sword, lever and arrow glyphs use the same trick.
    p.Line({0.5f, 0.22f}, {0.5f, 0.76f}, 0.06f, Rgb(0xa0703a));
    CurveLine(p, {0.22f, 0.5f}, {0.5f, 0.82f}, {0.78f, 0.5f}, 0.06f, kSteel);
    // The string joins the same two points as the bow's curve; move them together.
    p.Line({0.22f, 0.5f}, {0.78f, 0.5f}, 0.02f, kWhite);
    Shape(p, {{0.5f, 0.9f}, {0.44f, 0.78f}, {0.56f, 0.78f}}, kSteel, kEdge * 0.5f);
}

void Cannon(Painter& p, const ArtContext& ctx) {
    Square(p, ctx);
    RoundBack(p, Rgb(0x2a3a5a));
    Limb(p, {0.3f, 0.42f}, {0.74f, 0.62f}, 0.1f, 0.08f, Rgb(0x4a4a52), kEdge * 0.6f);
    // The wheel is painted after the barrel and hides part of its breech.
    Disc(p, {0.36f, 0.32f}, 0.12f, Rgb(0x8a5a2a), kEdge * 0.6f);
    p.FillCircle({0.36f, 0.32f}, 0.04f, kInk);
}

// The counter's badge: a gem worth the budget's points.
void Points(Painter& p, const ArtContext& ctx) {
    Square(p, ctx);
    const Pts gem{{0.5f, 0.92f}, {0.84f, 0.62f}, {0.5f, 0.08f}, {0.16f, 0.62f}};
    Shape(p, gem, Rgb(0xb04ad8), kEdge);
    // The light facet shares the gem's top corner and its widest height, 0.62, so the two shapes
    // read as one cut stone.
    Shape(p, {{0.5f, 0.92f}, {0.66f, 0.62f}, {0.5f, 0.3f}, {0.34f, 0.62f}}, Rgb(0xe0a0ff), 0);
    Gloss(p, {0.4f, 0.7f}, {0.1f, 0.06f}, 0.8f);
}

// A pick's mark over its card: a green tick in a ring.
void Check(Painter& p, const ArtContext& ctx) {
    Square(p, ctx);
    Disc(p, {0.5f, 0.5f}, 0.44f, Rgb(0x3aa040), kEdge);
    // One six-point outline makes the tick. Its inner and outer elbows share x = 0.46, at y = 0.5
    // and 0.3.
    Shape(p, {{0.26f, 0.52f}, {0.36f, 0.62f}, {0.46f, 0.5f}, {0.7f, 0.78f}, {0.8f, 0.68f}, {0.46f, 0.3f}}, kWhite, kEdge * 0.6f);
}

// An enemy's or an item's card: a framed plate.
void Card(Painter& p, const ArtContext& ctx, Color face) {
    const Vector2 s = ctx.size;
    // Taking the shorter side keeps the corners round on a long card: 200 by 100 gives r = 12. The
    // insets below are fractions of each axis, so that same card has an ink border of 6 at the
    // sides and 3 at top and bottom.
    const float r = std::min(s.x, s.y) * 0.12f;
    p.FillRoundedRect({0, 0}, s, r, kInk);
    p.FillRoundedRect({s.x * 0.03f, s.y * 0.03f}, {s.x * 0.94f, s.y * 0.94f}, r * 0.8f, kDeepGold);
    const Pts inner = RoundRectPoints({s.x * 0.07f, s.y * 0.07f}, {s.x * 0.86f, s.y * 0.86f}, r * 0.6f);
    // The gradient runs from the top edge, s.y, down to 0, so the light falls from above.
    p.FillLinearGradient(inner, {0, s.y}, {0, 0}, Lighten(face, 0.25f), Shade(face, 0.6f));
}

// A portal on a map: a swirling ring of the mode's colour; closed ones are stone grey.
void Portal(Painter& p, const ArtContext& ctx, Color glow, bool open) {
    Square(p, ctx);
    const Vector2 c{0.5f, 0.5f};
    p.FillEllipse({0.5f, 0.1f}, {0.36f, 0.07f}, {0, 0, 0, 0.35f});
    Oval(p, c, {0.34f, 0.44f}, Rgb(0x6a6470), kEdge);
    // A closed portal stops here, before glow is read, so the colour passed for it makes no
    // difference.
    if (!open) {
        Oval(p, c, {0.26f, 0.36f}, Rgb(0x2a2630), 0);
        return;
    }
    p.FillRadialGradient(c, {0.28f, 0.38f}, Lighten(glow, 0.7f), Shade(glow, 0.5f));
    for (int i = 0; i < 3; ++i) {
        const float k = 0.1f + 0.07f * static_cast<float>(i);
        // The arcs have half-widths 0.1, 0.17 and 0.24, each turned 90 degrees from the last. The
        // factor 1.35 stretches them upright in nearly the same proportion as the 0.28 by 0.38
        // glow, and the largest still fits inside it.
        p.StrokeArc(c, {k, k * 1.35f}, 40.0f + 90.0f * static_cast<float>(i), 200, 0.025f, WithAlpha(kWhite, 0.7f));
    }
}

// A won portal carries a crown of gold over its ring.
void PortalWon(Painter& p, const ArtContext& ctx, Color glow) {
    // The crown relies on the unit space that Portal has already set up through Square. Its base
    // at 0.86 overlaps the ring, whose top is at 0.94.
    Portal(p, ctx, glow, true);
    Shape(p, {{0.3f, 0.86f}, {0.3f, 0.98f}, {0.4f, 0.9f}, {0.5f, 1.0f}, {0.6f, 0.9f}, {0.7f, 0.98f}, {0.7f, 0.86f}}, kGold,
          kEdge * 0.5f);
}

// A stretch of the map's path: stepping stones across the sprite.
void Path(Painter& p, const ArtContext& ctx) {
    const Vector2 s = ctx.size;
    // One stone for each whole height that fits in the width, but at least two: 300 by 40 gives 7,
    // about 43 apart. A height below 1 counts as 1, which keeps the division from reaching zero.
    const int n = std::max(2, static_cast<int>(s.x / std::max(s.y, 1.0f)));
    for (int i = 0; i < n; ++i) {
        const float x = (static_cast<float>(i) + 0.5f) * s.x / static_cast<float>(n);
        p.FillEllipse({x, s.y * 0.5f}, {s.y * 0.42f, s.y * 0.3f}, Rgb(0xe8d8b0, 0.85f));
    }
}

// The map's backdrop: a night sky over dark hills, tinted by the mode.
void MapBack(Painter& p, const ArtContext& ctx, Color sky) {
    const Vector2 s = ctx.size;
    const Pts all{{0, 0}, {s.x, 0}, {s.x, s.y}, {0, s.y}};
    const Color low = Lighten(sky, 0.12f), high = Shade(sky, 0.45f);
    // These pair with the corners in all by position: bottom left, bottom right, top right, top
    // left. Reordering one list without the other would tilt the sky.
    const Color colors[] = {low, low, high, high};
    p.FillConvex(all, colors);
    for (int i = 0; i < 24; ++i) {
        // The different multipliers give x and y separate inputs, so the stars do not fall on a
        // line. For a Jitter between -1 and 1, x covers the full width and y the top quarter.
        const float x = s.x * (0.5f + 0.5f * Jitter(i * 7 + 1));
        const float y = s.y * (0.75f + 0.25f * (0.5f + 0.5f * Jitter(i * 13 + 5)));
        p.FillCircle({x, y}, s.y * 0.004f, {1, 1, 1, 0.6f});
    }
    // The outline starts and ends on the bottom edge so that it closes along the ground. The crest
    // between swings from 0.16 to 0.28 of the height, and as it is not convex it goes to
    // FillPolygon.
    Pts hills{{0, 0}};
    for (int i = 0; i <= 16; ++i) {
        const float x = s.x * static_cast<float>(i) / 16;
        hills.push_back({x, s.y * (0.22f + 0.06f * std::sin(static_cast<float>(i) * 1.3f))});
    }
    hills.push_back({s.x, 0});
    p.FillPolygon(hills, Shade(sky, 0.3f));
}


// A mode button's plate: carved stone while locked (with the lock drawn in), gold-rimmed once open.
void ModeButtonFace(Painter& p, const ArtContext& ctx, bool open) {
    const Vector2 s = ctx.size;
    const float r = std::min(s.x, s.y) * 0.16f;
    p.FillRoundedRect({0, 0}, s, r, kInk);
    p.FillRoundedRect({s.x * 0.03f, s.y * 0.04f}, {s.x * 0.94f, s.y * 0.92f}, r * 0.85f, open ? kGold : Rgb(0x6a6470));
    const Pts inner = RoundRectPoints({s.x * 0.07f, s.y * 0.09f}, {s.x * 0.86f, s.y * 0.82f}, r * 0.6f);
    if (open) {
        p.FillLinearGradient(inner, {0, s.y}, {0, 0}, Rgb(0x5a7ad0), Rgb(0x243a7a));
        // The sheen reaches from 0.68 to 0.88 of the height, under the inner plate's top at 0.91,
        // so it does not touch the rim.
        p.FillEllipse({s.x * 0.5f, s.y * 0.78f}, {s.x * 0.36f, s.y * 0.1f}, {1, 1, 1, 0.18f});
    } else {
        p.FillLinearGradient(inner, {0, s.y}, {0, 0}, Rgb(0x4a4650), Rgb(0x2a2830));
    }
}

// The kind is the position of a name in RegisterModeArt's glyphs list, so cases and names must
// keep the same order. Index 8, "dodge", is drawn by the default branch, as any unknown number
// would be.
void Glyph(Painter& p, const ArtContext& ctx, int kind) {
    Square(p, ctx);
    switch (kind) {
        case 0:  // crossed swords
            // The sign mirrors the blade about x = 0.5: d = 1 runs from 0.2 at the foot to 0.76 at
            // the tip, d = -1 from 0.8 to 0.24.
            for (float d : {-1.0f, 1.0f}) {
                p.Line({0.5f - d * 0.3f, 0.18f}, {0.5f + d * 0.26f, 0.84f}, 0.1f, kInk);
                p.Line({0.5f - d * 0.3f, 0.18f}, {0.5f + d * 0.26f, 0.84f}, 0.06f, kSteel);
                p.Line({0.5f - d * 0.12f - 0.08f, 0.38f + d * 0.0f}, {0.5f - d * 0.12f + 0.08f, 0.32f}, 0.05f, kGold);
            }
            break;
        case 1:  // a horned skull: the attackers' side
            Disc(p, {0.5f, 0.56f}, 0.26f, Rgb(0xf0e8d8), kEdge);
            Box(p, {0.38f, 0.2f}, {0.24f, 0.16f}, 0.04f, Rgb(0xf0e8d8), kEdge);
            for (float x : {0.4f, 0.6f}) p.FillCircle({x, 0.56f}, 0.06f, kInk);
            for (float d : {-1.0f, 1.0f})
                Shape(p, {{0.5f + d * 0.2f, 0.74f}, {0.5f + d * 0.42f, 0.94f}, {0.5f + d * 0.3f, 0.7f}}, Rgb(0xc04a3a), kEdge * 0.5f);
            break;
        case 2:  // a crown
            Shape(p, {{0.18f, 0.3f}, {0.82f, 0.3f}, {0.86f, 0.74f}, {0.68f, 0.52f}, {0.5f, 0.8f}, {0.32f, 0.52f}, {0.14f, 0.74f}},
                  kGold, kEdge);
            for (float x : {0.32f, 0.5f, 0.68f}) p.FillCircle({x, 0.38f}, 0.045f, Rgb(0x4ad0e0));
            break;
        case 3:  // an eye
            Shape(p, OvalPoints({0.5f, 0.5f}, {0.38f, 0.2f}), kWhite, kEdge);
            Disc(p, {0.5f, 0.5f}, 0.13f, Rgb(0x3a7ac0), 0);
            p.FillCircle({0.5f, 0.5f}, 0.06f, kInk);
            break;
        case 4:  // a star burst
            Shape(p, StarPoints({0.5f, 0.5f}, 0.42f, 0.2f, 8), Rgb(0xffb040), kEdge);
            break;
        case 5:  // a gem
            Shape(p, {{0.5f, 0.86f}, {0.82f, 0.6f}, {0.5f, 0.12f}, {0.18f, 0.6f}}, Rgb(0x3ad0a0), kEdge);
            break;
        case 6:  // a lever
            Box(p, {0.22f, 0.16f}, {0.56f, 0.16f}, 0.04f, Rgb(0x6a6470), kEdge);
            p.Line({0.5f, 0.3f}, {0.7f, 0.78f}, 0.08f, kInk);
            p.Line({0.5f, 0.3f}, {0.7f, 0.78f}, 0.05f, Rgb(0xa0703a));
            Disc(p, {0.72f, 0.8f}, 0.08f, Rgb(0xe05a48), kEdge * 0.6f);
            break;
        case 7:  // two cards
            // Here x is a card's middle. The cards cover 0.22 to 0.5 and 0.46 to 0.74, so the
            // later, blue one overlaps the red by 0.04.
            for (auto [x, c] : {std::pair{0.36f, Rgb(0xe05a48)}, std::pair{0.6f, Rgb(0x4a8ae0)}})
                Box(p, {x - 0.14f, 0.22f}, {0.28f, 0.52f}, 0.05f, c, kEdge);
            break;
        default:  // an arrow passing by a shield
            Shape(p, {{0.2f, 0.78f}, {0.56f, 0.78f}, {0.56f, 0.42f}, {0.38f, 0.18f}, {0.2f, 0.42f}}, Rgb(0x4a8ae0), kEdge);
            p.Line({0.08f, 0.2f}, {0.78f, 0.66f}, 0.12f, kInk);
            p.Line({0.08f, 0.2f}, {0.78f, 0.66f}, 0.07f, Rgb(0xe8c08a));
            // The head comes last to cover the blunt end of the shaft at (0.78, 0.66).
            Shape(p, {{0.94f, 0.78f}, {0.66f, 0.8f}, {0.8f, 0.54f}}, kSteel, kEdge * 0.6f);
            break;
    }
}

void Warrior(Painter& p, const ArtContext& ctx, bool won) {
    // The figure is taller than wide, so it is laid out in a 0.8 by 1.1 space instead of the unit
    // square. The flag won changes colours only, so both states share one silhouette.
    FitDesign(p, ctx, {0.8f, 1.1f});
    const Color body = won ? kGold : Rgb(0x4a4650);
    Disc(p, {0.4f, 0.88f}, 0.14f, body, kEdge);
    Shape(p, {{0.22f, 0.72f}, {0.58f, 0.72f}, {0.62f, 0.32f}, {0.18f, 0.32f}}, body, kEdge);
    Limb(p, {0.3f, 0.32f}, {0.26f, 0.04f}, 0.07f, 0.06f, body, kEdge);
    Limb(p, {0.5f, 0.32f}, {0.54f, 0.04f}, 0.07f, 0.06f, body, kEdge);
    p.Line({0.68f, 0.3f}, {0.68f, 1.02f}, 0.05f, won ? kSteel : Rgb(0x6a6470));
}

void Glow(Painter& p, const ArtContext& ctx) {
    const Vector2 c = ctx.size * 0.5f;
    // Half the size serves as both centre and radius, so the light fades to nothing just as it
    // meets the sprite's edges.
    p.FillRadialGradient(c, ctx.size * 0.5f, WithAlpha(kWhite, 0.55f), WithAlpha(kWhite, 0));
}

void Ember(Painter& p, const ArtContext& ctx) {
    Square(p, ctx);
    p.FillRadialGradient({0.5f, 0.5f}, {0.5f, 0.5f}, Rgb(0xffe08a, 0.95f), Rgb(0xff5a20, 0));
}

}  // namespace

void RegisterModeArt(gfx::ArtRegistry& r) {
    r.Register("mode.icon_poison", Poison);
    r.Register("mode.icon_fire", FireGun);
    r.Register("mode.icon_weapons", Weapons);
    r.Register("mode.icon_cannon", Cannon);
    r.Register("mode.points", Points);
    r.Register("mode.check", Check);
    r.Register("mode.card", [](Painter& p, const ArtContext& c) { Card(p, c, Rgb(0x3a4a7a)); });
    r.Register("mode.card_epic", [](Painter& p, const ArtContext& c) { Card(p, c, Rgb(0x6a2a3a)); });
    r.Register("mode.card_legendary", [](Painter& p, const ArtContext& c) { Card(p, c, Rgb(0x2a5a6a)); });
    r.Register("mode.path", Path);
    r.Register("mode.button_locked", [](Painter& p, const ArtContext& c) { ModeButtonFace(p, c, false); });
    r.Register("mode.button_open", [](Painter& p, const ArtContext& c) { ModeButtonFace(p, c, true); });
    // The order matters: the index picks the drawing in Glyph. A new name also needs the loop's
    // bound of 9 raised and its own case there, or it gets the default picture.
    const char* glyphs[] = {"challenge", "epic", "legendary", "hidden", "special", "premium", "switch", "memory", "dodge"};
    for (int i = 0; i < 9; ++i)
        r.Register(std::string("mode.icon_") + glyphs[i], [i](Painter& p, const ArtContext& c) { Glyph(p, c, i); });
    r.Register("mode.warrior_off", [](Painter& p, const ArtContext& c) { Warrior(p, c, false); });
    r.Register("mode.warrior_on", [](Painter& p, const ArtContext& c) { Warrior(p, c, true); });
    r.Register("mode.glow", Glow);
    r.Register("mode.map_glow", Glow);
    r.Register("mode.ember", Ember);
    r.Register("mode.stone", [](Painter& p, const ArtContext& c) {
        // A radius of 0.46 of the size leaves a 0.04 margin on each side. The colour is the one
        // Path uses for its stones.
        p.FillEllipse(c.size * 0.5f, c.size * 0.46f, Rgb(0xe8d8b0, 0.9f));
    });
    r.Register("mode.card_challenge", [](Painter& p, const ArtContext& c) { Card(p, c, Rgb(0x6a4a2a)); });
    // Each family has two colours: glow lights its portal and halo, sky tints its map. One entry
    // yields four keys; "epic" gives mode.portal_epic, mode.portal_epic_won, mode.map_epic and
    // mode.map_glow_epic.
    struct Family {
        const char* name;
        Color glow, sky;
    };
    for (const Family& f : {Family{"challenge", Rgb(0xf0a030), Rgb(0x4a3a2a)}, Family{"epic", Rgb(0xe04a6a), Rgb(0x3a1a3a)},
                            Family{"legendary", Rgb(0x4ad0e0), Rgb(0x1a2a4a)}, Family{"final", Rgb(0xff5a20), Rgb(0x3a0a0a)}}) {
        const std::string base = std::string("mode.portal_") + f.name;
        // Copied out so that the lambdas hold the colours by value. The list that f refers to is
        // gone once the loop ends, so a painter holding a reference to it would be left dangling.
        const Color glow = f.glow, sky = f.sky;
        r.Register(base, [glow](Painter& p, const ArtContext& c) { Portal(p, c, glow, true); });
        r.Register(base + "_won", [glow](Painter& p, const ArtContext& c) { PortalWon(p, c, glow); });
        r.Register(std::string("mode.map_") + f.name, [sky](Painter& p, const ArtContext& c) { MapBack(p, c, sky); });
        r.Register(std::string("mode.map_glow_") + f.name, [glow](Painter& p, const ArtContext& c) {
            p.FillRadialGradient(c.size * 0.5f, c.size * 0.5f, WithAlpha(glow, 0.3f), WithAlpha(glow, 0));
        });
    }
    // One key is enough for every family, because Portal ignores the colour when closed.
    r.Register("mode.portal_closed", [](Painter& p, const ArtContext& c) { Portal(p, c, Rgb(0x808080), false); });
}

}  // namespace bowhold::content::art
