// The fortress's weapons and what they fire: cannon mounts and barrels, the auto and super guns,
// the flame and lightning guns, arrows, cannonballs, the bomb, and their small effects. Barrels and
// arrows point right (+x), toward the enemies.

#include <cmath>

#include "content/art/ArtFamilies.h"
#include "content/art/ArtKit.h"

namespace bowhold::content::art {
namespace {

constexpr Color kIron = Rgb(0x5a5e6a);
constexpr Color kSteel = Rgb(0xd8dce4);
constexpr Color kBrass = Rgb(0xe8b84a);
constexpr Color kTimber = Rgb(0x8a5a34);
constexpr Color kFlame = Rgb(0xff9a30);

// Gives the drawing ctx.tint as a plain colour to mix from. The painter's own tint is whitened
// first, or the hue would be tinted a second time and white cores would be coloured. Alpha is 1
// because KeepGlow leaves the painter's alpha in force.
Color Hue(Painter& p, const ArtContext& ctx) {
    KeepGlow(p);
    return {ctx.tint.r, ctx.tint.g, ctx.tint.b, 1};
}

// A sine moved into the range 0 to 1, starting at 0.5 when time and phase are zero. The speed is
// in radians per unit of ctx.time, so 20 repeats about every 0.31. Callers scale it again: 0.7 +
// 0.3 * Flicker stays between 0.7 and 1.
float Flicker(const ArtContext& ctx, float speed, float phase = 0) {
    return 0.5f + 0.5f * std::sin(static_cast<float>(ctx.time) * speed + phase);
}

void CannonBase(Painter& p, const ArtContext& ctx) {
    const Vector2 s = ctx.size;
    Box(p, {s.x * 0.08f, s.y * 0.04f}, {s.x * 0.84f, s.y * 0.4f}, s.y * 0.08f, kTimber, s.y * 0.05f);
    p.Line({s.x * 0.1f, s.y * 0.24f}, {s.x * 0.9f, s.y * 0.24f}, s.y * 0.03f, Shade(kTimber, 0.6f));
    Pts mount;
    // The half ellipse starts at 0.42 of the height, just under the timber's top at 0.44, so that
    // no gap shows between mount and base. A half ellipse is convex, as Shaded needs.
    Painter::ArcPoints({s.x * 0.5f, s.y * 0.42f}, {s.x * 0.3f, s.y * 0.5f}, 0, 180, 14, mount);
    Shaded(p, mount, Lighten(kIron, 0.3f), kIron, s.y * 0.05f);
    Disc(p, {s.x * 0.5f, s.y * 0.55f}, s.y * 0.12f, Shade(kIron, 0.6f), s.y * 0.04f);
    for (float x : {0.2f, 0.8f}) p.FillCircle({s.x * x, s.y * 0.14f}, s.y * 0.05f, kSteel);
}

// A cannon barrel: breech knob at the left, trunnion at the pivot, muzzle ring at the right.
void Barrel(Painter& p, Vector2 s, Color metal, Color band) {
    // h is half the height, so offsets from y run from -h to h. The body narrows from 0.85h at the
    // breech to 0.6h at the muzzle, and covers the inner part of the knob drawn before it.
    const float y = s.y * 0.5f, h = s.y * 0.5f;
    Disc(p, {s.x * 0.05f, y}, h * 0.35f, metal, h * 0.12f);
    Shaded(p, {{s.x * 0.08f, y - h * 0.85f}, {s.x * 0.92f, y - h * 0.6f}, {s.x * 0.92f, y + h * 0.6f}, {s.x * 0.08f, y + h * 0.85f}},
           Lighten(metal, 0.35f), Shade(metal, 0.6f), h * 0.12f);
    Box(p, {s.x * 0.84f, y - h * 0.78f}, {s.x * 0.14f, h * 1.56f}, h * 0.2f, band, h * 0.1f);
    // The bands keep one height while the body tapers: at 0.35 the body is about 0.77h to a side
    // and hides the band's 0.75h within it, at 0.6 it is about 0.70h and the band stands slightly
    // proud.
    for (float x : {0.35f, 0.6f}) p.FillRect({s.x * x, y - h * 0.75f}, {s.x * 0.04f, h * 1.5f}, band);
    p.FillRect({s.x * 0.12f, y + h * 0.3f}, {s.x * 0.7f, h * 0.15f}, {1, 1, 1, 0.35f});
    p.FillEllipse({s.x * 0.97f, y}, {s.x * 0.02f, h * 0.45f}, Rgb(0x1e1a22));
}

void CannonBarrel(Painter& p, const ArtContext& ctx) { Barrel(p, ctx.size, kIron, Shade(kIron, 0.7f)); }

void SuperBarrel(Painter& p, const ArtContext& ctx) {
    Barrel(p, ctx.size, Rgb(0x6a4a8a), kBrass);
    const Vector2 s = ctx.size;
    // The star goes on after the barrel and sits between its bands, which start at 0.35 and 0.6 of
    // the width.
    p.FillPolygon(StarPoints({s.x * 0.48f, s.y * 0.5f}, s.y * 0.18f, s.y * 0.08f, 4), Rgb(0xa8f0ff));
}

// Several barrels round a drum: the auto weapon.
void WeaponBarrel(Painter& p, const ArtContext& ctx) {
    const Vector2 s = ctx.size;
    const float y = s.y * 0.5f, h = s.y * 0.5f;
    // The outer barrels cover 0.25h to 0.65h on either side and the middle one 0.2h each way,
    // which leaves 0.05h between them for the outlines. They start at 0.3 of the width, under the
    // drum that is drawn next and ends at 0.36.
    for (float dy : {0.45f, -0.45f, 0.0f})
        Box(p, {s.x * 0.3f, y + h * dy - h * 0.2f}, {s.x * 0.68f, h * 0.4f}, h * 0.15f, dy == 0 ? kSteel : Shade(kSteel, 0.8f), h * 0.1f);
    Box(p, {s.x * 0.0f, y - h * 0.9f}, {s.x * 0.36f, h * 1.8f}, h * 0.3f, kIron, h * 0.12f);
    p.FillRect({s.x * 0.8f, y - h * 0.85f}, {s.x * 0.06f, h * 1.7f}, kIron);
    p.FillCircle({s.x * 0.18f, y}, h * 0.3f, kBrass);
}

void GunFire(Painter& p, const ArtContext& ctx) {
    const Vector2 s = ctx.size;
    Box(p, {0, s.y * 0.2f}, {s.x * 0.36f, s.y * 0.6f}, s.y * 0.2f, Rgb(0xc8402a), s.y * 0.05f);
    p.FillRect({s.x * 0.05f, s.y * 0.6f}, {s.x * 0.26f, s.y * 0.06f}, {1, 1, 1, 0.4f});
    Box(p, {s.x * 0.3f, s.y * 0.38f}, {s.x * 0.55f, s.y * 0.24f}, s.y * 0.06f, kSteel, s.y * 0.05f);
    Box(p, {s.x * 0.8f, s.y * 0.32f}, {s.x * 0.14f, s.y * 0.36f}, s.y * 0.06f, kIron, s.y * 0.05f);
    // From here on the tint is whitened, so the tank and pipe above take the tint while the flame
    // keeps its own colour. Solid parts added later belong above this call.
    KeepGlow(p);
    const float f = 0.7f + 0.3f * Flicker(ctx, 20);
    p.FillRadialGradient({s.x * 0.96f, s.y * 0.5f}, Vector2{s.y * 0.3f, s.y * 0.22f} * f, Rgb(0xffd060), WithAlpha(kFlame, 0));
}

void GunElectric(Painter& p, const ArtContext& ctx) {
    const Vector2 s = ctx.size;
    Box(p, {0, s.y * 0.25f}, {s.x * 0.4f, s.y * 0.5f}, s.y * 0.12f, kIron, s.y * 0.05f);
    // Four coils at 0.38, 0.5, 0.62 and 0.74 of the width, each 0.07 wide, with the rod drawn over
    // them afterwards.
    for (int i = 0; i < 4; ++i)
        Box(p, {s.x * (0.38f + 0.12f * static_cast<float>(i)), s.y * 0.3f}, {s.x * 0.07f, s.y * 0.4f}, s.y * 0.03f, kBrass, s.y * 0.04f);
    p.Line({s.x * 0.38f, s.y * 0.5f}, {s.x * 0.9f, s.y * 0.5f}, s.y * 0.08f, kSteel);
    Disc(p, {s.x * 0.9f, s.y * 0.5f}, s.y * 0.12f, kSteel, s.y * 0.04f);
    KeepGlow(p);
    const Color arc = Rgb(0x9ae8ff);
    p.FillRadialGradient({s.x * 0.9f, s.y * 0.5f}, {s.y * 0.3f, s.y * 0.3f}, WithAlpha(arc, 0.7f * Flicker(ctx, 25)), WithAlpha(arc, 0));
    const float t = static_cast<float>(ctx.time) * 30;
    // Both ends of the spark stay fixed and the middle point swings between 0.6 and 0.8 of the
    // height, which makes it crackle.
    p.Polyline(Pts{{s.x * 0.9f, s.y * 0.5f}, {s.x * 0.95f, s.y * (0.7f + 0.1f * std::sin(t))}, {s.x * 0.99f, s.y * 0.9f}}, s.y * 0.03f, arc);
}

void Cannonball(Painter& p, const ArtContext& ctx) {
    // Sized by the smaller side so that it stays round in an oblong sprite; 0.46 instead of 0.5
    // leaves room for the outline.
    const float r = std::min(ctx.size.x, ctx.size.y) * 0.46f;
    art::Ball(p, ctx.size * 0.5f, r, Rgb(0xd0d4dc), r * 0.14f);
}

void Bomb(Painter& p, const ArtContext& ctx) {
    const float s = std::min(ctx.size.x, ctx.size.y);
    art::Ball(p, {s * 0.46f, s * 0.42f}, s * 0.38f, Rgb(0x34343e), s * 0.05f);
    p.FillRect({s * 0.36f, s * 0.76f}, {s * 0.2f, s * 0.08f}, kIron);
    CurveLine(p, {s * 0.46f, s * 0.84f}, {s * 0.5f, s * 0.96f}, {s * 0.66f, s * 0.92f}, s * 0.04f, Rgb(0xd8c090));
    KeepGlow(p);
    const float f = 0.7f + 0.3f * Flicker(ctx, 35);
    p.FillRadialGradient({s * 0.68f, s * 0.92f}, Vector2{s, s} * (0.14f * f), Rgb(0xffe070), WithAlpha(kFlame, 0));
    p.FillCircle({s * 0.68f, s * 0.92f}, s * 0.03f, {1, 1, 1, 1});
}

void ArrowShape(Painter& p, Vector2 s, bool bloody) {
    const float y = s.y * 0.5f, t = s.y;
    // The shaft's outline is a wider ink line under the coloured one, 0.01 showing on each side.
    // That 0.02 is a fixed width, while the shaft's own thickness follows the sprite's height.
    p.Line({s.x * 0.08f, y}, {s.x * 0.84f, y}, t * 0.22f + 0.02f, kInk);
    p.Line({s.x * 0.08f, y}, {s.x * 0.84f, y}, t * 0.22f, Rgb(0xe0c08a));
    // The third point, at 0.86, notches the back of the head between its barbs. This makes the
    // outline concave, which Shape accepts and Shaded does not.
    const Pts head = {{s.x, y}, {s.x * 0.82f, y + t * 0.42f}, {s.x * 0.86f, y}, {s.x * 0.82f, y - t * 0.42f}};
    Shape(p, head, bloody ? Rgb(0xc0202a) : kSteel, 0.015f);
    for (float dy : {1.0f, -1.0f})
        Shape(p, {{s.x * 0.02f, y + dy * t * 0.45f}, {s.x * 0.2f, y + dy * t * 0.45f}, {s.x * 0.26f, y}, {s.x * 0.06f, y}},
              Rgb(0xe04a3a), 0.012f);
    if (bloody) p.FillEllipse({s.x * 0.78f, y}, {s.x * 0.06f, t * 0.2f}, Rgb(0xa8181f));
}

void Arrow(Painter& p, const ArtContext& ctx) { ArrowShape(p, ctx.size, false); }
void BloodyArrow(Painter& p, const ArtContext& ctx) { ArrowShape(p, ctx.size, true); }

void ArrowDust(Painter& p, const ArtContext& ctx) {
    const Vector2 s = ctx.size;
    // Jitter depends on the index alone, so the cloud looks the same at every draw. The radii stay
    // between 0.16 and 0.28 of the height.
    for (int i = 0; i < 5; ++i) {
        const float x = s.x * (0.2f + 0.15f * static_cast<float>(i)), r = s.y * (0.22f + 0.06f * Jitter(i));
        p.FillCircle({x, s.y * 0.3f + r * 0.4f * Jitter(i + 4)}, r, Rgb(0xf4ecdc, 0.8f));
    }
    for (int i = 0; i < 4; ++i) p.FillCircle({s.x * (0.15f + 0.23f * static_cast<float>(i)), s.y * 0.8f}, s.y * 0.05f, Rgb(0xc8b89a));
}

void MuzzleFlash(Painter& p, const ArtContext& ctx) {
    const Color hue = Hue(p, ctx);
    const Vector2 s = ctx.size, c{s.x * 0.35f, s.y * 0.5f};
    p.FillRadialGradient(c, {s.x * 0.45f, s.y * 0.45f}, WithAlpha(hue, 0.8f), WithAlpha(hue, 0));
    p.FillPolygon(Pts{{c.x - s.x * 0.1f, c.y + s.y * 0.2f}, {s.x, c.y}, {c.x - s.x * 0.1f, c.y - s.y * 0.2f}}, Lighten(hue, 0.3f));
    // Starting at 0 degrees turns one spike to the right, along the barrel. Both radii come from
    // the width, so the star stays regular whatever the sprite's aspect.
    p.FillPolygon(StarPoints(c, s.x * 0.3f, s.x * 0.1f, 6, 0), hue);
    p.FillCircle(c, s.x * 0.1f, {1, 1, 1, 1});
}

void ArrowFlame(Painter& p, const ArtContext& ctx) {
    const Color hue = Hue(p, ctx);
    const Vector2 s = ctx.size;
    // Three tongues share a root on the right edge and flicker out of step through their phases.
    // Later ones are shorter: the first tip lies at 0.1 to 0.25 of the width, the last at 0.3 to
    // 0.45, so the pale last tongue forms the core on top.
    for (int i = 0; i < 3; ++i) {
        const float f = Flicker(ctx, 18, static_cast<float>(i) * 2), y = s.y * (0.5f + 0.12f * std::sin(static_cast<float>(ctx.time) * 13 + static_cast<float>(i)));
        const Pts tongue = {{s.x, s.y * 0.3f}, {s.x, s.y * 0.7f}, {s.x * (0.1f + 0.15f * f + 0.1f * static_cast<float>(i)), y}};
        p.FillPolygon(tongue, WithAlpha(i == 2 ? Lighten(hue, 0.6f) : hue, 0.85f));
    }
    p.FillEllipse({s.x * 0.88f, s.y * 0.5f}, {s.x * 0.12f, s.y * 0.22f}, {1, 0.95f, 0.8f, 1});
}

}  // namespace

// The drawings registered with true are the ones that read ctx.time or ctx.tint; the rest depend
// on ctx.size alone.
void RegisterArmouryArt(gfx::ArtRegistry& r) {
    r.Register("bowman.cannon_base", CannonBase);
    r.Register("bowman.cannon_barrel", CannonBarrel);
    r.Register("bowman.super_barrel", SuperBarrel);
    r.Register("bowman.weapon_barrel", WeaponBarrel);
    r.Register("bowman.gun_fire", GunFire, true);
    r.Register("bowman.gun_eletric", GunElectric, true);
    r.Register("bowman.ball", Cannonball);
    r.Register("bowman.bomb", Bomb, true);
    r.Register("bowman.arrow", Arrow);
    r.Register("bowman.arrow_blood", BloodyArrow);
    r.Register("fx.arrow_dust", ArrowDust);
    r.Register("fx.muzzle_flash", MuzzleFlash, true);
    r.Register("fx.arrow_flame", ArrowFlame, true);
}

}  // namespace bowhold::content::art
