// Machines: a robot of its own design for every model, built from shared pieces, and the walking
// siege cannon crewed by a pirate skull. Metal is drawn near white so the rig's tint paints the plating.

#include <cmath>

#include "content/art/ArtFamilies.h"
#include "content/art/FigureKit.h"

namespace bowhold::content::art {
namespace {

constexpr Color kPlate = Rgb(0xf0f2f6);
constexpr Color kJoint = Rgb(0x4a4e5a);
constexpr Color kDark = Rgb(0x262a34);
constexpr Color kVisor = Rgb(0x7ef0ff);
constexpr Color kWarn = Rgb(0xffcc40);
constexpr Color kWood = Rgb(0xa06a3c);
constexpr Color kBone = Rgb(0xf6f1e4);

using Draw = void (*)(Painter&, const ArtContext&);

// Puts n dots at the middles of n equal slices of the line from a to b, so none lands on an end: n
// = 5 gives t = 0.1, 0.3, 0.5, 0.7 and 0.9. With n at 0 the loop body never runs, so the division
// by n is not reached.
void Rivets(Painter& p, Vector2 a, Vector2 b, int n) {
    for (int i = 0; i < n; ++i) p.FillCircle(Vector2::Lerp(a, b, (static_cast<float>(i) + 0.5f) / static_cast<float>(n)), 0.011f, kJoint);
}

// --- heads

void BoxHead(Painter& p, const ArtContext&) {
    // Here y grows upward and the face looks left, towards small x. The antenna's foot sits at y =
    // 0.36, the top edge of the head box (0.06 + 0.3), so moving the box means moving this line
    // too.
    p.Line({0.32f, 0.36f}, {0.36f, 0.47f}, kLine, kJoint);
    Disc(p, {0.36f, 0.47f}, 0.025f, Rgb(0xff5a4a), kLine * 0.7f);
    Box(p, {0.08f, 0.06f}, {0.34f, 0.3f}, 0.05f, kPlate);
    // The slot starts at x = 0.06, 0.02 ahead of the plate, so the visor seems to wrap round the
    // front of the face.
    Box(p, {0.06f, 0.16f}, {0.2f, 0.09f}, 0.03f, kDark, kLine * 0.8f);
    p.FillRect({0.08f, 0.185f}, {0.15f, 0.035f}, kVisor);
    Box(p, {0.36f, 0.13f}, {0.08f, 0.12f}, 0.02f, Shade(kPlate, 0.8f), kLine * 0.8f);
    for (float x : {0.14f, 0.2f, 0.26f}) p.Line({x, 0.08f}, {x, 0.12f}, kLine * 0.7f, kJoint);
}

// The lens sits 0.1 left of the ball's centre, which turns the gaze: its edge at 0.17 - 0.085 =
// 0.085 just passes the ball's at 0.09. The red glow shifts another 0.01 the same way and has to
// stay on the dark disc, or it would spill onto the plate.
void LensHead(Painter& p, const ArtContext&) {
    Ball(p, {0.27f, 0.24f}, 0.18f, kPlate);
    Disc(p, {0.17f, 0.23f}, 0.085f, kDark);
    p.FillRadialGradient({0.16f, 0.23f}, {0.07f, 0.07f}, Lighten(Rgb(0xff4a3a), 0.5f), Rgb(0xc02020));
    Gloss(p, {0.14f, 0.26f}, {0.02f, 0.015f}, 0.9f);
    p.Line({0.3f, 0.41f}, {0.42f, 0.49f}, kLine * 0.9f, kJoint);
    p.FillCircle({0.42f, 0.49f}, 0.015f, kVisor);
}

void TwinLensHead(Painter& p, const ArtContext&) {
    Lit(p, {{0.08f, 0.08f}, {0.44f, 0.08f}, {0.4f, 0.32f}, {0.14f, 0.34f}}, kPlate);
    for (float x : {0.13f, 0.23f}) {
        Disc(p, {x, 0.21f}, 0.045f, kDark, kLine * 0.8f);
        p.FillCircle({x, 0.21f}, 0.026f, Rgb(0x9aff6a));
    }
    // The cap starts at y = 0.32, no higher than the head's sloping top edge, which falls from
    // 0.34 to 0.32, so no gap opens between them.
    Box(p, {0.2f, 0.32f}, {0.16f, 0.06f}, 0.02f, Shade(kPlate, 0.8f), kLine * 0.8f);
}

void SlitHead(Painter& p, const ArtContext&) {
    const Pts hex = {{0.12f, 0.02f}, {0.38f, 0.02f}, {0.44f, 0.22f}, {0.38f, 0.46f}, {0.12f, 0.46f}, {0.06f, 0.22f}};
    Lit(p, hex, kPlate);
    // The lit strip that follows is inset 0.015 at the sides and 0.03 at the ends, so the slit
    // keeps a dark frame. Resize the two together.
    Box(p, {0.12f, 0.1f}, {0.06f, 0.28f}, 0.03f, kDark, kLine * 0.7f);
    p.FillRect({0.135f, 0.13f}, {0.03f, 0.22f}, kWarn);
    p.Line({0.26f, 0.06f}, {0.26f, 0.42f}, kLine * 0.7f, Shade(kPlate, 0.6f));
}

void MechHead(Painter& p, const ArtContext&) {
    Lit(p, {{0.04f, 0.02f}, {0.46f, 0.02f}, {0.44f, 0.26f}, {0.3f, 0.32f}, {0.12f, 0.3f}, {0.06f, 0.2f}}, kPlate);
    Shape(p, {{0.05f, 0.12f}, {0.26f, 0.12f}, {0.24f, 0.19f}, {0.08f, 0.2f}}, kDark, kLine * 0.7f);
    p.FillEllipse({0.12f, 0.16f}, {0.04f, 0.022f}, Rgb(0xff3a2a));
    // The glow lies over the eye and reaches further, 0.09 against 0.04. It ends in the same red
    // at alpha 0, which lets it die away without a rim.
    p.FillRadialGradient({0.12f, 0.16f}, {0.09f, 0.05f}, Rgb(0xff6a4a, 0.6f), Rgb(0xff3a2a, 0));
    Rivets(p, {0.1f, 0.06f}, {0.42f, 0.06f}, 5);
}

// A half dome with a periscope and a ring of portholes: the boiler on wheels.
void DomeHead(Painter& p, const ArtContext&) {
    // The periscope goes in before the dome, whose outline then closes over its foot. The collar
    // comes after the dome, because it has to hide the flat underside at y = 0.06.
    Box(p, {0.3f, 0.3f}, {0.05f, 0.14f}, 0.015f, kJoint, kLine * 0.8f);
    Box(p, {0.2f, 0.4f}, {0.15f, 0.06f}, 0.02f, kPlate, kLine * 0.8f);
    p.FillRect({0.205f, 0.415f}, {0.04f, 0.03f}, kVisor);
    Shape(p, {{0.06f, 0.06f}, {0.44f, 0.06f}, {0.42f, 0.2f}, {0.34f, 0.3f}, {0.25f, 0.33f}, {0.16f, 0.3f}, {0.08f, 0.2f}}, kPlate);
    Box(p, {0.04f, 0.02f}, {0.42f, 0.07f}, 0.02f, kJoint, kLine * 0.8f);
    for (float x : {0.13f, 0.23f}) {
        Disc(p, {x, 0.17f}, 0.04f, kDark, kLine * 0.8f);
        p.FillCircle({x - 0.008f, 0.175f}, 0.022f, Rgb(0xffa040));
    }
}

// A glass bulb between two prongs, a spark arcing across: the coil walker's head.
void CoilHead(Painter& p, const ArtContext&) {
    // The prongs stand 0.02 clear of the bulb, which spans 0.25 ± 0.13, or 0.12 to 0.38. The spark
    // starts and ends on the same two x values, so prongs, bulb and spark have to move together.
    for (float x : {0.1f, 0.4f}) {
        p.Line({x, 0.1f}, {x, 0.44f}, kLine * 1.4f, kJoint);
        Disc(p, {x, 0.45f}, 0.025f, Rgb(0xd89a4a), kLine * 0.6f);
    }
    Box(p, {0.12f, 0.02f}, {0.26f, 0.12f}, 0.03f, kPlate);
    // The glass is translucent, so the top of the base, at 0.14, shows through the bulb's lowest
    // part at 0.13. The glow, spark and eye come later and are not dulled by it.
    Disc(p, {0.25f, 0.26f}, 0.13f, WithAlpha(Lighten(kVisor, 0.6f), 0.55f));
    p.FillRadialGradient({0.25f, 0.26f}, {0.09f, 0.09f}, Rgb(0xffffff), WithAlpha(Rgb(0x8a9aff), 0.2f));
    p.Polyline(Pts{{0.1f, 0.42f}, {0.18f, 0.38f}, {0.22f, 0.44f}, {0.3f, 0.38f}, {0.34f, 0.44f}, {0.4f, 0.42f}}, 0.018f, Rgb(0xc8d0ff));
    p.FillEllipse({0.18f, 0.24f}, {0.035f, 0.025f}, kDark);
}

// A wide helm with one long visor and ear plates: the heavy gunner.
void VisorHelm(Painter& p, const ArtContext&) {
    // Painted first so that the helm hides nearly all of it: the ear plate ends at x = 0.46 and
    // the helm at 0.45.
    Box(p, {0.34f, 0.1f}, {0.12f, 0.24f}, 0.04f, Shade(kPlate, 0.8f));
    Lit(p, RoundRectPoints({0.03f, 0.03f}, {0.42f, 0.36f}, 0.12f), kPlate);
    // The visor begins at x = 0, 0.03 ahead of the helm, and stops at 0.36, short of the helm's
    // back.
    Box(p, {0.0f, 0.15f}, {0.36f, 0.1f}, 0.04f, kDark, kLine * 0.8f);
    p.FillRect({0.03f, 0.18f}, {0.28f, 0.04f}, Rgb(0xffe04a));
    p.Line({0.1f, 0.34f}, {0.36f, 0.34f}, kLine * 0.8f, Shade(kPlate, 0.6f));
    Rivets(p, {0.08f, 0.08f}, {0.34f, 0.08f}, 4);
}

// Three lenses under a fin crest: the warden, last of the gunners.
void CrestHead(Painter& p, const ArtContext&) {
    // The crest is painted before the helm, whose top edge at y = 0.36 then cuts across its root.
    Shape(p, {{0.16f, 0.34f}, {0.46f, 0.48f}, {0.4f, 0.3f}}, Rgb(0xd84a3a));
    Lit(p, {{0.06f, 0.04f}, {0.42f, 0.04f}, {0.44f, 0.22f}, {0.36f, 0.36f}, {0.12f, 0.36f}, {0.04f, 0.22f}}, kPlate);
    Box(p, {0.04f, 0.14f}, {0.24f, 0.12f}, 0.04f, kDark, kLine * 0.8f);
    // Centres 0.07 apart with a radius of 0.026 leave 0.018 between lenses. A fourth at 0.29 would
    // fall outside the slot, which ends at 0.28.
    for (float x : {0.08f, 0.15f, 0.22f}) p.FillCircle({x, 0.2f}, 0.026f, kVisor);
    for (float y : {0.08f, 0.3f}) p.Line({0.3f, y}, {0.4f, y}, kLine * 0.7f, kJoint);
}

// --- bodies

void CoreTorso(Painter& p, const ArtContext&) {
    // The joint reaches up to y = 0.2 and the chest plate starts at 0.16, so the later plate
    // covers the seam.
    Box(p, {0.22f, 0.0f}, {0.16f, 0.2f}, 0.03f, kJoint);
    Box(p, {0.08f, 0.16f}, {0.44f, 0.54f}, 0.06f, kPlate);
    Disc(p, {0.26f, 0.45f}, 0.08f, kDark);
    // A glow of 0.065 on a disc of 0.08 leaves a dark rim 0.015 wide.
    p.FillRadialGradient({0.26f, 0.45f}, {0.065f, 0.065f}, Lighten(kVisor, 0.7f), kVisor);
    for (float y : {0.26f, 0.3f}) p.Line({0.36f, y}, {0.48f, y}, kLine * 0.8f, kJoint);
    Rivets(p, {0.1f, 0.66f}, {0.5f, 0.66f}, 6);
}

void SlimTorso(Painter& p, const ArtContext&) {
    // The waist's upper end at 0.3 lies within the oval painted next, whose lowest point is 0.46 -
    // 0.26 = 0.2.
    Limb(p, {0.3f, 0.07f}, {0.3f, 0.3f}, 0.06f, 0.06f, kJoint);  // its round end inside the sprite
    Lit(p, OvalPoints({0.3f, 0.46f}, {0.2f, 0.26f}, 20), kPlate);
    Box(p, {0.14f, 0.36f}, {0.12f, 0.16f}, 0.03f, kDark, kLine * 0.8f);
    for (float y : {0.4f, 0.44f, 0.48f}) p.Line({0.16f, y}, {0.24f, y}, kLine * 0.6f, kVisor);
}

void WideTorso(Painter& p, const ArtContext&) {
    // The pack and its two vents come first and the hull goes over them. The hull's edge slants in
    // from x = 0.56 at y = 0.56 to 0.5 at y = 0.72, so more of the upper vent stays in sight than
    // of the lower.
    Box(p, {0.38f, 0.5f}, {0.2f, 0.22f}, 0.03f, Shade(kPlate, 0.85f));
    for (float y : {0.56f, 0.64f}) Disc(p, {0.54f, y}, 0.025f, Rgb(0xff6a3a), kLine * 0.6f);
    Lit(p, {{0.16f, 0.0f}, {0.44f, 0.0f}, {0.56f, 0.56f}, {0.5f, 0.72f}, {0.1f, 0.72f}, {0.04f, 0.56f}}, kPlate);
    Shape(p, {{0.16f, 0.3f}, {0.44f, 0.3f}, {0.4f, 0.14f}, {0.2f, 0.14f}}, kDark, kLine * 0.8f);
    // Each stripe leans 0.02 to the right as it rises. The last runs from x = 0.38 to 0.4, still
    // inside the dark panel, which narrows towards its foot.
    for (int i = 0; i < 4; ++i)
        p.Line({0.2f + 0.06f * static_cast<float>(i), 0.16f}, {0.22f + 0.06f * static_cast<float>(i), 0.28f}, 0.02f, kWarn);
    Rivets(p, {0.12f, 0.64f}, {0.48f, 0.64f}, 5);
}

void ArmouredTorso(Painter& p, const ArtContext&) {
    Box(p, {0.14f, 0.0f}, {0.32f, 0.3f}, 0.05f, kJoint);
    Lit(p, {{0.06f, 0.2f}, {0.54f, 0.2f}, {0.6f, 0.62f}, {0.5f, 0.75f}, {0.1f, 0.75f}, {0.0f, 0.62f}}, kPlate);
    // The shoulder's centre and radius are both 0.1 in x, so it ends exactly at x = 0, level with
    // the hull's leftmost corner. A larger one would need room beyond the sprite.
    Ball(p, {0.1f, 0.64f}, 0.1f, Shade(kPlate, 0.9f));
    Shape(p, {{0.28f, 0.5f}, {0.44f, 0.5f}, {0.36f, 0.36f}}, kWarn, kLine * 0.8f);
    p.Line({0.3f, 0.28f}, {0.5f, 0.28f}, kLine, kJoint);
}

// A round boiler with a smoke stack and a furnace door.
void BoilerTorso(Painter& p, const ArtContext&) {
    // The stack and its cap come before the boiler, whose curve rises to about 0.58 at the stack's
    // middle and so swallows the foot that starts at 0.5.
    Box(p, {0.4f, 0.5f}, {0.08f, 0.24f}, 0.02f, kJoint, kLine * 0.8f);
    Box(p, {0.38f, 0.7f}, {0.12f, 0.04f}, 0.01f, kDark, kLine * 0.7f);
    Lit(p, OvalPoints({0.28f, 0.34f}, {0.26f, 0.3f}, 24), kPlate);
    // Both bands lie 0.16 from the boiler's centre height of 0.34, where the oval is about 0.22
    // wide to each side. That gives the shared ends 0.06 and 0.5, which meet the rim; a band at
    // another height needs other ends.
    for (float y : {0.18f, 0.5f}) p.Line({0.06f, y}, {0.5f, y}, kLine, Shade(kPlate, 0.6f));
    Disc(p, {0.2f, 0.34f}, 0.09f, kDark);
    p.FillRadialGradient({0.2f, 0.34f}, {0.07f, 0.07f}, Rgb(0xffd060), Rgb(0xff5a20, 0.4f));
    // The bars are painted after the fire, so the glow shows between them.
    for (float x : {0.14f, 0.2f, 0.26f}) p.Line({x, 0.28f}, {x, 0.4f}, kLine * 0.7f, kDark);
    Rivets(p, {0.08f, 0.18f}, {0.48f, 0.18f}, 6);
}

// A thin spine wound with copper coils.
void CoilTorso(Painter& p, const ArtContext&) {
    Box(p, {0.24f, 0.0f}, {0.12f, 0.72f}, 0.04f, kJoint);
    // The rings climb by 0.12 and shrink by 0.015: half-widths 0.17, 0.155, 0.14 and 0.125. The
    // last tops out at 0.56 + 0.045 = 0.605, just under the plate at 0.62, so a fifth would run
    // into it.
    for (int i = 0; i < 4; ++i) {
        const float y = 0.2f + 0.12f * static_cast<float>(i);
        Oval(p, {0.3f, y}, {0.17f - 0.015f * static_cast<float>(i), 0.045f}, Rgb(0xd89a4a), kLine * 0.8f);
        p.Line({0.16f, y + 0.01f}, {0.42f, y + 0.01f}, kLine * 0.5f, Lighten(Rgb(0xd89a4a), 0.4f));
    }
    Box(p, {0.14f, 0.62f}, {0.32f, 0.1f}, 0.03f, kPlate);
}

// A barrel chest under a great shoulder plate, a missile pod on the back.
void PauldronTorso(Painter& p, const ArtContext&) {
    // The missile pod has to precede the hull, which covers its left part and leaves the pod
    // showing beyond the slanted edge.
    Box(p, {0.42f, 0.34f}, {0.18f, 0.36f}, 0.03f, Shade(kPlate, 0.85f));
    for (float y : {0.42f, 0.52f, 0.62f}) Disc(p, {0.51f, y}, 0.03f, kDark, kLine * 0.6f);
    Lit(p, {{0.08f, 0.0f}, {0.48f, 0.0f}, {0.56f, 0.5f}, {0.5f, 0.7f}, {0.1f, 0.7f}, {0.02f, 0.5f}}, kPlate);
    Box(p, {0.16f, 0.14f}, {0.26f, 0.22f}, 0.04f, kDark, kLine * 0.8f);
    for (float y : {0.19f, 0.25f, 0.31f}) p.Line({0.19f, y}, {0.39f, y}, 0.018f, kWarn);
    // This plate reaches x = -0.04, outside the sprite's left edge, which is why the robot_heavy
    // row gives its body extra room.
    Shape(p, {{-0.04f, 0.56f}, {0.08f, 0.76f}, {0.3f, 0.74f}, {0.28f, 0.54f}, {0.1f, 0.48f}}, Shade(kPlate, 0.95f));
    Rivets(p, {0.04f, 0.62f}, {0.24f, 0.7f}, 3);
}

// An armoured hull behind a shield plate with a warning chevron.
void ShieldTorso(Painter& p, const ArtContext&) {
    Box(p, {0.2f, 0.0f}, {0.34f, 0.3f}, 0.05f, kJoint);
    Lit(p, {{0.1f, 0.16f}, {0.52f, 0.16f}, {0.58f, 0.6f}, {0.48f, 0.74f}, {0.14f, 0.74f}, {0.06f, 0.6f}}, Shade(kPlate, 0.9f));
    // The shield also reaches x = -0.04; the 0.06 in robot_warden's bodyRoom leaves space for it
    // and its outline. It goes over the hull, with the chevrons and rivets on top.
    Shape(p, {{-0.02f, 0.64f}, {0.22f, 0.68f}, {0.24f, 0.2f}, {0.1f, 0.06f}, {-0.04f, 0.2f}}, kPlate);
    p.Polyline(Pts{{0.02f, 0.46f}, {0.1f, 0.38f}, {0.18f, 0.46f}}, 0.035f, kWarn);
    p.Polyline(Pts{{0.02f, 0.34f}, {0.1f, 0.26f}, {0.18f, 0.34f}}, 0.035f, kWarn);
    Rivets(p, {0.0f, 0.6f}, {0.2f, 0.62f}, 3);
}

// --- hips, legs, arms

void RobotHips(Painter& p, const ArtContext&) {
    // The height is taken as kWaistTop less the box's own base, so the top lands on kWaistTop
    // whatever its value.
    Box(p, {0.08f, 0.06f}, {0.34f, kWaistTop - 0.06f}, 0.05f, Shade(kPlate, 0.85f));
    for (float x : {0.12f, 0.38f}) Disc(p, {x, 0.12f}, 0.04f, kJoint, kLine * 0.8f);
}

// Painted from the thigh down so that joints hide seams: the rod ends at 0.42 inside the sleeve
// that starts at 0.38, the knee disc sits over that overlap, and the foot covers the rod's lower
// end.
void PistonLeg(Painter& p, const ArtContext&) {
    Box(p, {0.03f, 0.38f}, {0.12f, 0.35f}, 0.04f, kPlate);
    Box(p, {0.06f, 0.12f}, {0.06f, 0.3f}, 0.02f, kJoint, kLine * 0.8f);
    p.Line({0.08f, 0.15f}, {0.08f, 0.38f}, kLine * 0.6f, Lighten(kJoint, 0.5f));
    Disc(p, {0.09f, 0.39f}, 0.045f, kJoint);
    Lit(p, {{0.0f, 0.015f}, {0.17f, 0.015f}, {0.15f, 0.13f}, {0.03f, 0.13f}}, kPlate);
}

void ReverseLeg(Painter& p, const ArtContext&) {
    // The thigh's cap stays below the sprite's top edge, or the cache would cut it flat.
    Limb(p, {0.1f, 0.68f}, {0.03f, 0.42f}, 0.055f, 0.045f, kPlate);
    Limb(p, {0.04f, 0.4f}, {0.13f, 0.1f}, 0.04f, 0.035f, Shade(kPlate, 0.9f));
    // The knee disc is centred midway between the thigh's end (0.03, 0.42) and the shin's start
    // (0.04, 0.4), so it hides where they meet. Move either limb and the disc has to follow.
    Disc(p, {0.035f, 0.41f}, 0.035f, kJoint, kLine * 0.8f);
    Shape(p, {{0.0f, 0.015f}, {0.17f, 0.015f}, {0.15f, 0.08f}, {0.06f, 0.1f}}, kJoint);
}

// Thigh and shin overlap between y = 0.4 and 0.42, and the knee disc is centred on that strip at
// 0.41.
void HeavyLeg(Painter& p, const ArtContext&) {
    Box(p, {0.0f, 0.4f}, {0.18f, 0.34f}, 0.05f, kPlate);
    Box(p, {0.01f, 0.1f}, {0.16f, 0.32f}, 0.04f, Shade(kPlate, 0.9f));
    Disc(p, {0.09f, 0.41f}, 0.05f, kJoint);
    Lit(p, {{0.0f, 0.015f}, {0.18f, 0.015f}, {0.17f, 0.14f}, {0.01f, 0.14f}}, kJoint);
    for (float y : {0.2f, 0.26f}) p.Line({0.03f, y}, {0.15f, y}, kLine * 0.6f, kWarn);
}

// A strut on a wheel: the boiler rolls rather than walks.
void WheelLeg(Painter& p, const ArtContext&) {
    Box(p, {0.05f, 0.22f}, {0.08f, 0.48f}, 0.03f, kJoint);
    Box(p, {0.02f, 0.44f}, {0.14f, 0.16f}, 0.03f, kPlate, kLine * 0.8f);
    // The wheel touches y = 0 and spans x = -0.06 to 0.24, which is why robot_boiler asks for leg
    // room on both sides. It covers the strut's foot.
    Disc(p, {0.09f, 0.15f}, 0.15f, kDark);
    p.StrokeCircle({0.09f, 0.15f}, 0.11f, 0.035f, Shade(kPlate, 0.8f));
    // Each line runs right through the hub, so three of them make six spokes. The angles are
    // radians, 1.05 being close to 60 degrees.
    for (float a : {0.0f, 1.05f, 2.1f}) {
        const Vector2 d{0.1f * std::cos(a), 0.1f * std::sin(a)};
        p.Line(Vector2{0.09f, 0.15f} - d, Vector2{0.09f, 0.15f} + d, 0.02f, Shade(kPlate, 0.8f));
    }
    Disc(p, {0.09f, 0.15f}, 0.04f, kPlate, kLine * 0.7f);
}

// A thin leg on a coiled spring.
void SpringLeg(Painter& p, const ArtContext&) {
    Limb(p, {0.09f, 0.68f}, {0.09f, 0.42f}, 0.05f, 0.04f, kPlate);
    Pts coil;
    // Odd points go right and even ones left, which makes the zigzag. Nine points run from y = 0.4
    // down to 0.4 - 0.28 = 0.12, just above the foot's top at 0.1.
    for (int i = 0; i <= 8; ++i) coil.push_back({i % 2 ? 0.15f : 0.03f, 0.4f - 0.035f * static_cast<float>(i)});
    p.Polyline(coil, 0.03f, Rgb(0xd89a4a));
    Shape(p, {{0.0f, 0.015f}, {0.17f, 0.015f}, {0.14f, 0.1f}, {0.04f, 0.1f}}, kJoint);
}

// A hydraulic leg on a three-toed claw.
void ClawLeg(Painter& p, const ArtContext&) {
    Box(p, {0.0f, 0.42f}, {0.18f, 0.3f}, 0.05f, kPlate);
    Box(p, {0.05f, 0.14f}, {0.08f, 0.3f}, 0.02f, kJoint, kLine * 0.8f);
    Box(p, {0.02f, 0.2f}, {0.06f, 0.18f}, 0.02f, Shade(kPlate, 0.9f), kLine * 0.7f);
    Disc(p, {0.09f, 0.42f}, 0.05f, kJoint);
    // Each toe tapers from a base at y = 0.14 to a tip at x - 0.01 on the ground. The first tip
    // lands at x = -0.03, hence the leg room in the robot_warden row.
    for (float x : {-0.02f, 0.06f, 0.14f}) Shape(p, {{x + 0.01f, 0.14f}, {x + 0.06f, 0.14f}, {x - 0.01f, 0.0f}}, kJoint, kLine * 0.7f);
}

void TubeArm(Painter& p, const ArtContext&) {
    Box(p, {0.035f, 0.12f}, {0.09f, 0.44f}, 0.04f, kPlate);
    for (float y : {0.24f, 0.34f, 0.44f}) p.Line({0.04f, y}, {0.12f, y}, kLine * 0.7f, kJoint);
    Disc(p, {0.08f, 0.52f}, 0.06f, kJoint);
    // The hand's top, 0.07 + 0.05 = 0.12, just meets the lower end of the tube.
    Disc(p, {0.08f, 0.07f}, 0.05f, kJoint);
}

void HeavyArm(Painter& p, const ArtContext&) {
    Limb(p, {0.08f, 0.5f}, {0.08f, 0.14f}, 0.07f, 0.065f, kPlate);
    // The fist block spans y = 0.04 to 0.2 and is painted over the limb's end at 0.14, so the
    // wrist shows no round cap.
    Box(p, {0.0f, 0.04f}, {0.16f, 0.16f}, 0.04f, kJoint);
    p.Line({0.02f, 0.32f}, {0.14f, 0.32f}, kLine, kWarn);
}

// --- weapons

void Blaster(Painter& p, const ArtContext&) {
    // Weapons are laid out round the origin with the business end pointing down to negative y.
    // Here the body ends at -0.28 and the barrel starts at -0.26, so the two overlap by 0.02.
    Box(p, {-0.06f, -0.28f}, {0.12f, 0.34f}, 0.03f, kPlate);
    Box(p, {-0.035f, -0.56f}, {0.07f, 0.3f}, 0.02f, kJoint, kLine * 0.8f);
    for (float y : {-0.34f, -0.42f, -0.5f}) p.Line({-0.05f, y}, {0.05f, y}, 0.018f, kVisor);
    Disc(p, {0, -0.58f}, 0.03f, kDark, kLine * 0.7f);
    // This grip block covers the origin and comes last, over the body. The other guns repeat it
    // with the same numbers, so change them together.
    Box(p, {-0.045f, -0.04f}, {0.09f, 0.09f}, 0.02f, kJoint, kLine * 0.8f);
}

void Railgun(Painter& p, const ArtContext&) {
    Box(p, {-0.04f, -0.16f}, {0.08f, 0.32f}, 0.02f, kPlate);
    for (float x : {-0.03f, 0.015f}) Box(p, {x, -0.74f}, {0.015f, 0.6f}, 0.005f, kJoint, kLine * 0.6f);
    for (float y : {-0.3f, -0.5f, -0.66f}) Box(p, {-0.05f, y}, {0.1f, 0.035f}, 0.01f, kPlate, kLine * 0.6f);
    // The beam spans x = -0.012 to 0.01, inside the gap of -0.015 to 0.015 between the rails.
    // Being translucent and painted after the clamps, it lies across them without hiding them.
    p.FillRect({-0.012f, -0.72f}, {0.022f, 0.56f}, WithAlpha(kVisor, 0.6f));
    Box(p, {-0.045f, -0.04f}, {0.09f, 0.09f}, 0.02f, kJoint, kLine * 0.8f);
}

void TwinCannon(Painter& p, const ArtContext&) {
    Box(p, {-0.1f, -0.3f}, {0.2f, 0.36f}, 0.04f, kPlate);
    // Here x is a barrel's left edge, not its middle. Barrels are 0.06 wide, so the bores at x +
    // 0.03 fall on -0.05 and 0.05, even about the centre.
    for (float x : {-0.08f, 0.02f}) {
        Box(p, {x, -0.62f}, {0.06f, 0.34f}, 0.02f, kJoint, kLine * 0.8f);
        p.FillCircle({x + 0.03f, -0.62f}, 0.022f, kDark);
    }
    p.Line({-0.09f, -0.1f}, {0.09f, -0.1f}, 0.03f, kWarn);
    Box(p, {-0.045f, -0.04f}, {0.09f, 0.09f}, 0.02f, kJoint, kLine * 0.8f);
}

void PlasmaRing(Painter& p, const ArtContext&) {
    Box(p, {-0.04f, -0.32f}, {0.08f, 0.38f}, 0.03f, kPlate);
    Oval(p, {0, -0.44f}, {0.13f, 0.1f}, kJoint);
    p.FillEllipse({0, -0.44f}, {0.085f, 0.06f}, kDark);
    // The glow fades to alpha 0.2 and stops short of the hole's edge, so the dark ellipse beneath
    // still reads as depth.
    p.FillRadialGradient({0, -0.44f}, {0.08f, 0.055f}, Lighten(Rgb(0xb0ff6a), 0.6f), Rgb(0x6aff4a, 0.2f));
    Box(p, {-0.045f, -0.04f}, {0.09f, 0.09f}, 0.02f, kJoint, kLine * 0.8f);
}

// This one has no grip block. The ram runs down to -0.3 and the fist, painted later, starts at
// -0.28, so the ram's end is hidden.
void HydraulicFist(Painter& p, const ArtContext&) {
    Box(p, {-0.05f, -0.3f}, {0.1f, 0.34f}, 0.02f, kJoint);
    p.Line({0, -0.02f}, {0, -0.3f}, kLine, Lighten(kJoint, 0.6f));
    Box(p, {-0.17f, -0.62f}, {0.34f, 0.34f}, 0.08f, kPlate);
    for (float x : {-0.1f, -0.02f, 0.06f}) p.Line({x, -0.3f}, {x, -0.4f}, kLine, kJoint);
    Shape(p, {{-0.17f, -0.44f}, {-0.1f, -0.5f}, {-0.17f, -0.56f}}, kWarn, kLine * 0.7f);
}

// A short, fat mortar tube with a flared muzzle.
void Mortar(Painter& p, const ArtContext&) {
    Box(p, {-0.1f, -0.4f}, {0.2f, 0.44f}, 0.05f, kPlate);
    // The flare starts at the tube's own half-width of 0.1 at y = -0.4 and widens to 0.14 at the
    // mouth, so the sides join without a step.
    Shape(p, {{-0.14f, -0.62f}, {0.14f, -0.62f}, {0.1f, -0.4f}, {-0.1f, -0.4f}}, Shade(kPlate, 0.85f));
    p.FillEllipse({0, -0.62f}, {0.1f, 0.03f}, kDark);
    for (float y : {-0.12f, -0.28f}) p.Line({-0.1f, y}, {0.1f, y}, 0.03f, kWarn);
    Box(p, {-0.045f, -0.04f}, {0.09f, 0.09f}, 0.02f, kJoint, kLine * 0.8f);
}

// A rod of copper rings ending in a glowing ball.
void TeslaRod(Painter& p, const ArtContext&) {
    Box(p, {-0.025f, -0.56f}, {0.05f, 0.6f}, 0.02f, kJoint);
    for (float y : {-0.16f, -0.26f, -0.36f, -0.46f}) Oval(p, {0, y}, {0.07f, 0.025f}, Rgb(0xd89a4a), kLine * 0.6f);
    // The ball reaches up to -0.62 + 0.07 = -0.55 and so covers the rod's end at -0.56.
    Disc(p, {0, -0.62f}, 0.07f, Rgb(0xc8d0ff));
    p.FillRadialGradient({0, -0.62f}, {0.06f, 0.06f}, Rgb(0xffffff), Rgb(0x8a9aff, 0.3f));
    Box(p, {-0.045f, -0.04f}, {0.09f, 0.09f}, 0.02f, kJoint, kLine * 0.8f);
}

// Six rotary barrels round a drum.
void Gatling(Painter& p, const ArtContext&) {
    Box(p, {-0.11f, -0.3f}, {0.22f, 0.34f}, 0.05f, kPlate);
    Box(p, {-0.09f, -0.66f}, {0.18f, 0.38f}, 0.02f, kJoint, kLine * 0.8f);
    for (float x : {-0.06f, 0.0f, 0.06f}) p.Line({x, -0.3f}, {x, -0.66f}, 0.022f, Shade(kPlate, 0.75f));
    // The clamp is painted after the barrel lines so that it binds them. The muzzle dots follow at
    // -0.67, 0.01 past the drum's end.
    Box(p, {-0.1f, -0.52f}, {0.2f, 0.05f}, 0.01f, kPlate, kLine * 0.6f);
    for (float x : {-0.06f, 0.0f, 0.06f}) p.FillCircle({x, -0.67f}, 0.016f, kDark);
    Box(p, {-0.045f, -0.04f}, {0.09f, 0.09f}, 0.02f, kJoint, kLine * 0.8f);
}

// Two long rails under a scope.
void TwinRail(Painter& p, const ArtContext&) {
    Box(p, {-0.08f, -0.2f}, {0.16f, 0.26f}, 0.03f, kPlate);
    // The rails run up to -0.16, 0.04 into the body. The glow strips below are placed by hand
    // inside each rail and do not follow these x values.
    for (float x : {-0.07f, 0.02f}) Box(p, {x, -0.76f}, {0.05f, 0.6f}, 0.01f, kJoint, kLine * 0.6f);
    p.FillRect({-0.05f, -0.74f}, {0.015f, 0.56f}, WithAlpha(kVisor, 0.7f));
    p.FillRect({0.04f, -0.74f}, {0.015f, 0.56f}, WithAlpha(kVisor, 0.7f));
    Box(p, {0.08f, -0.36f}, {0.06f, 0.2f}, 0.02f, kDark, kLine * 0.7f);
    Box(p, {-0.045f, -0.04f}, {0.09f, 0.09f}, 0.02f, kJoint, kLine * 0.8f);
}

// One row of the table below: a rig's id and the five painters that set it apart. The hips are
// shared by the robots and so have no field. The five have the same type, so two swapped in a row
// still compile and simply draw the wrong part.
struct RobotDesign {
    const char* rig;
    Draw head, body, leg, arm, weapon;
    // Both default to no extra room. A row that needs it for the legs alone must still write {}
    // for the body first, as robot_boiler does.
    gfx::ArtMargin bodyRoom = {}, legRoom = {};  // what reaches past the sprites: plates, wheels, claws
};

// Pieces are shared between rows, so a change to one can alter several robots: CoreTorso serves
// robot and robot_sentinel, HeavyLeg serves robot_heavy and robot_mech. A row that takes over a
// piece reaching past its sprite, such as WheelLeg or ClawLeg, needs the matching room as well.
const RobotDesign kRobots[] = {
    {"robot", BoxHead, CoreTorso, PistonLeg, TubeArm, Blaster},
    {"robot_scout", LensHead, SlimTorso, ReverseLeg, TubeArm, Railgun},
    {"robot_gunner", TwinLensHead, WideTorso, PistonLeg, HeavyArm, TwinCannon},
    {"robot_sentinel", SlitHead, CoreTorso, ReverseLeg, TubeArm, PlasmaRing},
    {"robot_boiler", DomeHead, BoilerTorso, WheelLeg, HeavyArm, Mortar, {}, {0.08f, 0.02f, 0.08f, 0}},
    {"robot_coil", CoilHead, CoilTorso, SpringLeg, TubeArm, TeslaRod},
    {"robot_heavy", VisorHelm, PauldronTorso, HeavyLeg, HeavyArm, Gatling, {0.06f, 0, 0.02f, 0.03f}},
    {"robot_warden", CrestHead, ShieldTorso, ClawLeg, HeavyArm, TwinRail, {0.06f, 0, 0, 0}, {0.05f, 0.02f, 0, 0}},
    {"robot_mech", MechHead, ArmouredTorso, HeavyLeg, HeavyArm, HydraulicFist},
};

// --- the walking cannon

void PirateSkull(Painter& p, const ArtContext&) {
    Oval(p, {0.27f, 0.22f}, {0.16f, 0.15f}, kBone);
    Lit(p, {{0.1f, 0.06f}, {0.3f, 0.04f}, {0.32f, 0.16f}, {0.09f, 0.17f}}, kBone);
    // A single socket, left of the skull's centre, shows the face in profile. The ember sits 0.005
    // further forward.
    p.FillEllipse({0.17f, 0.22f}, {0.05f, 0.06f}, kDark);
    p.FillCircle({0.165f, 0.22f}, 0.016f, Rgb(0xff7a3c));
    for (float x : {0.14f, 0.19f, 0.24f}) p.Line({x, 0.06f}, {x, 0.11f}, kLine * 0.6f, kDark);
    const Color hat = Rgb(0x2e2a36);
    Shape(p, {{0.02f, 0.3f}, {0.26f, 0.27f}, {0.49f, 0.32f}, {0.4f, 0.42f}, {0.26f, 0.47f}, {0.1f, 0.41f}}, hat);
    // The gold trim repeats the hat's first three points, its lower edge, so reshaping the brim
    // means editing both lists.
    p.Polyline(Pts{{0.02f, 0.3f}, {0.26f, 0.27f}, {0.49f, 0.32f}}, kLine * 1.4f, kWarn);
    Disc(p, {0.26f, 0.38f}, 0.03f, kBone, kLine * 0.6f);
}

// Layers run from back to front: wooden bed, barrel, muzzle ring with its bore, then the iron
// straps. The barrel tapers from 0.12 at the breech to 0.09 at the muzzle, which points left.
void CannonCarriage(Painter& p, const ArtContext&) {
    Lit(p, {{0.1f, 0.0f}, {0.58f, 0.0f}, {0.58f, 0.24f}, {0.44f, 0.36f}, {0.14f, 0.36f}}, kWood);
    p.Line({0.12f, 0.12f}, {0.56f, 0.12f}, kLine * 0.7f, Shade(kWood, 0.6f));
    const Color iron = Rgb(0xd8dae0);
    Limb(p, {0.46f, 0.44f}, {0.13f, 0.46f}, 0.12f, 0.09f, iron);
    Box(p, {0.03f, 0.34f}, {0.08f, 0.24f}, 0.03f, Shade(iron, 0.9f));
    p.FillEllipse({0.07f, 0.46f}, {0.025f, 0.07f}, kDark);
    // The straps start at y = 0.33, below the bed's top at 0.36, so they seem to tie the barrel to
    // the wood.
    for (float x : {0.18f, 0.34f}) p.Line({x, 0.33f}, {x, 0.56f}, 0.025f, Shade(iron, 0.7f));
    Disc(p, {0.54f, 0.44f}, 0.06f, iron);
    CurveLine(p, {0.5f, 0.56f}, {0.52f, 0.66f}, {0.46f, 0.72f}, kLine, Rgb(0xd8c090));
    Ball(p, {0.4f, 0.62f}, 0.08f, Rgb(0x3a3a46), kLine * 0.8f);
}

void CannonAxle(Painter& p, const ArtContext&) {
    Box(p, {0.05f, 0.08f}, {0.4f, 0.14f}, 0.05f, Shade(kWood, 0.8f));
    Disc(p, {0.25f, 0.15f}, 0.05f, kJoint);
    // The post starts 0.02 under the beam's top and its height is worked out to end at kWaistTop,
    // like the robots' hips.
    Box(p, {0.12f, 0.2f}, {0.26f, kWaistTop - 0.2f}, 0.02f, kWood, kLine * 0.8f);
}

// A siege wheel, far wider than the leg's sprite: the cannon's legs are drawn live.
void CannonWheel(Painter& p, const ArtContext&) {
    const Vector2 c{0.09f, 0.36f};
    // The dark disc is the wheel's back, seen between the spokes. The wooden rim, 0.31 ± 0.035,
    // covers 0.275 to 0.345, and the two ink circles trace its edges.
    Disc(p, c, 0.35f, Shade(kWood, 0.55f));
    p.StrokeCircle(c, 0.31f, 0.07f, kWood);
    p.StrokeCircle(c, 0.35f, kLine, kInk);
    p.StrokeCircle(c, 0.27f, kLine, kInk);
    // Six full diameters 30 degrees apart make twelve spokes; counting to 12 would paint each one
    // twice. At 0.28 they just reach the rim, and the hub painted later hides where they cross.
    for (int i = 0; i < 6; ++i) {
        const float a = static_cast<float>(i) * Mathf::PI / 6;
        const Vector2 d{0.28f * std::cos(a), 0.28f * std::sin(a)};
        p.Line(c - d, c + d, 0.04f, Shade(kWood, 0.85f));
    }
    p.StrokeCircle(c, 0.335f, 0.025f, kJoint);
    Disc(p, c, 0.06f, kJoint);
    Disc(p, c, 0.025f, Rgb(0x9aa0aa), kLine * 0.6f);
}

// The glow goes under the star so the flame keeps a sharp edge, and the fist comes last to close
// over the pole.
void Linstock(Painter& p, const ArtContext&) {
    Limb(p, {0, 0.3f}, {-0.02f, -0.5f}, 0.02f, 0.02f, kWood);
    p.FillRadialGradient({-0.02f, -0.56f}, {0.1f, 0.1f}, Rgb(0xffc04a, 0.8f), Rgb(0xff6a20, 0));
    Shape(p, StarPoints({-0.02f, -0.55f}, 0.06f, 0.025f, 5), Rgb(0xffd050), kLine * 0.5f);
    Fist(p, kBone);
}

}  // namespace

// Turns each table row into a rig. The parts go in as hips, leg, body, head, arm, weapon and an
// empty last slot, which is not the field order of RobotDesign, so they are picked by name. Only
// leg and body carry extra room.
void RegisterMachineArt(gfx::ArtRegistry& r) {
    for (const RobotDesign& d : kRobots)
        RegisterRig(r, d.rig,
                    {{RobotHips}, {d.leg, false, d.legRoom}, {d.body, false, d.bodyRoom}, {d.head}, {d.arm}, {d.weapon}, {}});
    // The true marks the wheel as drawn live, so it needs no margin where the robots' wide legs
    // do. BoneArm takes a colour as well, so a lambda wraps it to fit a part's painter signature.
    RegisterRig(r, "cannon",
                {{CannonAxle}, {CannonWheel, true}, {CannonCarriage}, {PirateSkull},
                 {[](Painter& p, const ArtContext&) { BoneArm(p, kBone); }}, {Linstock}, {}});
}

}  // namespace bowhold::content::art
