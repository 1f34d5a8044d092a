// The pieces the screens are made of: panels, buttons, bars, stars, coins and icons. Widgets stretch
// their sprite over their rect, so every piece is drawn in proportion to the size it is given and
// keeps its round parts round when the rect is square. Bars and fills are near white: the
// widget's colour paints them.

#include <algorithm>
#include <cmath>

#include "content/art/ArtFamilies.h"
#include "content/art/ArtKit.h"

namespace bowhold::content::art {
namespace {

constexpr Color kWoodFrame = Rgb(0x6a4428);
constexpr Color kParchment = Rgb(0xfbefd2);
constexpr Color kGold = Rgb(0xf7c63e);
constexpr Color kDeepGold = Rgb(0xc8862a);
constexpr Color kNight = Rgb(0x27345a);
constexpr Color kWhite = Rgb(0xffffff);

// Sizes taken from the shorter side don't stretch with the rect: a 200 by 80 button measures its
// corners and rims from 80.
float Side(const ArtContext& ctx) { return std::min(ctx.size.x, ctx.size.y); }
Vector2 Centre(const ArtContext& ctx) { return ctx.size * 0.5f; }

// A rounded box with a rim, a lit face and a gloss across its top half.
void Plaque(Painter& p, Vector2 min, Vector2 size, float radius, Color rim, Color face, float line, float gloss = 0.22f) {
    // The ink box fills the whole rect and the layers above it are inset, so only an edge of width
    // t is left showing as the outline.
    p.FillRoundedRect(min, size, radius, kInk);
    const float t = line;
    Lit(p, RoundRectPoints(min + Vector2{t, t}, size - Vector2{2 * t, 2 * t}, std::max(radius - t, 0.0f)), rim, 0);
    // The face starts 2.6 t in, which leaves a rim 1.6 t wide. Its radius shrinks by the same 2.6
    // t to keep the corners concentric, and stops at 0. A panel with a shorter side of 200 has t =
    // 5 and radius 20, so the face is inset by 13 with radius 7.
    const Vector2 inner = min + Vector2{t * 2.6f, t * 2.6f}, innerSize = size - Vector2{t * 5.2f, t * 5.2f};
    Shaded(p, RoundRectPoints(inner, innerSize, std::max(radius - t * 2.6f, 0.0f)), Lighten(face, 0.25f), Shade(face, 0.88f), 0);
    // With y growing upwards, the gloss covers 55% to 93% of the face's height and stays t clear
    // of its left and right edges.
    p.FillRoundedRect({inner.x + t, inner.y + innerSize.y * 0.55f}, {innerSize.x - 2 * t, innerSize.y * 0.38f},
                      std::max(radius - t * 3.5f, 0.0f), {1, 1, 1, gloss});
}

// White text reads on the panel; the light one holds dark text.
void Panel(Painter& p, const ArtContext& ctx, Color frame, Color face) {
    const Vector2 s = ctx.size;
    const float u = Side(ctx);
    Plaque(p, {0, 0}, s, u * 0.1f, frame, face, u * 0.025f, 0.05f);
    // The studs are placed by the shorter side on both axes, so they stay in the corners of a long
    // panel. At 400 by 200 they sit 14 in from each edge, just inside the face, which begins at
    // 13.
    for (Vector2 c : {Vector2{u * 0.07f, u * 0.07f}, Vector2{s.x - u * 0.07f, u * 0.07f}, Vector2{u * 0.07f, s.y - u * 0.07f},
                      Vector2{s.x - u * 0.07f, s.y - u * 0.07f}})
        art::Ball(p, c, u * 0.025f, kGold, u * 0.008f);
}

// The rim is a darkened copy of the face, so one colour defines a whole button. The radius must
// stay well above 3.5 times the line width, or the inner corners turn square; here it is 6 times.
void ButtonFace(Painter& p, const ArtContext& ctx, Color face) {
    const float u = Side(ctx);
    Plaque(p, {0, 0}, ctx.size, u * 0.3f, Shade(face, 0.55f), face, u * 0.05f);
}

void Bar(Painter& p, const ArtContext& ctx, bool back) {
    const Vector2 s = ctx.size;
    // The border follows each axis separately instead of the shorter side. It looks even only on
    // long bars: 400 by 40 gives 4.8 at the ends and 5.6 above and below.
    const float bx = s.x * 0.012f, by = s.y * 0.14f;
    if (back) {
        p.FillRect({0, 0}, s, kInk);
        p.FillRect({bx, by}, {s.x - 2 * bx, s.y - 2 * by}, Rgb(0x3a3040));
        p.FillRect({bx, by}, {s.x - 2 * bx, s.y * 0.2f}, Rgb(0x2a2230));
        return;
    }
    // The fill has no outline and no inset: it covers its rect to the edges in greys and white, so
    // the widget's colour decides the hue while the shading survives.
    const Pts fill = {{0, 0}, {s.x, 0}, {s.x, s.y}, {0, s.y}};
    p.FillLinearGradient(fill, {0, s.y}, {0, 0}, kWhite, Rgb(0xb8b8c0));
    p.FillRect({0, s.y * 0.58f}, {s.x, s.y * 0.2f}, {1, 1, 1, 0.45f});
    // The foot is drawn last because it has to cover the gradient's lower end.
    p.FillRect({0, 0}, {s.x, s.y * 0.12f}, Rgb(0x8a8a94));
}

// Unlike the back of Bar, this back is also white and grey, so both parts take their hue from the
// widget.
void HealthBar(Painter& p, const ArtContext& ctx, bool back) {
    const Vector2 s = ctx.size;
    // Half the height as radius makes the ends half circles, which suits a bar wider than it is
    // high.
    const float r = s.y * 0.5f;
    if (back) {
        p.FillRoundedRect({0, 0}, s, r, kWhite);
        p.StrokeRoundedRect({s.y * 0.08f, s.y * 0.08f}, s - Vector2{s.y * 0.16f, s.y * 0.16f}, r * 0.8f, s.y * 0.12f, Rgb(0x808080));
        return;
    }
    p.FillRect({0, 0}, s, kWhite);
    p.FillRect({0, 0}, {s.x, s.y * 0.3f}, Rgb(0xb0b0b0));
    p.FillRect({0, s.y * 0.6f}, {s.x, s.y * 0.22f}, {1, 1, 1, 1});
}

void Star(Painter& p, const ArtContext& ctx, bool filled) {
    const Vector2 c = Centre(ctx);
    const float r = Side(ctx) * 0.47f;
    // Both states share this outline, so a filled star lies exactly over an empty one of the same
    // size. In a 100 by 100 rect the tips are 47 from the centre and the notches 22.56.
    const Pts star = StarPoints(c, r, r * 0.48f, 5);
    if (!filled) {
        Shape(p, star, Rgb(0x5a5060, 0.85f), r * 0.08f);
        return;
    }
    Shape(p, star, kDeepGold, r * 0.09f);
    // The gold star is smaller and sits slightly high, which leaves a heavier dark edge below,
    // like a thickness.
    p.FillPolygon(StarPoints({c.x, c.y + r * 0.04f}, r * 0.8f, r * 0.38f, 5), kGold);
    p.FillPolygon(StarPoints({c.x - r * 0.12f, c.y + r * 0.2f}, r * 0.3f, r * 0.14f, 5), Lighten(kGold, 0.6f));
}

void Coin(Painter& p, const ArtContext& ctx) {
    const Vector2 c = Centre(ctx);
    const float r = Side(ctx) * 0.46f;
    Disc(p, c, r, kDeepGold, r * 0.1f);
    // The face is shifted up and left, so the rim is thinner there and thicker at the lower right:
    // for r = 46 it runs from about 5 to 11.5.
    p.FillCircle({c.x - r * 0.05f, c.y + r * 0.05f}, r * 0.82f, kGold);
    p.StrokeCircle(c, r * 0.64f, r * 0.07f, kDeepGold);
    p.FillPolygon(StarPoints(c, r * 0.42f, r * 0.18f, 5), Lighten(kGold, 0.35f));
    Gloss(p, {c.x - r * 0.35f, c.y + r * 0.4f}, {r * 0.2f, r * 0.12f}, 0.7f);
}

// A round badge behind a glyph: booster slots and the round buttons.
void Badge(Painter& p, const ArtContext& ctx, Color face) {
    const Vector2 c = Centre(ctx);
    const float r = Side(ctx) * 0.48f;
    // Each smaller disc leaves a ring of the one beneath. At 100 by 100 r is 48, giving about 3.4
    // of ink and 6.2 of gold around the face.
    p.FillCircle(c, r, kInk);
    p.FillCircle(c, r * 0.93f, kGold);
    p.FillRadialGradient(c, {r * 0.8f, r * 0.8f}, Lighten(face, 0.3f), Shade(face, 0.75f));
    p.FillEllipse({c.x, c.y + r * 0.45f}, {r * 0.55f, r * 0.25f}, {1, 1, 1, 0.2f});
}

void Gauge(Painter& p, const ArtContext& ctx) {
    p.FillCircle(Centre(ctx), Side(ctx) * 0.46f, kWhite);
}

// The booster's charge, swept round the badge's rim.
void GaugeRing(Painter& p, const ArtContext& ctx) {
    // At equal size the badge's gold ring lies between 0.384 and 0.446 of the side, so a radius of
    // 0.43 puts this ring on it. Change the two together.
    const float u = Side(ctx);
    p.StrokeCircle(Centre(ctx), u * 0.43f, u * 0.09f, kWhite);
}

}  // namespace

void RegisterUiArt(gfx::ArtRegistry& r) {
    r.Register("ui.panel", [](Painter& p, const ArtContext& c) { Panel(p, c, kWoodFrame, kNight); });
    r.Register("ui.panel_light", [](Painter& p, const ArtContext& c) { Panel(p, c, kWoodFrame, kParchment); });
    r.Register("ui.button", [](Painter& p, const ArtContext& c) { ButtonFace(p, c, Rgb(0xf4a93a)); });
    r.Register("ui.button_green", [](Painter& p, const ArtContext& c) { ButtonFace(p, c, Rgb(0x6cc04a)); });
    r.Register("ui.button_red", [](Painter& p, const ArtContext& c) { ButtonFace(p, c, Rgb(0xe05a48)); });
    r.Register("ui.button_blue", [](Painter& p, const ArtContext& c) { ButtonFace(p, c, Rgb(0x4a8ae0)); });
    r.Register("ui.bar_back", [](Painter& p, const ArtContext& c) { Bar(p, c, true); });
    r.Register("ui.bar_fill", [](Painter& p, const ArtContext& c) { Bar(p, c, false); });
    r.Register("ui.healthbar.back", [](Painter& p, const ArtContext& c) { HealthBar(p, c, true); });
    r.Register("ui.healthbar.fill", [](Painter& p, const ArtContext& c) { HealthBar(p, c, false); });
    r.Register("ui.star", [](Painter& p, const ArtContext& c) { Star(p, c, true); });
    r.Register("ui.star_empty", [](Painter& p, const ArtContext& c) { Star(p, c, false); });
    // Coin and the two gauges already have the painter's signature and are passed directly; the
    // others need a lambda to bind their colour or flag.
    r.Register("ui.coin", Coin);
    r.Register("ui.booster_back", [](Painter& p, const ArtContext& c) { Badge(p, c, kNight); });
    r.Register("ui.badge_green", [](Painter& p, const ArtContext& c) { Badge(p, c, Rgb(0x3a8a3a)); });
    r.Register("ui.gauge", Gauge);
    r.Register("ui.gauge_ring", GaugeRing);
}

}  // namespace bowhold::content::art
