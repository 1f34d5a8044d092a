// Fighters at a distance: the hooded mage with a staff, the goblin bomber, the musketeer marksman
// and the crossbow archer.

#include <algorithm>
#include <cmath>

#include "content/art/ArtFamilies.h"
#include "content/art/FigureKit.h"

namespace bowhold::content::art {
namespace {

// Paints the parts of the ranged fighters as layered shapes and binds them into rigs at the end.
// Each function draws from back to front, so the order of its calls decides what covers what.
// Variants reuse the base parts: the kamikaze's vest and head, for example, call the bomber's and
// add pieces under or over them. Rig parts use fixed coordinates, with y upward, because
// RegisterRig sets up their frame first; the bomb in flight is registered directly and scales
// itself from the sprite size.
constexpr Color kCloth = Rgb(0xf2e8f6);
constexpr Color kGold = Rgb(0xf3c74f);
constexpr Color kWood = Rgb(0xa8703e);
constexpr Color kLeather = Rgb(0x9a6a40);
constexpr Color kSkin = Rgb(0xffe3cc);
constexpr Color kGoblin = Rgb(0xe2f2b8);
constexpr Color kIron = Rgb(0x5a5e68);
// The mages show no skin: face openings, hands and shoes all use this colour.
constexpr Color kShadow = Rgb(0x241c2a);

// --- mage

void MageHood(Painter& p, const ArtContext&) {
    // Figures face left, so the hood's peak at x 0.46 is the back of the head and the face goes at
    // low x.
    const Pts hood = {{0.07f, 0.05f}, {0.4f, 0.04f}, {0.44f, 0.26f}, {0.46f, 0.48f}, {0.3f, 0.42f}, {0.1f, 0.34f},
                      {0.05f, 0.2f}};
    Shape(p, hood, kCloth);
    // Three of these corners are the hood's own, so the shaded panel ends on its outline. Moving a
    // corner of the hood means moving it here and in the gold trim below too.
    Shaded(p, {{0.3f, 0.42f}, {0.46f, 0.48f}, {0.44f, 0.26f}, {0.34f, 0.3f}}, Lighten(kCloth, 0.2f), Shade(kCloth, 0.75f), 0);
    Oval(p, {0.17f, 0.2f}, {0.1f, 0.12f}, kShadow, kLine * 0.8f);
    GlowEyes(p, {0.12f, 0.22f}, {0.19f, 0.22f}, 0.022f, Rgb(0xffe27a));
    p.Polyline(Pts{{0.07f, 0.05f}, {0.05f, 0.2f}, {0.1f, 0.34f}, {0.3f, 0.42f}}, kLine * 1.6f, kGold);
}

void MageRobe(Painter& p, const ArtContext&) {
    Lit(p, {{0.08f, 0.0f}, {0.52f, 0.0f}, {0.5f, 0.64f}, {0.42f, 0.74f}, {0.18f, 0.74f}, {0.1f, 0.64f}}, kCloth);
    // The seam comes before the collar panel, which covers its top end between y 0.6 and 0.74.
    p.Line({0.22f, 0.72f}, {0.16f, 0.0f}, kLine * 1.5f, kGold);
    Shaded(p, {{0.14f, 0.74f}, {0.46f, 0.74f}, {0.4f, 0.6f}, {0.2f, 0.6f}}, Lighten(kCloth, 0.25f), kCloth);
    Belt(p, Shade(kCloth, 0.55f), kGold, 0.14f);
    Disc(p, {0.2f, 0.5f}, 0.035f, Rgb(0x7ad8ff), kLine * 0.8f);
}

// Hip parts reach up to exactly kWaistTop, the height where the body sprite starts, so no gap
// opens between skirt and robe. The other pelvis drawings in these rigs follow the same rule.
void MageSkirt(Painter& p, const ArtContext&) {
    Lit(p, {{0.02f, 0.0f}, {0.48f, 0.0f}, {0.45f, kWaistTop}, {0.05f, kWaistTop}}, kCloth);
    p.Line({0.02f, 0.03f}, {0.48f, 0.03f}, kLine * 1.5f, kGold);
}

// The shoe is drawn first and is 0.08 high, while the robe starts at 0.06, so the hem overlaps the
// shoe and hides its top.
void RobeLeg(Painter& p, const ArtContext&) {
    Box(p, {0.02f, 0.0f}, {0.1f, 0.08f}, 0.03f, kShadow, kLine * 0.8f);
    Lit(p, {{0.0f, 0.06f}, {0.18f, 0.06f}, {0.15f, 0.75f}, {0.03f, 0.75f}}, Shade(kCloth, 0.92f));
    p.Line({0.0f, 0.08f}, {0.18f, 0.08f}, kLine * 1.4f, kGold);
}

// The hand goes under the sleeve: its disc reaches y 0.105 and the cuff starts at 0.1, which
// leaves just enough overlap to join them.
void MageSleeve(Painter& p, const ArtContext&) {
    Disc(p, {0.08f, 0.06f}, 0.045f, kShadow);
    Lit(p, {{0.03f, 0.57f}, {0.13f, 0.57f}, {0.16f, 0.1f}, {0.0f, 0.1f}}, kCloth);
    p.Line({0.0f, 0.11f}, {0.16f, 0.11f}, kLine * 1.4f, kGold);
}

void MageStaff(Painter& p, const ArtContext&) {
    // Weapon parts have the hand at the origin and their working end at negative y. The crystal's
    // tip at -0.74 stays within the 0.78 of kWeaponReach, the room the cached weapon texture is
    // given.
    Limb(p, {0, 0.62f}, {0, -0.5f}, 0.026f, 0.022f, kWood);
    const Color crystal = Rgb(0xffee9a);
    p.FillRadialGradient({0, -0.62f}, {0.17f, 0.17f}, WithAlpha(crystal, 0.7f), WithAlpha(crystal, 0));
    Shaded(p, {{0, -0.49f}, {0.07f, -0.6f}, {0, -0.74f}, {-0.07f, -0.6f}}, Lighten(crystal, 0.6f), crystal);
    CurveLine(p, {-0.03f, -0.48f}, {-0.1f, -0.55f}, {-0.05f, -0.64f}, kLine * 1.3f, kGold);
    CurveLine(p, {0.03f, -0.48f}, {0.1f, -0.55f}, {0.05f, -0.64f}, kLine * 1.3f, kGold);
    // The fist is drawn last so that it closes over the shaft; the other weapons in this file keep
    // the same order.
    Fist(p, kShadow);
}

// The mysterious mage: a wide-brimmed pointed hat with a star over a bearded shadow.
void WizardHat(Painter& p, const ArtContext&) {
    Shape(p, {{0.08f, 0.06f}, {0.26f, 0.06f}, {0.2f, -0.02f}, {0.16f, 0.02f}}, Rgb(0xf4f0e8), kLine * 0.8f);
    Oval(p, {0.2f, 0.18f}, {0.12f, 0.12f}, kShadow, kLine * 0.8f);
    GlowEyes(p, {0.15f, 0.2f}, {0.22f, 0.2f}, 0.02f, Rgb(0xc89aff));
    // The brim follows the face so that it covers the forehead. The cone then starts at y 0.33,
    // inside the brim, and hides the join.
    Shape(p, {{0.0f, 0.28f}, {0.2f, 0.24f}, {0.5f, 0.3f}, {0.4f, 0.36f}, {0.06f, 0.34f}}, kCloth);
    Shape(p, {{0.1f, 0.33f}, {0.4f, 0.34f}, {0.36f, 0.42f}, {0.44f, 0.5f}, {0.3f, 0.44f}, {0.18f, 0.42f}}, kCloth);
    Shape(p, StarPoints({0.26f, 0.38f}, 0.035f, 0.015f, 5), kGold, kLine * 0.5f);
    // Retraces the first three points of the brim, so the two lists must change together.
    p.Polyline(Pts{{0.0f, 0.28f}, {0.2f, 0.24f}, {0.5f, 0.3f}}, kLine * 1.4f, kGold);
}

// A crooked staff holding an orb in a ring.
void OrbStaff(Painter& p, const ArtContext&) {
    Pts crook = Curve({0, 0.62f}, {0.05f, 0.0f}, {0, -0.46f}, 8);
    // An open curve has no fill to outline, so it is stroked twice: first in ink, wider by kLine
    // on both sides, then in wood on top. Swapping the two strokes would hide the wood. The straps
    // and the crossbow's bow are outlined the same way.
    p.Polyline(crook, 0.05f + 2 * kLine, kInk);
    p.Polyline(crook, 0.05f, kWood);
    const Color orb = Rgb(0xc89aff);
    p.StrokeCircle({0, -0.6f}, 0.11f, kLine * 1.6f, kGold);
    p.FillRadialGradient({0, -0.6f}, {0.16f, 0.16f}, WithAlpha(orb, 0.6f), WithAlpha(orb, 0));
    // The orb's radius of 0.07 leaves a clear gap inside the ring of 0.11, and it is drawn over
    // the glow so that its edge stays sharp.
    Ball(p, {0, -0.6f}, 0.07f, Lighten(orb, 0.3f), kLine * 0.7f);
    Fist(p, kShadow);
}

// --- bomber

void GoblinHead(Painter& p, const ArtContext&) {
    // The ear precedes the head, which hides its root; the nose comes after the head and lies on
    // top.
    Shape(p, {{0.36f, 0.28f}, {0.49f, 0.42f}, {0.42f, 0.2f}}, Shade(kGoblin, 0.9f));
    HeadBall(p, kGoblin, {0.26f, 0.22f}, 0.16f);
    Shape(p, {{0.13f, 0.24f}, {0.01f, 0.16f}, {0.12f, 0.14f}}, Shade(kGoblin, 0.95f));
    Pts grin = Curve({0.1f, 0.1f}, {0.17f, 0.04f}, {0.26f, 0.1f}, 6);
    p.Polyline(grin, kLine, kInk);
    for (float x : {0.15f, 0.2f}) p.FillRect({x, 0.065f}, {0.025f, 0.025f}, Rgb(0xfffbe8));
    Shaded(p, OvalPoints({0.28f, 0.33f}, {0.16f, 0.09f}, 18), Lighten(kLeather, 0.2f), Shade(kLeather, 0.8f));
    // The strap spans y 0.31 to 0.345, so the goggles centred at 0.33 and 0.335 sit on it.
    // SapperHead's pot later covers the cap from 0.3 upward, leaving the lower rims of the goggles
    // showing.
    p.FillRect({0.1f, 0.31f}, {0.35f, 0.035f}, Shade(kLeather, 0.5f));
    for (Vector2 c : {Vector2{0.15f, 0.33f}, Vector2{0.24f, 0.335f}}) {
        Disc(p, c, 0.045f, kIron, kLine * 0.8f);
        p.FillCircle(c, 0.03f, Rgb(0x8ee6ff));
        Gloss(p, {c.x - 0.01f, c.y + 0.012f}, {0.012f, 0.008f}, 0.8f);
    }
    Eye(p, {0.17f, 0.23f}, 0.028f, Rgb(0xb02a20));
}

// The fuse scales with the radius: it leaves the top of the ball and ends half a radius to the
// side and half a radius higher. With c = (0, -0.1) and r = 0.12 it ends at (0.06, 0.08). Sparks
// are not drawn here; callers place them by hand near that point.
void SmallBomb(Painter& p, Vector2 c, float r) {
    Ball(p, c, r, Rgb(0x3a3a46), kLine * 0.7f);
    p.Line({c.x, c.y + r}, {c.x + r * 0.5f, c.y + r * 1.5f}, kLine * 0.8f, Rgb(0xd8c090));
}

void BomberVest(Painter& p, const ArtContext&) {
    Torso(p, Rgb(0xf0e2c8), 0.72f, 0.6f);
    // The two leather panels leave a strip open from about x 0.22 to 0.3, where the shirt drawn
    // before them shows through.
    Lit(p, {{0.3f, 0.0f}, {0.48f, 0.0f}, {0.5f, 0.6f}, {0.4f, 0.7f}, {0.3f, 0.7f}}, kLeather);
    Lit(p, {{0.12f, 0.0f}, {0.22f, 0.0f}, {0.24f, 0.7f}, {0.16f, 0.7f}, {0.1f, 0.6f}}, kLeather);
    p.Polyline(Pts{{0.12f, 0.64f}, {0.48f, 0.12f}}, 0.07f + 2 * kLine, kInk);
    p.Polyline(Pts{{0.12f, 0.64f}, {0.48f, 0.12f}}, 0.07f, Shade(kLeather, 0.7f));
    // The centres step down the strap: (0.19, 0.52), (0.29, 0.38), (0.39, 0.24). Moving the
    // strap's ends means changing these steps as well.
    for (int i = 0; i < 3; ++i) SmallBomb(p, {0.19f + 0.1f * static_cast<float>(i), 0.52f - 0.14f * static_cast<float>(i)}, 0.045f);
    Belt(p, Shade(kLeather, 0.6f), kGold);
}

// The flying bomber's balloon, tied to its shoulders high over its head. Its own red and cream
// whatever the kind's tint, and drawn live: it reaches far above the body's sprite.
void BalloonVest(Painter& p, const ArtContext& ctx) {
    const Vector2 c{0.3f, 2.05f};
    // Each rope starts at a shoulder and narrows to 0.55 of its offset from the centre: x 0.1 ends
    // at 0.19 and x 0.5 at 0.41, at y 1.43. The cream collar, drawn next, spans y 1.39 to 1.61 and
    // covers these upper ends.
    for (float x : {0.1f, 0.5f}) p.Line({x, 0.68f}, {c.x + (x - c.x) * 0.55f, c.y - 0.62f}, kLine * 0.8f, Shade(kLeather, 0.7f));
    // The Push and Pop pair confines KeepGlow to the balloon, so the vest drawn afterwards still
    // takes the kind's tint.
    p.Push();
    KeepGlow(p);
    const Color red = Rgb(0xd8443a), cream = Rgb(0xf4e6c8);
    Shape(p, {{c.x - 0.14f, c.y - 0.66f}, {c.x + 0.14f, c.y - 0.66f}, {c.x + 0.24f, c.y - 0.44f}, {c.x - 0.24f, c.y - 0.44f}}, cream);
    Lit(p, OvalPoints(c, {0.54f, 0.58f}, 28), red);
    for (float k : {-0.55f, 0.0f, 0.55f})  // the seams between the envelope's panels
        CurveLine(p, {c.x, c.y + 0.57f}, {c.x + k * 0.75f, c.y + 0.05f}, {c.x + k * 0.22f, c.y - 0.5f}, 0.05f, cream);
    Gloss(p, {c.x - 0.22f, c.y + 0.26f}, {0.1f, 0.14f});
    p.Pop();
    BomberVest(p, ctx);
}

void BomberShorts(Painter& p, const ArtContext&) {
    Lit(p, {{0.07f, 0.04f}, {0.43f, 0.04f}, {0.42f, kWaistTop}, {0.08f, kWaistTop}}, Rgb(0x7a6a58));
    Box(p, {0.33f, 0.1f}, {0.1f, 0.12f}, 0.02f, kLeather, kLine * 0.8f);
}

// The bare leg runs down to y 0.2 while the boot reaches 0.24, so the boot, drawn second, hides
// the end of the limb. The dark cuff fills exactly that overlap.
void GoblinLeg(Painter& p, const ArtContext&) {
    Limb(p, {0.09f, 0.72f}, {0.09f, 0.2f}, 0.045f, 0.04f, kGoblin);
    const Pts boot = {{0.0f, 0.015f}, {0.17f, 0.015f}, {0.16f, 0.24f}, {0.04f, 0.24f}, {0.0f, 0.08f}};
    Lit(p, boot, kLeather);
    p.FillRect({0.03f, 0.2f}, {0.13f, 0.04f}, Shade(kLeather, 0.6f));
}

// Passing the goblin's skin for both sleeve and hand makes the arm bare.
void GoblinArm(Painter& p, const ArtContext&) { SleeveArm(p, kGoblin, kGoblin, 0.75f); }

void LitBomb(Painter& p, const ArtContext&) {
    SmallBomb(p, {0, -0.1f}, 0.12f);
    // Set by hand near the fuse's end at (0.06, 0.08); it does not follow the bomb if its centre
    // or radius changes.
    Pts spark = StarPoints({0.07f, 0.06f}, 0.06f, 0.025f, 6);
    Shape(p, spark, Rgb(0xffd84a), kLine * 0.5f);
    p.FillCircle({0.07f, 0.06f}, 0.018f, {1, 1, 1, 1});
    Fist(p, kGoblin, {0.0f, 0.02f});
}

// The kamikaze: a keg on its back and dynamite strapped across its chest.
void KamikazeVest(Painter& p, const ArtContext& ctx) {
    // The keg goes under the vest so that it appears strapped to the back. Its right edge, 0.36 +
    // 0.22 = 0.58, stays inside the body frame's width of 0.6, and the hoops run exactly from edge
    // to edge.
    Box(p, {0.36f, 0.14f}, {0.22f, 0.46f}, 0.08f, kWood);
    for (float y : {0.22f, 0.5f}) p.Line({0.36f, y}, {0.58f, y}, 0.025f, kIron);
    BomberVest(p, ctx);
    for (int i = 0; i < 4; ++i) {
        // The sticks start at x 0.12, 0.19, 0.26 and 0.33. At 0.055 wide they leave gaps of 0.015
        // and end at 0.385, so the strap from 0.1 to 0.4 crosses all four.
        const float x = 0.12f + 0.07f * static_cast<float>(i);
        Box(p, {x, 0.3f}, {0.055f, 0.2f}, 0.015f, Rgb(0xd8443a), kLine * 0.7f);
        p.Line({x + 0.027f, 0.5f}, {x + 0.04f, 0.56f}, kLine * 0.7f, Rgb(0xd8c090));
    }
    p.Line({0.1f, 0.4f}, {0.4f, 0.4f}, 0.03f, Shade(kLeather, 0.6f));
}

void KamikazeHead(Painter& p, const ArtContext& ctx) {
    GoblinHead(p, ctx);
    p.Line({0.1f, 0.28f}, {0.44f, 0.3f}, 0.05f, Rgb(0xf4f0e8));
    p.FillCircle({0.22f, 0.29f}, 0.022f, Rgb(0xd8443a));
    // The loose end of the headband starts where the band stops, at (0.44, 0.3), and hangs down
    // behind the head.
    CurveLine(p, {0.44f, 0.3f}, {0.5f, 0.26f}, {0.49f, 0.16f}, 0.03f, Rgb(0xf4f0e8), 6);
}

// A bundle of dynamite, its fuse lit.
void Dynamite(Painter& p, const ArtContext&) {
    // The sticks are 0.06 wide and 0.06 apart, so they touch and fill x -0.09 to 0.09, the same
    // span as the twine across them.
    for (float x : {-0.06f, 0.0f, 0.06f}) Box(p, {x - 0.03f, -0.32f}, {0.06f, 0.3f}, 0.015f, Rgb(0xd8443a), kLine * 0.7f);
    p.Line({-0.09f, -0.2f}, {0.09f, -0.2f}, 0.03f, Rgb(0x5a4a3a));
    p.Line({0, -0.32f}, {0.04f, -0.42f}, kLine * 0.8f, Rgb(0xd8c090));
    Shape(p, StarPoints({0.04f, -0.44f}, 0.05f, 0.02f, 6), Rgb(0xffd84a), kLine * 0.5f);
    Fist(p, kGoblin, {0.0f, 0.02f});
}

// The sapper: a sack of bombs on its back and an iron pot for a helmet.
void SapperVest(Painter& p, const ArtContext& ctx) {
    // The sack's right edge is 0.46 + 0.14 = 0.6, the full width of the body frame. This part is
    // cached without a margin, so a wider sack would need one or live drawing.
    Lit(p, OvalPoints({0.46f, 0.44f}, {0.14f, 0.22f}, 16), Rgb(0xc8b08a));
    for (Vector2 c : {Vector2{0.5f, 0.66f}, Vector2{0.42f, 0.68f}}) SmallBomb(p, c, 0.05f);
    BomberVest(p, ctx);
}

void SapperHead(Painter& p, const ArtContext& ctx) {
    GoblinHead(p, ctx);
    Shape(p, {{0.06f, 0.3f}, {0.48f, 0.3f}, {0.44f, 0.36f}, {0.4f, 0.46f}, {0.14f, 0.46f}, {0.1f, 0.36f}}, kIron);
    p.Line({0.04f, 0.3f}, {0.5f, 0.3f}, kLine * 1.6f, Shade(kIron, 0.6f));
    for (float x : {0.18f, 0.3f}) p.FillCircle({x, 0.4f}, 0.012f, Lighten(kIron, 0.5f));
}

void BigBomb(Painter& p, const ArtContext&) {
    SmallBomb(p, {0, -0.14f}, 0.17f);
    // The larger bomb's fuse ends at (0.085, 0.115), hence a spark further out than LitBomb's.
    Shape(p, StarPoints({0.09f, 0.08f}, 0.07f, 0.03f, 6), Rgb(0xffd84a), kLine * 0.5f);
    Fist(p, kGoblin, {0.0f, 0.02f});
}

// The bomb in flight, its fuse burning.
void ThrownBombArt(Painter& p, const ArtContext& ctx) {
    // Everything is measured by the shorter side, so the bomb stays round in a sprite that is not
    // square.
    const float s = std::min(ctx.size.x, ctx.size.y);
    // The factor swings between 0.6 and 1, so the glow below varies from 0.132 to 0.22 of s. It
    // depends on the time, which is why this drawing is registered as live.
    const float flicker = 0.8f + 0.2f * std::sin(static_cast<float>(ctx.time) * 40.0f);
    Ball(p, {s * 0.45f, s * 0.42f}, s * 0.36f, Rgb(0x3a3a46), s * 0.07f);
    p.Line({s * 0.58f, s * 0.72f}, {s * 0.72f, s * 0.86f}, s * 0.07f, Rgb(0xd8c090));
    // Comes after the ball and the fuse, so that only the spark's glow and core are drawn under
    // it.
    KeepGlow(p);
    p.FillRadialGradient({s * 0.74f, s * 0.88f}, Vector2{s, s} * (0.22f * flicker), {1, 0.85f, 0.3f, 0.9f},
                         {1, 0.5f, 0.1f, 0});
    p.FillCircle({s * 0.74f, s * 0.88f}, s * 0.06f, {1, 1, 0.85f, 1});
}

// --- marksman

void MusketeerHead(Painter& p, const ArtContext&) {
    HeadBall(p, kSkin, {0.26f, 0.22f}, 0.165f);
    Eye(p, {0.16f, 0.25f}, 0.027f);
    Shape(p, {{0.1f, 0.22f}, {0.05f, 0.17f}, {0.1f, 0.16f}}, Shade(kSkin, 0.92f));
    CurveLine(p, {0.06f, 0.13f}, {0.12f, 0.16f}, {0.2f, 0.12f}, kLine * 2.2f, Rgb(0x5a3a26));
    const Color hat = Rgb(0x4a4658);
    // The hat covers the top of the head, which reaches y 0.385. The gold edge repeats its first
    // three points and has to move with it.
    Shape(p, {{0.02f, 0.33f}, {0.25f, 0.29f}, {0.48f, 0.35f}, {0.4f, 0.44f}, {0.26f, 0.47f}, {0.1f, 0.43f}}, hat);
    p.Polyline(Pts{{0.02f, 0.33f}, {0.25f, 0.29f}, {0.48f, 0.35f}}, kLine * 1.4f, kGold);
    CurveLine(p, {0.3f, 0.44f}, {0.42f, 0.52f}, {0.49f, 0.44f}, 0.035f, Rgb(0xf4f0e8));
}

void MusketeerCoat(Painter& p, const ArtContext&) {
    const Color coat = Rgb(0xeae6da);
    Torso(p, coat, 0.76f, 0.62f);
    p.Line({0.24f, 0.72f}, {0.22f, 0.0f}, kLine, Shade(coat, 0.6f));
    for (int i = 0; i < 4; ++i) p.FillCircle({0.19f, 0.6f - 0.14f * static_cast<float>(i)}, 0.016f, kGold);
    p.Polyline(Pts{{0.46f, 0.68f}, {0.14f, 0.14f}}, 0.05f + 2 * kLine, kInk);
    p.Polyline(Pts{{0.46f, 0.68f}, {0.14f, 0.14f}}, 0.05f, Rgb(0xf6f2ea));
    Shape(p, {{0.38f, 0.22f}, {0.5f, 0.3f}, {0.52f, 0.2f}, {0.42f, 0.12f}}, Rgb(0xf0e0b0));
    Belt(p, Rgb(0x3a2e2a), kGold, 0.06f);
}

void CoatTails(Painter& p, const ArtContext&) {
    Lit(p, {{0.04f, 0.0f}, {0.46f, 0.0f}, {0.43f, kWaistTop}, {0.07f, kWaistTop}}, Rgb(0xe2ded2));
    p.Line({0.25f, 0.0f}, {0.25f, 0.3f}, kLine, kInk);
}

void MusketeerLeg(Painter& p, const ArtContext&) {
    TrouserLeg(p, Rgb(0xd8d0bc), Rgb(0x3a2e2a));
    // Covers the leg from y 0.14 to 0.38 in the second colour given to TrouserLeg, which makes a
    // high boot of it.
    Box(p, {0.01f, 0.14f}, {0.16f, 0.24f}, 0.03f, Rgb(0x3a2e2a), kLine * 0.9f);
}

void CoatArm(Painter& p, const ArtContext&) {
    SleeveArm(p, Rgb(0xeae6da), kSkin);
    Box(p, {0.01f, 0.12f}, {0.14f, 0.08f}, 0.02f, kGold, kLine * 0.8f);
}

void Musket(Painter& p, const ArtContext&) {
    Shape(p, {{-0.045f, 0.02f}, {0.03f, 0.0f}, {0.08f, 0.34f}, {0.0f, 0.38f}, {-0.05f, 0.2f}}, kWood);
    Box(p, {-0.05f, -0.3f}, {0.07f, 0.32f}, 0.02f, kWood, kLine * 0.9f);
    // The barrel ends at y -0.26, inside the wooden fore-end that starts at -0.3, so no gap shows
    // between them. The muzzle at -0.76 is within the weapon's reach of 0.78.
    Box(p, {-0.03f, -0.76f}, {0.035f, 0.5f}, 0.01f, kIron, kLine * 0.8f);
    p.Line({-0.02f, -0.74f}, {-0.02f, -0.3f}, kLine * 0.5f, Lighten(kIron, 0.5f));
    for (float y : {-0.12f, -0.26f}) p.FillRect({-0.055f, y}, {0.08f, 0.02f}, kGold);
    Fist(p, kSkin);
}

// The sharpshooter: a cowl with a monocle scope, a bandolier and a long scoped rifle.
void SharpshooterHead(Painter& p, const ArtContext&) {
    const Color cowl = Rgb(0x5a5648);
    // The cowl lies behind the smaller face and frames it; the scarf is drawn last, to cover the
    // mouth and chin.
    Shape(p, {{0.06f, 0.06f}, {0.4f, 0.04f}, {0.46f, 0.24f}, {0.42f, 0.44f}, {0.26f, 0.48f}, {0.1f, 0.42f}, {0.04f, 0.26f}}, cowl);
    HeadBall(p, kSkin, {0.2f, 0.22f}, 0.12f);
    Disc(p, {0.14f, 0.25f}, 0.04f, kIron, kLine * 0.8f);
    p.FillCircle({0.14f, 0.25f}, 0.026f, Rgb(0xff5a3a));
    p.Line({0.14f, 0.25f}, {0.3f, 0.3f}, kLine, kIron);
    Shape(p, {{0.04f, 0.1f}, {0.3f, 0.08f}, {0.28f, 0.16f}, {0.06f, 0.17f}}, Shade(cowl, 0.85f), kLine * 0.8f);
}

void SharpshooterCoat(Painter& p, const ArtContext& ctx) {
    MusketeerCoat(p, ctx);
    // Runs from the front shoulder to the rear hip, against the slope of the coat's own strap, so
    // the two cross on the chest.
    p.Polyline(Pts{{0.1f, 0.66f}, {0.46f, 0.1f}}, 0.06f + 2 * kLine, kInk);
    p.Polyline(Pts{{0.1f, 0.66f}, {0.46f, 0.1f}}, 0.06f, Rgb(0x5a3e2a));
    for (int i = 0; i < 5; ++i) {
        // Dividing by 4 places five cartridges from one end of the strap to the other, both ends
        // included: i = 2 gives (0.28, 0.38), right on its middle line. A different count needs a
        // divisor one less than it.
        const Vector2 c = Vector2::Lerp({0.14f, 0.6f}, {0.42f, 0.16f}, static_cast<float>(i) / 4);
        p.FillRect({c.x - 0.012f, c.y - 0.02f}, {0.024f, 0.04f}, kGold);
    }
}

void ScopedRifle(Painter& p, const ArtContext&) {
    Shape(p, {{-0.045f, 0.02f}, {0.03f, 0.0f}, {0.08f, 0.3f}, {0.0f, 0.34f}, {-0.05f, 0.18f}}, kWood);
    Box(p, {-0.05f, -0.26f}, {0.07f, 0.28f}, 0.02f, kWood, kLine * 0.9f);
    // The muzzle at -0.78 uses the whole of kWeaponReach.y, so a longer barrel needs a larger
    // reach.
    Box(p, {-0.025f, -0.78f}, {0.03f, 0.54f}, 0.01f, kIron, kLine * 0.8f);
    Box(p, {0.03f, -0.4f}, {0.05f, 0.26f}, 0.02f, Shade(kIron, 0.8f), kLine * 0.8f);
    // The lenses sit 0.01 beyond each end of the scope's tube, which spans y -0.4 to -0.14.
    for (float y : {-0.41f, -0.13f}) p.FillEllipse({0.055f, y}, {0.03f, 0.015f}, Rgb(0x8ee6ff));
    Fist(p, kSkin);
}

// --- archer

void HoodedArcherHead(Painter& p, const ArtContext&) {
    const Color hood = Rgb(0xe6d2b0);
    // The hood is drawn in two pieces: this back part goes under the head, and the front part
    // follows after the face.
    Shape(p, {{0.3f, 0.4f}, {0.48f, 0.46f}, {0.44f, 0.12f}, {0.34f, 0.06f}}, Shade(hood, 0.85f));
    HeadBall(p, kSkin, {0.24f, 0.21f}, 0.15f);
    Eye(p, {0.14f, 0.22f}, 0.027f);
    Shape(p, {{0.09f, 0.2f}, {0.04f, 0.15f}, {0.09f, 0.14f}}, Shade(kSkin, 0.92f));
    // The outline doubles back along x 0.3 and y 0.3, leaving the lower left open for the face.
    // Drawn before the head, it would be covered by it.
    Shape(p, {{0.08f, 0.3f}, {0.16f, 0.4f}, {0.3f, 0.42f}, {0.42f, 0.3f}, {0.4f, 0.08f}, {0.3f, 0.08f}, {0.3f, 0.26f},
              {0.18f, 0.3f}},
          hood);
    p.Line({0.1f, 0.31f}, {0.19f, 0.36f}, kLine * 0.7f, Shade(hood, 0.6f));
}

void ArcherJerkin(Painter& p, const ArtContext&) {
    Lit(p, {{0.4f, 0.3f}, {0.5f, 0.28f}, {0.58f, 0.7f}, {0.5f, 0.72f}}, kLeather);
    for (int i = 0; i < 3; ++i) {
        const float x = 0.5f + 0.025f * static_cast<float>(i);
        // The feathers start in the quiver's mouth at y 0.7 and end at 0.75, the full height of
        // the body frame.
        p.Line({x, 0.7f}, {x + 0.01f, 0.75f}, 0.025f, Rgb(0xf4f0e0));
    }
    Torso(p, Rgb(0xe0cca8), 0.74f, 0.6f);
    Lit(p, TorsoPoints(0.64f, 0.58f, 0.6f), kLeather);
    for (int i = 0; i < 4; ++i) {
        const float y = 0.12f + 0.12f * static_cast<float>(i);
        p.Line({0.19f, y}, {0.25f, y + 0.04f}, kLine * 0.7f, Shade(kLeather, 0.5f));
    }
    Belt(p, Shade(kLeather, 0.6f), kGold);
}

void ArcherSkirt(Painter& p, const ArtContext&) {
    Lit(p, {{0.05f, 0.04f}, {0.45f, 0.04f}, {0.42f, kWaistTop}, {0.08f, kWaistTop}}, Rgb(0xc8b088));
    for (float x : {0.18f, 0.32f}) p.Line({x, 0.04f}, {x, 0.2f}, kLine * 0.8f, kInk);
}

void ArcherLeg(Painter& p, const ArtContext&) { TrouserLeg(p, Rgb(0x8a9a6a), Rgb(0x5a3e2a)); }
void ArcherArm(Painter& p, const ArtContext&) {
    SleeveArm(p, Rgb(0xe0cca8), kSkin);
    Box(p, {0.015f, 0.12f}, {0.13f, 0.14f}, 0.03f, kLeather, kLine * 0.8f);
}

void Crossbow(Painter& p, const ArtContext&) {
    Box(p, {-0.035f, -0.5f}, {0.07f, 0.66f}, 0.02f, kWood, kLine * 0.9f);
    CurveLine(p, {-0.26f, -0.36f}, {0, -0.6f}, {0.26f, -0.36f}, 0.035f + 2 * kLine, kInk);
    CurveLine(p, {-0.26f, -0.36f}, {0, -0.6f}, {0.26f, -0.36f}, 0.035f, kIron);
    // The string is drawn back to y -0.12, and the bolt starts close by at -0.14, so the bow looks
    // cocked. The bow's tips at x -0.26 and 0.26 stay within the reach of 0.3 to each side.
    p.Polyline(Pts{{-0.25f, -0.37f}, {0, -0.12f}, {0.25f, -0.37f}}, kLine * 0.7f, Rgb(0xf4eedc));
    p.Line({0, -0.14f}, {0, -0.64f}, 0.02f, Rgb(0x6a4a30));
    Shape(p, {{-0.03f, -0.62f}, {0.03f, -0.62f}, {0, -0.7f}}, Rgb(0xd0d4dc), kLine * 0.6f);
    Fist(p, kSkin);
}

}  // namespace

// The braces follow RigArt's field order: pelvis, leg, body, head, arm, weapon, back leg. The last
// is left empty, so RegisterRig draws the far leg from the near one, darkened. Swapping two
// entries still compiles but puts a drawing on the wrong bone.
void RegisterRangerArt(gfx::ArtRegistry& r) {
    RegisterRig(r, "mage", {{MageSkirt}, {RobeLeg}, {MageRobe}, {MageHood}, {MageSleeve}, {MageStaff}, {}});
    RegisterRig(r, "mage_mystic", {{MageSkirt}, {RobeLeg}, {MageRobe}, {WizardHat}, {MageSleeve}, {OrbStaff}, {}});
    RegisterRig(r, "bomber", {{BomberShorts}, {GoblinLeg}, {BomberVest}, {GoblinHead}, {GoblinArm}, {LitBomb}, {}});
    RegisterRig(r, "bomber_balloon",
                {{BomberShorts}, {GoblinLeg}, {BalloonVest, true}, {GoblinHead}, {GoblinArm}, {LitBomb}, {}});
    RegisterRig(r, "bomber_kamikaze",
                {{BomberShorts}, {GoblinLeg}, {KamikazeVest}, {KamikazeHead}, {GoblinArm}, {Dynamite}, {}});
    RegisterRig(r, "bomber_sapper", {{BomberShorts}, {GoblinLeg}, {SapperVest}, {SapperHead}, {GoblinArm}, {BigBomb}, {}});
    r.Register("bomber.bomb", ThrownBombArt, true);
    RegisterRig(r, "marksman",
                {{CoatTails}, {MusketeerLeg}, {MusketeerCoat}, {MusketeerHead}, {CoatArm}, {Musket}, {}});
    RegisterRig(r, "marksman_sharp",
                {{CoatTails}, {MusketeerLeg}, {SharpshooterCoat}, {SharpshooterHead}, {CoatArm}, {ScopedRifle}, {}});
    RegisterRig(r, "archer",
                {{ArcherSkirt}, {ArcherLeg}, {ArcherJerkin}, {HoodedArcherHead}, {ArcherArm}, {Crossbow}, {}});
}

}  // namespace bowhold::content::art
