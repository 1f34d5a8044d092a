// The switch's signal, post and button, and the memory game's cards: the back and six faces
// (skull, bomb, eye, bow, crown, flame), each on a colour of its own so a pair reads at a glance.

#include <cmath>

#include "content/art/ArtKit.h"
#include "content/levels/LevelLook.h"

namespace bowhold::content {
namespace {

using namespace art;

// Drawings in a unit square, fitted to the sprite.
constexpr Vector2 kUnit{1, 1};

// The glow fades from 0.55 alpha in the middle to nothing at the edge of the unit square. It goes
// down first, so the dark disc and the coloured ball cover its bright centre and only the halo
// beyond radius 0.36 still shows.
void Lamp(Painter& p, Color glow, Color body) {
    p.FillRadialGradient({0.5f, 0.5f}, {0.5f, 0.5f}, WithAlpha(glow, 0.55f), WithAlpha(glow, 0));
    Disc(p, {0.5f, 0.5f}, 0.36f, Rgb(0x3a3440), 0.03f);
    Ball(p, {0.5f, 0.5f}, 0.3f, body, 0.02f);
}

// Every offset and thickness is multiplied by s around c, so the same drawing serves the lamp at 1
// and the card at 1.5. The curve is the limb, the thin upright bar the string, and the long bar
// with the triangle the arrow. At 1.5 from the centre the arrow tip reaches x 0.92 (0.5 + 0.28 *
// 1.5), still inside the card's outer box, which ends at 0.96.
void Bow(Painter& p, Vector2 c, float s, Color ink) {
    CurveLine(p, c + Vector2{-0.08f, 0.22f} * s, c + Vector2{0.22f, 0} * s, c + Vector2{-0.08f, -0.22f} * s, 0.05f * s, ink);
    p.FillRect(c + Vector2{-0.09f, -0.21f} * s, Vector2{0.015f, 0.42f} * s, ink);
    p.FillRect(c + Vector2{-0.22f, -0.012f} * s, Vector2{0.4f, 0.025f} * s, ink);
    const Pts head = {c + Vector2{0.18f, -0.05f} * s, c + Vector2{0.28f, 0} * s, c + Vector2{0.18f, 0.05f} * s};
    p.FillPolygon(head, ink);
}

// Scales around c as the bow does. Only the body, neck and fuse take the ink; the spark keeps its
// own yellow, so it stands out on any background.
void Bomb(Painter& p, Vector2 c, float s, Color ink) {
    p.FillCircle(c + Vector2{0, -0.03f} * s, 0.17f * s, ink);
    p.FillRect(c + Vector2{-0.05f, 0.11f} * s, Vector2{0.1f, 0.07f} * s, ink);
    CurveLine(p, c + Vector2{0, 0.17f} * s, c + Vector2{0.1f, 0.28f} * s, c + Vector2{0.17f, 0.22f} * s, 0.025f * s, ink);
    p.FillCircle(c + Vector2{0.18f, 0.23f} * s, 0.04f * s, Rgb(0xffe070));
}

void SwitchPlayer(Painter& p, const ArtContext& ctx) {
    FitDesign(p, ctx, kUnit);
    Lamp(p, Rgb(0x70ff70), Rgb(0x3ecf4a));
    Bow(p, {0.5f, 0.5f}, 1, Rgb(0x0c3a12));
}

void SwitchEnemy(Painter& p, const ArtContext& ctx) {
    FitDesign(p, ctx, kUnit);
    Lamp(p, Rgb(0xff5040), Rgb(0xe0382c));
    Bomb(p, {0.5f, 0.5f}, 1, Rgb(0x3a0806));
}

// Repeats the disc and ball of Lamp with the same radii but no halo and no symbol, so the unlit
// signal lines up exactly with the two lit ones when the sprite is swapped.
void SwitchIdle(Painter& p, const ArtContext& ctx) {
    FitDesign(p, ctx, kUnit);
    Disc(p, {0.5f, 0.5f}, 0.36f, Rgb(0x3a3440), 0.03f);
    Ball(p, {0.5f, 0.5f}, 0.3f, Rgb(0x6a6470), 0.02f);
}

// Draws straight in the sprite's own size instead of a fitted unit square. Widths are fractions of
// the size, while the foot is a fixed 0.15 high, so a taller post gets a longer pole and not a
// thicker foot. At 0.5 wide the pole is 0.1 across.
void SwitchPost(Painter& p, const ArtContext& ctx) {
    const Vector2 s = ctx.size;
    p.FillRect({s.x * 0.4f, 0}, {s.x * 0.2f, s.y}, Rgb(0x4a3a30));
    p.FillRect({s.x * 0.44f, 0}, {s.x * 0.05f, s.y}, Rgb(0x6a5444));
    p.FillRect({s.x * 0.2f, 0}, {s.x * 0.6f, 0.15f}, Rgb(0x3a2e26));
}

// A big lever-like button: wood frame, a green and a red half, the knob between.
void SwitchButton(Painter& p, const ArtContext& ctx) {
    // The design has the same 2.2 to 1 shape as the 220 x 100 button the switch stage makes, so
    // nothing is stretched there. The two halves meet at x 1.1.
    const Vector2 design{2.2f, 1};
    FitDesign(p, ctx, design);
    Box(p, {0.02f, 0.02f}, {2.16f, 0.96f}, 0.22f, Rgb(0x7a5232), 0.04f);
    Box(p, {0.1f, 0.1f}, {1.0f, 0.8f}, 0.16f, Rgb(0x3ea848), 0.03f);
    Box(p, {1.1f, 0.1f}, {1.0f, 0.8f}, 0.16f, Rgb(0xb8362c), 0.03f);
    Gloss(p, {0.6f, 0.72f}, {0.35f, 0.08f});
    Gloss(p, {1.6f, 0.72f}, {0.35f, 0.08f});
}

// The dodge game's tap: a bright ring with two arrows chasing round it, "everyone turns".
void DodgeRing(Painter& p, const ArtContext& ctx) {
    FitDesign(p, ctx, kUnit);
    const Vector2 c{0.5f, 0.5f};
    // Builds the ring from 48 quads of 7.5 degrees each. The last one ends at a full turn, where
    // the first began, so no gap is left.
    for (int i = 0; i < 48; ++i) {
        const float a0 = 2 * Mathf::PI * static_cast<float>(i) / 48, a1 = 2 * Mathf::PI * static_cast<float>(i + 1) / 48;
        // Corners go along the inner edge and back along the outer one; listing both edges in the
        // same direction would make the quad cross itself.
        const Pts band = {c + Vector2{std::cos(a0), std::sin(a0)} * 0.34f, c + Vector2{std::cos(a1), std::sin(a1)} * 0.34f,
                          c + Vector2{std::cos(a1), std::sin(a1)} * 0.42f, c + Vector2{std::cos(a0), std::sin(a0)} * 0.42f};
        p.FillPolygon(band, WithAlpha(Rgb(0xfff2a0), 0.9f));
    }
    for (float start : {0.3f, 0.3f + Mathf::PI}) {  // arrowheads on the ring, pointing round it
        const Vector2 tip = c + Vector2{std::cos(start), std::sin(start)} * 0.38f;
        // The tangent of the circle, counter-clockwise. The head reaches 0.14 ahead along it and
        // 0.1 to either side of the band's middle at 0.38, so it is wider than the 0.08 band and
        // reads as an arrow.
        const Vector2 along{-std::sin(start), std::cos(start)};
        const Vector2 out{std::cos(start), std::sin(start)};
        const Pts head = {tip + along * 0.14f, tip - along * 0.02f + out * 0.1f, tip - along * 0.02f - out * 0.1f};
        p.FillPolygon(head, Rgb(0xffffff));
    }
}

// --- memory cards

void CardFrame(Painter& p, Color face) {
    // The second box leaves a cream border 0.06 wide. Both boxes are filled, so the frame must be
    // painted before the symbol or it would hide it.
    Box(p, {0.04f, 0.04f}, {0.92f, 0.92f}, 0.1f, Rgb(0xf4ead0), 0.03f);
    Box(p, {0.1f, 0.1f}, {0.8f, 0.8f}, 0.07f, face, 0.02f);
}

void CardBack(Painter& p, const ArtContext& ctx) {
    FitDesign(p, ctx, kUnit);
    CardFrame(p, Rgb(0x2c4a8a));
    // Y grows upwards here, so the point at 0.22 is the shield's lower tip. The two bars after it
    // use the card's own blue, which makes the cross look cut through the gold.
    const Pts shield = {{0.5f, 0.22f}, {0.72f, 0.36f}, {0.72f, 0.7f}, {0.28f, 0.7f}, {0.28f, 0.36f}};
    Shape(p, shield, Rgb(0xe8c060), 0.02f);
    p.FillRect({0.47f, 0.3f}, {0.06f, 0.34f}, Rgb(0x2c4a8a));
    p.FillRect({0.34f, 0.5f}, {0.32f, 0.06f}, Rgb(0x2c4a8a));
}

// Painted from back to front: the jaw overlaps the head so they join into one shape, then the
// sockets and teeth go over both.
void Skull(Painter& p) {
    Oval(p, {0.5f, 0.56f}, {0.22f, 0.2f}, Rgb(0xf2f0e6), 0.02f);
    p.FillRect({0.38f, 0.3f}, {0.24f, 0.14f}, Rgb(0xf2f0e6));
    p.FillCircle({0.42f, 0.55f}, 0.06f, Rgb(0x262024));
    p.FillCircle({0.58f, 0.55f}, 0.06f, Rgb(0x262024));
    // The gaps start at x 0.41, 0.48 and 0.55 and the last ends at 0.58, which keeps all three
    // inside the jaw's 0.38 to 0.62.
    for (int i = 0; i < 3; ++i) p.FillRect({0.41f + 0.07f * static_cast<float>(i), 0.31f}, {0.03f, 0.08f}, Rgb(0x262024));
}

void Eye(Painter& p) {
    Oval(p, {0.5f, 0.5f}, {0.28f, 0.17f}, Rgb(0xffffff), 0.02f);
    p.FillCircle({0.5f, 0.5f}, 0.12f, Rgb(0x8a2ad0));
    p.FillCircle({0.5f, 0.5f}, 0.055f, Rgb(0x140a1c));
    // The glint goes last and off centre, partly over iris and pupil; painted earlier it would be
    // covered.
    p.FillCircle({0.47f, 0.54f}, 0.025f, Rgb(0xffffff));
}

void Crown(Painter& p) {
    const Pts crown = {{0.24f, 0.3f}, {0.76f, 0.3f}, {0.8f, 0.66f}, {0.64f, 0.5f}, {0.5f, 0.72f}, {0.36f, 0.5f}, {0.2f, 0.66f}};
    Shape(p, crown, Rgb(0xf6c83a), 0.02f);
    p.FillCircle({0.5f, 0.4f}, 0.04f, Rgb(0xd02a3a));
}

void Flame(Painter& p) {
    // The outline is three curves joined end to end, each starting where the one before stopped.
    // The last returns to {0.3, 0.36}, so moving one joint means changing it in both curves that
    // share it.
    const Pts outer = Curve({0.3f, 0.36f}, {0.3f, 0.7f}, {0.52f, 0.82f}, 8);
    Pts flame = outer;
    for (const Vector2& v : Curve({0.52f, 0.82f}, {0.76f, 0.6f}, {0.7f, 0.34f}, 8)) flame.push_back(v);
    for (const Vector2& v : Curve({0.7f, 0.34f}, {0.5f, 0.18f}, {0.3f, 0.36f}, 8)) flame.push_back(v);
    Shape(p, flame, Rgb(0xff7a20), 0.02f);
    p.FillEllipse({0.5f, 0.38f}, {0.1f, 0.14f}, Rgb(0xffe060));
}

// Fits the unit square first, then lays the frame and puts the symbol over it. The symbol is a
// template argument, so it must be a function that takes the painter alone.
template <void (*Symbol)(Painter&)>
void MakeFace(Painter& p, const ArtContext& ctx, Color face) {
    FitDesign(p, ctx, kUnit);
    CardFrame(p, face);
    Symbol(p);
}

// These give every symbol the one-argument form MakeFace needs, fixing centre, scale and ink for
// the two shared with the switch signal.
void SkullFace(Painter& p) { Skull(p); }
// The centre is lowered to 0.46 because the fuse makes the bomb taller above than below: the
// spark's top lands at 0.892, just under the face's edge at 0.9, where a centre of 0.5 would put
// it at 0.932.
void BombFace(Painter& p) { Bomb(p, {0.5f, 0.46f}, 1.6f, Rgb(0x1c1a22)); }
void EyeFace(Painter& p) { Eye(p); }
void BowFace(Painter& p) { Bow(p, {0.5f, 0.5f}, 1.5f, Rgb(0x4a2a12)); }
void CrownFace(Painter& p) { Crown(p); }
void FlameFace(Painter& p) { Flame(p); }

}  // namespace

// The names are the only link between a drawing and the sprites that ask for it, so a rename here
// has to be repeated where the name is used. The sky's art is registered along with it.
void RegisterModeLevelArt(gfx::ArtRegistry& r) {
    RegisterSkyArt(r);
    r.Register("levels.switch_player", SwitchPlayer);
    r.Register("levels.switch_enemy", SwitchEnemy);
    r.Register("levels.switch_idle", SwitchIdle);
    r.Register("levels.switch_post", SwitchPost);
    r.Register("levels.switch_button", SwitchButton);
    r.Register("levels.dodge_ring", DodgeRing);
    r.Register("levels.card_back", CardBack);
    r.Register("levels.card_0", [](Painter& p, const ArtContext& c) { MakeFace<SkullFace>(p, c, Rgb(0x5a6a7a)); });
    r.Register("levels.card_1", [](Painter& p, const ArtContext& c) { MakeFace<BombFace>(p, c, Rgb(0xd05a4a)); });
    r.Register("levels.card_2", [](Painter& p, const ArtContext& c) { MakeFace<EyeFace>(p, c, Rgb(0x4aa0c8)); });
    r.Register("levels.card_3", [](Painter& p, const ArtContext& c) { MakeFace<BowFace>(p, c, Rgb(0x7ac85a)); });
    r.Register("levels.card_4", [](Painter& p, const ArtContext& c) { MakeFace<CrownFace>(p, c, Rgb(0x8a4ab8)); });
    r.Register("levels.card_5", [](Painter& p, const ArtContext& c) { MakeFace<FlameFace>(p, c, Rgb(0x3a3a58)); });
}

}  // namespace bowhold::content
