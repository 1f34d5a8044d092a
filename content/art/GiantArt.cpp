// The big bosses: the ogre, the winged demon, the giant bat and the armoured titan. Bosses are few,
// so their parts are drawn live: bellies, wings and horns reach past the sprites, and eyes glow.

#include <cmath>

#include "content/art/ArtFamilies.h"
#include "content/art/FigureKit.h"

namespace bowhold::content::art {
namespace {

constexpr Color kHide = Rgb(0xf0f0dc);
constexpr Color kLeather = Rgb(0x8a5a36);
constexpr Color kWood = Rgb(0x9a643a);
constexpr Color kIron = Rgb(0x7a7e8a);
constexpr Color kTusk = Rgb(0xfff8e6);
constexpr Color kFur = Rgb(0xd8ccd8);
constexpr Color kGold = Rgb(0xf3c74f);
constexpr Color kPlate = Rgb(0xe8eaf0);
constexpr Color kShadow = Rgb(0x241c28);
constexpr Color kFire = Rgb(0xffb43a);

// --- ogre

void OgreHead(Painter& p, const ArtContext&) {
    Shape(p, {{0.38f, 0.26f}, {0.5f, 0.3f}, {0.44f, 0.18f}}, Shade(kHide, 0.9f));
    HeadBall(p, kHide, {0.27f, 0.26f}, 0.2f);
    Lit(p, {{0.04f, 0.04f}, {0.36f, 0.0f}, {0.42f, 0.14f}, {0.08f, 0.2f}, {0.02f, 0.12f}}, kHide);
    for (float x : {0.06f, 0.26f}) Shape(p, {{x, 0.16f}, {x + 0.05f, 0.16f}, {x + 0.015f, 0.3f}}, kTusk, kLine * 0.8f);
    Oval(p, {0.08f, 0.24f}, {0.07f, 0.055f}, Shade(kHide, 0.92f));
    p.FillCircle({0.16f, 0.33f}, 0.028f, Rgb(0xffe040));
    p.FillCircle({0.155f, 0.33f}, 0.013f, kInk);
    p.Line({0.1f, 0.39f}, {0.24f, 0.35f}, kLine * 2.2f, kShadow);
    Shape(p, {{0.3f, 0.44f}, {0.36f, 0.58f}, {0.4f, 0.43f}}, kTusk);
}

void OgreBelly(Painter& p, const ArtContext&) {
    Lit(p, OvalPoints({0.24f, 0.42f}, {0.4f, 0.36f}, 28), kHide);
    Lit(p, OvalPoints({0.14f, 0.3f}, {0.26f, 0.22f}, 24), Lighten(kHide, 0.25f), 0);
    CurveLine(p, {-0.12f, 0.3f}, {0.12f, 0.03f}, {0.42f, 0.14f}, kLine, Shade(kHide, 0.7f));
    p.FillEllipse({0.1f, 0.28f}, {0.018f, 0.025f}, Shade(kHide, 0.5f));
    p.Polyline(Pts{{0.0f, 0.66f}, {0.58f, 0.12f}}, 0.07f + 2 * kLine, kInk);
    p.Polyline(Pts{{0.0f, 0.66f}, {0.58f, 0.12f}}, 0.07f, kLeather);
    for (int i = 0; i < 3; ++i) Disc(p, {0.12f + 0.15f * static_cast<float>(i), 0.55f - 0.14f * static_cast<float>(i)}, 0.03f, kTusk);
}

void OgreLoin(Painter& p, const ArtContext&) {
    Hips(p, kLeather, 0.5f);
    Shape(p, {{0.08f, 0.3f}, {0.34f, 0.3f}, {0.3f, -0.08f}, {0.2f, -0.02f}, {0.12f, -0.1f}}, Rgb(0xa07048));
    Box(p, {0.0f, 0.26f}, {0.5f, 0.1f}, 0.03f, Shade(kLeather, 0.7f));
    Disc(p, {0.14f, 0.31f}, 0.05f, kTusk);
}

void OgreLeg(Painter& p, const ArtContext&) {
    Limb(p, {0.09f, 0.7f}, {0.09f, 0.14f}, 0.13f, 0.1f, kHide);
    Lit(p, {{-0.06f, 0.015f}, {0.22f, 0.015f}, {0.2f, 0.16f}, {-0.04f, 0.16f}}, Rgb(0xb89a78));
}

void OgreArm(Painter& p, const ArtContext&) {
    Limb(p, {0.08f, 0.52f}, {0.08f, 0.12f}, 0.12f, 0.095f, kHide);
    Box(p, {-0.04f, 0.1f}, {0.24f, 0.14f}, 0.04f, kIron, kLine * 0.9f);
    Disc(p, {0.08f, 0.05f}, 0.08f, kHide);
}

void GreatClub(Painter& p, const ArtContext&) {
    Limb(p, {0, 0.28f}, {0, -0.64f}, 0.05f, 0.15f, kWood);
    for (float y : {-0.3f, -0.5f}) Box(p, {-0.13f, y - 0.03f}, {0.26f, 0.06f}, 0.02f, kIron, kLine * 0.8f);
    for (int i = 0; i < 3; ++i) {
        const float y = -0.4f - 0.1f * static_cast<float>(i);
        Shape(p, {{-0.12f, y + 0.03f}, {-0.12f, y - 0.03f}, {-0.22f, y}}, Rgb(0xdcdfe6), kLine * 0.7f);
    }
    Fist(p, kHide);
}

// --- demon

void DemonHorn(Painter& p, Vector2 root, float side, Color bone) {
    const Pts horn = {root, {root.x + side * 0.06f, root.y + 0.02f}, {root.x + side * 0.14f, root.y + 0.26f},
                      {root.x + side * 0.04f, root.y + 0.42f}, {root.x + side * 0.05f, root.y + 0.22f}};
    Shape(p, horn, bone);
}

void DemonHead(Painter& p, const ArtContext&) {
    const Color horn = Rgb(0x3a3038);
    DemonHorn(p, {0.34f, 0.34f}, 1, horn);
    Shape(p, {{0.36f, 0.24f}, {0.56f, 0.34f}, {0.42f, 0.14f}}, Shade(kHide, 0.85f));
    HeadBall(p, kHide, {0.26f, 0.22f}, 0.18f);
    DemonHorn(p, {0.16f, 0.34f}, -1, Lighten(horn, 0.15f));
    Lit(p, {{0.06f, 0.06f}, {0.3f, 0.04f}, {0.3f, 0.14f}, {0.06f, 0.16f}}, Shade(kHide, 0.9f));
    for (float x : {0.1f, 0.2f}) Shape(p, {{x, 0.13f}, {x + 0.03f, 0.13f}, {x + 0.015f, 0.07f}}, kTusk, kLine * 0.6f);
    p.Line({0.08f, 0.3f}, {0.24f, 0.26f}, kLine * 2, kShadow);
    GlowEyes(p, {0.13f, 0.24f}, {0.2f, 0.235f}, 0.026f, Rgb(0xffe45a));
}

void DemonWing(Painter& p, float side, Color membrane) {
    const Vector2 root{0.3f + side * 0.1f, 0.62f};
    const Pts wing = {root, {root.x + side * 0.4f, root.y + 0.5f}, {root.x + side * 0.8f, root.y + 0.36f},
                      {root.x + side * 0.66f, root.y + 0.1f}, {root.x + side * 0.72f, root.y - 0.22f},
                      {root.x + side * 0.46f, root.y - 0.08f}, {root.x + side * 0.34f, root.y - 0.38f},
                      {root.x + side * 0.1f, root.y - 0.3f}};
    Shape(p, wing, membrane);
    for (size_t i : {3u, 4u, 6u}) p.Line(wing[1], wing[i], kLine * 1.2f, Shade(membrane, 0.55f));
}

void DemonBody(Painter& p, const ArtContext&) {
    const Color membrane = Rgb(0xb09aa8);
    DemonWing(p, 1, Shade(membrane, 0.85f));
    Torso(p, kHide, 0.98f, 0.62f);
    CurveLine(p, {0.12f, 0.46f}, {0.22f, 0.4f}, {0.3f, 0.46f}, kLine, Shade(kHide, 0.7f));
    CurveLine(p, {0.3f, 0.46f}, {0.38f, 0.4f}, {0.48f, 0.46f}, kLine, Shade(kHide, 0.7f));
    for (float y : {0.32f, 0.22f, 0.12f}) p.Line({0.24f, y}, {0.36f, y}, kLine * 0.8f, Shade(kHide, 0.72f));
    Ball(p, {0.1f, 0.62f}, 0.1f, Rgb(0x3a3038));
    DemonWing(p, -1, membrane);
}

void DemonLoin(Painter& p, const ArtContext&) {
    CurveLine(p, {0.42f, 0.2f}, {0.8f, 0.1f}, {0.78f, 0.44f}, 0.05f + 2 * kLine, kInk);
    CurveLine(p, {0.42f, 0.2f}, {0.8f, 0.1f}, {0.78f, 0.44f}, 0.05f, kHide);
    Shape(p, {{0.74f, 0.44f}, {0.84f, 0.46f}, {0.78f, 0.58f}}, Rgb(0x3a3038));
    Hips(p, Rgb(0x3a3038), 0.44f);
    Shape(p, {{0.12f, 0.3f}, {0.38f, 0.3f}, {0.3f, 0.0f}, {0.25f, 0.06f}, {0.2f, 0.0f}}, Rgb(0x5a4a52));
}

void GoatLeg(Painter& p, const ArtContext&) {
    Limb(p, {0.09f, 0.7f}, {0.02f, 0.4f}, 0.1f, 0.07f, kHide);
    Limb(p, {0.02f, 0.4f}, {0.12f, 0.1f}, 0.06f, 0.045f, kHide);
    Lit(p, {{0.04f, 0.015f}, {0.2f, 0.015f}, {0.18f, 0.11f}, {0.06f, 0.11f}}, Rgb(0x2e2830));
}

void DemonArm(Painter& p, const ArtContext&) {
    Limb(p, {0.08f, 0.52f}, {0.08f, 0.1f}, 0.09f, 0.07f, kHide);
    for (float x : {0.03f, 0.08f, 0.13f}) Shape(p, {{x - 0.02f, 0.04f}, {x + 0.02f, 0.04f}, {x - 0.01f, -0.06f}}, kShadow, kLine * 0.5f);
}

void Trident(Painter& p, const ArtContext&) {
    Limb(p, {0, 0.6f}, {0, -0.5f}, 0.03f, 0.03f, Rgb(0x4a3a40));
    const Color iron = Rgb(0xc0c4cc);
    Shape(p, {{-0.16f, -0.5f}, {0.16f, -0.5f}, {0.12f, -0.44f}, {-0.12f, -0.44f}}, iron);
    for (float x : {-0.14f, 0.0f, 0.14f}) Shape(p, {{x - 0.025f, -0.5f}, {x + 0.025f, -0.5f}, {x, -0.78f}}, iron);
    p.Push();
    KeepGlow(p);
    p.FillRadialGradient({0, -0.62f}, {0.2f, 0.2f}, WithAlpha(kFire, 0.35f), WithAlpha(kFire, 0));
    p.Pop();
    Fist(p, kHide);
}

// --- bat

void BatHead(Painter& p, const ArtContext&) {
    for (float x : {0.16f, 0.34f}) Shape(p, {{x - 0.08f, 0.3f}, {x + 0.06f, 0.3f}, {x + 0.02f, 0.56f}}, kFur);
    HeadBall(p, kFur, {0.26f, 0.24f}, 0.17f);
    Oval(p, {0.1f, 0.2f}, {0.07f, 0.05f}, Shade(kFur, 0.85f));
    p.FillEllipse({0.06f, 0.21f}, {0.015f, 0.012f}, kShadow);
    for (float x : {0.12f, 0.2f}) Shape(p, {{x, 0.12f}, {x + 0.03f, 0.12f}, {x + 0.012f, 0.05f}}, kTusk, kLine * 0.6f);
    GlowEyes(p, {0.15f, 0.29f}, {0.23f, 0.3f}, 0.028f, Rgb(0xff4040));
}

void BatWing(Painter& p, float side, Color membrane) {
    const Vector2 root{0.3f + side * 0.12f, 0.6f};
    Pts wing = {root, {root.x + side * 0.5f, root.y + 0.34f}, {root.x + side * 1.1f, root.y + 0.2f}};
    for (int i = 0; i < 4; ++i) {
        const float t = static_cast<float>(i) / 3.0f;
        wing.push_back({root.x + side * (1.1f - 0.9f * t), root.y - 0.1f - 0.35f * std::sin(t * Mathf::PI) - 0.1f * t});
        if (i < 3) wing.push_back({root.x + side * (0.95f - 0.9f * t - 0.15f), root.y - 0.05f - 0.15f * t});
    }
    Shape(p, wing, membrane);
    for (size_t i = 3; i < wing.size(); i += 2) p.Line(wing[1], wing[i], kLine * 1.1f, Shade(membrane, 0.55f));
}

void BatBody(Painter& p, const ArtContext&) {
    const Color membrane = Rgb(0xb8a8c0);
    BatWing(p, 1, Shade(membrane, 0.85f));
    BatWing(p, -1, membrane);
    Lit(p, OvalPoints({0.3f, 0.38f}, {0.24f, 0.38f}, 24), kFur);
    Lit(p, OvalPoints({0.26f, 0.34f}, {0.14f, 0.26f}, 20), Lighten(kFur, 0.2f), 0);
    for (int i = 0; i < 5; ++i) p.Line({0.18f + 0.04f * static_cast<float>(i), 0.2f}, {0.2f + 0.04f * static_cast<float>(i), 0.14f},
                                       kLine * 0.7f, Shade(kFur, 0.6f));
}

void BatHips(Painter& p, const ArtContext&) {
    Lit(p, OvalPoints({0.25f, 0.2f}, {0.18f, 0.17f}, 18), Shade(kFur, 0.9f));
}

void BatLeg(Painter& p, const ArtContext&) {
    Limb(p, {0.09f, 0.72f}, {0.09f, 0.36f}, 0.05f, 0.035f, kFur);
    for (float x : {0.02f, 0.09f, 0.16f}) Shape(p, {{0.09f, 0.38f}, {x, 0.3f}, {x - 0.02f, 0.36f}}, kShadow, kLine * 0.6f);
}

void BatArm(Painter& p, const ArtContext&) {
    Limb(p, {0.08f, 0.52f}, {0.08f, 0.12f}, 0.05f, 0.04f, Shade(kFur, 0.9f));
}

void Claws(Painter& p, const ArtContext&) {
    for (int i = 0; i < 3; ++i) {
        const float x = -0.07f + 0.07f * static_cast<float>(i);
        Shape(p, {{x - 0.025f, -0.02f}, {x + 0.025f, -0.02f}, {x - 0.03f, -0.26f}}, Rgb(0xf4ece0), kLine * 0.7f);
    }
    Disc(p, {0, 0.02f}, 0.07f, kFur);
}

// --- titan

void TitanHelm(Painter& p, const ArtContext&) {
    Shape(p, {{0.2f, 0.42f}, {0.5f, 0.56f}, {0.44f, 0.38f}}, Rgb(0xd84a3a));
    Lit(p, {{0.06f, 0.02f}, {0.44f, 0.02f}, {0.46f, 0.32f}, {0.36f, 0.46f}, {0.14f, 0.46f}, {0.04f, 0.3f}}, kPlate);
    Shape(p, {{0.04f, 0.2f}, {0.28f, 0.2f}, {0.26f, 0.26f}, {0.05f, 0.27f}}, kShadow, kLine * 0.7f);
    p.Push();
    KeepGlow(p);
    p.FillRect({0.06f, 0.215f}, {0.2f, 0.035f}, Rgb(0x7af0ff));
    p.FillRadialGradient({0.15f, 0.232f}, {0.16f, 0.06f}, Rgb(0x7af0ff, 0.5f), Rgb(0x7af0ff, 0));
    p.Pop();
    p.Line({0.25f, 0.45f}, {0.25f, 0.28f}, kLine, Shade(kPlate, 0.6f));
    Gloss(p, {0.34f, 0.38f}, {0.04f, 0.05f});
}

void TitanBody(Painter& p, const ArtContext&) {
    Ball(p, {0.5f, 0.6f}, 0.16f, Shade(kPlate, 0.85f));
    Lit(p, {{0.04f, 0.0f}, {0.56f, 0.0f}, {0.66f, 0.6f}, {0.54f, 0.76f}, {0.06f, 0.76f}, {-0.06f, 0.6f}}, kPlate);
    p.Line({0.3f, 0.04f}, {0.3f, 0.72f}, kLine, Lighten(kPlate, 0.5f));
    Disc(p, {0.3f, 0.46f}, 0.1f, kShadow);
    p.Push();
    KeepGlow(p);
    p.FillRadialGradient({0.3f, 0.46f}, {0.18f, 0.18f}, Rgb(0x7af0ff, 0.8f), Rgb(0x7af0ff, 0));
    p.FillCircle({0.3f, 0.46f}, 0.05f, Rgb(0xe8ffff));
    p.Pop();
    Ball(p, {0.08f, 0.62f}, 0.17f, kPlate);
    Box(p, {0.06f, 0.02f}, {0.48f, 0.12f}, 0.03f, kGold);
}

void TitanHips(Painter& p, const ArtContext&) {
    Hips(p, kIron, 0.46f);
    for (int i = 0; i < 3; ++i) Box(p, {0.04f + 0.14f * static_cast<float>(i), -0.04f}, {0.15f, 0.32f}, 0.03f, kPlate);
}

void TitanLeg(Painter& p, const ArtContext&) {
    Limb(p, {0.09f, 0.72f}, {0.09f, 0.2f}, 0.1f, 0.08f, kIron);
    Box(p, {-0.03f, 0.42f}, {0.24f, 0.3f}, 0.06f, kPlate);
    Box(p, {-0.02f, 0.12f}, {0.22f, 0.3f}, 0.05f, Shade(kPlate, 0.92f));
    Lit(p, {{-0.06f, 0.015f}, {0.24f, 0.015f}, {0.22f, 0.15f}, {-0.04f, 0.15f}}, kPlate);
}

void TitanArm(Painter& p, const ArtContext&) {
    Limb(p, {0.08f, 0.5f}, {0.08f, 0.14f}, 0.1f, 0.09f, kIron);
    Box(p, {-0.05f, 0.0f}, {0.26f, 0.22f}, 0.06f, kPlate);
}

void WarHammer(Painter& p, const ArtContext&) {
    Limb(p, {0, 0.4f}, {0, -0.56f}, 0.035f, 0.035f, Rgb(0x5a4a40));
    Box(p, {-0.26f, -0.76f}, {0.52f, 0.24f}, 0.05f, kPlate);
    Box(p, {-0.3f, -0.74f}, {0.08f, 0.2f}, 0.02f, kGold, kLine * 0.8f);
    Box(p, {0.22f, -0.74f}, {0.08f, 0.2f}, 0.02f, kGold, kLine * 0.8f);
    Shape(p, {{-0.06f, -0.6f}, {0.06f, -0.6f}, {0, -0.7f}}, Rgb(0x7af0ff), kLine * 0.6f);
    Fist(p, kPlate);
}

}  // namespace

void RegisterGiantArt(gfx::ArtRegistry& r) {
    RegisterRig(r, "ogre", Live({{OgreLoin}, {OgreLeg}, {OgreBelly}, {OgreHead}, {OgreArm}, {GreatClub}, {}}));
    RegisterRig(r, "demon", Live({{DemonLoin}, {GoatLeg}, {DemonBody}, {DemonHead}, {DemonArm}, {Trident}, {}}));
    RegisterRig(r, "bat", Live({{BatHips}, {BatLeg}, {BatBody}, {BatHead}, {BatArm}, {Claws}, {}}));
    RegisterRig(r, "titan", Live({{TitanHips}, {TitanLeg}, {TitanBody}, {TitanHelm}, {TitanArm}, {WarHammer}, {}}));
}

}  // namespace bowhold::content::art
