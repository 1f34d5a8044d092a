// The big bosses: the ogres, the demons, the giant bat and its queen, the armoured titan and the sky
// titan. Bosses are few,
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

// --- ogre: one body, dressed by rank. The chief wears feathers and a tooth necklace, the mega ogre
// a horned iron cap and a spiked shoulder, the brute an eye patch and broken chains, the warlord a
// crowned helm and plate over the belly.

enum class OgreRank { Chief, Mega, Brute, Warlord };

constexpr Color kFeather = Rgb(0xe8503a);
constexpr Color kChain = Rgb(0xa8acb8);
constexpr Color kSteel = Rgb(0x8a8e9a);  // darker than any hide, so armour reads under every tint

// Builds a triangle whose base is 2 * half wide and square to the line from base to tip. From
// (0.2, -0.52) to (0.3, -0.52) with half 0.025 the base corners lie at y -0.495 and -0.545. Base
// and tip must differ, as the direction comes from normalizing their difference.
void Spike(Painter& p, Vector2 base, Vector2 tip, float half, Color fill) {
    const Vector2 d = (tip - base).normalized();
    const Vector2 n{-d.y * half, d.x * half};
    Shape(p, {base + n, tip, base - n}, fill, kLine * 0.8f);
}

void Chain(Painter& p, Vector2 a, Vector2 b, int links) {
    for (int i = 0; i < links; ++i) {
        // Links sit in the middle of equal steps, so the chain stops half a step short of both
        // ends: 4 links lie at 1/8, 3/8, 5/8 and 7/8.
        const Vector2 c = Vector2::Lerp(a, b, (static_cast<float>(i) + 0.5f) / static_cast<float>(links));
        // A thicker ink ring under each link gives it an outline, and a link also overlaps the one
        // drawn before it.
        p.StrokeEllipse(c, {0.035f, 0.024f}, 0.018f + 2 * kLine, kInk);
        p.StrokeEllipse(c, {0.035f, 0.024f}, 0.018f, i % 2 ? Shade(kChain, 0.8f) : kChain);
    }
}

// Builds the head from back to front: ear, skull, jaw, tusks, nose, then the eye. OgreHead adds
// the headgear of the rank around it.
void OgreFace(Painter& p, bool patch) {
    Shape(p, {{0.38f, 0.26f}, {0.5f, 0.3f}, {0.44f, 0.18f}}, Shade(kHide, 0.9f));
    HeadBall(p, kHide, {0.27f, 0.26f}, 0.2f);
    Lit(p, {{0.04f, 0.04f}, {0.36f, 0.0f}, {0.42f, 0.14f}, {0.08f, 0.2f}, {0.02f, 0.12f}}, kHide);
    for (float x : {0.06f, 0.26f}) Shape(p, {{x, 0.16f}, {x + 0.05f, 0.16f}, {x + 0.015f, 0.3f}}, kTusk, kLine * 0.8f);
    Oval(p, {0.08f, 0.24f}, {0.07f, 0.055f}, Shade(kHide, 0.92f));
    // The patch replaces the eye, so this branch adds its scars and returns before the open eye
    // and brow are painted.
    if (patch) {
        p.Line({0.06f, 0.42f}, {0.42f, 0.3f}, kLine * 1.4f, kShadow);
        Oval(p, {0.16f, 0.33f}, {0.05f, 0.04f}, kShadow, kLine * 0.6f);
        for (float d : {-0.03f, 0.0f, 0.03f}) p.Line({0.26f + d, 0.4f}, {0.3f + d, 0.3f}, kLine * 0.7f, Shade(kHide, 0.6f));
        return;
    }
    p.FillCircle({0.16f, 0.33f}, 0.028f, Rgb(0xffe040));
    p.FillCircle({0.155f, 0.33f}, 0.013f, kInk);
    p.Line({0.1f, 0.39f}, {0.24f, 0.35f}, kLine * 2.2f, kShadow);
}

void OgreHead(Painter& p, OgreRank rank) {
    if (rank == OgreRank::Chief)  // feathers stand behind the headband
        for (int i = 0; i < 3; ++i) {
            const float x = 0.3f + 0.07f * static_cast<float>(i);
            // The feathers get lower toward the back, with tops at 0.72, 0.66 and 0.60, and widen
            // from 0.025 at the root to 0.045 at the tip.
            Limb(p, {x, 0.4f}, {x + 0.08f, 0.72f - 0.06f * static_cast<float>(i)}, 0.025f, 0.045f, i == 1 ? kTusk : kFeather);
        }
    OgreFace(p, rank == OgreRank::Brute);
    switch (rank) {
        case OgreRank::Chief:
            p.Polyline(Pts{{0.08f, 0.4f}, {0.27f, 0.45f}, {0.45f, 0.36f}}, 0.05f, kLeather);
            Disc(p, {0.2f, 0.44f}, 0.025f, kTusk, kLine * 0.6f);
            break;
        case OgreRank::Mega:
            // The horns are drawn before the cap so that its edge covers their roots.
            Spike(p, {0.36f, 0.42f}, {0.58f, 0.66f}, 0.05f, kTusk);
            Spike(p, {0.16f, 0.44f}, {0.04f, 0.7f}, 0.05f, Lighten(kTusk, 0.3f));
            Shape(p, {{0.07f, 0.36f}, {0.16f, 0.45f}, {0.3f, 0.48f}, {0.44f, 0.42f}, {0.48f, 0.32f}}, kIron);
            for (float x : {0.14f, 0.26f, 0.38f}) p.FillCircle({x, 0.4f}, 0.014f, Lighten(kIron, 0.5f));
            break;
        case OgreRank::Brute:
            Shape(p, {{0.3f, 0.44f}, {0.36f, 0.58f}, {0.4f, 0.43f}}, kTusk);
            p.StrokeCircle({0.05f, 0.18f}, 0.03f, 0.018f, kGold);
            break;
        case OgreRank::Warlord:
            Shape(p, {{0.06f, 0.3f}, {0.1f, 0.44f}, {0.27f, 0.5f}, {0.44f, 0.44f}, {0.48f, 0.28f}, {0.4f, 0.14f}, {0.32f, 0.3f}}, kSteel);
            p.Line({0.08f, 0.31f}, {0.33f, 0.31f}, kLine * 1.2f, kShadow);
            // The crown follows the helm and overlaps its upper edge, so it seems to sit on it.
            Shape(p, {{0.1f, 0.46f}, {0.14f, 0.6f}, {0.2f, 0.5f}, {0.27f, 0.64f}, {0.34f, 0.5f}, {0.4f, 0.6f}, {0.44f, 0.45f}}, kGold);
            Spike(p, {0.44f, 0.38f}, {0.62f, 0.52f}, 0.04f, kTusk);
            break;
    }
}

void OgreBelly(Painter& p, OgreRank rank) {
    // Girth swells both radii around a fixed centre. At 1 the belly spans x from -0.16 to 0.64; at
    // 1.1 it spans -0.20 to 0.68. The left side passes the sprite's edge in both cases, which live
    // drawing allows.
    const float girth = rank == OgreRank::Mega ? 1.1f : 1;
    Lit(p, OvalPoints({0.24f, 0.42f}, {0.4f * girth, 0.36f * girth}, 28), kHide);
    // The line width of 0 leaves this paler patch without an outline, so it reads as light on the
    // belly and not as a separate piece.
    Lit(p, OvalPoints({0.14f, 0.3f}, {0.26f, 0.22f}, 24), Lighten(kHide, 0.25f), 0);
    CurveLine(p, {-0.12f, 0.3f}, {0.12f, 0.03f}, {0.42f, 0.14f}, kLine, Shade(kHide, 0.7f));
    p.FillEllipse({0.1f, 0.28f}, {0.018f, 0.025f}, Shade(kHide, 0.5f));
    switch (rank) {
        case OgreRank::Chief:
            p.Polyline(Pts{{0.0f, 0.66f}, {0.58f, 0.12f}}, 0.07f + 2 * kLine, kInk);
            p.Polyline(Pts{{0.0f, 0.66f}, {0.58f, 0.12f}}, 0.07f, kLeather);
            for (int i = 0; i < 5; ++i) {
                const float x = 0.02f + 0.08f * static_cast<float>(i), y = 0.7f - 0.04f * std::abs(static_cast<float>(i) - 2);
                Spike(p, {x, y}, {x - 0.01f, y - 0.1f}, 0.02f, kTusk);
            }
            break;
        case OgreRank::Mega:
            for (int i = 0; i < 3; ++i) Disc(p, {0.12f + 0.15f * static_cast<float>(i), 0.55f - 0.14f * static_cast<float>(i)}, 0.03f, kTusk);
            // The shoulder guard comes before its spikes. They start 0.12 from its centre, just
            // inside the 0.14 rim, so no gap opens between iron and spike, and they end at 0.26.
            Ball(p, {0.06f, 0.64f}, 0.14f, kIron);
            for (float a : {1.2f, 1.9f, 2.6f}) Spike(p, {0.06f + 0.12f * std::cos(a), 0.64f + 0.12f * std::sin(a)},
                                                    {0.06f + 0.26f * std::cos(a), 0.64f + 0.26f * std::sin(a)}, 0.035f, kTusk);
            break;
        case OgreRank::Brute:
            // Two chains cross on the belly, with link counts chosen separately because their
            // lengths differ.
            Chain(p, {-0.02f, 0.64f}, {0.52f, 0.1f}, 7);
            Chain(p, {0.46f, 0.66f}, {0.02f, 0.16f}, 6);
            for (float d : {0.0f, 0.04f, 0.08f}) p.Line({0.26f + d, 0.52f - d}, {0.3f + d, 0.56f - d}, kLine * 0.8f, kShadow);
            break;
        case OgreRank::Warlord:
            // The breastplate is painted over the finished belly and hides it above 0.3; the gold
            // line then covers its lower edge.
            Lit(p, {{-0.1f, 0.3f}, {0.46f, 0.3f}, {0.5f, 0.62f}, {0.4f, 0.74f}, {-0.02f, 0.74f}, {-0.14f, 0.58f}}, kSteel);
            p.Line({-0.1f, 0.3f}, {0.46f, 0.3f}, kLine * 2.5f, kGold);
            p.Line({0.18f, 0.34f}, {0.18f, 0.72f}, kLine, Lighten(kSteel, 0.4f));
            Ball(p, {0.06f, 0.64f}, 0.14f, kSteel);
            // Starting at 200 degrees and sweeping 140 trims just the lower rim of the shoulder
            // ball.
            p.StrokeArc({0.06f, 0.64f}, {0.14f, 0.14f}, 200, 140, kLine * 2, kGold);
            break;
    }
}

void OgreLoin(Painter& p, const ArtContext&) {
    Hips(p, kLeather, 0.5f);
    // The cloth hangs to -0.1, below the pelvis sprite. The belt comes next and covers its upper
    // edge.
    Shape(p, {{0.08f, 0.3f}, {0.34f, 0.3f}, {0.3f, -0.08f}, {0.2f, -0.02f}, {0.12f, -0.1f}}, Rgb(0xa07048));
    Box(p, {0.0f, 0.26f}, {0.5f, 0.1f}, 0.03f, Shade(kLeather, 0.7f));
    Disc(p, {0.14f, 0.31f}, 0.05f, kTusk);
}

void OgreLeg(Painter& p, OgreRank rank) {
    Limb(p, {0.09f, 0.7f}, {0.09f, 0.14f}, 0.13f, 0.1f, kHide);
    // The greave and knee guard go on before the foot, so the foot overlaps the bottom of the
    // greave.
    if (rank == OgreRank::Warlord) {
        Box(p, {-0.04f, 0.12f}, {0.26f, 0.3f}, 0.06f, kSteel);
        Disc(p, {0.09f, 0.44f}, 0.07f, kGold);
    }
    Lit(p, {{-0.06f, 0.015f}, {0.22f, 0.015f}, {0.2f, 0.16f}, {-0.04f, 0.16f}}, rank == OgreRank::Warlord ? kIron : Rgb(0xb89a78));
}

void OgreArm(Painter& p, OgreRank rank) {
    Limb(p, {0.08f, 0.52f}, {0.08f, 0.12f}, 0.12f, 0.095f, kHide);
    const Color cuff = rank == OgreRank::Warlord ? kGold : kIron;
    Box(p, {-0.04f, 0.1f}, {0.24f, 0.14f}, 0.04f, cuff, kLine * 0.9f);
    if (rank == OgreRank::Mega)
        for (float x : {-0.02f, 0.08f, 0.18f}) Spike(p, {x, 0.2f}, {x + 0.02f, 0.3f}, 0.02f, kTusk);
    // The broken chain hangs to -0.12, beyond the end of the arm sprite.
    if (rank == OgreRank::Brute) Chain(p, {0.16f, 0.1f}, {0.22f, -0.12f}, 4);
    // Painted last so the hand covers the lower edge of the cuff, which starts at 0.1 while the
    // hand reaches up to 0.13.
    Disc(p, {0.08f, 0.05f}, 0.08f, kHide);
}

// Like the other weapons here, the club has its head at negative y and its butt above the hand.
// The fist comes last so the fingers close over the haft.
void GreatClub(Painter& p, const ArtContext&) {
    Limb(p, {0, 0.28f}, {0, -0.64f}, 0.05f, 0.15f, kWood);
    for (float y : {-0.3f, -0.5f}) Box(p, {-0.13f, y - 0.03f}, {0.26f, 0.06f}, 0.02f, kIron, kLine * 0.8f);
    for (int i = 0; i < 3; ++i) {
        const float y = -0.4f - 0.1f * static_cast<float>(i);
        Shape(p, {{-0.12f, y + 0.03f}, {-0.12f, y - 0.03f}, {-0.22f, y}}, Rgb(0xdcdfe6), kLine * 0.7f);
    }
    Fist(p, kHide);
}

// A boulder lashed to a haft with rope.
void RockHammer(Painter& p, const ArtContext&) {
    Limb(p, {0, 0.3f}, {0, -0.5f}, 0.04f, 0.045f, kWood);
    Pts rock;
    for (int i = 0; i < 9; ++i) {
        const float a = static_cast<float>(i) / 9 * 2 * Mathf::PI;
        // The seed depends on the corner number alone. The part is repainted live, and a seed that
        // changed with time would make the boulder's outline boil.
        const float r = 0.2f * (1 + 0.14f * Jitter(31 + i));
        rock.push_back({r * 1.15f * std::cos(a), -0.6f + r * std::sin(a)});
    }
    Lit(p, rock, Rgb(0xb8b4ac));
    p.Line({-0.04f, -0.48f}, {0.04f, -0.72f}, kLine * 0.8f, Shade(Rgb(0xb8b4ac), 0.6f));
    for (float y : {-0.46f, -0.52f}) p.Line({-0.06f, y}, {0.06f, y - 0.03f}, 0.03f, Rgb(0xc8a060));
    Fist(p, kHide);
}

// A stone-headed maul banded with iron, studded with spikes.
void SpikedMaul(Painter& p, const ArtContext&) {
    Limb(p, {0, 0.34f}, {0, -0.44f}, 0.05f, 0.06f, kWood);
    // The head spans y from -0.76 to -0.42, so the haft, which ends at -0.44, disappears into it.
    // The side spikes start exactly on its edges at plus and minus 0.2.
    Box(p, {-0.2f, -0.76f}, {0.4f, 0.34f}, 0.08f, Rgb(0xa8a49c));
    for (float y : {-0.5f, -0.68f}) Box(p, {-0.22f, y - 0.025f}, {0.44f, 0.05f}, 0.02f, kIron, kLine * 0.7f);
    for (float y : {-0.52f, -0.66f}) {
        Spike(p, {-0.2f, y}, {-0.3f, y}, 0.025f, kPlate);
        Spike(p, {0.2f, y}, {0.3f, y}, 0.025f, kPlate);
    }
    Spike(p, {0, -0.76f}, {0, -0.86f}, 0.03f, kPlate);
    Fist(p, kHide);
}

// A long haft with two crescent blades and a spike.
void DoubleAxe(Painter& p, const ArtContext&) {
    Limb(p, {0, 0.5f}, {0, -0.6f}, 0.03f, 0.03f, Rgb(0x5a3e2a));
    // One outline serves both blades: side flips each x and leaves y alone.
    for (float side : {-1.0f, 1.0f}) {
        Pts blade = {{0, -0.42f}, {side * 0.1f, -0.4f}};
        for (int i = 0; i <= 6; ++i) {
            // The cutting edge is an arc from -0.9 to 0.9 radians. Its x runs from about 0.22 at
            // the horns to 0.28 in the middle, its y from about -0.72 to -0.40.
            const float a = -0.9f + 1.8f * static_cast<float>(i) / 6;
            blade.push_back({side * (0.12f + 0.16f * std::cos(a)), -0.56f + 0.2f * std::sin(a)});
        }
        blade.push_back({side * 0.1f, -0.72f});
        blade.push_back({0, -0.7f});
        Shape(p, blade, kPlate);
        CurveLine(p, {side * 0.22f, -0.4f}, {side * 0.32f, -0.56f}, {side * 0.22f, -0.72f}, kLine, Lighten(kPlate, 0.6f), 6);
    }
    // The gold socket hides the line at x 0 where the two blades and the haft meet.
    Box(p, {-0.04f, -0.74f}, {0.08f, 0.36f}, 0.02f, kGold, kLine * 0.8f);
    Spike(p, {0, -0.7f}, {0, -0.84f}, 0.025f, kPlate);
    Fist(p, kHide);
}

// One row describes one ogre: the name it is registered under, the rank that picks its dress, and
// the painter of its weapon. Plain function pointers keep the table constexpr.
struct OgreDesign {
    const char* rig;
    OgreRank rank;
    void (*weapon)(Painter&, const ArtContext&);
};

// RegisterGiantArt walks this table, so a new row becomes a new rig. A new rank also needs its own
// cases in OgreHead and OgreBelly, which otherwise add nothing to the bare body.
constexpr OgreDesign kOgres[] = {
    {"ogre", OgreRank::Chief, GreatClub},
    {"ogre_mega", OgreRank::Mega, SpikedMaul},
    {"ogre_brute", OgreRank::Brute, RockHammer},
    {"ogre_warlord", OgreRank::Warlord, DoubleAxe},
};

// Fills the part list in a fixed order: hips, leg, body, head, arm, weapon and an empty last slot.
// The lambdas copy rank because they outlive this call; a reference to the local would dangle.
RigArt OgreArt(const OgreDesign& d) {
    const OgreRank rank = d.rank;
    return Live({{OgreLoin},
                 {[rank](Painter& p, const ArtContext&) { OgreLeg(p, rank); }},
                 {[rank](Painter& p, const ArtContext&) { OgreBelly(p, rank); }},
                 {[rank](Painter& p, const ArtContext&) { OgreHead(p, rank); }},
                 {[rank](Painter& p, const ArtContext&) { OgreArm(p, rank); }},
                 {d.weapon},
                 {}});
}

// --- demon: the fire demon's hair burns and it carries the trident; the demon lord wears a crown
// between ram's horns and a cape, and swings a rune sword; the archdemon has four horns, a third
// eye, plated chest, great spiked wings and a burning blade.

enum class DemonRank { Fire, Lord, Arch };

constexpr Color kHorn = Rgb(0x3a3038);
constexpr Color kRune = Rgb(0x8aff6a);

// side is 1 or -1 and mirrors the horn about its root; size stretches it from there, so the root
// stays attached. At size 1.35 the tip stands 0.42 * 1.35, about 0.57, above the root.
void DemonHorn(Painter& p, Vector2 root, float side, Color bone, float size = 1) {
    const Pts horn = {root, {root.x + side * 0.06f * size, root.y + 0.02f * size}, {root.x + side * 0.14f * size, root.y + 0.26f * size},
                      {root.x + side * 0.04f * size, root.y + 0.42f * size}, {root.x + side * 0.05f * size, root.y + 0.22f * size}};
    Shape(p, horn, bone);
}

// A ram's horn curling back and down around the ear.
void RamHorn(Painter& p, Vector2 root, Color bone) {
    Pts outer, inner;
    for (int i = 0; i <= 8; ++i) {
        // The angle falls from 1.7 to -2.5 radians, about two thirds of a turn clockwise, while
        // the radius shrinks from 0.16 to 0.06. That makes the curl tighten toward its tip. The
        // band around it keeps a half thickness of 0.035, which must stay below the smallest
        // radius.
        const float a = 1.7f - 4.2f * static_cast<float>(i) / 8, r = 0.16f - 0.1f * static_cast<float>(i) / 8;
        const Vector2 c{root.x + 0.06f, root.y - 0.02f};
        outer.push_back({c.x + (r + 0.035f) * std::cos(a), c.y + (r + 0.035f) * std::sin(a)});
        inner.push_back({c.x + (r - 0.035f) * std::cos(a), c.y + (r - 0.035f) * std::sin(a)});
    }
    Pts horn = outer;
    // The inner edge is appended backwards, so the outline goes out along one side and returns
    // along the other. In forward order the polygon would cross itself.
    horn.insert(horn.end(), inner.rbegin(), inner.rend());
    Shape(p, horn, bone);
    // With nine points per edge the ridges fall on 1, 3, 5 and 7, leaving the root and the tip
    // plain.
    for (size_t i = 1; i + 1 < outer.size(); i += 2) p.Line(outer[i], inner[i], kLine * 0.7f, Lighten(bone, 0.3f));
}

// Licks of fire standing on a line, flickering with time; they keep their own colours.
void Blaze(Painter& p, const ArtContext& ctx, Vector2 from, Vector2 to, float height, int licks) {
    // KeepGlow is confined between Push and Pop, so parts painted after the fire get the normal
    // tint again.
    p.Push();
    KeepGlow(p);
    for (int i = 0; i < licks; ++i) {
        const float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(licks);
        const Vector2 base = Vector2::Lerp(from, to, t);
        // Half the width of a lick is 0.7 of the spacing, so neighbours overlap and the fire has
        // no gaps at its foot. The demon's hair, about 0.3 long with 5 licks, gets a half width of
        // about 0.042.
        const float w = (to - from).magnitude() / static_cast<float>(licks) * 0.7f;
        // Heights swing between half and the whole of the given height. The index shifts the phase
        // here and in the sway, so licks do not move in step.
        const float h = height * (0.75f + 0.25f * std::sin(static_cast<float>(ctx.time) * 9 + static_cast<float>(i) * 1.9f));
        const float sway = w * 0.6f * std::sin(static_cast<float>(ctx.time) * 6 + static_cast<float>(i) * 2.7f);
        p.FillPolygon(Pts{{base.x - w, base.y}, {base.x + w, base.y}, {base.x + sway, base.y + h}}, WithAlpha(kFire, 0.9f));
        // The core takes 0.6 of both the height and the sway, which puts its tip exactly on the
        // line from the base to the outer tip, so it leans with the flame.
        p.FillPolygon(Pts{{base.x - w * 0.5f, base.y}, {base.x + w * 0.5f, base.y}, {base.x + sway * 0.6f, base.y + h * 0.6f}},
                      Rgb(0xfff0a0));
    }
    p.Pop();
}

void DemonHead(Painter& p, const ArtContext& ctx, DemonRank rank) {
    // Hair and far horns come before the skull, which then covers their roots.
    if (rank == DemonRank::Fire) Blaze(p, ctx, {0.12f, 0.36f}, {0.42f, 0.34f}, 0.26f, 5);
    if (rank == DemonRank::Arch) DemonHorn(p, {0.36f, 0.3f}, 1, kHorn, 1.35f);
    if (rank != DemonRank::Lord) DemonHorn(p, {0.34f, 0.34f}, 1, kHorn);
    Shape(p, {{0.36f, 0.24f}, {0.56f, 0.34f}, {0.42f, 0.14f}}, Shade(kHide, 0.85f));
    HeadBall(p, kHide, {0.26f, 0.22f}, 0.18f);
    // The near horn goes over the skull. The lord's curls around the ear, so it must lie on top of
    // the head; the other ranks get an upright horn leaning to the left.
    if (rank == DemonRank::Lord) RamHorn(p, {0.3f, 0.3f}, Lighten(kHorn, 0.2f));
    else DemonHorn(p, {0.16f, 0.34f}, -1, Lighten(kHorn, 0.15f), rank == DemonRank::Arch ? 1.2f : 1);
    Lit(p, {{0.06f, 0.06f}, {0.3f, 0.04f}, {0.3f, 0.14f}, {0.06f, 0.16f}}, Shade(kHide, 0.9f));
    for (float x : {0.1f, 0.2f}) Shape(p, {{x, 0.13f}, {x + 0.03f, 0.13f}, {x + 0.015f, 0.07f}}, kTusk, kLine * 0.6f);
    p.Line({0.08f, 0.3f}, {0.24f, 0.26f}, kLine * 2, kShadow);
    switch (rank) {
        case DemonRank::Fire: GlowEyes(p, {0.13f, 0.24f}, {0.2f, 0.235f}, 0.026f, Rgb(0xffe45a)); break;
        case DemonRank::Lord:
            GlowEyes(p, {0.13f, 0.24f}, {0.2f, 0.235f}, 0.026f, kRune);
            // The crown is painted after the ram's horn and overlaps its root.
            Shape(p, {{0.1f, 0.36f}, {0.12f, 0.5f}, {0.18f, 0.41f}, {0.24f, 0.54f}, {0.3f, 0.41f}, {0.36f, 0.5f}, {0.38f, 0.36f}}, kGold);
            Disc(p, {0.24f, 0.39f}, 0.025f, Rgb(0x4aff8a), kLine * 0.6f);
            break;
        case DemonRank::Arch:
            GlowEyes(p, {0.13f, 0.24f}, {0.2f, 0.235f}, 0.026f, Rgb(0xff5a3a));
            // The third eye passes one point twice, so its two halos add up and it glows harder
            // than its smaller radius suggests.
            GlowEyes(p, {0.17f, 0.33f}, {0.17f, 0.33f}, 0.022f, Rgb(0xff5a3a));
            break;
    }
}

// Takes its points relative to a shoulder root, mirrored by side and scaled by size, so a larger
// wing still joins the body in the same place.
void DemonWing(Painter& p, float side, Color membrane, float size = 1) {
    const Vector2 root{0.3f + side * 0.1f, 0.62f};
    const auto at = [&](float x, float y) { return Vector2{root.x + side * x * size, root.y + y * size}; };
    const Pts wing = {root, at(0.4f, 0.5f), at(0.8f, 0.36f), at(0.66f, 0.1f), at(0.72f, -0.22f),
                      at(0.46f, -0.08f), at(0.34f, -0.38f), at(0.1f, -0.3f)};
    Shape(p, wing, membrane);
    // The ribs run from the wing's top joint to points picked by position in the list above, so
    // adding or reordering outline points means choosing these indices again.
    for (size_t i : {3u, 4u, 6u}) p.Line(wing[1], wing[i], kLine * 1.2f, Shade(membrane, 0.55f));
    // Just the wings larger than normal size carry a claw on the top joint.
    if (size > 1) Spike(p, wing[1], at(0.46f, 0.68f), 0.03f, kTusk);
}

// A long cape hanging from both shoulders, behind the body.
void Cape(Painter& p) {
    const Color cloth = Rgb(0x6a2a3a);
    Shape(p, {{0.02f, 0.7f}, {0.58f, 0.7f}, {0.74f, -0.3f}, {0.56f, -0.24f}, {0.42f, -0.36f}, {0.26f, -0.26f}, {0.1f, -0.1f}}, cloth);
    p.Line({0.5f, 0.6f}, {0.62f, -0.2f}, kLine, Lighten(cloth, 0.3f));
}

void DemonBody(Painter& p, DemonRank rank) {
    const Color membrane = Rgb(0xb09aa8);
    const float span = rank == DemonRank::Arch ? 1.3f : 1;
    // The lord wears the cape in place of both wings. This test and the one at the end of the
    // function have to agree, or he would end up with a single wing.
    if (rank == DemonRank::Lord) Cape(p);
    else DemonWing(p, 1, Shade(membrane, 0.85f), span);
    Torso(p, kHide, 0.98f, 0.62f);
    CurveLine(p, {0.12f, 0.46f}, {0.22f, 0.4f}, {0.3f, 0.46f}, kLine, Shade(kHide, 0.7f));
    CurveLine(p, {0.3f, 0.46f}, {0.38f, 0.4f}, {0.48f, 0.46f}, kLine, Shade(kHide, 0.7f));
    for (float y : {0.32f, 0.22f, 0.12f}) p.Line({0.24f, y}, {0.36f, y}, kLine * 0.8f, Shade(kHide, 0.72f));
    switch (rank) {
        case DemonRank::Fire:
            // The cracks keep their fire colour; Pop comes before the shoulder guard so that the
            // guard is tinted like the rest of the body.
            p.Push();
            KeepGlow(p);
            p.Polyline(Pts{{0.16f, 0.56f}, {0.22f, 0.48f}, {0.2f, 0.38f}, {0.28f, 0.3f}}, 0.02f, kFire);
            p.Polyline(Pts{{0.42f, 0.5f}, {0.36f, 0.4f}, {0.4f, 0.28f}}, 0.02f, kFire);
            p.Pop();
            Ball(p, {0.1f, 0.62f}, 0.1f, kHorn);
            break;
        case DemonRank::Lord:
            for (float x : {0.1f, 0.5f}) Disc(p, {x, 0.64f}, 0.05f, kGold);
            p.Line({0.1f, 0.64f}, {0.5f, 0.64f}, kLine * 1.6f, kGold);
            Disc(p, {0.3f, 0.5f}, 0.06f, kGold);
            p.FillCircle({0.3f, 0.5f}, 0.03f, Rgb(0x4aff8a));
            break;
        case DemonRank::Arch:
            // The chest plate covers the muscle lines painted above for the other ranks, down to
            // 0.34.
            Lit(p, {{0.06f, 0.34f}, {0.54f, 0.34f}, {0.58f, 0.62f}, {0.48f, 0.72f}, {0.12f, 0.72f}, {0.02f, 0.62f}}, kHorn);
            p.Push();
            KeepGlow(p);
            p.Polyline(Pts{{0.18f, 0.62f}, {0.3f, 0.44f}, {0.42f, 0.62f}}, 0.022f, kFire);
            p.Pop();
            Ball(p, {0.1f, 0.62f}, 0.12f, kHorn);
            for (float a : {1.6f, 2.3f}) Spike(p, {0.1f + 0.1f * std::cos(a), 0.62f + 0.1f * std::sin(a)},
                                              {0.1f + 0.24f * std::cos(a), 0.62f + 0.24f * std::sin(a)}, 0.03f, kTusk);
            break;
    }
    // The near wing comes after the torso and overlaps it, while the far one was painted earlier
    // and darker. That order gives the body its depth.
    if (rank != DemonRank::Lord) DemonWing(p, -1, membrane, span);
}

void DemonLoin(Painter& p, DemonRank rank) {
    // The tail goes first so the hips cover its root. It is stroked twice, wide in ink and then
    // narrower in hide, which leaves an outline on both sides.
    CurveLine(p, {0.42f, 0.2f}, {0.8f, 0.1f}, {0.78f, 0.44f}, 0.05f + 2 * kLine, kInk);
    CurveLine(p, {0.42f, 0.2f}, {0.8f, 0.1f}, {0.78f, 0.44f}, 0.05f, kHide);
    Shape(p, {{0.74f, 0.44f}, {0.84f, 0.46f}, {0.78f, 0.58f}}, kHorn);
    if (rank == DemonRank::Arch)
        for (float t : {0.3f, 0.55f}) Spike(p, {0.42f + 0.3f * t, 0.2f - 0.04f * t}, {0.46f + 0.3f * t, 0.08f}, 0.025f, kHorn);
    Hips(p, kHorn, 0.44f);
    Shape(p, {{0.12f, 0.3f}, {0.38f, 0.3f}, {0.3f, 0.0f}, {0.25f, 0.06f}, {0.2f, 0.0f}}, rank == DemonRank::Lord ? Rgb(0x6a2a3a) : Rgb(0x5a4a52));
}

// The two limbs share the joint at (0.02, 0.4), which pushes the knee forward and brings the shin
// back to the hoof. Move both ends together, or the leg comes apart.
void GoatLeg(Painter& p, const ArtContext&) {
    Limb(p, {0.09f, 0.7f}, {0.02f, 0.4f}, 0.1f, 0.07f, kHide);
    Limb(p, {0.02f, 0.4f}, {0.12f, 0.1f}, 0.06f, 0.045f, kHide);
    Lit(p, {{0.04f, 0.015f}, {0.2f, 0.015f}, {0.18f, 0.11f}, {0.06f, 0.11f}}, Rgb(0x2e2830));
}

void DemonArm(Painter& p, DemonRank rank) {
    Limb(p, {0.08f, 0.52f}, {0.08f, 0.1f}, 0.09f, 0.07f, kHide);
    if (rank == DemonRank::Lord) Box(p, {-0.02f, 0.12f}, {0.2f, 0.12f}, 0.03f, kGold, kLine * 0.8f);
    if (rank == DemonRank::Arch) {
        Box(p, {-0.03f, 0.1f}, {0.22f, 0.2f}, 0.04f, kHorn, kLine * 0.8f);
        for (float y : {0.14f, 0.24f}) Spike(p, {0.18f, y}, {0.28f, y + 0.03f}, 0.02f, kTusk);
    }
    // The claws point down to -0.06, past the end of the arm sprite, and come last so they lie
    // over the wrist.
    for (float x : {0.03f, 0.08f, 0.13f}) Shape(p, {{x - 0.02f, 0.04f}, {x + 0.02f, 0.04f}, {x - 0.01f, -0.06f}}, kShadow, kLine * 0.5f);
}

void Trident(Painter& p, const ArtContext&) {
    Limb(p, {0, 0.6f}, {0, -0.5f}, 0.03f, 0.03f, Rgb(0x4a3a40));
    const Color iron = Rgb(0xc0c4cc);
    Shape(p, {{-0.16f, -0.5f}, {0.16f, -0.5f}, {0.12f, -0.44f}, {-0.12f, -0.44f}}, iron);
    for (float x : {-0.14f, 0.0f, 0.14f}) Shape(p, {{x - 0.025f, -0.5f}, {x + 0.025f, -0.5f}, {x, -0.78f}}, iron);
    p.Push();
    KeepGlow(p);
    // The glow follows the prongs so its light falls on the iron, and it fades to nothing at
    // radius 0.2.
    p.FillRadialGradient({0, -0.62f}, {0.2f, 0.2f}, WithAlpha(kFire, 0.35f), WithAlpha(kFire, 0));
    p.Pop();
    Fist(p, kHide);
}

// A black blade with runes glowing down it.
void RuneSword(Painter& p, const ArtContext&) {
    Box(p, {-0.03f, 0.0f}, {0.06f, 0.22f}, 0.02f, Rgb(0x4a3a40), kLine * 0.8f);
    Box(p, {-0.16f, -0.07f}, {0.32f, 0.07f}, 0.03f, kGold, kLine * 0.8f);
    Shape(p, {{-0.06f, -0.07f}, {0.06f, -0.07f}, {0.07f, -0.66f}, {0.0f, -0.8f}, {-0.07f, -0.66f}}, Rgb(0x2a2430));
    p.Push();
    KeepGlow(p);
    // Four slanted strokes, spaced to stay on the blade, which runs from -0.07 at the guard to
    // -0.8 at the point. KeepGlow holds their green under any tint.
    for (float y : {-0.2f, -0.34f, -0.48f, -0.6f}) p.Line({-0.025f, y}, {0.025f, y - 0.05f}, 0.02f, kRune);
    p.Pop();
    Fist(p, kHide);
}

// A broad blade wreathed in fire.
void FlameSword(Painter& p, const ArtContext& ctx) {
    Box(p, {-0.03f, 0.0f}, {0.06f, 0.22f}, 0.02f, kHorn, kLine * 0.8f);
    Shape(p, {{-0.18f, -0.1f}, {0.18f, -0.1f}, {0.2f, -0.02f}, {-0.2f, -0.02f}}, kHorn);
    Shape(p, {{-0.09f, -0.1f}, {0.09f, -0.1f}, {0.1f, -0.64f}, {0.0f, -0.82f}, {-0.1f, -0.64f}}, Rgb(0xe8d8c8));
    // Flames grow toward positive y, which in the weapon's own frame is from the point back to the
    // guard. The two rows reach at most -0.32 and -0.16, so they stop short of the guard at -0.1.
    Blaze(p, ctx, {-0.11f, -0.62f}, {0.11f, -0.62f}, 0.3f, 3);
    Blaze(p, ctx, {-0.1f, -0.38f}, {0.1f, -0.38f}, 0.22f, 3);
    Fist(p, kHide);
}

// The same scheme as OgreDesign, with a demon's rank. The weapon painter receives the context too,
// which the burning blade needs for its clock.
struct DemonDesign {
    const char* rig;
    DemonRank rank;
    void (*weapon)(Painter&, const ArtContext&);
};

constexpr DemonDesign kDemons[] = {
    {"demon", DemonRank::Fire, Trident},
    {"demon_lord", DemonRank::Lord, RuneSword},
    {"demon_arch", DemonRank::Arch, FlameSword},
};

// Uses the slot order of OgreArt. The head's lambda passes the context on because the fire demon's
// hair moves with time; the other lambdas drop it.
RigArt DemonArt(const DemonDesign& d) {
    const DemonRank rank = d.rank;
    return Live({{[rank](Painter& p, const ArtContext&) { DemonLoin(p, rank); }},
                 {GoatLeg},
                 {[rank](Painter& p, const ArtContext&) { DemonBody(p, rank); }},
                 {[rank](Painter& p, const ArtContext& ctx) { DemonHead(p, ctx, rank); }},
                 {[rank](Painter& p, const ArtContext&) { DemonArm(p, rank); }},
                 {d.weapon},
                 {}});
}

// --- bat

void BatHead(Painter& p, const ArtContext&) {
    // The ears stand behind the head, so they are painted first and their lower edges vanish under
    // it.
    for (float x : {0.16f, 0.34f}) Shape(p, {{x - 0.08f, 0.3f}, {x + 0.06f, 0.3f}, {x + 0.02f, 0.56f}}, kFur);
    HeadBall(p, kFur, {0.26f, 0.24f}, 0.17f);
    Oval(p, {0.1f, 0.2f}, {0.07f, 0.05f}, Shade(kFur, 0.85f));
    p.FillEllipse({0.06f, 0.21f}, {0.015f, 0.012f}, kShadow);
    for (float x : {0.12f, 0.2f}) Shape(p, {{x, 0.12f}, {x + 0.03f, 0.12f}, {x + 0.012f, 0.05f}}, kTusk, kLine * 0.6f);
    GlowEyes(p, {0.15f, 0.29f}, {0.23f, 0.3f}, 0.028f, Rgb(0xff4040));
}

// The outline starts at the shoulder, goes up to the wrist and out to the tip, and the loop then
// brings it back along the scalloped lower edge. At size 1 the tip lies 1.1 from the root, well
// outside the body sprite.
void BatWing(Painter& p, float side, Color membrane, float size = 1) {
    const Vector2 root{0.3f + side * 0.12f, 0.6f};
    Pts wing = {root, {root.x + side * 0.5f * size, root.y + 0.34f * size}, {root.x + side * 1.1f * size, root.y + 0.2f * size}};
    // Four finger ends at 1.1, 0.8, 0.5 and 0.2 from the root, with a shallower notch after each
    // of the first three. The sine makes the middle fingers hang lowest: the depths are about
    // 0.10, 0.44, 0.47 and 0.20.
    for (int i = 0; i < 4; ++i) {
        const float t = static_cast<float>(i) / 3.0f;
        wing.push_back({root.x + side * (1.1f - 0.9f * t) * size, root.y - (0.1f + 0.35f * std::sin(t * Mathf::PI) + 0.1f * t) * size});
        if (i < 3) wing.push_back({root.x + side * (0.95f - 0.9f * t - 0.15f) * size, root.y - (0.05f + 0.15f * t) * size});
    }
    Shape(p, wing, membrane);
    // Finger ends and notches alternate from index 3, so stepping by two draws bones to the
    // fingers at 3, 5, 7 and 9 and skips the notches.
    for (size_t i = 3; i < wing.size(); i += 2) p.Line(wing[1], wing[i], kLine * 1.1f, Shade(membrane, 0.55f));
}

// Both wings go behind the body here, unlike the demon's near wing. The span enlarges the wings
// alone; the trunk keeps its size.
void BatBody(Painter& p, float span) {
    const Color membrane = Rgb(0xb8a8c0);
    BatWing(p, 1, Shade(membrane, 0.85f), span);
    BatWing(p, -1, membrane, span);
    Lit(p, OvalPoints({0.3f, 0.38f}, {0.24f, 0.38f}, 24), kFur);
    Lit(p, OvalPoints({0.26f, 0.34f}, {0.14f, 0.26f}, 20), Lighten(kFur, 0.2f), 0);
    for (int i = 0; i < 5; ++i) p.Line({0.18f + 0.04f * static_cast<float>(i), 0.2f}, {0.2f + 0.04f * static_cast<float>(i), 0.14f},
                                       kLine * 0.7f, Shade(kFur, 0.6f));
}

// The bat queen: a crown between taller ears, a ruff of pale fur and a gem on her breast.
void QueenHead(Painter& p, const ArtContext& ctx) {
    // The queen's taller ears rise to 0.68 behind the ordinary ones, which BatHead then paints up
    // to 0.56, so she shows two layers of ear. The crown has to follow BatHead to sit on top of
    // the fur.
    for (float x : {0.14f, 0.36f}) Shape(p, {{x - 0.09f, 0.3f}, {x + 0.07f, 0.3f}, {x + 0.03f, 0.68f}}, kFur);
    BatHead(p, ctx);
    Shape(p, {{0.12f, 0.36f}, {0.14f, 0.5f}, {0.2f, 0.42f}, {0.26f, 0.54f}, {0.32f, 0.42f}, {0.38f, 0.5f}, {0.4f, 0.36f}}, kGold);
    Disc(p, {0.26f, 0.39f}, 0.022f, Rgb(0xd83a5a), kLine * 0.6f);
}

void QueenBody(Painter& p, const ArtContext&) {
    BatBody(p, 1.25f);
    // The ruff lies over the finished body and its wing roots, and the gem and its gold ring go on
    // after it.
    Shape(p, StarPoints({0.3f, 0.66f}, 0.16f, 0.1f, 9, 0), Lighten(kFur, 0.4f));
    Disc(p, {0.28f, 0.5f}, 0.04f, Rgb(0xd83a5a));
    p.StrokeCircle({0.28f, 0.5f}, 0.045f, kLine, kGold);
}

void BatHips(Painter& p, const ArtContext&) {
    Lit(p, OvalPoints({0.25f, 0.2f}, {0.18f, 0.17f}, 18), Shade(kFur, 0.9f));
}

void BatLeg(Painter& p, const ArtContext&) {
    // The leg stops at 0.36, well above the bottom of its sprite, and the toes spread from its
    // end, so the feet hang instead of standing on the ground.
    Limb(p, {0.09f, 0.72f}, {0.09f, 0.36f}, 0.05f, 0.035f, kFur);
    for (float x : {0.02f, 0.09f, 0.16f}) Shape(p, {{0.09f, 0.38f}, {x, 0.3f}, {x - 0.02f, 0.36f}}, kShadow, kLine * 0.6f);
}

// No hand is painted here: Claws fills the weapon slot and brings the paw with it.
void BatArm(Painter& p, const ArtContext&) {
    Limb(p, {0.08f, 0.52f}, {0.08f, 0.12f}, 0.05f, 0.04f, Shade(kFur, 0.9f));
}

void Claws(Painter& p, const ArtContext&) {
    for (int i = 0; i < 3; ++i) {
        const float x = -0.07f + 0.07f * static_cast<float>(i);
        Shape(p, {{x - 0.025f, -0.02f}, {x + 0.025f, -0.02f}, {x - 0.03f, -0.26f}}, Rgb(0xf4ece0), kLine * 0.7f);
    }
    // The paw covers the roots of the claws, which start at -0.02 while it reaches down to -0.05.
    Disc(p, {0, 0.02f}, 0.07f, kFur);
}

// --- titan

void TitanHelm(Painter& p, const ArtContext&) {
    Shape(p, {{0.2f, 0.42f}, {0.5f, 0.56f}, {0.44f, 0.38f}}, Rgb(0xd84a3a));
    Lit(p, {{0.06f, 0.02f}, {0.44f, 0.02f}, {0.46f, 0.32f}, {0.36f, 0.46f}, {0.14f, 0.46f}, {0.04f, 0.3f}}, kPlate);
    Shape(p, {{0.04f, 0.2f}, {0.28f, 0.2f}, {0.26f, 0.26f}, {0.05f, 0.27f}}, kShadow, kLine * 0.7f);
    p.Push();
    KeepGlow(p);
    // The bright bar runs from 0.06 to 0.26, inside the dark slit painted before it, so a shadowed
    // rim remains around the light.
    p.FillRect({0.06f, 0.215f}, {0.2f, 0.035f}, Rgb(0x7af0ff));
    p.FillRadialGradient({0.15f, 0.232f}, {0.16f, 0.06f}, Rgb(0x7af0ff, 0.5f), Rgb(0x7af0ff, 0));
    p.Pop();
    p.Line({0.25f, 0.45f}, {0.25f, 0.28f}, kLine, Shade(kPlate, 0.6f));
    Gloss(p, {0.34f, 0.38f}, {0.04f, 0.05f});
}

void TitanBody(Painter& p, const ArtContext&) {
    // The far shoulder is painted before the breastplate and the near one after it, which puts
    // them on opposite sides of the chest.
    Ball(p, {0.5f, 0.6f}, 0.16f, Shade(kPlate, 0.85f));
    Lit(p, {{0.04f, 0.0f}, {0.56f, 0.0f}, {0.66f, 0.6f}, {0.54f, 0.76f}, {0.06f, 0.76f}, {-0.06f, 0.6f}}, kPlate);
    p.Line({0.3f, 0.04f}, {0.3f, 0.72f}, kLine, Lighten(kPlate, 0.5f));
    Disc(p, {0.3f, 0.46f}, 0.1f, kShadow);
    p.Push();
    KeepGlow(p);
    // The halo's radius of 0.18 is larger than the 0.1 of the dark socket, so the light spills
    // onto the plate around it. The white core follows to stay crisp.
    p.FillRadialGradient({0.3f, 0.46f}, {0.18f, 0.18f}, Rgb(0x7af0ff, 0.8f), Rgb(0x7af0ff, 0));
    p.FillCircle({0.3f, 0.46f}, 0.05f, Rgb(0xe8ffff));
    p.Pop();
    Ball(p, {0.08f, 0.62f}, 0.17f, kPlate);
    Box(p, {0.06f, 0.02f}, {0.48f, 0.12f}, 0.03f, kGold);
}

// The sky titan: wings of plate with glowing jets on its back, and a crest of wings on its helm.
void SkyHelm(Painter& p, const ArtContext& ctx) {
    // Two crest feathers, painted before the helm so that it covers their roots. The second starts
    // 0.08 higher and leans back less.
    for (float k : {0.0f, 1.0f}) {
        const float y = 0.3f + 0.08f * k;
        Shape(p, {{0.38f, y}, {0.62f - 0.06f * k, y + 0.26f}, {0.5f, y + 0.04f}}, kPlate);
    }
    TitanHelm(p, ctx);
}

void SkyBody(Painter& p, const ArtContext& ctx) {
    for (int i = 0; i < 3; ++i) {
        // Three blades fan out behind the shoulder at 0.5, 0.85 and 1.2 radians, each 0.9 long and
        // slightly darker than the last. The lowest ends near (1.29, 1.03), far outside the body
        // sprite.
        const float a = 0.5f + 0.35f * static_cast<float>(i);
        const Vector2 root{0.5f, 0.6f}, tip{0.5f + 0.9f * std::cos(a), 0.6f + 0.9f * std::sin(a)};
        Shape(p, {root, tip, Vector2::Lerp(root, tip, 0.7f) + Vector2{0.1f, -0.12f}}, Shade(kPlate, 0.9f - 0.05f * static_cast<float>(i)));
    }
    p.Push();
    KeepGlow(p);
    // Flame length flickers between 0.7 and 1 of full size, nearly five times a second.
    const float flicker = 0.85f + 0.15f * std::sin(static_cast<float>(ctx.time) * 30);
    for (float x : {0.44f, 0.6f}) {
        // Flames come before the nozzles, whose boxes then cover their upper ends. The centres at
        // 0.44 and 0.6 match boxes 0.08 wide starting at 0.4 and 0.56, so the two loops must move
        // together.
        p.FillRadialGradient({x, -0.02f}, {0.09f, 0.3f * flicker}, Rgb(0x9af0ff, 0.9f), Rgb(0x7af0ff, 0));
        p.FillEllipse({x, 0.02f}, {0.035f, 0.08f * flicker}, Rgb(0xe8ffff));
    }
    p.Pop();
    for (float x : {0.4f, 0.56f}) Box(p, {x, 0.02f}, {0.08f, 0.2f}, 0.02f, kIron, kLine * 0.8f);
    // The ordinary titan body goes on last and hides the roots of the wings and the inner sides of
    // the jets.
    TitanBody(p, ctx);
}

void TitanHips(Painter& p, const ArtContext&) {
    Hips(p, kIron, 0.46f);
    // Plates 0.15 wide at steps of 0.14 overlap by 0.01, so no gap opens between them.
    for (int i = 0; i < 3; ++i) Box(p, {0.04f + 0.14f * static_cast<float>(i), -0.04f}, {0.15f, 0.32f}, 0.03f, kPlate);
}

void TitanLeg(Painter& p, const ArtContext&) {
    Limb(p, {0.09f, 0.72f}, {0.09f, 0.2f}, 0.1f, 0.08f, kIron);
    // This thigh plate starts at 0.42, exactly where the shin plate below it ends.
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
    // The gold caps overlap the ends of the head by 0.04, so they look fitted over it.
    Box(p, {-0.3f, -0.74f}, {0.08f, 0.2f}, 0.02f, kGold, kLine * 0.8f);
    Box(p, {0.22f, -0.74f}, {0.08f, 0.2f}, 0.02f, kGold, kLine * 0.8f);
    Shape(p, {{-0.06f, -0.6f}, {0.06f, -0.6f}, {0, -0.7f}}, Rgb(0x7af0ff), kLine * 0.6f);
    // The fist takes the plate colour to match the gauntlet on the arm.
    Fist(p, kPlate);
}

}  // namespace

// Turns both design tables into rigs and then adds the bats and titans, whose part lists follow
// the same slot order. The queen and the sky titan replace just the body and head, so a change to
// the shared hips, legs, arms or weapons shows on both members of a pair.
void RegisterGiantArt(gfx::ArtRegistry& r) {
    for (const OgreDesign& d : kOgres) RegisterRig(r, d.rig, OgreArt(d));
    for (const DemonDesign& d : kDemons) RegisterRig(r, d.rig, DemonArt(d));
    // Fixes the wing span at 1 and gives BatBody the signature that a part needs.
    const auto bat = [](Painter& p, const ArtContext&) { BatBody(p, 1); };
    RegisterRig(r, "bat", Live({{BatHips}, {BatLeg}, {bat}, {BatHead}, {BatArm}, {Claws}, {}}));
    RegisterRig(r, "bat_queen", Live({{BatHips}, {BatLeg}, {QueenBody}, {QueenHead}, {BatArm}, {Claws}, {}}));
    RegisterRig(r, "titan", Live({{TitanHips}, {TitanLeg}, {TitanBody}, {TitanHelm}, {TitanArm}, {WarHammer}, {}}));
    RegisterRig(r, "titan_sky", Live({{TitanHips}, {TitanLeg}, {SkyBody}, {SkyHelm}, {TitanArm}, {WarHammer}, {}}));
}

}  // namespace bowhold::content::art
