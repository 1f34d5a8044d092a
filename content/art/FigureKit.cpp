/*
 * Paints the limbs, torsos, hips, fists and faces of walking figures from fixed coordinates, with
 * colours and a few proportions passed in. Each part is built back to front: later shapes cover
 * the ends and gaps of earlier ones, so the order of calls inside a function matters. Nothing is
 * scaled to the sprite here; a caller whose sprite has another size must fit the painter first.
 * GlowEyes changes painter state and restores it before returning.
 */
#include "content/art/FigureKit.h"

namespace bowhold::content::art {

namespace {
// The shared centre line of the three leg styles, which keeps thigh, knee and ankle in one column.
constexpr float kHipX = 0.09f;
}  // namespace

void TrouserLeg(Painter& p, Color trouser, Color boot) {
    Limb(p, {kHipX, 0.66f}, {kHipX + 0.005f, 0.2f}, 0.075f, 0.06f, trouser);
    const Pts shoe = {{0.005f, 0.015f}, {0.17f, 0.015f}, {0.165f, 0.2f}, {0.03f, 0.19f}, {0.015f, 0.1f}};
    Shaded(p, shoe, Lighten(boot, 0.15f), Shade(boot, 0.7f));
    p.FillRect({0.012f, 0.015f}, {0.156f, 0.03f}, Shade(boot, 0.45f));
    p.Line({0.03f, 0.175f}, {0.16f, 0.18f}, kLine * 0.8f, Shade(boot, 0.55f));
}

void BoneLeg(Painter& p, Color bone) {
    Limb(p, {kHipX, 0.7f}, {kHipX, 0.42f}, 0.035f, 0.03f, bone);
    Limb(p, {kHipX, 0.38f}, {kHipX, 0.1f}, 0.03f, 0.028f, bone);
    // Drawn after both bones to cover the gap between them, from 0.42 down to 0.38.
    Disc(p, {kHipX, 0.4f}, 0.045f, Lighten(bone, 0.1f));
    const Pts foot = {{0.01f, 0.015f}, {0.13f, 0.015f}, {0.13f, 0.07f}, {0.06f, 0.09f}, {0.015f, 0.05f}};
    Lit(p, foot, bone);
    for (float x : {0.04f, 0.07f}) p.Line({x, 0.02f}, {x, 0.05f}, kLine * 0.6f, Shade(bone, 0.5f));
}

void PlateLeg(Painter& p, Color steel, Color under) {
    Limb(p, {kHipX, 0.68f}, {kHipX, 0.2f}, 0.06f, 0.05f, under);
    Box(p, {0.025f, 0.44f}, {0.13f, 0.27f}, 0.04f, steel);
    Box(p, {0.03f, 0.14f}, {0.12f, 0.26f}, 0.04f, Shade(steel, 0.92f));
    Disc(p, {kHipX - 0.005f, 0.43f}, 0.05f, Lighten(steel, 0.2f));
    const Pts shoe = {{0.005f, 0.015f}, {0.17f, 0.015f}, {0.16f, 0.15f}, {0.035f, 0.14f}};
    Lit(p, shoe, steel);
    p.Line({0.045f, 0.6f}, {0.045f, 0.5f}, kLine * 0.7f, Lighten(steel, 0.5f));
}

void SleeveArm(Painter& p, Color sleeve, Color skin, float t) {
    // Both ends are the same point, so the limb becomes a round hand. It goes first so the cuff
    // overlaps it, and t thickens the sleeve without enlarging the hand.
    Limb(p, {0.08f, 0.06f}, {0.08f, 0.06f}, 0.05f, 0.05f, skin);
    Limb(p, {0.08f, 0.53f}, {0.08f, 0.14f}, 0.068f * t, 0.056f * t, sleeve);
    p.Line({0.03f, 0.16f}, {0.13f, 0.16f}, kLine, Shade(sleeve, 0.6f));
}

void BoneArm(Painter& p, Color bone) {
    Limb(p, {0.08f, 0.55f}, {0.08f, 0.32f}, 0.03f, 0.026f, bone);
    Limb(p, {0.08f, 0.29f}, {0.08f, 0.1f}, 0.026f, 0.024f, bone);
    Disc(p, {0.08f, 0.31f}, 0.038f, Lighten(bone, 0.1f));
    Disc(p, {0.08f, 0.07f}, 0.045f, bone);
}

void PlateArm(Painter& p, Color steel, Color glove) {
    Limb(p, {0.08f, 0.5f}, {0.08f, 0.12f}, 0.06f, 0.052f, Shade(steel, 0.9f));
    Disc(p, {0.08f, 0.3f}, 0.05f, Lighten(steel, 0.15f));
    Disc(p, {0.08f, 0.07f}, 0.055f, glove);
    p.Line({0.05f, 0.47f}, {0.05f, 0.36f}, kLine * 0.7f, Lighten(steel, 0.5f));
}

Pts TorsoPoints(float top, float waist, float height) {
    // Widths are shares of the body sprite, halved around its centre: a top of 0.78 puts the
    // shoulders at 11 and 89 percent of the width. The shoulder corners sit 0.1 below the height,
    // so the height must exceed that.
    const float c = kBodySize.x * 0.5f, ht = top * kBodySize.x * 0.5f, hw = waist * kBodySize.x * 0.5f;
    return {{c - hw, 0.0f}, {c + hw, 0.0f}, {c + ht, height - 0.1f}, {c + ht * 0.8f, height},
            {c - ht * 0.8f, height}, {c - ht, height - 0.1f}};
}

void Torso(Painter& p, Color fill, float top, float waist) { Lit(p, TorsoPoints(top, waist), fill); }

void Belt(Painter& p, Color strap, Color buckle, float y) {
    // The strap has a fixed span from 0.13 to 0.47, whatever waist the torso was given; y is its
    // middle.
    p.FillRect({0.13f, y - 0.05f}, {0.34f, 0.1f}, strap);
    p.Line({0.13f, y - 0.05f}, {0.47f, y - 0.05f}, kLine * 0.8f, kInk);
    p.Line({0.13f, y + 0.05f}, {0.47f, y + 0.05f}, kLine * 0.8f, kInk);
    Box(p, {0.15f, y - 0.055f}, {0.09f, 0.11f}, 0.015f, buckle, kLine * 0.8f);
}

void Hips(Painter& p, Color fill, float width) {
    const float c = kPelvisSize.x * 0.5f, h = width * 0.5f;
    const Pts hips = {{c - h, 0.07f}, {c + h, 0.07f}, {c + h + 0.02f, kWaistTop},
                      {c - h - 0.02f, kWaistTop}};
    Lit(p, hips, fill);
}

void Fist(Painter& p, Color skin, Vector2 at) {
    Box(p, {at.x - 0.06f, at.y - 0.055f}, {0.12f, 0.11f}, 0.04f, skin, kLine * 0.9f);
    p.Line({at.x - 0.055f, at.y}, {at.x + 0.02f, at.y}, kLine * 0.6f, Shade(skin, 0.6f));
}

void HeadBall(Painter& p, Color skin, Vector2 c, float r) { Ball(p, c, r, skin); }

void Eye(Painter& p, Vector2 c, float r, Color iris) {
    Oval(p, c, {r, r * 1.1f}, Rgb(0xfbf7ee), kLine * 0.6f);
    p.FillEllipse({c.x - r * 0.35f, c.y}, {r * 0.5f, r * 0.6f}, iris);
    p.FillCircle({c.x - r * 0.5f, c.y + r * 0.3f}, r * 0.18f, {1, 1, 1, 0.9f});
}

void GlowEyes(Painter& p, Vector2 a, Vector2 b, float r, Color glow) {
    p.Push();
    KeepGlow(p);
    // Passing the same point twice paints one eye with a stronger halo: two layers at 0.55 cover
    // about 0.8.
    for (Vector2 c : {a, b}) {
        p.FillRadialGradient(c, {r * 2.4f, r * 2.0f}, WithAlpha(glow, 0.55f), WithAlpha(glow, 0));
        p.FillEllipse(c, {r, r * 0.75f}, glow);
        p.FillEllipse({c.x - r * 0.2f, c.y + r * 0.1f}, {r * 0.45f, r * 0.35f}, Lighten(glow, 0.7f));
    }
    p.Pop();
}

}  // namespace bowhold::content::art
