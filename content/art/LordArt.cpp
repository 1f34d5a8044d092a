// The named bosses: the nightmare rider on his horse, the undead summoners, the grim reaper, the
// skeleton king and the witch. Drawn live: their capes, hats, crowns and blades reach past the
// sprites, their flames move and their eyes glow in their own colours.

#include <cmath>

#include "content/art/ArtFamilies.h"
#include "content/art/FigureKit.h"

namespace bowhold::content::art {
namespace {

constexpr Color kBone = Rgb(0xf6f1e4);
constexpr Color kCloth = Rgb(0xeee6f2);
constexpr Color kPlate = Rgb(0xd8dce6);
constexpr Color kGold = Rgb(0xf6c842);
constexpr Color kShadow = Rgb(0x1e1824);
constexpr Color kHellfire = Rgb(0xff7a2a);
constexpr Color kSoulfire = Rgb(0x7affa8);
constexpr Color kBlood = Rgb(0xc8283a);

float Wave(const ArtContext& ctx, float speed, float phase = 0) {
    return std::sin(static_cast<float>(ctx.time) * speed + phase);
}

// Licks of fire rising from a base line, flickering with time; drawn in their own colours.
void Flames(Painter& p, const ArtContext& ctx, Vector2 from, Vector2 to, float height, Color fire, int licks) {
    p.Push();
    KeepGlow(p);
    for (int i = 0; i < licks; ++i) {
        const float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(licks);
        const Vector2 base = Vector2::Lerp(from, to, t);
        const float h = height * (0.7f + 0.3f * Wave(ctx, 9.0f, static_cast<float>(i) * 1.7f));
        const float w = (to - from).magnitude() / static_cast<float>(licks) * 0.75f;
        const float sway = w * 0.8f * Wave(ctx, 7.0f, static_cast<float>(i) * 2.3f);
        Pts lick;
        Painter::ArcPoints(base, {w, w * 0.8f}, 180, 180, 8, lick);
        lick.push_back({base.x + sway * 0.5f + w * 0.3f, base.y + h * 0.5f});
        lick.push_back({base.x + sway, base.y + h});
        lick.push_back({base.x + sway * 0.5f - w * 0.4f, base.y + h * 0.45f});
        p.FillPolygon(lick, WithAlpha(fire, 0.85f));
        Pts core;
        Painter::ArcPoints(base, {w * 0.5f, w * 0.4f}, 180, 180, 6, core);
        core.push_back({base.x + sway * 0.4f, base.y + h * 0.6f});
        p.FillPolygon(core, Lighten(fire, 0.6f));
    }
    p.Pop();
}

// --- nightmare rider: the horse is the pelvis, the rider sits on it

void HorseLeg(Painter& p, Vector2 hip, float swing, Color hide) {
    const Vector2 knee{hip.x + 0.08f * swing, hip.y - 0.3f};
    const Vector2 hoof{knee.x - 0.06f * swing, 0.06f - 0.7f};
    Limb(p, hip, knee, 0.08f, 0.05f, hide);
    Limb(p, knee, hoof, 0.045f, 0.04f, hide);
    Box(p, {hoof.x - 0.06f, hoof.y - 0.06f}, {0.12f, 0.07f}, 0.02f, kShadow, kLine * 0.8f);
}

void Horse(Painter& p, const ArtContext& ctx) {
    const Color hide = Rgb(0xe0dae6);
    const float gallop = Wave(ctx, 10.0f);
    p.Translate({0.25f, 0.05f});
    HorseLeg(p, {0.45f, -0.05f}, -gallop, Shade(hide, 0.8f));
    HorseLeg(p, {-0.4f, -0.05f}, gallop, Shade(hide, 0.8f));
    CurveLine(p, {0.6f, 0.05f}, {0.9f, -0.05f}, {0.85f, -0.4f}, 0.08f, kShadow);
    Lit(p, OvalPoints({0, 0.02f}, {0.68f, 0.24f}, 28), hide);
    Lit(p, {{-0.36f, 0.2f}, {-0.5f, 0.6f}, {-0.68f, 0.6f}, {-0.62f, 0.02f}}, hide);
    Shape(p, {{-0.6f, 0.62f}, {-0.56f, 0.78f}, {-0.52f, 0.6f}}, hide);
    Limb(p, {-0.62f, 0.58f}, {-0.92f, 0.3f}, 0.11f, 0.075f, hide);
    p.FillEllipse({-0.95f, 0.3f}, {0.015f, 0.02f}, kShadow);
    p.Line({-0.8f, 0.26f}, {-0.9f, 0.24f}, kLine, Shade(hide, 0.6f));
    HorseLeg(p, {0.42f, -0.05f}, gallop, hide);
    HorseLeg(p, {-0.42f, -0.05f}, -gallop, hide);
    Box(p, {-0.2f, 0.12f}, {0.42f, 0.16f}, 0.04f, kBlood);
    // The rider's near leg, over the horse's flank.
    Limb(p, {0.02f, 0.26f}, {-0.16f, 0.08f}, 0.075f, 0.06f, kPlate);
    Limb(p, {-0.16f, 0.08f}, {-0.12f, -0.16f}, 0.06f, 0.05f, Shade(kPlate, 0.9f));
    Lit(p, {{-0.22f, -0.24f}, {-0.04f, -0.24f}, {-0.06f, -0.15f}, {-0.2f, -0.15f}}, kShadow);
    GlowEyes(p, {-0.7f, 0.52f}, {-0.7f, 0.52f}, 0.025f, kHellfire);
    Flames(p, ctx, {-0.56f, 0.66f}, {-0.34f, 0.24f}, 0.2f, kHellfire, 4);
    Flames(p, ctx, {0.6f, 0.1f}, {0.7f, -0.1f}, 0.2f, kHellfire, 2);
}

// The far leg, mostly behind the horse: the near one is drawn with the horse.
void RiderLeg(Painter& p, const ArtContext&) {
    Limb(p, {0.09f, 0.72f}, {0.0f, 0.5f}, 0.07f, 0.06f, Shade(kPlate, 0.7f));
}

void RiderBody(Painter& p, const ArtContext& ctx) {
    const float flap = 0.05f * Wave(ctx, 6.0f);
    Shape(p, {{0.4f, 0.7f}, {0.78f, 0.2f + flap}, {0.9f, -0.1f - flap}, {0.5f, 0.1f}}, kBlood);
    Torso(p, kPlate, 0.82f, 0.6f);
    Lit(p, TorsoPoints(0.6f, 0.5f, 0.44f), Shade(kPlate, 0.85f));
    Ball(p, {0.1f, 0.62f}, 0.1f, kPlate);
    for (float x : {0.06f, 0.1f, 0.14f}) Shape(p, {{x - 0.02f, 0.7f}, {x + 0.02f, 0.7f}, {x, 0.8f}}, kShadow, kLine * 0.5f);
    Belt(p, kShadow, kBlood);
}

void RiderHelm(Painter& p, const ArtContext& ctx) {
    Flames(p, ctx, {0.2f, 0.42f}, {0.44f, 0.4f}, 0.22f, kHellfire, 3);
    Lit(p, {{0.08f, 0.04f}, {0.42f, 0.04f}, {0.44f, 0.34f}, {0.34f, 0.44f}, {0.14f, 0.44f}, {0.06f, 0.3f}}, kPlate);
    Shape(p, {{0.06f, 0.18f}, {0.28f, 0.2f}, {0.26f, 0.26f}, {0.06f, 0.26f}}, kShadow, kLine * 0.7f);
    GlowEyes(p, {0.11f, 0.22f}, {0.2f, 0.225f}, 0.022f, kHellfire);
    Shape(p, {{0.36f, 0.34f}, {0.52f, 0.5f}, {0.42f, 0.3f}}, Shade(kPlate, 0.8f));
}

void RiderArm(Painter& p, const ArtContext&) { PlateArm(p, kPlate, kShadow); }

void Glaive(Painter& p, const ArtContext& ctx) {
    Limb(p, {0, 0.5f}, {0, -0.5f}, 0.028f, 0.028f, kShadow);
    Shape(p, {{-0.04f, -0.46f}, {0.06f, -0.46f}, {0.02f, -0.62f}, {-0.2f, -0.86f}, {-0.08f, -0.56f}}, kPlate);
    p.Line({-0.16f, -0.8f}, {-0.05f, -0.52f}, kLine, {1, 1, 1, 0.8f});
    Flames(p, ctx, {-0.06f, -0.5f}, {0.04f, -0.5f}, 0.12f, kHellfire, 2);
    Fist(p, kShadow);
}

// --- undead summoner

void SummonerHood(Painter& p, const ArtContext&) {
    Shape(p, {{0.06f, 0.04f}, {0.44f, 0.02f}, {0.48f, 0.3f}, {0.36f, 0.5f}, {0.22f, 0.56f}, {0.1f, 0.42f}, {0.02f, 0.2f}},
          kCloth);
    Oval(p, {0.2f, 0.22f}, {0.13f, 0.15f}, kShadow, 0);
    Oval(p, {0.2f, 0.21f}, {0.1f, 0.11f}, kBone);
    p.FillEllipse({0.15f, 0.23f}, {0.035f, 0.04f}, kShadow);
    p.FillEllipse({0.24f, 0.23f}, {0.03f, 0.04f}, kShadow);
    for (float x : {0.14f, 0.19f, 0.24f}) p.Line({x, 0.11f}, {x, 0.15f}, kLine * 0.6f, kShadow);
    GlowEyes(p, {0.15f, 0.23f}, {0.24f, 0.23f}, 0.02f, kSoulfire);
    for (float x : {0.16f, 0.34f}) Shape(p, {{x - 0.03f, 0.44f}, {x + 0.03f, 0.46f}, {x + 0.02f, 0.62f}}, kBone);
}

// A tattered mantle wider than the shoulders, with bone spikes: the summoner towers over a mage.
void SummonerMantle(Painter& p) {
    p.Push();
    KeepGlow(p);
    p.FillRadialGradient({0.3f, 0.5f}, {0.75f, 0.8f}, WithAlpha(kSoulfire, 0.4f), WithAlpha(kSoulfire, 0));
    p.Pop();
    // Hangs from the shoulders and flares to a ragged hem.
    Pts mantle = {{0.12f, 0.78f}, {0.48f, 0.78f}, {0.66f, 0.66f}};
    for (int i = 0; i <= 10; ++i) {
        const float x = 0.86f - 0.11f * static_cast<float>(i);
        mantle.push_back({x, (i % 2 ? -0.04f : 0.1f) + 0.04f * Jitter(i + 70)});
    }
    mantle.push_back({-0.06f, 0.66f});
    Shape(p, mantle, Shade(kCloth, 0.6f));
    for (float x : {-0.06f, 0.66f})
        for (int k = 0; k < 3; ++k) {
            const float dx = (x < 0.3f ? -1.0f : 1.0f) * 0.05f * static_cast<float>(k);
            Shape(p, {{x - 0.04f + dx, 0.74f}, {x + 0.04f + dx, 0.74f}, {x + dx * 2.2f, 0.98f - 0.05f * static_cast<float>(k)}}, kBone,
                  kLine * 0.7f);
        }
}

void SummonerRobe(Painter& p, const ArtContext& ctx) {
    SummonerMantle(p);
    Lit(p, {{0.04f, 0.0f}, {0.56f, 0.0f}, {0.52f, 0.66f}, {0.42f, 0.76f}, {0.18f, 0.76f}, {0.08f, 0.66f}}, kCloth);
    for (int i = 0; i < 4; ++i) {
        const float y = 0.58f - 0.12f * static_cast<float>(i);
        CurveLine(p, {0.2f, y}, {0.3f, y + 0.04f}, {0.4f, y}, 0.025f, kBone);
    }
    Shape(p, {{0.1f, 0.66f}, {-0.02f, 0.9f}, {0.2f, 0.72f}, {0.3f, 0.9f}, {0.4f, 0.72f}, {0.6f, 0.9f}, {0.5f, 0.66f}},
          Shade(kCloth, 0.7f));
    p.Push();
    KeepGlow(p);
    for (int i = 0; i < 3; ++i) {
        const float a = static_cast<float>(ctx.time) * 1.5f + static_cast<float>(i) * 2.1f;
        p.FillCircle({0.3f + 0.42f * std::cos(a), 0.42f + 0.16f * std::sin(a)}, 0.035f, WithAlpha(kSoulfire, 0.8f));
    }
    p.Pop();
}

void SummonerSkirt(Painter& p, const ArtContext&) {
    Pts hem = {{0.45f, kWaistTop}, {0.05f, kWaistTop}};
    for (int i = 0; i <= 6; ++i) hem.push_back({0.0f + 0.083f * static_cast<float>(i), i % 2 ? -0.3f : -0.42f});
    Shape(p, hem, Shade(kCloth, 0.9f));
}

void SummonerArm(Painter& p, const ArtContext&) {
    Lit(p, {{0.03f, 0.57f}, {0.13f, 0.57f}, {0.17f, 0.1f}, {-0.01f, 0.1f}}, kCloth);
    Disc(p, {0.08f, 0.06f}, 0.04f, kBone);
}

void SkullStaff(Painter& p, const ArtContext& ctx) {
    Limb(p, {0, 0.6f}, {0, -0.5f}, 0.025f, 0.025f, Rgb(0x5a4a3a));
    Oval(p, {0, -0.6f}, {0.09f, 0.085f}, kBone);
    p.FillEllipse({-0.035f, -0.59f}, {0.022f, 0.026f}, kShadow);
    p.FillEllipse({0.035f, -0.59f}, {0.022f, 0.026f}, kShadow);
    Flames(p, ctx, {-0.08f, -0.55f}, {0.08f, -0.55f}, 0.16f, kSoulfire, 3);
    Fist(p, kBone);
}

// The greater summoner: a horned skull mask, a hood hung with bone charms and a lantern of souls.
void HornedSummonerHood(Painter& p, const ArtContext& ctx) {
    SummonerHood(p, ctx);
    for (float side : {-1.0f, 1.0f}) {
        const Vector2 root{0.22f + side * 0.14f, 0.36f};
        const Vector2 bend{root.x + side * 0.24f, root.y + 0.02f}, tip{root.x + side * 0.2f, root.y + 0.34f};
        CurveLine(p, root, bend, tip, 0.07f + 2 * kLine, kInk, 8);
        CurveLine(p, root, bend, tip, 0.07f, kBone, 8);
        CurveLine(p, Vector2::Lerp(root, bend, 0.5f), bend, tip, 0.02f, Shade(kBone, 0.7f), 6);
    }
    for (float x : {0.06f, 0.4f}) {
        p.Line({x, 0.1f}, {x, -0.02f}, kLine * 0.7f, kShadow);
        Disc(p, {x, -0.04f}, 0.025f, kBone, kLine * 0.6f);
    }
}

void SoulLantern(Painter& p, const ArtContext& ctx) {
    Limb(p, {0, 0.6f}, {0, -0.44f}, 0.025f, 0.025f, Rgb(0x5a4a3a));
    CurveLine(p, {0, -0.44f}, {0.12f, -0.46f}, {0.12f, -0.52f}, kLine * 1.2f, kShadow, 6);
    Box(p, {0.04f, -0.76f}, {0.16f, 0.22f}, 0.03f, kShadow);
    p.Push();
    KeepGlow(p);
    const float pulse = 0.8f + 0.2f * Wave(ctx, 4);
    p.FillRadialGradient({0.12f, -0.65f}, {0.2f * pulse, 0.2f * pulse}, WithAlpha(kSoulfire, 0.7f), WithAlpha(kSoulfire, 0));
    p.FillEllipse({0.12f, -0.65f}, {0.05f, 0.07f}, Lighten(kSoulfire, 0.5f));
    p.Pop();
    for (float x : {0.06f, 0.18f}) p.Line({x, -0.75f}, {x, -0.55f}, kLine * 0.8f, kGold);
    Fist(p, kBone);
}

// --- grim reaper

void ReaperHood(Painter& p, const ArtContext&) {
    Shape(p, {{0.05f, 0.02f}, {0.46f, 0.0f}, {0.5f, 0.28f}, {0.42f, 0.5f}, {0.24f, 0.56f}, {0.08f, 0.42f}, {0.0f, 0.22f}},
          kCloth);
    Oval(p, {0.19f, 0.24f}, {0.13f, 0.16f}, kShadow, 0);
    Oval(p, {0.19f, 0.22f}, {0.08f, 0.09f}, Shade(kBone, 0.7f), 0);
    GlowEyes(p, {0.15f, 0.25f}, {0.23f, 0.25f}, 0.024f, Rgb(0x9ae0ff));
}

void Tatters(Painter& p, float bottom, float left, float right, int n, const ArtContext& ctx, float top) {
    Pts cloak = {{right, top}, {left, top}};
    for (int i = 0; i <= n; ++i) {
        const float x = left + (right - left) * static_cast<float>(i) / static_cast<float>(n);
        const float sway = 0.03f * Wave(ctx, 4.0f, static_cast<float>(i));
        cloak.push_back({x + sway, bottom + (i % 2 ? 0.12f : 0.0f) + 0.03f * Jitter(i)});
    }
    Shape(p, cloak, Shade(kCloth, 0.85f));
}

void ReaperCloak(Painter& p, const ArtContext& ctx) {
    Tatters(p, -0.1f, 0.0f, 0.62f, 8, ctx, 0.7f);
    Lit(p, {{0.06f, 0.1f}, {0.54f, 0.1f}, {0.5f, 0.66f}, {0.4f, 0.76f}, {0.2f, 0.76f}, {0.1f, 0.66f}}, kCloth);
    CurveLine(p, {0.2f, 0.7f}, {0.26f, 0.4f}, {0.18f, 0.1f}, kLine, Shade(kCloth, 0.5f));
}

void ReaperSkirt(Painter& p, const ArtContext& ctx) { Tatters(p, -0.55f, 0.0f, 0.5f, 7, ctx, kWaistTop); }

void ReaperLeg(Painter& p, const ArtContext& ctx) { Tatters(p, 0.05f, 0.0f, 0.18f, 2, ctx, 0.75f); }

void ReaperArm(Painter& p, const ArtContext&) {
    Lit(p, {{0.03f, 0.57f}, {0.13f, 0.57f}, {0.18f, 0.12f}, {-0.02f, 0.12f}}, kCloth);
    BoneArm(p, kBone);
}

void Scythe(Painter& p, const ArtContext&) {
    Limb(p, {0.02f, 0.62f}, {-0.02f, -0.66f}, 0.026f, 0.026f, Rgb(0x4a3a30));
    const Pts blade = {{-0.02f, -0.6f}, {0.06f, -0.7f}, {0.46f, -0.8f}, {0.7f, -0.5f}, {0.42f, -0.72f}, {0.04f, -0.56f}};
    Shape(p, blade, Rgb(0xe6eaf2));
    CurveLine(p, {0.05f, -0.68f}, {0.4f, -0.82f}, {0.68f, -0.52f}, kLine, {1, 1, 1, 0.9f});
    Fist(p, kBone);
}

// --- skeleton king

void KingSkull(Painter& p, const ArtContext&) {
    Oval(p, {0.27f, 0.24f}, {0.18f, 0.17f}, kBone);
    Lit(p, {{0.09f, 0.06f}, {0.3f, 0.03f}, {0.33f, 0.18f}, {0.08f, 0.2f}}, kBone);
    p.FillEllipse({0.17f, 0.25f}, {0.06f, 0.07f}, kShadow);
    GlowEyes(p, {0.16f, 0.25f}, {0.16f, 0.25f}, 0.024f, kSoulfire);
    for (float x : {0.14f, 0.19f, 0.24f}) p.Line({x, 0.06f}, {x, 0.12f}, kLine * 0.6f, kShadow);
    Pts crown = {{0.1f, 0.36f}, {0.44f, 0.36f}};
    for (int i = 0; i <= 4; ++i) crown.push_back({0.44f - 0.085f * static_cast<float>(i), i % 2 ? 0.5f : 0.62f});
    Shape(p, crown, kGold);
    for (float x : {0.19f, 0.36f}) Disc(p, {x, 0.42f}, 0.025f, kBlood, kLine * 0.5f);
    Disc(p, {0.27f, 0.43f}, 0.03f, Rgb(0x4ab0ff), kLine * 0.5f);
}

void KingBody(Painter& p, const ArtContext& ctx) {
    const float flap = 0.04f * Wave(ctx, 3.0f);
    Shape(p, {{0.3f, 0.74f}, {0.62f, 0.6f}, {0.8f + flap, -0.3f}, {0.3f, -0.2f}}, kBlood);
    Limb(p, {0.36f, 0.0f}, {0.36f, 0.74f}, 0.035f, 0.035f, kBone);
    for (int i = 0; i < 4; ++i) {
        const float y = 0.56f - 0.12f * static_cast<float>(i);
        CurveLine(p, {0.36f, y}, {0.16f, y + 0.06f}, {0.16f, y - 0.08f}, 0.03f + 2 * kLine, kInk);
        CurveLine(p, {0.36f, y}, {0.16f, y + 0.06f}, {0.16f, y - 0.08f}, 0.03f, kBone);
    }
    Shape(p, {{0.02f, 0.62f}, {0.56f, 0.62f}, {0.5f, 0.78f}, {0.08f, 0.78f}}, Rgb(0xfaf6f0));
    for (float x : {0.12f, 0.26f, 0.4f}) p.FillRect({x, 0.68f}, {0.02f, 0.05f}, kShadow);
    p.Polyline(Curve({0.12f, 0.64f}, {0.24f, 0.36f}, {0.42f, 0.62f}, 8), 0.02f, kGold);
}

void KingHips(Painter& p, const ArtContext&) {
    Limb(p, {0.27f, 0.2f}, {0.27f, kWaistTop - 0.03f}, 0.03f, 0.03f, kBone);
    Shape(p, {{0.08f, 0.3f}, {0.42f, 0.3f}, {0.38f, -0.1f}, {0.12f, -0.1f}}, Rgb(0x7a2a6a));
    Box(p, {0.06f, 0.24f}, {0.38f, 0.08f}, 0.02f, kGold);
}

void KingSword(Painter& p, const ArtContext&) {
    const Pts blade = {{-0.06f, -0.08f}, {0.06f, -0.08f}, {0.05f, -0.7f}, {0, -0.84f}, {-0.05f, -0.7f}};
    Shaded(p, blade, Rgb(0xf0f4fa), Rgb(0xa8b0c0));
    p.Line({0, -0.12f}, {0, -0.7f}, kLine, Rgb(0x6a7080));
    Shape(p, {{-0.2f, -0.04f}, {0.2f, -0.04f}, {0.16f, -0.11f}, {-0.16f, -0.11f}}, kGold);
    Box(p, {-0.03f, -0.04f}, {0.06f, 0.18f}, 0.01f, kBlood, kLine * 0.8f);
    Disc(p, {0, 0.17f}, 0.045f, kGold, kLine * 0.8f);
    Fist(p, kBone);
}

// --- witch

void WitchHead(Painter& p, const ArtContext&) {
    const Color hair = Rgb(0x3a2a48), skin = Rgb(0xdaf0c8);
    Shape(p, {{0.28f, 0.34f}, {0.5f, 0.3f}, {0.56f, -0.2f}, {0.4f, -0.1f}, {0.34f, 0.1f}}, hair);
    HeadBall(p, skin, {0.25f, 0.22f}, 0.15f);
    Shape(p, {{0.12f, 0.24f}, {-0.02f, 0.12f}, {0.1f, 0.16f}}, Shade(skin, 0.95f));
    p.FillCircle({0.02f, 0.14f}, 0.014f, Rgb(0x6a8a4a));
    CurveLine(p, {0.1f, 0.1f}, {0.16f, 0.06f}, {0.22f, 0.1f}, kLine, kInk);
    GlowEyes(p, {0.16f, 0.25f}, {0.16f, 0.25f}, 0.025f, Rgb(0xffd040));
    const Color hat = Rgb(0x3a2a4a);
    Shape(p, {{0.0f, 0.34f}, {0.54f, 0.3f}, {0.56f, 0.38f}, {0.02f, 0.42f}}, hat);
    Shape(p, {{0.1f, 0.4f}, {0.46f, 0.38f}, {0.4f, 0.7f}, {0.52f, 0.92f}, {0.3f, 0.76f}}, hat);
    Box(p, {0.12f, 0.38f}, {0.33f, 0.07f}, 0.01f, Rgb(0x8a3aa0), kLine * 0.7f);
    Box(p, {0.24f, 0.375f}, {0.08f, 0.08f}, 0.01f, kGold, kLine * 0.7f);
}

void WitchDress(Painter& p, const ArtContext& ctx) {
    const float flap = 0.04f * Wave(ctx, 3.5f);
    Shape(p, {{0.36f, 0.74f}, {0.6f, 0.6f}, {0.76f + flap, -0.4f}, {0.4f, -0.3f}}, Rgb(0x2a1e36));
    Torso(p, kCloth, 0.72f, 0.5f);
    Lit(p, {{0.14f, 0.0f}, {0.46f, 0.0f}, {0.44f, 0.34f}, {0.16f, 0.34f}}, Rgb(0x4a3058));
    for (int i = 0; i < 3; ++i) {
        const float y = 0.06f + 0.1f * static_cast<float>(i);
        p.Line({0.24f, y}, {0.36f, y + 0.06f}, kLine * 0.7f, kGold);
        p.Line({0.36f, y}, {0.24f, y + 0.06f}, kLine * 0.7f, kGold);
    }
    Disc(p, {0.3f, 0.56f}, 0.04f, Rgb(0x9aff6a), kLine * 0.7f);
}

void WitchSkirt(Painter& p, const ArtContext& ctx) {
    Pts skirt = {{0.4f, kWaistTop}, {0.1f, kWaistTop}};
    for (int i = 0; i <= 6; ++i)
        skirt.push_back({-0.06f + 0.1f * static_cast<float>(i) + 0.02f * Wave(ctx, 4, static_cast<float>(i)),
                         (i % 2 ? -0.34f : -0.44f)});
    Shape(p, skirt, kCloth);
    p.Polyline(Pts(skirt.begin() + 2, skirt.end()), kLine * 2, Rgb(0x9aff6a));
}

void WitchLeg(Painter& p, const ArtContext&) {
    Limb(p, {0.09f, 0.7f}, {0.09f, 0.12f}, 0.04f, 0.035f, Rgb(0xf0f0f0));
    for (int i = 0; i < 5; ++i) p.FillRect({0.05f, 0.16f + 0.1f * static_cast<float>(i)}, {0.08f, 0.04f}, Rgb(0x2a1e36));
    Shape(p, {{0.15f, 0.02f}, {-0.06f, 0.02f}, {-0.1f, 0.1f}, {0.0f, 0.07f}, {0.14f, 0.14f}}, Rgb(0x2a1e36));
}

void WitchArm(Painter& p, const ArtContext&) {
    Lit(p, {{0.03f, 0.57f}, {0.13f, 0.57f}, {0.18f, 0.1f}, {-0.02f, 0.1f}}, kCloth);
    Disc(p, {0.08f, 0.06f}, 0.04f, Rgb(0xdaf0c8));
}

void MoonStaff(Painter& p, const ArtContext& ctx) {
    Limb(p, {0, 0.6f}, {0, -0.5f}, 0.024f, 0.024f, Rgb(0x4a3a30));
    Pts moon;
    Painter::ArcPoints({0, -0.68f}, {0.16f, 0.16f}, 70, 220, 14, moon);
    Painter::ArcPoints({0.07f, -0.66f}, {0.12f, 0.12f}, 270, -180, 10, moon);
    Shape(p, moon, kGold);
    p.Push();
    KeepGlow(p);
    const float pulse = 0.85f + 0.15f * Wave(ctx, 5);
    p.FillRadialGradient({0.02f, -0.68f}, Vector2{0.2f, 0.2f} * pulse, Rgb(0xc070ff, 0.8f), Rgb(0xc070ff, 0));
    p.FillCircle({0.02f, -0.68f}, 0.05f, Rgb(0xf0d8ff));
    p.Pop();
    Fist(p, Rgb(0xdaf0c8));
}

}  // namespace

void RegisterLordArt(gfx::ArtRegistry& r) {
    RegisterRig(r, "rider", Live({{Horse}, {RiderLeg}, {RiderBody}, {RiderHelm}, {RiderArm}, {Glaive}, {}}));
    RegisterRig(r, "summoner",
                Live({{SummonerSkirt}, {[](Painter& p, const ArtContext& c) { ReaperLeg(p, c); }}, {SummonerRobe},
                      {SummonerHood}, {SummonerArm}, {SkullStaff}, {}}));
    RegisterRig(r, "summoner_greater",
                Live({{SummonerSkirt}, {[](Painter& p, const ArtContext& c) { ReaperLeg(p, c); }}, {SummonerRobe},
                      {HornedSummonerHood}, {SummonerArm}, {SoulLantern}, {}}));
    RegisterRig(r, "reaper", Live({{ReaperSkirt}, {ReaperLeg}, {ReaperCloak}, {ReaperHood}, {ReaperArm}, {Scythe}, {}}));
    RegisterRig(r, "king",
                Live({{KingHips}, {[](Painter& p, const ArtContext&) { BoneLeg(p, kBone); }}, {KingBody}, {KingSkull},
                      {[](Painter& p, const ArtContext&) { BoneArm(p, kBone); }}, {KingSword}, {}}));
    RegisterRig(r, "witch", Live({{WitchSkirt}, {WitchLeg}, {WitchDress}, {WitchHead}, {WitchArm}, {MoonStaff}, {}}));
}

}  // namespace bowhold::content::art
