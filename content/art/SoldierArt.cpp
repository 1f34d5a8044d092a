// Foot soldiers: the skeleton warrior, the barbarian, the armoured and the light warrior, the peasant. Colours
// are light where the rig's tint should speak (bone, skin, steel, linen) and dark where it should not.

#include "content/art/ArtFamilies.h"
#include "content/art/FigureKit.h"

namespace bowhold::content::art {
namespace {

constexpr Color kBone = Rgb(0xf6f1e4);
constexpr Color kRust = Rgb(0xa4643a);
constexpr Color kSteel = Rgb(0xe6eaf0);
constexpr Color kLeather = Rgb(0x8a5a36);
constexpr Color kWood = Rgb(0xb07a48);
constexpr Color kSkin = Rgb(0xffe6d2);
// Fills what should look hollow: eye sockets, the nose, the holes of the hip bone and the slit of
// the helm.
constexpr Color kShadow = Rgb(0x2d2430);

// Outlined bone curve: ink first, bone over it.
void BoneCurve(Painter& p, Vector2 a, Vector2 c, Vector2 b, float w) {
    // The ink is 2 * kLine wider than the bone, which leaves one kLine showing on each side.
    // Swapping the two calls would bury the bone.
    CurveLine(p, a, c, b, w + 2 * kLine, kInk);
    CurveLine(p, a, c, b, w, kBone);
}

// --- skeleton

void SkullHead(Painter& p, const ArtContext&) {
    // Heads look to the left, so faces lie at small x and hair or plumes at large x.
    Oval(p, {0.27f, 0.28f}, {0.18f, 0.17f}, kBone);
    const Pts jaw = {{0.09f, 0.1f}, {0.3f, 0.06f}, {0.33f, 0.2f}, {0.08f, 0.22f}};
    Lit(p, jaw, kBone);
    // Painted a second time without an outline to cover the upper edge of the jaw, which lies
    // inside the cranium. The sockets and the nose have to come after it.
    p.FillEllipse({0.27f, 0.3f}, {0.15f, 0.13f}, kBone);
    p.FillEllipse({0.17f, 0.28f}, {0.06f, 0.07f}, kShadow);
    p.FillCircle({0.16f, 0.28f}, 0.018f, Rgb(0xff7a3c));
    const Pts nose = {{0.085f, 0.2f}, {0.115f, 0.2f}, {0.1f, 0.24f}};
    p.FillPolygon(nose, kShadow);
    p.Line({0.1f, 0.135f}, {0.3f, 0.12f}, kLine * 0.8f, kShadow);
    for (float x : {0.14f, 0.19f, 0.24f}) p.Line({x, 0.1f}, {x, 0.165f}, kLine * 0.6f, kShadow);
    CurveLine(p, {0.33f, 0.42f}, {0.36f, 0.36f}, {0.33f, 0.32f}, kLine * 0.7f, Shade(kBone, 0.55f));
    Gloss(p, {0.24f, 0.39f}, {0.06f, 0.03f});
}

void RibCage(Painter& p, const ArtContext&) {
    // The spine stands at the back, at x 0.36, and the ribs bend forward from it to the left.
    Limb(p, {0.36f, 0.0f}, {0.36f, 0.74f}, 0.035f, 0.035f, kBone);
    for (int i = 0; i < 4; ++i) {
        // Going down, ribs start at 0.6, 0.48, 0.36 and 0.24 and shorten from 0.2 to 0.14, which
        // narrows the cage toward the waist.
        const float y = 0.6f - 0.12f * static_cast<float>(i), w = 0.2f - 0.02f * static_cast<float>(i);
        BoneCurve(p, {0.36f, y}, {0.36f - w, y + 0.06f}, {0.34f - w, y - 0.09f}, 0.032f);
    }
    Box(p, {0.1f, 0.32f}, {0.06f, 0.32f}, 0.03f, kBone, kLine * 0.8f);
    BoneCurve(p, {0.38f, 0.7f}, {0.22f, 0.72f}, {0.07f, 0.63f}, 0.04f);
    Disc(p, {0.08f, 0.6f}, 0.06f, kBone);
}

void SkeletonHips(Painter& p, const ArtContext&) {
    // The stub of spine goes first, so the pelvis covers its lower end. It stops just short of the
    // waist line.
    Limb(p, {0.27f, 0.2f}, {0.27f, kWaistTop - 0.03f}, 0.03f, 0.03f, kBone);
    const Pts hip = {{0.1f, 0.2f}, {0.18f, 0.06f}, {0.27f, 0.12f}, {0.36f, 0.06f}, {0.42f, 0.2f}, {0.27f, 0.25f}};
    Shape(p, hip, kBone);
    p.FillEllipse({0.19f, 0.15f}, {0.035f, 0.03f}, kShadow);
    p.FillEllipse({0.34f, 0.15f}, {0.035f, 0.03f}, kShadow);
}

void RustySword(Painter& p, const ArtContext&) {
    // Weapons share one frame: the hand is at the origin, the blade or head points to negative y
    // and the butt to positive y. Fist comes last in each of them, so the fingers close over the
    // grip.
    const Pts blade = {{-0.045f, -0.05f}, {0.045f, -0.05f}, {0.04f, -0.5f}, {0.0f, -0.62f}, {-0.04f, -0.5f}};
    Shaded(p, blade, Rgb(0xd6cfc2), Mix(Rgb(0xb8b0a4), kRust, 0.45f));
    p.Line({0, -0.08f}, {0, -0.5f}, kLine * 0.6f, Rgb(0x8a8070));
    // A nick in the edge, painted on the blade and not cut out of it.
    Shape(p, {{-0.046f, -0.3f}, {-0.02f, -0.33f}, {-0.046f, -0.36f}}, Rgb(0x8a9cc0), 0);
    p.FillCircle({0.025f, -0.22f}, 0.016f, kRust);
    p.FillCircle({-0.02f, -0.42f}, 0.012f, kRust);
    // The guard covers y -0.07 to -0.025 and so hides the blade's root at -0.05; it has to follow
    // the blade.
    Box(p, {-0.11f, -0.07f}, {0.22f, 0.045f}, 0.018f, kRust, kLine * 0.8f);
    Box(p, {-0.028f, -0.03f}, {0.056f, 0.14f}, 0.01f, kLeather, kLine * 0.8f);
    Disc(p, {0, 0.13f}, 0.035f, kRust, kLine * 0.8f);
    Fist(p, kBone);
}

// The mini warrior: a skeleton in a horned helmet behind a round shield, a short axe in hand.
void HelmedSkull(Painter& p, const ArtContext& ctx) {
    // The whole bare skull is drawn first and the helmet laid over its top, so a change to
    // SkullHead shows on both skeletons.
    SkullHead(p, ctx);
    Shape(p, {{0.08f, 0.34f}, {0.14f, 0.44f}, {0.27f, 0.48f}, {0.42f, 0.43f}, {0.46f, 0.32f}}, kSteel);
    p.Line({0.08f, 0.34f}, {0.46f, 0.32f}, kLine * 1.4f, kRust);
    for (float side : {-1.0f, 1.0f}) {
        // The horns mirror each other around x 0.27: roots at 0.10 and 0.44, tips leaning out to
        // 0.04 and 0.50.
        const float x = 0.27f + side * 0.17f;
        Shape(p, {{x - 0.03f, 0.4f}, {x + 0.03f, 0.4f}, {x + side * 0.06f, 0.5f}}, kBone, kLine * 0.7f);
    }
}

void ShieldRibs(Painter& p, const ArtContext& ctx) {
    // The shield lies over the finished ribs and hides the front of the cage. Its hoop, 0.025 wide
    // at radius 0.13, ends at 0.1425, just inside the rim at 0.15.
    RibCage(p, ctx);
    Disc(p, {0.14f, 0.4f}, 0.15f, kWood);
    p.StrokeCircle({0.14f, 0.4f}, 0.13f, 0.025f, kRust);
    Disc(p, {0.14f, 0.4f}, 0.04f, kSteel, kLine * 0.7f);
}

void HandAxe(Painter& p, const ArtContext&) {
    // The shaft comes before the head so that the axe blade overlaps it.
    Limb(p, {0, 0.14f}, {0, -0.44f}, 0.022f, 0.022f, kWood);
    Shape(p, {{0.0f, -0.3f}, {0.14f, -0.26f}, {0.16f, -0.46f}, {0.0f, -0.42f}}, Mix(Rgb(0xd6cfc2), kRust, 0.3f));
    Fist(p, kBone);
}

// --- barbarian

void BarbarianHead(Painter& p, const ArtContext&) {
    const Color hair = Rgb(0xc8743a), iron = Rgb(0xa9adb5), horn = Rgb(0xfff3da);
    // The hair at the back is drawn before the head, which then covers its inner edge.
    Shape(p, {{0.3f, 0.38f}, {0.45f, 0.33f}, {0.47f, 0.12f}, {0.38f, 0.02f}, {0.34f, 0.2f}}, Shade(hair, 0.85f));
    HeadBall(p, kSkin, {0.25f, 0.23f}, 0.165f);
    const Pts beard = {{0.07f, 0.2f}, {0.16f, 0.18f}, {0.3f, 0.16f}, {0.33f, 0.08f}, {0.22f, 0.01f},
                       {0.14f, 0.04f}, {0.08f, 0.09f}};
    Shape(p, beard, hair);
    p.Line({0.12f, 0.14f}, {0.2f, 0.07f}, kLine * 0.7f, Shade(hair, 0.7f));
    Eye(p, {0.16f, 0.25f}, 0.03f);
    p.Line({0.11f, 0.3f}, {0.21f, 0.28f}, kLine * 1.3f, Shade(hair, 0.6f));
    Shape(p, {{0.1f, 0.21f}, {0.05f, 0.19f}, {0.09f, 0.24f}}, Shade(kSkin, 0.9f));
    Shaded(p, OvalPoints({0.26f, 0.32f}, {0.17f, 0.1f}, 20), Lighten(iron, 0.2f), Shade(iron, 0.75f));
    Box(p, {0.08f, 0.29f}, {0.36f, 0.05f}, 0.02f, Shade(iron, 0.85f), kLine * 0.8f);
    Shape(p, {{0.37f, 0.35f}, {0.43f, 0.35f}, {0.48f, 0.48f}, {0.44f, 0.47f}}, horn);
    // The horn on the face side is a little darker than the other, which sets the two apart in
    // depth.
    Shape(p, {{0.12f, 0.36f}, {0.17f, 0.38f}, {0.13f, 0.48f}, {0.1f, 0.46f}}, Shade(horn, 0.9f));
}

void BarbarianBody(Painter& p, const ArtContext&) {
    Torso(p, kSkin, 0.84f, 0.6f);
    CurveLine(p, {0.16f, 0.44f}, {0.24f, 0.4f}, {0.3f, 0.45f}, kLine * 0.8f, Shade(kSkin, 0.7f));
    CurveLine(p, {0.3f, 0.45f}, {0.36f, 0.4f}, {0.43f, 0.44f}, kLine * 0.8f, Shade(kSkin, 0.7f));
    p.Line({0.3f, 0.36f}, {0.3f, 0.16f}, kLine * 0.7f, Shade(kSkin, 0.75f));
    // The strap is inked as a closed line first and then filled with an outline of 0, so only the
    // outer half of the ink remains. Both calls hold the same four points and must be changed
    // together.
    p.Polyline(Pts{{0.12f, 0.62f}, {0.46f, 0.1f}, {0.5f, 0.14f}, {0.18f, 0.66f}}, kLine * 0.8f, kInk, true);
    Shape(p, {{0.12f, 0.62f}, {0.46f, 0.1f}, {0.5f, 0.14f}, {0.18f, 0.66f}}, kLeather, 0);
    Pts fur;
    // Nine points make the ragged lower edge from x 0.05 to 0.55: even ones near 0.58, odd ones at
    // 0.52. The four points after the loop close the collar over the shoulders from right to left.
    // It is drawn after the strap to cover the strap's upper end.
    for (int i = 0; i <= 8; ++i) {
        const float x = 0.05f + 0.0625f * static_cast<float>(i);
        fur.push_back({x, i % 2 ? 0.52f : 0.58f + 0.02f * Jitter(i)});
    }
    fur.push_back({0.55f, 0.7f});
    fur.push_back({0.46f, 0.75f});
    fur.push_back({0.14f, 0.75f});
    fur.push_back({0.05f, 0.68f});
    Shape(p, fur, Rgb(0xe9dcc6));
    Belt(p, kLeather, Rgb(0xe8c060));
}

void FurKilt(Painter& p, const ArtContext&) {
    Hips(p, kLeather, 0.4f);
    Pts kilt = {{0.04f, kWaistTop}, {0.46f, kWaistTop}};
    for (int i = 0; i <= 7; ++i) {
        // The waist edge ran from left to right, so the hem goes back from 0.46 to 0.46 - 0.42 =
        // 0.04 and the outline closes without crossing. Even points hang down to 0.02, odd ones
        // stop at 0.1.
        const float x = 0.46f - 0.06f * static_cast<float>(i);
        kilt.push_back({x, i % 2 ? 0.1f : 0.02f});
    }
    Shape(p, kilt, Rgb(0xd8c4a4));
}

void BarbarianArm(Painter& p, const ArtContext&) {
    Limb(p, {0.08f, 0.52f}, {0.08f, 0.1f}, 0.075f, 0.062f, kSkin);
    // The cuff covers the lower end of the arm, and the hand is then drawn over the cuff.
    Box(p, {0.015f, 0.1f}, {0.13f, 0.12f}, 0.03f, kLeather, kLine * 0.8f);
    Disc(p, {0.08f, 0.06f}, 0.055f, kSkin);
}

void BattleAxe(Painter& p, const ArtContext&) {
    Limb(p, {0.01f, 0.3f}, {0, -0.66f}, 0.03f, 0.03f, kWood);
    const Pts head = {{0.0f, -0.3f}, {-0.2f, -0.24f}, {-0.27f, -0.42f}, {-0.22f, -0.66f}, {0.0f, -0.58f}};
    Shaded(p, head, Lighten(kSteel, 0.15f), Shade(kSteel, 0.7f));
    // A thin white curve along the cutting edge, mostly opaque, makes it look sharpened.
    CurveLine(p, {-0.2f, -0.26f}, {-0.29f, -0.44f}, {-0.22f, -0.64f}, kLine * 1.2f, {1, 1, 1, 0.85f});
    Shape(p, {{0.02f, -0.36f}, {0.16f, -0.46f}, {0.02f, -0.54f}}, Shade(kSteel, 0.8f));
    for (float y : {-0.1f, 0.12f}) p.Line({-0.03f, y}, {0.04f, y + 0.03f}, kLine, kLeather);
    Fist(p, kSkin);
}

// --- warrior

void GreatHelm(Painter& p, const ArtContext&) {
    const Color plume = Rgb(0xe0503c);
    // The plume goes before the helm, whose box then hides its root. As in BoneCurve, a wider ink
    // stroke lies under the coloured one.
    CurveLine(p, {0.3f, 0.44f}, {0.42f, 0.5f}, {0.48f, 0.3f}, 0.07f + 2 * kLine, kInk);
    CurveLine(p, {0.3f, 0.44f}, {0.42f, 0.5f}, {0.48f, 0.3f}, 0.07f, plume);
    Box(p, {0.08f, 0.04f}, {0.34f, 0.4f}, 0.13f, kSteel);
    p.FillRect({0.1f, 0.24f}, {0.16f, 0.04f}, kShadow);
    for (float y : {0.12f, 0.16f}) p.FillCircle({0.14f, y}, 0.012f, kShadow);
    p.Line({0.085f, 0.3f}, {0.42f, 0.3f}, kLine * 0.9f, Shade(kSteel, 0.6f));
    p.Line({0.25f, 0.43f}, {0.25f, 0.3f}, kLine * 0.9f, Shade(kSteel, 0.65f));
    Gloss(p, {0.33f, 0.36f}, {0.04f, 0.05f});
}

void Breastplate(Painter& p, const ArtContext&) {
    const Pts shield = {{0.4f, 0.62f}, {0.6f, 0.62f}, {0.6f, 0.36f}, {0.5f, 0.14f}, {0.4f, 0.36f}};
    // The shield on the back is painted first, so the body covers the part it overlaps.
    Lit(p, shield, Rgb(0x4a78d0));
    // The blue cloth lies under the steel plate and shows only where the plate leaves it bare.
    // Tassets uses the same blue, so the two should change together.
    Torso(p, Rgb(0x4a78d0), 0.76f, 0.58f);
    Lit(p, TorsoPoints(0.8f, 0.6f, 0.5f), kSteel);
    Shaded(p, {{0.14f, 0.42f}, {0.46f, 0.42f}, {0.49f, 0.66f}, {0.11f, 0.66f}}, Lighten(kSteel, 0.2f), kSteel);
    p.Line({0.3f, 0.05f}, {0.3f, 0.64f}, kLine * 0.8f, Lighten(kSteel, 0.6f));
    p.Line({0.16f, 0.42f}, {0.44f, 0.42f}, kLine * 0.8f, Shade(kSteel, 0.6f));
    Ball(p, {0.1f, 0.6f}, 0.09f, kSteel);
    Belt(p, kLeather, Rgb(0xf0c84a), 0.06f);
}

void Tassets(Painter& p, const ArtContext&) {
    Hips(p, Rgb(0x4a78d0), 0.4f);
    for (int i = 0; i < 3; ++i) {
        // The plates start at 0.07, 0.19 and 0.31 and are 0.13 wide, so each overlaps the one
        // before by 0.01 and no gap opens between them.
        const float x = 0.07f + 0.12f * static_cast<float>(i);
        Box(p, {x, 0.06f}, {0.13f, 0.24f}, 0.03f, kSteel, kLine * 0.9f);
    }
}

void WarriorLeg(Painter& p, const ArtContext&) { PlateLeg(p, kSteel, Rgb(0x38508a)); }
void WarriorArm(Painter& p, const ArtContext&) { PlateArm(p, kSteel, kLeather); }

void LongSword(Painter& p, const ArtContext&) {
    const Pts blade = {{-0.055f, -0.06f}, {0.055f, -0.06f}, {0.05f, -0.62f}, {0.0f, -0.76f}, {-0.05f, -0.62f}};
    Shaded(p, blade, Lighten(kSteel, 0.3f), Shade(kSteel, 0.78f));
    p.Line({0, -0.1f}, {0, -0.62f}, kLine * 0.7f, Shade(kSteel, 0.55f));
    p.Line({-0.03f, -0.1f}, {-0.03f, -0.6f}, kLine * 0.6f, {1, 1, 1, 0.75f});
    // Drawn over the blade: the guard spans y -0.09 to -0.04 and hides the blade's root at -0.06.
    Shape(p, {{-0.15f, -0.04f}, {0.15f, -0.04f}, {0.13f, -0.09f}, {-0.13f, -0.09f}}, Rgb(0xf0c84a), kLine * 0.8f);
    Box(p, {-0.026f, -0.04f}, {0.052f, 0.16f}, 0.01f, kLeather, kLine * 0.8f);
    Disc(p, {0, 0.15f}, 0.04f, Rgb(0xf0c84a), kLine * 0.8f);
    Fist(p, kLeather);
}

// The light warrior: an open kettle hat over the face, mail under a tabard, boots and a spear.
void KettleHat(Painter& p, const ArtContext&) {
    HeadBall(p, kSkin, {0.26f, 0.2f}, 0.16f);
    Eye(p, {0.16f, 0.22f}, 0.026f);
    Shape(p, {{0.1f, 0.19f}, {0.05f, 0.15f}, {0.1f, 0.14f}}, Shade(kSkin, 0.9f));
    // The chin strap comes before the hat, which covers its upper end.
    p.Line({0.34f, 0.3f}, {0.3f, 0.06f}, kLine * 1.2f, kLeather);
    Shaded(p, OvalPoints({0.26f, 0.34f}, {0.15f, 0.11f}, 16), Lighten(kSteel, 0.2f), Shade(kSteel, 0.75f));
    // The brim is wider than the crown, 0.25 against 0.15 to each side, and is drawn over it so
    // the crown seems to rise from behind.
    Oval(p, {0.25f, 0.3f}, {0.25f, 0.04f}, kSteel);
    p.Line({0.26f, 0.44f}, {0.26f, 0.32f}, kLine * 0.8f, Shade(kSteel, 0.6f));
}

void MailShirt(Painter& p, const ArtContext&) {
    const Color mail = Shade(kSteel, 0.85f);
    Torso(p, mail, 0.76f, 0.6f);
    // Odd rows shift by 0.04, half the spacing of 0.08, so the rings interlock like bricks. They
    // are drawn across the whole chest, and the tabard then covers those in the middle.
    for (int row = 0; row < 6; ++row)
        for (int col = 0; col < 5; ++col)
            p.StrokeArc({0.14f + 0.08f * static_cast<float>(col) + (row % 2) * 0.04f, 0.14f + 0.1f * static_cast<float>(row)},
                        {0.03f, 0.025f}, 180, 180, kLine * 0.5f, Shade(mail, 0.6f));
    Lit(p, {{0.2f, 0.0f}, {0.4f, 0.0f}, {0.4f, 0.66f}, {0.2f, 0.66f}}, Rgb(0xc83a32));
    Shape(p, {{0.26f, 0.44f}, {0.34f, 0.44f}, {0.34f, 0.34f}, {0.3f, 0.28f}, {0.26f, 0.34f}}, Rgb(0xf0c84a), kLine * 0.7f);
    Belt(p, kLeather, Rgb(0xf0c84a), 0.06f);
}

void MailSkirt(Painter& p, const ArtContext&) {
    Hips(p, Shade(kSteel, 0.85f), 0.42f);
    // The tail of the tabard. Its red is written out here and in MailShirt, and both must match
    // for the cloth to look like one piece.
    Lit(p, {{0.17f, 0.02f}, {0.33f, 0.02f}, {0.33f, kWaistTop}, {0.17f, kWaistTop}}, Rgb(0xc83a32));
}

void Spear(Painter& p, const ArtContext&) {
    Limb(p, {0, 0.66f}, {0, -0.5f}, 0.024f, 0.024f, kWood);
    Shaded(p, {{0, -0.46f}, {0.055f, -0.58f}, {0, -0.78f}, {-0.055f, -0.58f}}, Lighten(kSteel, 0.3f), Shade(kSteel, 0.75f));
    // The binding spans y -0.5 to -0.44 and hides the joint where the base of the spearhead, at
    // -0.46, meets the shaft.
    Box(p, {-0.03f, -0.5f}, {0.06f, 0.06f}, 0.01f, kLeather, kLine * 0.7f);
    Fist(p, kLeather);
}

// --- peasant

void PeasantHead(Painter& p, const ArtContext&) {
    const Color straw = Rgb(0xf4d98a);
    HeadBall(p, kSkin, {0.26f, 0.22f}, 0.165f);
    Eye(p, {0.16f, 0.24f}, 0.028f);
    Shape(p, {{0.1f, 0.2f}, {0.05f, 0.17f}, {0.1f, 0.15f}}, Shade(kSkin, 0.9f));
    // Stubble: six dots 0.03 apart along the jaw, nudged up or down so they do not form a straight
    // line.
    for (int i = 0; i < 6; ++i) p.FillCircle({0.14f + 0.03f * static_cast<float>(i), 0.1f + 0.01f * Jitter(i)}, 0.008f,
                                             Shade(kSkin, 0.6f));
    Shaded(p, OvalPoints({0.27f, 0.34f}, {0.14f, 0.1f}, 16), Lighten(straw, 0.2f), Shade(straw, 0.8f));
    Oval(p, {0.25f, 0.31f}, {0.23f, 0.045f}, straw);
    // The hat band lies at y 0.36, just above the brim, whose upper edge is at 0.31 + 0.045 =
    // 0.355.
    p.Line({0.14f, 0.36f}, {0.4f, 0.36f}, kLine, Rgb(0xb04a32));
    for (int i = 0; i < 5; ++i) {
        const float x = 0.06f + 0.09f * static_cast<float>(i);
        p.Line({x, 0.3f}, {x + 0.02f, 0.27f}, kLine * 0.6f, Shade(straw, 0.6f));
    }
}

void PeasantTunic(Painter& p, const ArtContext&) {
    const Color linen = Rgb(0xf2e8d2);
    Torso(p, linen, 0.74f, 0.62f);
    p.Line({0.27f, 0.7f}, {0.3f, 0.5f}, kLine * 0.8f, Shade(linen, 0.6f));
    p.Line({0.33f, 0.7f}, {0.3f, 0.5f}, kLine * 0.8f, Shade(linen, 0.6f));
    Box(p, {0.34f, 0.22f}, {0.1f, 0.1f}, 0.01f, Rgb(0xc89a6a), kLine * 0.7f);
    p.Line({0.36f, 0.3f}, {0.42f, 0.24f}, kLine * 0.5f, kInk);
    // A rope belt, again ink first and colour over it, sagging in the middle because the control
    // point is lower than the ends.
    CurveLine(p, {0.12f, 0.1f}, {0.3f, 0.05f}, {0.48f, 0.1f}, 0.04f + 2 * kLine, kInk);
    CurveLine(p, {0.12f, 0.1f}, {0.3f, 0.05f}, {0.48f, 0.1f}, 0.04f, Rgb(0xd8b878));
}

// The trouser colour is repeated in PeasantLeg, as the tunic's linen is in PeasantArm; the pairs
// have to agree where the parts meet.
void PeasantHips(Painter& p, const ArtContext&) { Hips(p, Rgb(0xb8a482), 0.4f); }

void PeasantLeg(Painter& p, const ArtContext&) {
    TrouserLeg(p, Rgb(0xb8a482), Rgb(0x7a5638));
    Box(p, {0.04f, 0.42f}, {0.08f, 0.08f}, 0.01f, Rgb(0x8c7a5a), kLine * 0.6f);
}

void PeasantArm(Painter& p, const ArtContext&) { SleeveArm(p, Rgb(0xf2e8d2), kSkin); }

void Pitchfork(Painter& p, const ArtContext&) {
    Limb(p, {0, 0.6f}, {0, -0.46f}, 0.026f, 0.026f, kWood);
    const Color iron = Rgb(0xc8ccd4);
    Shape(p, {{-0.13f, -0.46f}, {0.13f, -0.46f}, {0.1f, -0.4f}, {-0.1f, -0.4f}}, iron);
    // Each tine narrows from 0.036 to 0.01. It starts at -0.45, inside the crosspiece, so the fork
    // looks like one piece of iron.
    for (float x : {-0.11f, 0.0f, 0.11f})
        Shape(p, {{x - 0.018f, -0.45f}, {x + 0.018f, -0.45f}, {x + 0.004f, -0.74f}, {x - 0.006f, -0.74f}}, iron);
    Fist(p, kSkin);
}

}  // namespace

void RegisterSoldierArt(gfx::ArtRegistry& r) {
    // The braces are positional: hips, leg, torso, head, arm, weapon, and a last slot that is
    // empty for all six soldiers. Two swapped entries would compile and paint one part with the
    // other's drawing. The shared limb helpers take colours, so lambdas fix those and give each
    // helper the painter and context signature.
    RegisterRig(r, "skeleton",
                {{SkeletonHips}, {[](Painter& p, const ArtContext&) { BoneLeg(p, kBone); }}, {RibCage},
                 {SkullHead}, {[](Painter& p, const ArtContext&) { BoneArm(p, kBone); }}, {RustySword}, {}});
    // Legs and arms are the same as the skeleton's; only the torso, head and weapon differ.
    RegisterRig(r, "skeleton_mini",
                {{SkeletonHips}, {[](Painter& p, const ArtContext&) { BoneLeg(p, kBone); }}, {ShieldRibs},
                 {HelmedSkull}, {[](Painter& p, const ArtContext&) { BoneArm(p, kBone); }}, {HandAxe}, {}});
    RegisterRig(r, "barbarian",
                {{FurKilt}, {[](Painter& p, const ArtContext&) { TrouserLeg(p, kLeather, Rgb(0xe0ceb0)); }},
                 {BarbarianBody}, {BarbarianHead}, {BarbarianArm}, {BattleAxe}, {}});
    RegisterRig(r, "warrior",
                {{Tassets}, {WarriorLeg}, {Breastplate}, {GreatHelm}, {WarriorArm}, {LongSword}, {}});
    // The sleeves repeat the mail shade that MailShirt and MailSkirt use, so all three must change
    // together.
    RegisterRig(r, "warrior_light",
                {{MailSkirt}, {[](Painter& p, const ArtContext&) { TrouserLeg(p, Rgb(0x9a7a5a), kLeather); }}, {MailShirt},
                 {KettleHat}, {[](Painter& p, const ArtContext&) { SleeveArm(p, Shade(kSteel, 0.85f), kSkin); }}, {Spear}, {}});
    RegisterRig(r, "peasant",
                {{PeasantHips}, {PeasantLeg}, {PeasantTunic}, {PeasantHead}, {PeasantArm}, {Pitchfork}, {}});
}

}  // namespace bowhold::content::art
