// What the enemies fire, all flying left: cannonballs, fireballs, arrows, laser bolts, shells,
// plasma and sparks. Glowing shots are drawn live in the hue of their tint.

#include <cmath>

#include "content/art/ArtFamilies.h"
#include "content/art/ArtKit.h"

namespace bowhold::content::art {
namespace {

// Builds each projectile as layered vector shapes, drawn through a painter from the size, tint and
// time in the context. RegisterBulletArt ties the drawing functions to their names, and they keep
// no state between calls. A glowing shot calls Hue before its first shape, since that call also
// runs KeepGlow on the painter besides returning the tint with alpha 1. Lengths are shares of the
// shorter side, and shapes are laid down from back to front, so reordering them would bury the
// bright cores.
Color Hue(Painter& p, const ArtContext& ctx) {
    KeepGlow(p);
    return {ctx.tint.r, ctx.tint.g, ctx.tint.b, 1};
}

// Cannonball, Plasma and Spark centre on the full size; the others lay out from this length alone,
// so in a sprite that isn't square they stay in the square at the origin.
float Side(const ArtContext& ctx) { return std::min(ctx.size.x, ctx.size.y); }

void Cannonball(Painter& p, const ArtContext& ctx) {
    const float s = Side(ctx);
    Ball(p, ctx.size * 0.5f, s * 0.44f, Rgb(0xb8bcc8), s * 0.06f);
}

void Fireball(Painter& p, const ArtContext& ctx) {
    const Color hue = Hue(p, ctx);
    const float s = Side(ctx), t = static_cast<float>(ctx.time);
    const Vector2 c{s * 0.36f, s * 0.5f};
    // Four puffs trail to the right, each smaller and fainter: the last has k = 0.75, radius 0.085
    // s and alpha 0.35. The 2 radian phase step makes them wobble out of unison.
    for (int i = 0; i < 4; ++i) {
        const float k = static_cast<float>(i) / 4.0f, wob = 0.05f * std::sin(t * 25 + static_cast<float>(i) * 2);
        p.FillCircle({c.x + s * (0.14f + 0.14f * static_cast<float>(i)), c.y + s * wob}, s * (0.22f - 0.045f * static_cast<float>(i)),
                     WithAlpha(Shade(hue, 0.9f), 0.8f - 0.6f * k));
    }
    p.FillRadialGradient(c, {s * 0.4f, s * 0.4f}, WithAlpha(hue, 0.9f), WithAlpha(hue, 0));
    p.FillCircle(c, s * 0.24f, Mix(hue, Rgb(0xffe070), 0.5f));
    p.FillCircle({c.x - s * 0.04f, c.y + s * 0.03f}, s * 0.13f, {1, 1, 0.9f, 1});
}

void Arrow(Painter& p, const ArtContext& ctx) {
    const float s = Side(ctx), y = s * 0.5f;
    p.Line({s * 0.12f, y}, {s * 0.92f, y}, s * 0.07f, Rgb(0xe8cca0));
    Shape(p, {{s * 0.0f, y}, {s * 0.2f, y + s * 0.1f}, {s * 0.17f, y}, {s * 0.2f, y - s * 0.1f}}, Rgb(0xd8dce4), s * 0.03f);
    for (float dy : {1.0f, -1.0f})
        Shape(p, {{s * 0.72f, y}, {s * 0.98f, y + dy * s * 0.12f}, {s * 1.0f, y + dy * s * 0.03f}, {s * 0.8f, y}}, Rgb(0xf4f0ea),
              s * 0.02f);
}

void Laser(Painter& p, const ArtContext& ctx) {
    const Color hue = Hue(p, ctx);
    const float s = Side(ctx), y = s * 0.5f;
    // The corner radius is half the height, so the ends are full half circles.
    const Pts glow = RoundRectPoints({0, y - s * 0.2f}, {s, s * 0.4f}, s * 0.2f);
    p.FillLinearGradient(glow, {0, y}, {s, y}, WithAlpha(hue, 0.7f), WithAlpha(hue, 0.1f));
    p.FillRoundedRect({s * 0.05f, y - s * 0.08f}, {s * 0.8f, s * 0.16f}, s * 0.08f, Lighten(hue, 0.5f));
    p.FillRoundedRect({s * 0.08f, y - s * 0.04f}, {s * 0.6f, s * 0.08f}, s * 0.04f, {1, 1, 1, 1});
}

void Shell(Painter& p, const ArtContext& ctx) {
    const float s = Side(ctx), y = s * 0.5f;
    // The flame starts at 0.62 s but the body ends at 0.68 s; painting the body afterwards hides
    // the join.
    p.FillLinearGradient(Pts{{s * 0.62f, y - s * 0.1f}, {s, y - s * 0.04f}, {s, y + s * 0.04f}, {s * 0.62f, y + s * 0.1f}},
                         {s * 0.62f, y}, {s, y}, Rgb(0xffd060, 0.9f), Rgb(0xff8030, 0));
    const Pts body = {{s * 0.08f, y}, {s * 0.26f, y + s * 0.16f}, {s * 0.68f, y + s * 0.16f}, {s * 0.68f, y - s * 0.16f},
                      {s * 0.26f, y - s * 0.16f}};
    Shaded(p, body, Rgb(0xfff4dc), Rgb(0xc8b8a0), s * 0.05f);
    p.Line({s * 0.5f, y - s * 0.15f}, {s * 0.5f, y + s * 0.15f}, s * 0.04f, Rgb(0x8a6a40));
    Gloss(p, {s * 0.34f, y + s * 0.08f}, {s * 0.12f, s * 0.03f}, 0.7f);
}

void Plasma(Painter& p, const ArtContext& ctx) {
    const Color hue = Hue(p, ctx);
    // The pulse runs from 0.8 to 1, so the glow's radius stays between 0.4 s and 0.5 s and never
    // passes the half side.
    const float s = Side(ctx), pulse = 0.9f + 0.1f * std::sin(static_cast<float>(ctx.time) * 30);
    const Vector2 c = ctx.size * 0.5f;
    p.FillRadialGradient(c, Vector2{s, s} * (0.5f * pulse), WithAlpha(hue, 0.8f), WithAlpha(hue, 0));
    p.StrokeCircle(c, s * 0.3f, s * 0.05f, Lighten(hue, 0.5f));
    p.FillCircle(c, s * 0.18f, {1, 1, 1, 1});
}

void Spark(Painter& p, const ArtContext& ctx) {
    const Color hue = Hue(p, ctx);
    const float s = Side(ctx), t = static_cast<float>(ctx.time);
    const Vector2 c = ctx.size * 0.5f;
    p.FillRadialGradient(c, {s * 0.5f, s * 0.5f}, WithAlpha(hue, 0.7f), WithAlpha(hue, 0));
    for (int i = 0; i < 4; ++i) {
        const float a = t * 12 + static_cast<float>(i) * 1.57f;
        // n is d turned a quarter, so shifting the middle point along it bends each arm into a
        // jagged bolt.
        const Vector2 d{std::cos(a), std::sin(a)}, n{-d.y, d.x};
        p.Polyline(Pts{c, c + d * (s * 0.2f) + n * (s * 0.08f), c + d * (s * 0.46f)}, s * 0.05f, Lighten(hue, 0.6f));
    }
    p.FillCircle(c, s * 0.12f, {1, 1, 1, 1});
}

}  // namespace

void RegisterBulletArt(gfx::ArtRegistry& r) {
    r.Register("bullet.cannonball", Cannonball);
    // True goes with the painters that call Hue. Keep the two in step, and set it for anything
    // that reads the time, since a cached picture would not animate.
    r.Register("bullet.fireball", Fireball, true);
    r.Register("bullet.arrow", Arrow);
    r.Register("bullet.laser", Laser, true);
    r.Register("bullet.shell", Shell);
    r.Register("bullet.plasma", Plasma, true);
    r.Register("bullet.spark", Spark, true);
}

}  // namespace bowhold::content::art
