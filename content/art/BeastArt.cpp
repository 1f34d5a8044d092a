// Brutes and creatures: the tusked brute, the stone golem, its lord and the iron golem, the boar warrior, the witch's giant hand
// and the flying one-eye.

#include <cmath>

#include "content/art/ArtFamilies.h"
#include "content/art/FigureKit.h"

namespace bowhold::content::art {
namespace {

constexpr Color kHide = Rgb(0xeef2dc);
constexpr Color kIron = Rgb(0x6c707c);
constexpr Color kWood = Rgb(0xa0683a);
constexpr Color kLeather = Rgb(0x8a5a36);
constexpr Color kTusk = Rgb(0xfff8e6);
constexpr Color kStone = Rgb(0xe4e0da);
constexpr Color kEmber = Rgb(0xffb44a);
constexpr Color kPink = Rgb(0xffe6e6);
constexpr Color kFlesh = Rgb(0xf4e4f0);
constexpr Color kShadow = Rgb(0x2a2030);

// --- brute

void BruteHead(Painter& p, const ArtContext&) {
    // Ear and tuft come before the head so that the ball covers their roots; the jaw, tusks and
    // eye then go on top of it.
    Shape(p, {{0.36f, 0.26f}, {0.48f, 0.34f}, {0.43f, 0.2f}}, Shade(kHide, 0.9f));
    Shape(p, {{0.26f, 0.4f}, {0.32f, 0.49f}, {0.36f, 0.4f}}, kShadow);
    HeadBall(p, kHide, {0.26f, 0.24f}, 0.17f);
    Lit(p, {{0.06f, 0.04f}, {0.34f, 0.02f}, {0.38f, 0.14f}, {0.1f, 0.18f}, {0.05f, 0.1f}}, kHide);
    for (float x : {0.1f, 0.25f}) Shape(p, {{x, 0.15f}, {x + 0.04f, 0.15f}, {x + 0.01f, 0.27f}}, kTusk, kLine * 0.7f);
    p.Line({0.1f, 0.31f}, {0.22f, 0.27f}, kLine * 2, kShadow);
    p.FillCircle({0.16f, 0.25f}, 0.022f, Rgb(0xffd23a));
    // The pupil sits 0.005 left of the eye's centre, so the brute looks ahead.
    p.FillCircle({0.155f, 0.25f}, 0.01f, kInk);
    Shape(p, {{0.07f, 0.22f}, {0.04f, 0.18f}, {0.09f, 0.17f}}, Shade(kHide, 0.9f));
}

void BruteBody(Painter& p, const ArtContext&) {
    Torso(p, kHide, 0.96f, 0.66f);
    CurveLine(p, {0.12f, 0.46f}, {0.22f, 0.4f}, {0.3f, 0.46f}, kLine, Shade(kHide, 0.7f));
    CurveLine(p, {0.3f, 0.46f}, {0.38f, 0.4f}, {0.48f, 0.46f}, kLine, Shade(kHide, 0.7f));
    for (float y : {0.3f, 0.2f}) p.Line({0.24f, y}, {0.36f, y}, kLine * 0.7f, Shade(kHide, 0.75f));
    // A polyline has no outline of its own, so the strap is drawn twice: first in ink at 0.05 + 2
    // * 0.026 = 0.102 wide, then in leather at 0.05, which leaves one line's width of ink on each
    // side.
    p.Polyline(Pts{{0.08f, 0.66f}, {0.5f, 0.08f}}, 0.05f + 2 * kLine, kInk);
    p.Polyline(Pts{{0.08f, 0.66f}, {0.5f, 0.08f}}, 0.05f, kLeather);
    Ball(p, {0.13f, 0.6f}, 0.1f, kIron);
    // Each offset places a spike twice over: its base at 0.8 of d from the ball's centre and its
    // tip 0.6 of d further on. For {0, 0.09} the tip is at 0.6 + 0.126 = 0.726, just clear of the
    // ball's top at 0.7.
    for (Vector2 d : {Vector2{-0.06f, 0.06f}, Vector2{0.0f, 0.09f}, Vector2{0.08f, 0.06f}}) {
        const Vector2 c{0.13f + d.x * 0.8f, 0.6f + d.y * 0.8f};
        Shape(p, {{c.x - 0.025f, c.y - 0.01f}, {c.x + 0.025f, c.y - 0.01f}, c + d * 0.6f}, Rgb(0xe0e2e8), kLine * 0.7f);
    }
    Belt(p, Shade(kLeather, 0.7f), Rgb(0xf0ecdc));
}

void BruteLoin(Painter& p, const ArtContext&) {
    Hips(p, kLeather, 0.42f);
    // The hem's middle point, at 0.04, lifts it between two lower corners. That makes the cloth
    // concave, so it goes through Shape and not Lit.
    Shape(p, {{0.12f, 0.3f}, {0.3f, 0.3f}, {0.27f, 0.0f}, {0.2f, 0.04f}, {0.14f, 0.0f}}, Rgb(0xa07048));
}

void BruteLeg(Painter& p, const ArtContext&) {
    Limb(p, {0.09f, 0.65f}, {0.09f, 0.14f}, 0.075f, 0.06f, kHide);
    // The boot reaches up to 0.14 and covers the round end of the leg, so it has to be drawn
    // second.
    Lit(p, {{0.0f, 0.015f}, {0.17f, 0.015f}, {0.16f, 0.14f}, {0.02f, 0.14f}}, Rgb(0xb89a78));
    for (float y : {0.05f, 0.1f}) p.Line({0.01f, y}, {0.165f, y + 0.02f}, kLine * 0.6f, kInk);
}

void BruteArm(Painter& p, const ArtContext&) {
    // Drawn from the shoulder down: the bracer covers the wrist, and the hand comes last, its
    // lowest edge at 0. The hand has the same colour as the fist in the brute's weapon drawings,
    // which would otherwise not match it.
    Limb(p, {0.08f, 0.52f}, {0.08f, 0.1f}, 0.08f, 0.066f, kHide);
    Box(p, {0.0f, 0.1f}, {0.16f, 0.13f}, 0.03f, kIron, kLine * 0.8f);
    Disc(p, {0.08f, 0.06f}, 0.06f, kHide);
}

void SpikedClub(Painter& p, const ArtContext&) {
    // Held things are drawn round the grip at the origin, with the business end toward negative y.
    // The fist comes last so that it closes over the handle.
    Limb(p, {0, 0.2f}, {0, -0.6f}, 0.035f, 0.1f, kWood);
    for (int i = 0; i < 5; ++i) {
        // Even spikes point left and odd ones right. Their bases move outward with w as the club
        // thickens, but stay inside the wood: at -0.3 the club is about 0.076 to a side and w is
        // 0.06, so no gap opens.
        const float y = -0.3f - 0.07f * static_cast<float>(i), side = i % 2 ? 1.0f : -1.0f;
        const float w = 0.06f + 0.008f * static_cast<float>(i);
        Shape(p, {{side * w, y + 0.025f}, {side * w, y - 0.025f}, {side * (w + 0.08f), y}}, Rgb(0xd8dce4), kLine * 0.6f);
    }
    p.Line({-0.03f, -0.1f}, {-0.05f, -0.5f}, kLine * 0.8f, Lighten(kWood, 0.35f));
    Fist(p, kHide);
}

// The armoured brute: a horned iron cap, a spiked shoulder plate and a heavy cleaver.
void HelmedBruteHead(Painter& p, const ArtContext& ctx) {
    BruteHead(p, ctx);
    // The cap's lower edge runs from 0.3 to 0.28, just above the eye of the plain head beneath,
    // which tops out near 0.27. Moving the eye in BruteHead would push it under the iron.
    Shape(p, {{0.1f, 0.3f}, {0.16f, 0.4f}, {0.28f, 0.44f}, {0.42f, 0.38f}, {0.44f, 0.28f}}, kIron);
    for (float x : {0.18f, 0.3f}) p.FillCircle({x, 0.36f}, 0.012f, Lighten(kIron, 0.5f));
    Shape(p, {{0.36f, 0.38f}, {0.48f, 0.48f}, {0.42f, 0.34f}}, kTusk, kLine * 0.8f);
}

void PlatedBruteBody(Painter& p, const ArtContext& ctx) {
    BruteBody(p, ctx);
    // This plate has to cover the smaller one BruteBody has just drawn: radius 0.13 against 0.1,
    // with the centres 0.01 apart.
    Ball(p, {0.12f, 0.6f}, 0.13f, kIron);
    for (float a : {1.4f, 2.0f, 2.6f}) {
        const Vector2 d{std::cos(a), std::sin(a)};
        // Turning d by a quarter gives the direction across the spike, so its base stays square to
        // the ball at any angle. The base lies at 0.11, inside the plate's radius of 0.13, and the
        // tip at 0.2 stands 0.07 clear of it.
        Shape(p, {Vector2{0.12f, 0.6f} + d * 0.11f + Vector2{-d.y, d.x} * 0.025f, Vector2{0.12f, 0.6f} + d * 0.2f,
                  Vector2{0.12f, 0.6f} + d * 0.11f - Vector2{-d.y, d.x} * 0.025f},
              kTusk, kLine * 0.7f);
    }
    Box(p, {0.12f, 0.16f}, {0.36f, 0.12f}, 0.03f, kIron, kLine * 0.8f);
}

void BruteCleaver(Painter& p, const ArtContext&) {
    Limb(p, {0, 0.2f}, {0, -0.32f}, 0.03f, 0.03f, kWood);
    // The blade begins at -0.26 while the handle runs on to -0.32 under it, so the joint is
    // hidden.
    Shape(p, {{-0.04f, -0.26f}, {0.2f, -0.26f}, {0.22f, -0.72f}, {-0.04f, -0.66f}}, Rgb(0xd8dce4));
    p.Line({0.2f, -0.3f}, {0.21f, -0.7f}, kLine, {1, 1, 1, 0.8f});
    p.FillCircle({0.04f, -0.34f}, 0.025f, kShadow);
    Fist(p, kHide);
}

// --- golem

void Rock(Painter& p, Vector2 c, Vector2 r, int seed, Color fill) {
    // Seven corners spread evenly round an ellipse, each pushed in or out by up to 12 percent.
    // Multiplying the seed by 7 gives every seed its own run of jitters: seed 1 uses 7 to 13, seed
    // 2 uses 14 to 20. The same seed gives the same stone at every draw.
    Pts pts;
    for (int i = 0; i < 7; ++i) {
        const float a = static_cast<float>(i) / 7.0f * 2 * Mathf::PI, k = 1 + 0.12f * Jitter(seed * 7 + i);
        pts.push_back({c.x + std::cos(a) * r.x * k, c.y + std::sin(a) * r.y * k});
    }
    // Lit needs a convex outline, and seven corners keep it so: two neighbours at 1.12 put their
    // chord at 1.12 * cos(51.4 degrees), about 0.70, still inside the least corner at 0.88. With
    // ten or more corners that would no longer hold.
    Lit(p, pts, fill);
}

void GolemHead(Painter& p, const ArtContext&) {
    Rock(p, {0.26f, 0.24f}, {0.2f, 0.18f}, 1, kStone);
    p.FillRect({0.08f, 0.22f}, {0.2f, 0.05f}, kShadow);
    // The glow fades to the same ember colour at zero alpha, so it thins out without darkening. It
    // is drawn under the rig's tint, unlike the golem lord's eyes.
    p.FillRadialGradient({0.15f, 0.245f}, {0.08f, 0.05f}, kEmber, WithAlpha(kEmber, 0));
    p.FillEllipse({0.15f, 0.245f}, {0.035f, 0.018f}, Lighten(kEmber, 0.6f));
    Shape(p, {{0.22f, 0.4f}, {0.34f, 0.42f}, {0.4f, 0.36f}, {0.3f, 0.34f}}, Rgb(0x8ab860), 0);
}

void GolemBody(Painter& p, const ArtContext&) {
    Rock(p, {0.3f, 0.2f}, {0.22f, 0.2f}, 2, Shade(kStone, 0.92f));
    Rock(p, {0.3f, 0.52f}, {0.29f, 0.22f}, 3, kStone);
    Rock(p, {0.1f, 0.6f}, {0.1f, 0.1f}, 4, Lighten(kStone, 0.1f));
    // The crack crosses both the belly and the chest, so it follows all the rocks. It is drawn
    // twice, wide and faint and then thin and bright, which reads as light coming from inside.
    const Pts crack = {{0.26f, 0.68f}, {0.3f, 0.56f}, {0.24f, 0.46f}, {0.3f, 0.34f}, {0.27f, 0.22f}};
    p.Polyline(crack, 0.03f, WithAlpha(kEmber, 0.5f));
    p.Polyline(crack, 0.012f, Lighten(kEmber, 0.5f));
    p.FillRadialGradient({0.3f, 0.5f}, {0.1f, 0.1f}, kEmber, WithAlpha(kEmber, 0));
}

void GolemHips(Painter& p, const ArtContext&) {
    Rock(p, {0.25f, 0.2f}, {0.21f, 0.15f}, 5, Shade(kStone, 0.88f));
}

void GolemLeg(Painter& p, const ArtContext&) {
    // The boulders nearly touch at the knee: the thigh's nominal lower end is 0.52 - 0.2 = 0.32
    // and the shin's top is 0.16 + 0.15 = 0.31. In GolemArm both come to 0.28.
    Rock(p, {0.09f, 0.52f}, {0.085f, 0.2f}, 6, kStone);
    Rock(p, {0.09f, 0.16f}, {0.085f, 0.15f}, 7, Shade(kStone, 0.92f));
}

void GolemArm(Painter& p, const ArtContext&) {
    Rock(p, {0.08f, 0.43f}, {0.075f, 0.15f}, 8, kStone);
    Rock(p, {0.08f, 0.15f}, {0.07f, 0.13f}, 9, Shade(kStone, 0.92f));
}

void StoneFist(Painter& p, const ArtContext&) {
    // The fist takes the place of a weapon, so it hangs from the grip at the origin like the
    // brute's club.
    Rock(p, {0, -0.12f}, {0.17f, 0.16f}, 10, kStone);
    for (int i = 0; i < 3; ++i) p.Line({-0.12f, -0.02f - 0.07f * static_cast<float>(i)}, {-0.03f, -0.03f - 0.07f * static_cast<float>(i)},
                                       kLine, Shade(kStone, 0.55f));
    p.FillCircle({0.05f, -0.15f}, 0.02f, WithAlpha(kEmber, 0.7f));
}

// The great golem: crystals grown through its shoulders and crown, its core glowing through.
void Crystals(Painter& p, const Pts& feet, float h) {
    const Color ice = Rgb(0x9ae8ff);
    int i = 0;
    for (Vector2 f : feet) {
        // A crystal leans by up to 0.04 either way and grows to between 0.55 and 1.05 of h; with h
        // at 0.22 that is about 0.12 to 0.23. The two seed ranges stay apart for up to ten feet.
        // The seeds restart at each call, so the head's three crystals lean like the body's first
        // three.
        const float lean = 0.04f * Jitter(40 + i), hh = h * (0.8f + 0.25f * Jitter(50 + i));
        Shaded(p, {{f.x - 0.03f, f.y}, {f.x + 0.03f, f.y}, {f.x + 0.035f + lean, f.y + hh * 0.7f}, {f.x + lean, f.y + hh},
                   {f.x - 0.035f + lean, f.y + hh * 0.7f}},
               Lighten(ice, 0.5f), ice, kLine * 0.7f);
        ++i;
    }
}

void CrystalGolemHead(Painter& p, const ArtContext& ctx) {
    GolemHead(p, ctx);
    Crystals(p, {{0.2f, 0.34f}, {0.3f, 0.36f}, {0.38f, 0.32f}}, 0.12f);
}

// The crystals stand above the body's sprite: the part asks for the room.
constexpr gfx::ArtMargin kCrystalRoom{0, 0, 0, 0.2f};

void CrystalGolemBody(Painter& p, const ArtContext& ctx) {
    GolemBody(p, ctx);
    Crystals(p, {{0.02f, 0.6f}, {0.1f, 0.66f}, {0.18f, 0.64f}, {0.38f, 0.64f}, {0.46f, 0.66f}, {0.54f, 0.6f}}, 0.22f);
}

// --- the golem lord: the bosses of the golem rig, a hulk of boulders held together by a molten
// core, crowned with crystals. Drawn live: its boulders reach past the rig's sprites.

constexpr Color kCrystal = Rgb(0x9af0ff);

// A glowing seam: its colour kept whatever the tint, as lava shows through any rock.
void Seam(Painter& p, const Pts& line, float width) {
    // Push and Pop bracket the untinted part. Without the Pop, rocks drawn after a seam would lose
    // the rig's tint as well.
    p.Push();
    KeepGlow(p);
    p.Polyline(line, width * 2.4f, WithAlpha(kEmber, 0.35f));
    p.Polyline(line, width, Lighten(kEmber, 0.55f));
    p.Pop();
}

// h sets both height and width, and lean is a fraction of h: with h 0.2 and lean 0.1 the foot is
// 0.036 to a side and the tip stands 0.2 up and 0.02 to the right. The halo goes behind the shard,
// and both keep their blue whatever the tint.
void Crystal(Painter& p, Vector2 foot, float h, float lean) {
    const Pts shard = {{foot.x - h * 0.18f, foot.y}, {foot.x + h * 0.18f, foot.y}, {foot.x + h * (0.1f + lean), foot.y + h * 0.8f},
                       {foot.x + h * lean, foot.y + h}, {foot.x + h * (lean - 0.12f), foot.y + h * 0.75f}};
    p.Push();
    KeepGlow(p);
    p.FillRadialGradient({foot.x + h * lean * 0.5f, foot.y + h * 0.5f}, {h * 0.5f, h * 0.7f}, WithAlpha(kCrystal, 0.45f),
                         WithAlpha(kCrystal, 0));
    Shaded(p, shard, Lighten(kCrystal, 0.6f), Rgb(0x4a8ad8));
    p.Pop();
}

void LordHead(Painter& p, const ArtContext&) {
    // The crystals fan out: leans of -0.1, 0 and 0.1, with the middle one taller at 0.26 against
    // 0.2. They come before the skull so that it hides their feet.
    for (int i = 0; i < 3; ++i) Crystal(p, {0.16f + 0.11f * static_cast<float>(i), 0.38f}, 0.2f + 0.06f * static_cast<float>(i % 2), 0.1f * static_cast<float>(i - 1));
    Rock(p, {0.26f, 0.22f}, {0.25f, 0.2f}, 11, kStone);
    Lit(p, {{0.0f, 0.3f}, {0.34f, 0.34f}, {0.36f, 0.26f}, {0.04f, 0.22f}}, Shade(kStone, 0.85f));  // the brow
    p.FillRect({0.03f, 0.15f}, {0.26f, 0.07f}, kShadow);
    p.Push();
    KeepGlow(p);
    for (float x : {0.08f, 0.2f}) {
        p.FillRadialGradient({x, 0.185f}, {0.09f, 0.06f}, WithAlpha(kEmber, 0.8f), WithAlpha(kEmber, 0));
        p.FillEllipse({x, 0.185f}, {0.035f, 0.02f}, Lighten(kEmber, 0.7f));
    }
    // The tint returns here, so the teeth below are coloured like the rest of the stone.
    p.Pop();
    for (float x : {0.06f, 0.14f, 0.22f}) Shape(p, {{x, 0.07f}, {x + 0.05f, 0.07f}, {x + 0.025f, 0.13f}}, Shade(kStone, 0.7f), kLine * 0.6f);
}

void LordBody(Painter& p, const ArtContext&) {
    Rock(p, {0.3f, 0.18f}, {0.26f, 0.2f}, 12, Shade(kStone, 0.9f));
    // The chest spans x -0.08 to 0.68, wider than the plain golem's 0.01 to 0.59 about the same
    // centre at 0.3.
    Rock(p, {0.3f, 0.5f}, {0.38f, 0.27f}, 13, kStone);
    // The cast drops the fraction, so the shoulders get different seeds: x 0 gives 14 and x 0.58
    // gives 14 + 5 = 19.
    for (float x : {0.0f, 0.58f}) Rock(p, {x, 0.66f}, {0.16f, 0.14f}, 14 + static_cast<int>(x * 10), Lighten(kStone, 0.08f));
    Crystal(p, {0.58f, 0.76f}, 0.22f, 0.15f);
    Crystal(p, {0.02f, 0.77f}, 0.18f, -0.1f);
    // The two shorter seams start at points of this one, {0.32, 0.5} and {0.22, 0.36}, so that
    // they read as branches. Moving either point here means moving the start of its branch.
    Seam(p, {{0.3f, 0.72f}, {0.24f, 0.6f}, {0.32f, 0.5f}, {0.22f, 0.36f}, {0.3f, 0.2f}, {0.26f, 0.04f}}, 0.018f);
    Seam(p, {{0.32f, 0.5f}, {0.46f, 0.44f}, {0.56f, 0.5f}}, 0.014f);
    Seam(p, {{0.22f, 0.36f}, {0.1f, 0.4f}, {0.04f, 0.34f}}, 0.014f);
    p.Push();
    KeepGlow(p);
    // The core covers the place where the main seam and its first branch meet.
    p.FillRadialGradient({0.3f, 0.46f}, {0.2f, 0.2f}, WithAlpha(kEmber, 0.9f), WithAlpha(kEmber, 0));
    Shape(p, StarPoints({0.3f, 0.46f}, 0.08f, 0.035f, 6), Lighten(kEmber, 0.6f), kLine * 0.7f);
    p.Pop();
}

void LordHips(Painter& p, const ArtContext&) { Rock(p, {0.25f, 0.2f}, {0.28f, 0.17f}, 15, Shade(kStone, 0.85f)); }

void LordLeg(Painter& p, const ArtContext&) {
    // The boulders keep the plain golem's line at x 0.09 and grow only around it, so the leg still
    // hangs from the same place. At 0.13 wide to a side the thigh passes x 0 and reaches -0.04.
    Rock(p, {0.09f, 0.52f}, {0.13f, 0.22f}, 16, kStone);
    Rock(p, {0.09f, 0.14f}, {0.14f, 0.15f}, 17, Shade(kStone, 0.9f));
    Seam(p, {{0.06f, 0.62f}, {0.11f, 0.5f}, {0.07f, 0.4f}}, 0.012f);
}

void LordArm(Painter& p, const ArtContext&) {
    Rock(p, {0.08f, 0.45f}, {0.12f, 0.17f}, 18, kStone);
    Rock(p, {0.08f, 0.14f}, {0.11f, 0.14f}, 19, Shade(kStone, 0.9f));
    Seam(p, {{0.05f, 0.52f}, {0.1f, 0.42f}, {0.06f, 0.3f}}, 0.012f);
}

void LordFist(Painter& p, const ArtContext&) {
    Rock(p, {0, -0.16f}, {0.24f, 0.22f}, 20, kStone);
    for (int i = 0; i < 3; ++i)
        p.Line({-0.18f, -0.04f - 0.09f * static_cast<float>(i)}, {-0.05f, -0.05f - 0.09f * static_cast<float>(i)}, kLine * 1.2f,
               Shade(kStone, 0.5f));
    Crystal(p, {0.1f, -0.02f}, 0.16f, 0.1f);
    Seam(p, {{0.04f, -0.3f}, {0.1f, -0.18f}, {0.16f, -0.22f}}, 0.012f);
}

// --- the iron golem: the lord's frame cast in riveted iron plates, a furnace glowing in its chest
// and a smokestack on its shoulders.

constexpr Color kCastIron = Rgb(0xb8bcc8);

// The rivets sit 0.03 in from each corner, so a plate needs sides of more than 0.06 or they would
// cross over. The corner radius follows the shorter side, which keeps narrow plates from becoming
// round.
void Plate(Painter& p, Vector2 min, Vector2 size, Color fill) {
    Box(p, min, size, std::min(size.x, size.y) * 0.2f, fill);
    for (Vector2 c : {min + Vector2{0.03f, 0.03f}, min + Vector2{size.x - 0.03f, 0.03f}, min + size - Vector2{0.03f, 0.03f},
                      min + Vector2{0.03f, size.y - 0.03f}})
        p.FillCircle(c, 0.012f, Shade(fill, 0.5f));
}

void IronHead(Painter& p, const ArtContext&) {
    // The stack goes first: the face plate reaches up to 0.4 and covers its foot at 0.36.
    Box(p, {0.3f, 0.36f}, {0.08f, 0.2f}, 0.02f, Shade(kCastIron, 0.7f));
    Plate(p, {0.02f, 0.02f}, {0.46f, 0.38f}, kCastIron);
    Box(p, {0.0f, 0.16f}, {0.3f, 0.08f}, 0.02f, kShadow, kLine * 0.8f);
    p.Push();
    KeepGlow(p);
    p.FillRect({0.02f, 0.18f}, {0.26f, 0.04f}, Lighten(kEmber, 0.4f));
    p.FillRadialGradient({0.15f, 0.2f}, {0.2f, 0.07f}, WithAlpha(kEmber, 0.6f), WithAlpha(kEmber, 0));
    p.Pop();
    for (float x : {0.06f, 0.14f, 0.22f}) p.Line({x, 0.05f}, {x, 0.12f}, kLine * 0.8f, Shade(kCastIron, 0.5f));
}

void IronBody(Painter& p, const ArtContext& ctx) {
    Box(p, {0.42f, 0.6f}, {0.1f, 0.32f}, 0.02f, Shade(kCastIron, 0.75f));
    p.Push();
    KeepGlow(p);
    // puff swings between 0 and 1, about once every 2.5 units of ctx.time. It lifts the smoke from
    // 0.98 to 1.04 and swells it from 0.06 to 0.09 together, above a stack that ends at 0.92.
    const float puff = 0.5f + 0.5f * std::sin(static_cast<float>(ctx.time) * 2.5f);
    p.FillCircle({0.5f, 0.98f + 0.06f * puff}, 0.06f + 0.03f * puff, Rgb(0x8a8a90, 0.55f));
    p.Pop();
    Plate(p, {0.06f, 0.0f}, {0.48f, 0.34f}, Shade(kCastIron, 0.9f));
    Plate(p, {-0.08f, 0.28f}, {0.76f, 0.46f}, kCastIron);
    for (float x : {-0.14f, 0.58f}) Plate(p, {x, 0.56f}, {0.26f, 0.22f}, Lighten(kCastIron, 0.1f));
    // The furnace is built in layers: a dark recess in the chest plate, the glow over it, then the
    // bright bars. The recess takes the rig's tint, while the glow and bars do not.
    Box(p, {0.14f, 0.34f}, {0.3f, 0.26f}, 0.05f, kShadow);
    p.Push();
    KeepGlow(p);
    p.FillRadialGradient({0.29f, 0.47f}, {0.22f, 0.18f}, WithAlpha(kEmber, 0.9f), WithAlpha(kEmber, 0));
    for (float x : {0.2f, 0.29f, 0.38f}) p.Line({x, 0.37f}, {x, 0.57f}, 0.03f, Lighten(kEmber, 0.5f));
    p.Pop();
}

void IronHips(Painter& p, const ArtContext&) { Plate(p, {-0.02f, 0.04f}, {0.54f, 0.3f}, Shade(kCastIron, 0.85f)); }

void IronLeg(Painter& p, const ArtContext&) {
    Plate(p, {-0.05f, 0.38f}, {0.28f, 0.34f}, kCastIron);
    // The dark joint spans 0.22 to 0.4 and overlaps both plates, which end at 0.38 and 0.26, so
    // the leg shows no gap. It lies over the thigh and under the foot. IronArm is built the same
    // way.
    Box(p, {0.04f, 0.22f}, {0.1f, 0.18f}, 0.03f, kShadow);
    Plate(p, {-0.08f, 0.0f}, {0.34f, 0.26f}, Shade(kCastIron, 0.9f));
}

void IronArm(Painter& p, const ArtContext&) {
    Plate(p, {-0.05f, 0.3f}, {0.26f, 0.28f}, kCastIron);
    Box(p, {0.03f, 0.18f}, {0.1f, 0.14f}, 0.03f, kShadow);
    Plate(p, {-0.04f, 0.0f}, {0.24f, 0.2f}, Shade(kCastIron, 0.9f));
}

void IronFist(Painter& p, const ArtContext&) {
    Plate(p, {-0.22f, -0.4f}, {0.44f, 0.42f}, kCastIron);
    for (int i = 0; i < 3; ++i)
        p.Line({-0.2f, -0.12f - 0.1f * static_cast<float>(i)}, {-0.06f, -0.12f - 0.1f * static_cast<float>(i)}, kLine * 1.2f, kShadow);
}

// --- boar warrior

void BoarHead(Painter& p, const ArtContext&) {
    // The ear is drawn first so that the head covers its root; the snout, tusk and eye need to
    // come after the head.
    Shape(p, {{0.3f, 0.36f}, {0.44f, 0.46f}, {0.42f, 0.3f}}, Shade(kPink, 0.88f));
    HeadBall(p, kPink, {0.27f, 0.23f}, 0.18f);
    Oval(p, {0.1f, 0.18f}, {0.075f, 0.065f}, Shade(kPink, 0.9f));
    for (float y : {0.2f, 0.16f}) p.FillEllipse({0.055f, y}, {0.012f, 0.016f}, Rgb(0x7a3a48));
    Shape(p, {{0.15f, 0.1f}, {0.19f, 0.1f}, {0.13f, 0.2f}}, kTusk, kLine * 0.6f);
    Eye(p, {0.19f, 0.29f}, 0.025f);
    p.Line({0.14f, 0.34f}, {0.23f, 0.32f}, kLine * 1.3f, Rgb(0x6a3a3a));
    for (int i = 0; i < 4; ++i) p.Line({0.34f + 0.03f * static_cast<float>(i), 0.4f}, {0.37f + 0.03f * static_cast<float>(i), 0.44f},
                                       kLine * 0.7f, Rgb(0x6a3a3a));
}

void BoarBody(Painter& p, const ArtContext&) {
    Lit(p, OvalPoints({0.3f, 0.34f}, {0.25f, 0.34f}, 24), kPink);
    // The belly patch has no outline, since an ink ring inside the body would read as a separate
    // part.
    Lit(p, OvalPoints({0.25f, 0.3f}, {0.16f, 0.22f}, 20), Lighten(kPink, 0.3f), 0);
    Shape(p, {{0.16f, 0.05f}, {0.36f, 0.05f}, {0.38f, 0.5f}, {0.3f, 0.6f}, {0.2f, 0.6f}, {0.14f, 0.5f}},
          WithAlpha(Rgb(0xe8e2d6), 0.95f));
    // The straps start at the apron's top corners, {0.2, 0.6} and {0.3, 0.6}, and have to move
    // with them.
    p.Line({0.2f, 0.6f}, {0.12f, 0.7f}, kLine * 1.4f, kLeather);
    p.Line({0.3f, 0.6f}, {0.42f, 0.7f}, kLine * 1.4f, kLeather);
    p.FillCircle({0.3f, 0.3f}, 0.03f, Rgb(0xb03030));
}

void BoarHips(Painter& p, const ArtContext&) { Hips(p, Rgb(0x8a6a50), 0.42f); }

void BoarLeg(Painter& p, const ArtContext&) {
    Limb(p, {0.09f, 0.66f}, {0.09f, 0.12f}, 0.07f, 0.055f, kPink);
    // The hoof covers the leg's rounded end, and the pale line after it splits the hoof in two.
    Lit(p, {{0.02f, 0.015f}, {0.16f, 0.015f}, {0.15f, 0.1f}, {0.03f, 0.1f}}, Rgb(0x4a3a40));
    p.Line({0.09f, 0.02f}, {0.09f, 0.09f}, kLine * 0.7f, Rgb(0x9a8a90));
}

void BoarArm(Painter& p, const ArtContext&) {
    Limb(p, {0.08f, 0.52f}, {0.08f, 0.12f}, 0.065f, 0.055f, kPink);
    Disc(p, {0.08f, 0.07f}, 0.05f, Rgb(0x4a3a40));
}

void Cleaver(Painter& p, const ArtContext&) {
    Box(p, {-0.025f, -0.2f}, {0.05f, 0.28f}, 0.015f, kWood, kLine * 0.8f);
    const Pts blade = {{-0.2f, -0.18f}, {0.07f, -0.18f}, {0.07f, -0.58f}, {-0.22f, -0.58f}};
    // Steel gets its own two shades through Shaded, since Lit would derive both from one colour.
    // The cutting edge is on the left, toward the enemy's front, and the white line follows it.
    Shaded(p, blade, Lighten(Rgb(0xdfe3ea), 0.2f), Rgb(0xa8aeb8));
    p.Line({-0.215f, -0.56f}, {-0.205f, -0.2f}, kLine * 1.2f, {1, 1, 1, 0.85f});
    p.FillCircle({0.02f, -0.24f}, 0.025f, kShadow);
    p.FillCircle({-0.08f, -0.45f}, 0.02f, Rgb(0xb03030));
    // The fist has the colour of the hoof in BoarArm; the two belong to one hand and should change
    // together.
    Fist(p, Rgb(0x4a3a40));
}

// --- giant hand

void HandFingers(Painter& p, const ArtContext&) {
    // xs and tops are read in pairs, one finger to each index. A finger's flesh ends 0.005 below
    // its top value and the nail goes on to 0.03 above it, so the first finger's nail ends at
    // 0.41.
    const float xs[4] = {0.1f, 0.2f, 0.3f, 0.4f}, tops[4] = {0.38f, 0.43f, 0.42f, 0.35f};
    for (int i = 0; i < 4; ++i) {
        Limb(p, {xs[i] + 0.01f, 0.07f}, {xs[i], tops[i] - 0.05f}, 0.055f, 0.045f, kFlesh);
        Shape(p, {{xs[i] - 0.03f, tops[i] - 0.04f}, {xs[i] + 0.03f, tops[i] - 0.04f}, {xs[i], tops[i] + 0.03f}},
              Rgb(0x3a2a44), kLine * 0.6f);
        p.Line({xs[i] - 0.03f, 0.2f}, {xs[i] + 0.02f, 0.2f}, kLine * 0.7f, Shade(kFlesh, 0.6f));
    }
}

void HandPalm(Painter& p, const ArtContext&) {
    Lit(p, {{0.14f, 0.0f}, {0.46f, 0.0f}, {0.54f, 0.5f}, {0.5f, 0.75f}, {0.1f, 0.75f}, {0.08f, 0.45f}}, kFlesh);
    Limb(p, {0.14f, 0.3f}, {0.07f, 0.58f}, 0.065f, 0.045f, kFlesh);
    Shape(p, {{0.04f, 0.6f}, {0.09f, 0.62f}, {0.05f, 0.69f}}, Rgb(0x3a2a44), kLine * 0.6f);
    // White, iris and pupil are centred at x 0.32, 0.28 and 0.27, each further left, so the eye in
    // the palm looks ahead.
    Oval(p, {0.32f, 0.42f}, {0.1f, 0.07f}, Rgb(0xfff8f0));
    p.FillCircle({0.28f, 0.42f}, 0.045f, Rgb(0xc02a4a));
    p.FillCircle({0.27f, 0.42f}, 0.02f, kInk);
    Box(p, {0.1f, 0.0f}, {0.4f, 0.1f}, 0.03f, Rgb(0xf4c850));
    p.FillCircle({0.3f, 0.05f}, 0.025f, Rgb(0x5ad0ff));
}

void Vapour(Painter& p, const ArtContext&) {
    const Color smoke = Rgb(0x6a4a80, 0.9f);
    // t runs from 0 to 1 down the cloud: the puffs sink from 0.3 to 0.1, narrow from 0.22 to 0.17
    // and fade from 0.9 to 0.7. Jitter shifts each sideways by a fixed amount, so the smoke
    // doesn't move.
    for (int i = 0; i < 4; ++i) {
        const float t = static_cast<float>(i) / 3.0f;
        p.FillEllipse({0.25f + 0.05f * Jitter(i), 0.3f - 0.2f * t}, {0.22f - 0.05f * t, 0.07f}, WithAlpha(smoke, 0.9f - 0.2f * t));
    }
    // The height is worked out from the lower edge so that the wrist ends exactly at kWaistTop;
    // raising 0.24 in one place means raising it in both.
    Box(p, {0.1f, 0.24f}, {0.3f, kWaistTop - 0.24f}, 0.03f, kFlesh, kLine * 0.8f);
}

void VapourTail(Painter& p, const ArtContext&) {
    const Pts tail = {{0.01f, 0.75f}, {0.17f, 0.75f}, {0.14f, 0.45f}, {0.1f, 0.2f}, {0.06f, 0.02f}, {0.05f, 0.3f}};
    p.FillPolygon(tail, Rgb(0x6a4a80, 0.75f));
    p.Polyline(Pts{{0.1f, 0.7f}, {0.08f, 0.4f}, {0.07f, 0.1f}}, 0.02f, Rgb(0x9a7ab0, 0.8f));
}

void Tendril(Painter& p, const ArtContext&) {
    // CurveLine draws no outline, so the same curve is laid down first in ink, one line's width
    // wider on each side. The two calls have to share their points.
    CurveLine(p, {0.08f, 0.56f}, {0.15f, 0.3f}, {0.06f, 0.06f}, 0.07f + 2 * kLine, kInk);
    CurveLine(p, {0.08f, 0.56f}, {0.15f, 0.3f}, {0.06f, 0.06f}, 0.07f, kFlesh);
}

void DarkOrb(Painter& p, const ArtContext&) {
    const Color glow = Rgb(0xd890ff);
    // The glow comes before the orb and reaches 0.16 against its 0.07, so a halo is left around
    // it. There is no fist, as the orb floats.
    p.FillRadialGradient({0, -0.06f}, {0.16f, 0.16f}, WithAlpha(glow, 0.75f), WithAlpha(glow, 0));
    Ball(p, {0, -0.06f}, 0.07f, Rgb(0x8a3ac0), kLine * 0.7f);
}

// --- flying one-eye

// The eye is the body, with wings reaching well past its sprite; the head is the crest above it.
void EyeWing(Painter& p, float side, Color membrane) {
    // side is 1 or -1 and mirrors the wing about the body's centre at x 0.3, so the roots are at
    // 0.48 and 0.12.
    const float x0 = 0.3f + side * 0.18f;
    const Pts wing = {{x0, 0.58f}, {x0 + side * 0.3f, 0.86f}, {x0 + side * 0.5f, 0.78f}, {x0 + side * 0.42f, 0.6f},
                      {x0 + side * 0.46f, 0.42f}, {x0 + side * 0.28f, 0.46f}, {x0 + side * 0.2f, 0.3f}, {x0, 0.36f}};
    Shape(p, wing, membrane);
    // The ribs run from the wing's joint, point 1, to its outer tips, points 2, 4 and 6. Adding or
    // reordering points above means changing these indices.
    for (Vector2 tip : {wing[2], wing[4], wing[6]}) p.Line(wing[1], tip, kLine * 0.7f, Shade(membrane, 0.6f));
}

void EyeBody(Painter& p, const ArtContext&) {
    const Color wing = Rgb(0xd8c0e0);
    // The wing at the right is darker and drawn first, as the far one. Both come before the
    // eyeball, whose radius of 0.3 hides their roots.
    EyeWing(p, 1, Shade(wing, 0.8f));
    EyeWing(p, -1, wing);
    Lit(p, OvalPoints({0.3f, 0.14f}, {0.16f, 0.14f}, 18), Shade(kFlesh, 0.9f));
    Ball(p, {0.3f, 0.45f}, 0.3f, kFlesh);
    Oval(p, {0.25f, 0.44f}, {0.21f, 0.21f}, Rgb(0xfffcf6));
    // Five veins, 1.2 radians apart, run from the rim of the white 35 percent of the way inward,
    // ending about 0.13 from its centre.
    for (int i = 0; i < 5; ++i) {
        const float a = 0.4f + 1.2f * static_cast<float>(i);
        const Vector2 rim{0.25f + 0.2f * std::cos(a), 0.44f + 0.2f * std::sin(a)};
        p.Line(rim, Vector2::Lerp(rim, {0.25f, 0.44f}, 0.35f), kLine * 0.6f, Rgb(0xd85a6a));
    }
    p.FillCircle({0.18f, 0.44f}, 0.1f, Rgb(0xffb84a));
    p.FillCircle({0.18f, 0.44f}, 0.075f, Rgb(0xe07a2a));
    p.FillEllipse({0.16f, 0.44f}, {0.03f, 0.055f}, kInk);
    Gloss(p, {0.14f, 0.5f}, {0.028f, 0.02f}, 0.9f);
    Shaded(p, {{0.04f, 0.56f}, {0.2f, 0.72f}, {0.46f, 0.7f}, {0.58f, 0.5f}, {0.4f, 0.62f}, {0.2f, 0.63f}},
           Lighten(kFlesh, 0.1f), Shade(kFlesh, 0.75f));
}

void EyeCrest(Painter& p, const ArtContext&) {
    for (int i = 0; i < 3; ++i) {
        const float x = 0.14f + 0.11f * static_cast<float>(i);
        // The spikes lean back and get lower from front to rear: 0.22, 0.19 and 0.16.
        Shape(p, {{x - 0.045f, 0.03f}, {x + 0.045f, 0.03f}, {x + 0.04f, 0.22f - 0.03f * static_cast<float>(i)}},
              Shade(kFlesh, 0.8f));
    }
}

void EyeRoot(Painter& p, const ArtContext&) {
    Lit(p, OvalPoints({0.25f, 0.2f}, {0.12f, 0.17f}, 16), Shade(kFlesh, 0.9f));
}

void Tentacle(Painter& p, const ArtContext&) {
    // Eight segments give nine points, and the suckers sit on points 2, 4 and 6 of the same curve,
    // so they follow the tentacle if it is bent differently.
    const Pts t = Curve({0.09f, 0.76f}, {0.02f, 0.35f}, {0.12f, 0.04f}, 8);
    p.Polyline(t, 0.065f + 2 * kLine, kInk);
    p.Polyline(t, 0.065f, kFlesh);
    for (int i = 2; i < 8; i += 2) p.FillCircle(t[static_cast<size_t>(i)], 0.012f, Shade(kFlesh, 0.6f));
}

void ArmTentacle(Painter& p, const ArtContext&) {
    // The control point lies left of the sprite at -0.02, but the curve doesn't reach it: halfway
    // down its x is 0.03.
    const Pts t = Curve({0.1f, 0.56f}, {-0.02f, 0.3f}, {0.06f, 0.04f}, 8);
    p.Polyline(t, 0.035f + 2 * kLine, kInk);
    p.Polyline(t, 0.035f, kFlesh);
}

void Stinger(Painter& p, const ArtContext&) {
    Shape(p, {{-0.05f, 0.04f}, {0.05f, 0.04f}, {0.0f, -0.26f}}, Rgb(0x4a2a50));
    Disc(p, {0, 0.02f}, 0.055f, kFlesh);
}

// The seer: a ring of horns for a crest, a slit pupil, and an orb it shoots from.
void SeerBody(Painter& p, const ArtContext& ctx) {
    EyeBody(p, ctx);
    // The green discs repeat the centre and radii of EyeBody's iris, and so cover its colours and
    // pupil completely; if those change there, they must change here. The gloss is covered too and
    // has to be drawn again.
    p.FillCircle({0.18f, 0.44f}, 0.1f, Rgb(0x9aff6a));
    p.FillCircle({0.18f, 0.44f}, 0.075f, Rgb(0x4ac83a));
    p.FillEllipse({0.17f, 0.44f}, {0.014f, 0.07f}, kInk);
    Gloss(p, {0.14f, 0.5f}, {0.028f, 0.02f}, 0.9f);
}

void SeerCrest(Painter& p, const ArtContext&) {
    for (int i = 0; i < 4; ++i) {
        const float x = 0.1f + 0.1f * static_cast<float>(i), lean = 0.03f * static_cast<float>(i) - 0.04f;
        // The height falls with the distance from the middle of the row, so the inner two horns
        // reach 0.285 and the outer two 0.255. Their lean goes from -0.04 to 0.05, which spreads
        // them like a crown.
        Shape(p, {{x - 0.03f, 0.03f}, {x + 0.03f, 0.03f}, {x + lean, 0.3f - 0.03f * std::abs(static_cast<float>(i) - 1.5f)}},
              Rgb(0x4a2a50));
    }
}

void SeerOrb(Painter& p, const ArtContext&) {
    Disc(p, {0, 0.02f}, 0.055f, kFlesh);
    // The glow lies under the orb and fades to its own green at zero alpha, so its edge doesn't
    // turn grey.
    p.FillRadialGradient({0, -0.14f}, {0.13f, 0.13f}, Rgb(0x9aff6a, 0.7f), Rgb(0x9aff6a, 0));
    Ball(p, {0, -0.14f}, 0.07f, Rgb(0xc8ffb0), kLine * 0.7f);
}

}  // namespace

void RegisterBeastArt(gfx::ArtRegistry& r) {
    // The entries go by position: hips, leg, body, head, arm, held thing, and a last one that is
    // left empty throughout. Creatures without such parts fill the same places: the hand has smoke
    // for hips and its fingers for a head. Swapping two entries puts a drawing on the wrong joint.
    RegisterRig(r, "brute", {{BruteLoin}, {BruteLeg}, {BruteBody}, {BruteHead}, {BruteArm}, {SpikedClub}, {}});
    RegisterRig(r, "golem", {{GolemHips}, {GolemLeg}, {GolemBody}, {GolemHead}, {GolemArm}, {StoneFist}, {}});
    // The loin, leg and arm are shared with the plain brute, so a change to one of them shows in
    // both rigs.
    RegisterRig(r, "brute_armoured",
                {{BruteLoin}, {BruteLeg}, {PlatedBruteBody}, {HelmedBruteHead}, {BruteArm}, {BruteCleaver}, {}});
    RegisterRig(r, "golem_crystal",
                {{GolemHips}, {GolemLeg}, {CrystalGolemBody, false, kCrystalRoom}, {CrystalGolemHead}, {GolemArm}, {StoneFist}, {}});
    RegisterRig(r, "golem_lord", Live({{LordHips}, {LordLeg}, {LordBody}, {LordHead}, {LordArm}, {LordFist}, {}}));
    RegisterRig(r, "golem_iron", Live({{IronHips}, {IronLeg}, {IronBody}, {IronHead}, {IronArm}, {IronFist}, {}}));
    RegisterRig(r, "pig", {{BoarHips}, {BoarLeg}, {BoarBody}, {BoarHead}, {BoarArm}, {Cleaver}, {}});
    RegisterRig(r, "hand", {{Vapour}, {VapourTail}, {HandPalm}, {HandFingers}, {Tendril}, {DarkOrb}, {}});
    // The margins of 0.42 make room for the wings, whose tips reach x -0.38 on the left and 0.98
    // on the right. SeerBody draws the same wings and needs the same margins.
    RegisterRig(r, "eye", {{EyeRoot}, {Tentacle}, {EyeBody, false, {0.42f, 0.02f, 0.42f, 0.16f}}, {EyeCrest}, {ArmTentacle}, {Stinger}, {}});
    RegisterRig(r, "eye_seer",
                {{EyeRoot}, {Tentacle}, {SeerBody, false, {0.42f, 0.02f, 0.42f, 0.16f}}, {SeerCrest}, {ArmTentacle}, {SeerOrb}, {}});
}

}  // namespace bowhold::content::art
