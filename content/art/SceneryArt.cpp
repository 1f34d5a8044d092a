// The battlefield's backdrop: a sky with its weather, two ranges of hills with the world's props,
// a meadow band and the soil the fight stands on, in the palette of the story's world. Every
// layer tiles across its width, since the parallax scroll wraps it. Each world draws the same
// layers at the same sizes as the first, so a backdrop costs the same whatever the world.

#include <algorithm>
#include <cmath>

#include "content/art/ArtFamilies.h"
#include "content/art/ArtKit.h"
#include "content/art/WorldThemes.h"

namespace bowhold::content::art {
namespace {

using P = WorldProp;
using W = WorldWeather;

// Row order is world order: WorldThemeAt reads world 1 from the first row. The registered drawing
// functions keep references to these rows, so the table has to stay static.
const WorldTheme kThemes[kStoryWorlds] = {
    {"hills", Rgb(0x3f8ede), Rgb(0xbfe4f4), Rgb(0xfbeed2), Rgb(0x9ccab8), Rgb(0x74b85a), Rgb(0x4f9a46),
     Rgb(0x6cc04a), Rgb(0x9a6840), Rgb(0x7a6a60), P::RoundTrees, W::Clouds, true},
    {"desert", Rgb(0xe0884e), Rgb(0xfbd48a), Rgb(0xfff0c8), Rgb(0xe0b07a), Rgb(0xe9c27a), Rgb(0x6f9a4a),
     Rgb(0xe6c27e), Rgb(0xc48e52), Rgb(0xa07448), P::Dunes, W::Haze, false},
    {"peaks", Rgb(0x5f8fd0), Rgb(0xdcecfa), Rgb(0xf4f8fc), Rgb(0xa8b8d0), Rgb(0x7a9a6a), Rgb(0x2f5f3a),
     Rgb(0x82a85a), Rgb(0x7a6a5a), Rgb(0x9a9aa0), P::Pines, W::Clouds, false},
    {"woods", Rgb(0x2a2a5a), Rgb(0xd08a5a), Rgb(0xf0b070), Rgb(0x6a4a5a), Rgb(0x8a5a32), Rgb(0xc86a2a),
     Rgb(0xa08a3a), Rgb(0x6a4a30), Rgb(0x8a7060), P::DeadTrees, W::Mist, false},
    {"volcano", Rgb(0x2a0c0c), Rgb(0xb8402a), Rgb(0xffa050), Rgb(0x4a2a2a), Rgb(0x3a2626), Rgb(0x2a1a1a),
     Rgb(0x5a4a3a), Rgb(0x2e2424), Rgb(0xc05020), P::Spires, W::Embers, false},
    {"snow", Rgb(0x3a6a9a), Rgb(0xcfe6f4), Rgb(0xf4fbff), Rgb(0xc6d8ea), Rgb(0xe8f2fa), Rgb(0x2a4a3e),
     Rgb(0xf0f6fb), Rgb(0x8a96a8), Rgb(0xb8c8d8), P::SnowPines, W::Snow, false},
    {"marsh", Rgb(0x2a3a34), Rgb(0x8aa07a), Rgb(0xc8d0a0), Rgb(0x4a5a44), Rgb(0x3e5234), Rgb(0x2e3e26),
     Rgb(0x56703a), Rgb(0x4a3e2a), Rgb(0x5a6a4a), P::Reeds, W::Mist, true},
    {"keep", Rgb(0x120a22), Rgb(0x6a2a4a), Rgb(0xe06a3a), Rgb(0x2e2038), Rgb(0x3a2c3a), Rgb(0x2a1e2a),
     Rgb(0x4a3e48), Rgb(0x3a3034), Rgb(0x6a5a64), P::Ruins, W::Stars, true},
};

// Draws `draw(x)` at x and at its copies one width away, so what crosses an edge wraps.
template <class Draw>
void Tiled(float width, float x, float reach, Draw draw) {
    // `reach` is how far the drawing extends to either side of x; if it is too small, a shape is
    // cut at the seam. With width 10, x 0.3 and reach 0.5 it is drawn at 0.3 and again at 10.3.
    draw(x);
    if (x - reach < 0) draw(x + width);
    if (x + reach > width) draw(x - width);
}

// A profile that returns to its start after `width`: sines with whole periods across it.
float Ridge(float x, float width, float base, float amp, int seed) {
    float y = base;
    for (int k = 1; k <= 3; ++k) {
        const float phase = 3.0f * Jitter(seed * 5 + k);
        // The period count k * (seed % 3 + 2) is a whole number, which makes both ends meet. Seed
        // 4 gives 3, 6 and 9 periods, seed 11 gives 4, 8 and 12. The three amplitudes add up to at
        // most 1.83 * amp, so the height stays within that distance of base.
        y += amp / static_cast<float>(k) * std::sin(2 * Mathf::PI * static_cast<float>(k * (seed % 3 + 2)) * x / width + phase);
    }
    return y;
}

// A range of hills, lighter at the crest, as vertical strips.
void Range(Painter& p, Vector2 size, float base, float amp, int seed, Color top, Color bottom) {
    const int n = 96;
    const float step = size.x / static_cast<float>(n);
    for (int i = 0; i < n; ++i) {
        const float x0 = step * static_cast<float>(i), x1 = x0 + step;
        // Neighbouring strips sample the ridge at their common edge, so the crest runs on without
        // steps.
        const float y0 = Ridge(x0, size.x, base, amp, seed), y1 = Ridge(x1, size.x, base, amp, seed);
        // The right side reaches 0.01 into the next strip so that no hairline shows between the
        // two.
        const Vector2 pts[4] = {{x0, 0}, {x1 + 0.01f, 0}, {x1 + 0.01f, y1}, {x0, y0}};
        // One colour for each corner, in the order of pts: two at the foot, two at the crest.
        const Color cs[4] = {bottom, bottom, top, top};
        p.FillConvex(pts, cs);
    }
}

void Cloud(Painter& p, Vector2 c, float s, Color white) {
    // Two passes build the cloud: the shaded lobes with a flat belly, then smaller white lobes
    // moved up and to the left, which leaves shade along the lower right. The farthest lobe
    // reaches 0.9 + 0.55 = 1.45 times s from the centre, and callers must give Tiled at least
    // that.
    const Color shade = Mix(white, Rgb(0x8090a0), 0.15f);
    const Vector2 lobes[5] = {{-0.9f, 0}, {-0.35f, 0.35f}, {0.25f, 0.45f}, {0.8f, 0.1f}, {0.1f, 0}};
    for (Vector2 l : lobes) p.FillCircle(c + l * s, s * 0.55f, shade);
    p.FillRect({c.x - s * 0.95f, c.y - s * 0.55f}, {s * 1.9f, s * 0.4f}, shade);
    for (Vector2 l : lobes) p.FillCircle(c + l * s + Vector2{-0.06f, 0.1f} * s, s * 0.46f, white);
}

void Weather(Painter& p, Vector2 s, const WorldTheme& t) {
    switch (t.weather) {
        case W::Clouds:
        case W::Mist: {
            // Mist uses the cloud shapes too, but translucent and tinted halfway between the haze
            // and the low sky.
            const Color white = t.weather == W::Clouds ? Rgb(0xffffff) : WithAlpha(Mix(t.haze, t.skyLow, 0.5f), 0.55f);
            for (int i = 0; i < 9; ++i) {
                // Each cloud keeps to its own ninth of the width and moves at most 0.3 of a slot
                // from the middle for a Jitter of -1 to 1, so clouds stay spread out however the
                // values fall.
                const float x = s.x * (static_cast<float>(i) + 0.5f + 0.3f * Jitter(i)) / 9.0f;
                const float y = s.y * (0.55f + 0.32f * (0.5f + 0.5f * Jitter(i + 20)));
                const float r = 0.55f + 0.25f * Jitter(i + 40);
                Tiled(s.x, x, r * 1.6f, [&](float at) { Cloud(p, {at, y}, r, white); });
            }
            break;
        }
        case W::Haze: {
            // The sun is drawn once, without Tiled, so its glow must not touch an edge. At 0.72 of
            // the width a radius of 2.4 needs a layer at least 2.4 / 0.28, about 8.6 units wide.
            const Vector2 sun{s.x * 0.72f, s.y * 0.7f};
            p.FillRadialGradient(sun, {2.4f, 2.4f}, WithAlpha(Rgb(0xfff4c0), 0.6f), WithAlpha(Rgb(0xfff4c0), 0));
            p.FillCircle(sun, 0.7f, Rgb(0xfff8e0));
            break;
        }
        case W::Snow:
            // x and y take their Jitter from different multiples of i, so the two coordinates of a
            // flake do not move in step. Embers and stars are scattered the same way.
            for (int i = 0; i < 160; ++i)
                p.FillCircle({s.x * (0.5f + 0.5f * Jitter(i * 7 + 1)), s.y * (0.5f + 0.5f * Jitter(i * 11 + 3))},
                             0.03f + 0.02f * (0.5f + 0.5f * Jitter(i + 9)), WithAlpha(Rgb(0xffffff), 0.85f));
            break;
        case W::Embers:
            for (int i = 0; i < 70; ++i)
                p.FillCircle({s.x * (0.5f + 0.5f * Jitter(i * 5 + 2)), s.y * (0.25f + 0.35f * (1 + Jitter(i * 13 + 4)))},
                             0.025f + 0.02f * (0.5f + 0.5f * Jitter(i + 17)), WithAlpha(Rgb(0xffb040), 0.8f));
            // Drawn after the embers, so the smoke dims those behind it.
            for (int i = 0; i < 5; ++i) {  // ash clouds
                const float x = s.x * (static_cast<float>(i) + 0.5f) / 5.0f, y = s.y * (0.78f + 0.1f * Jitter(i + 60));
                Tiled(s.x, x, 1.4f, [&](float at) { Cloud(p, {at, y}, 0.8f, WithAlpha(Rgb(0x3a2a2a), 0.7f)); });
            }
            break;
        case W::Stars: {
            // The y term runs from 0.5 to 0.98 of the height, which keeps the stars in the upper
            // half, above the hills.
            for (int i = 0; i < 90; ++i)
                p.FillCircle({s.x * (0.5f + 0.5f * Jitter(i * 3 + 1)), s.y * (0.5f + 0.48f * (0.5f + 0.5f * Jitter(i * 7 + 2)))},
                             0.02f + 0.02f * (0.5f + 0.5f * Jitter(i + 11)), WithAlpha(Rgb(0xfff0e0), 0.8f));
            const Vector2 moon{s.x * 0.3f, s.y * 0.76f};
            p.FillRadialGradient(moon, {1.8f, 1.8f}, WithAlpha(Rgb(0xff8060), 0.4f), WithAlpha(Rgb(0xff8060), 0));
            p.FillCircle(moon, 0.7f, Rgb(0xf0c0a0));
            // The disc in the sky's top colour has to come after the moon it covers. Its centre
            // lies about 0.22 away, so it passes the moon's rim at the upper right and leaves a
            // sliver up to 0.3 wide at the lower left.
            p.FillCircle(moon + Vector2{0.2f, 0.1f}, 0.62f, t.skyTop);  // a thin crescent
            break;
        }
    }
}

void Sky(Painter& p, const ArtContext& ctx, const WorldTheme& t) {
    const Vector2 s = ctx.size;
    // The sky is two gradients that meet at 0.45 of the height. Both have skyLow there, so the
    // join does not show; a change to one height or colour has to be made in both.
    const Pts upper = {{0, s.y * 0.45f}, {s.x, s.y * 0.45f}, {s.x, s.y}, {0, s.y}};
    p.FillLinearGradient(upper, {0, s.y}, {0, s.y * 0.45f}, t.skyTop, t.skyLow);
    const Pts lower = {{0, 0}, {s.x, 0}, {s.x, s.y * 0.45f}, {0, s.y * 0.45f}};
    p.FillLinearGradient(lower, {0, s.y * 0.45f}, {0, s.y * 0.12f}, t.skyLow, t.haze);
    Weather(p, s, t);
}

void Tree(Painter& p, Vector2 foot, float h, Color leaf) {
    // The trunk goes first and ends at 0.5 h, inside the crown, whose lower edge is at 0.62 - 0.3
    // = 0.32 h.
    p.FillRect({foot.x - h * 0.05f, foot.y}, {h * 0.1f, h * 0.5f}, Rgb(0x6a4a32));
    p.FillCircle({foot.x, foot.y + h * 0.62f}, h * 0.3f, Shade(leaf, 0.85f));
    p.FillCircle({foot.x - h * 0.06f, foot.y + h * 0.7f}, h * 0.22f, leaf);
    p.FillCircle({foot.x - h * 0.1f, foot.y + h * 0.78f}, h * 0.08f, Lighten(leaf, 0.25f));
}

void Pine(Painter& p, Vector2 foot, float h, Color leaf, bool snow) {
    p.FillRect({foot.x - h * 0.04f, foot.y}, {h * 0.08f, h * 0.25f}, Rgb(0x5a3a2a));
    for (int k = 0; k < 3; ++k) {
        // Tiers start at 0.18, 0.42 and 0.66 h with half widths 0.36, 0.27 and 0.18 h. Each is
        // 0.42 h tall, so every upper tier overlaps the tip of the one below, and the tree ends at
        // 1.08 h.
        const float y = foot.y + h * (0.18f + 0.24f * static_cast<float>(k)), w = h * (0.36f - 0.09f * static_cast<float>(k));
        p.FillPolygon(Pts{{foot.x - w, y}, {foot.x + w, y}, {foot.x, y + h * 0.42f}}, Shade(leaf, 0.9f + 0.05f * static_cast<float>(k)));
        if (snow) p.FillPolygon(Pts{{foot.x - w * 0.45f, y + h * 0.24f}, {foot.x + w * 0.45f, y + h * 0.24f}, {foot.x, y + h * 0.42f}}, Rgb(0xf4f8fc));
    }
}

void DeadTree(Painter& p, Vector2 foot, float h, Color bark, Color leaf) {
    p.Line(foot, foot + Vector2{0.02f, h * 0.8f}, h * 0.07f, bark);
    p.Line(foot + Vector2{0, h * 0.45f}, foot + Vector2{-h * 0.28f, h * 0.75f}, h * 0.04f, bark);
    p.Line(foot + Vector2{0, h * 0.6f}, foot + Vector2{h * 0.25f, h * 0.9f}, h * 0.035f, bark);
    // The four leaves run from -0.25 h to 0.26 h, about the span between the tips of the two
    // branches.
    for (int k = 0; k < 4; ++k)  // the last leaves
        p.FillCircle(foot + Vector2{h * (-0.25f + 0.17f * static_cast<float>(k)), h * (0.72f + 0.1f * Jitter(k + 3))},
                     h * 0.1f, WithAlpha(leaf, 0.9f));
}

void Cactus(Painter& p, Vector2 foot, float h, Color c) {
    p.FillRect({foot.x - h * 0.07f, foot.y}, {h * 0.14f, h * 0.8f}, c);
    p.FillCircle({foot.x, foot.y + h * 0.8f}, h * 0.07f, c);
    // Each arm is a level piece and an upright one. The level piece starts 0.01 h inside the
    // trunk, and as all parts have one colour the joins vanish.
    p.FillRect({foot.x - h * 0.28f, foot.y + h * 0.35f}, {h * 0.22f, h * 0.08f}, c);
    p.FillRect({foot.x - h * 0.28f, foot.y + h * 0.35f}, {h * 0.08f, h * 0.28f}, c);
    p.FillRect({foot.x + h * 0.06f, foot.y + h * 0.45f}, {h * 0.2f, h * 0.08f}, c);
    p.FillRect({foot.x + h * 0.18f, foot.y + h * 0.45f}, {h * 0.08f, h * 0.22f}, c);
}

void Spire(Painter& p, Vector2 foot, float h, Color rock, Color glow) {
    p.FillPolygon(Pts{{foot.x - h * 0.25f, foot.y}, {foot.x + h * 0.22f, foot.y}, {foot.x + h * 0.05f, foot.y + h}}, rock);
    p.Line(foot + Vector2{0, h * 0.1f}, foot + Vector2{h * 0.04f, h * 0.55f}, h * 0.03f, WithAlpha(glow, 0.8f));
}

void Reed(Painter& p, Vector2 foot, float h, Color c) {
    for (int k = -1; k <= 1; ++k)
        p.Line(foot + Vector2{0.05f * static_cast<float>(k), 0}, foot + Vector2{0.12f * static_cast<float>(k), h}, 0.03f, c);
    p.FillEllipse(foot + Vector2{0.01f, h * 0.9f}, {0.04f, 0.12f}, Rgb(0x5a3a22));
}

void Castle(Painter& p, Vector2 foot, float h, Color c) {
    p.FillRect({foot.x - h * 0.5f, foot.y}, {h, h * 0.5f}, c);
    // The towers stand at -0.5 to -0.28 h and 0.3 to 0.52 h. The merlons below fill the wall top
    // between them, from -0.26 to 0.24 h. A single colour keeps the castle a silhouette.
    for (float dx : {-0.5f, 0.3f}) {
        p.FillRect({foot.x + h * dx, foot.y}, {h * 0.22f, h * 0.85f}, c);
        const Pts roof = {{foot.x + h * (dx - 0.04f), foot.y + h * 0.85f}, {foot.x + h * (dx + 0.26f), foot.y + h * 0.85f},
                          {foot.x + h * (dx + 0.11f), foot.y + h * 1.15f}};
        p.FillPolygon(roof, c);
    }
    for (int i = 0; i < 4; ++i) p.FillRect({foot.x + h * (-0.26f + 0.14f * static_cast<float>(i)), foot.y + h * 0.5f}, {h * 0.08f, h * 0.08f}, c);
}

void Prop(Painter& p, const WorldTheme& t, Vector2 foot, float h, int i) {
    // A quarter of the far hill's colour is mixed into the leaves so that the props sink back into
    // the distance.
    const Color leaf = Mix(t.leaf, t.farHill, 0.25f);
    switch (t.prop) {
        case P::RoundTrees: Tree(p, foot, h, leaf); break;
        // `i` is the prop's slot, not a random number: of the 14 slots only 0, 3, 6, 9 and 12 get
        // a cactus, and ruins take the even ones. A wrapped copy must be given the same i and h as
        // its first drawing, or the two halves would differ.
        case P::Dunes: if (i % 3 == 0) Cactus(p, foot, h * 0.8f, leaf); break;
        case P::Pines: Pine(p, foot, h * 1.2f, leaf, false); break;
        case P::SnowPines: Pine(p, foot, h * 1.2f, leaf, true); break;
        case P::DeadTrees: DeadTree(p, foot, h * 1.1f, Shade(t.hill, 0.6f), t.leaf); break;
        case P::Spires: Spire(p, foot, h * 1.3f, Shade(t.farHill, 0.8f), t.pebble); break;
        case P::Reeds: Reed(p, foot, h * 0.7f, Mix(t.leaf, t.grass, 0.4f)); break;
        case P::Ruins:
            if (i % 2 == 0) p.FillRect({foot.x - h * 0.12f, foot.y}, {h * 0.24f, h * (0.5f + 0.3f * Jitter(i))}, Shade(t.farHill, 1.2f));
            break;
    }
}

void Hills(Painter& p, const ArtContext& ctx, const WorldTheme& t) {
    const Vector2 s = ctx.size;
    const float farAmp = s.y * (t.prop == P::Pines || t.prop == P::SnowPines || t.prop == P::Spires ? 0.3f : 0.18f);
    // The layer is painted back to front: far range, castle, props, near range. Each step relies
    // on covering the one before it.
    Range(p, s, s.y * 0.55f, farAmp, 4, Lighten(t.farHill, 0.2f), Mix(t.farHill, t.skyLow, 0.3f));
    if (t.farKeep) {
        const float cx = s.x * 0.62f;
        const float keep = t.prop == P::Ruins ? 1.4f : 0.8f;
        // Base, amplitude and seed must equal those of the far range above, or the castle would
        // float or sink. The extra 0.1 puts its foot below the crest, as the ridge may fall away
        // under the width of the walls.
        Castle(p, {cx, Ridge(cx, s.x, s.y * 0.55f, farAmp, 4) - 0.1f}, keep, Shade(t.farHill, 0.82f));
    }
    for (int i = 0; i < 14; ++i) {
        const float x = s.x * (static_cast<float>(i) + 0.5f * (1 + Jitter(i + 60))) / 14.0f;
        // This is the same ridge as the near range painted last, so that range hides the lowest
        // 0.08 of each prop and the props seem to grow from behind the crest.
        const float y = Ridge(x, s.x, s.y * 0.3f, s.y * 0.12f, 7) - 0.08f;
        // A reach of 0.4 covers the widest prop: a pine of height 0.75 * 1.2 has a half width of
        // 0.36 * 0.9 = 0.32.
        Tiled(s.x, x, 0.4f, [&](float at) { Prop(p, t, {at, y}, 0.55f + 0.2f * Jitter(i), i); });
    }
    Range(p, s, s.y * 0.3f, s.y * 0.12f, 7, Lighten(t.hill, 0.12f), Shade(t.hill, 0.8f));
}

void Meadow(Painter& p, const ArtContext& ctx, const WorldTheme& t) {
    const Vector2 s = ctx.size;
    Range(p, s, s.y * 0.45f, s.y * 0.12f, 11, t.grass, Shade(t.grass, 0.85f));
    const bool blades = t.prop != P::Dunes && t.prop != P::SnowPines;
    const int count = static_cast<int>(s.x * 6);
    for (int i = 0; blades && i < count; ++i) {
        const float x = s.x * (static_cast<float>(i) + 0.5f * Jitter(i)) / static_cast<float>(count);
        const float h = s.y * (0.35f + 0.2f * Jitter(i + 7)), lean = 0.06f * Jitter(i + 13);
        // The roots sit at 0.2 of the height. The ridge never falls below 0.45 - 1.83 * 0.12 =
        // 0.23, so they stay buried in the band and only the tips stand out.
        const Pts blade = {{x - 0.03f, s.y * 0.2f}, {x + 0.03f, s.y * 0.2f}, {x + lean, s.y * 0.2f + h}};
        p.FillPolygon(blade, i % 3 ? Shade(t.grass, 0.88f) : Lighten(t.grass, 0.15f));
    }
    // Anything meant for every world has to be drawn before this return.
    if (t.prop != P::RoundTrees) return;  // flowers grow on the first world's meadow only
    for (int i = 0; i < static_cast<int>(s.x * 0.8f); ++i) {
        const float x = s.x * (static_cast<float>(i) + 0.5f + 0.4f * Jitter(i + 90)) / (s.x * 0.8f);
        const Color petal = i % 3 == 0 ? Rgb(0xfff4a0) : (i % 3 == 1 ? Rgb(0xffffff) : Rgb(0xf2a0c8));
        const Vector2 c{x, s.y * (0.45f + 0.15f * Jitter(i + 3))};
        // 1.57 is about a quarter turn, so the four petals form a cross, and the centre is painted
        // last over their inner ends.
        for (int k = 0; k < 4; ++k) p.FillCircle(c + Vector2{std::cos(k * 1.57f), std::sin(k * 1.57f)} * 0.035f, 0.03f, petal);
        p.FillCircle(c, 0.022f, Rgb(0xf0a030));
    }
}

void Ground(Painter& p, const ArtContext& ctx, const WorldTheme& t) {
    const Vector2 s = ctx.size;
    const Pts soil = {{0, 0}, {s.x, 0}, {s.x, s.y}, {0, s.y}};
    p.FillLinearGradient(soil, {0, s.y}, {0, 0}, t.soil, Shade(t.soil, 0.55f));
    for (int band = 1; band <= 2; ++band) {
        // The two bands lie at 0.67 and 0.34 of the height. They fade to nothing at the foot, so
        // only their upper edges read as layers in the soil.
        const float y = s.y * (1.0f - 0.33f * static_cast<float>(band));
        Range(p, {s.x, y}, y, 0.06f, 20 + band, WithAlpha(Shade(t.soil, 0.8f), 0.5f), WithAlpha(Shade(t.soil, 0.7f), 0.0f));
    }
    for (int i = 0; i < static_cast<int>(s.x * 1.6f); ++i) {
        const float x = s.x * (static_cast<float>(i) + 0.5f + 0.4f * Jitter(i)) / (s.x * 1.6f);
        const float y = s.y * (0.15f + 0.65f * (0.5f + 0.5f * Jitter(i + 31)));
        const float r = 0.05f + 0.04f * Jitter(i + 57);
        Tiled(s.x, x, r, [&](float at) {
            p.FillEllipse({at, y}, {r * 1.3f, r}, t.pebble);
            p.FillEllipse({at - r * 0.3f, y + r * 0.3f}, {r * 0.6f, r * 0.4f}, Lighten(t.pebble, 0.3f));
        });
    }
    const float lip = 0.22f;
    // The outline starts with the two top corners, left then right. The teeth therefore have to
    // run from right to left, or the polygon would cross itself.
    Pts grass = {{0, s.y}, {s.x, s.y}};
    // The count is also a divisor below, so the layer must be at least 0.2 units wide to give one
    // tooth.
    const int teeth = static_cast<int>(s.x * 5);
    for (int i = teeth; i >= 0; --i) {
        const float x = s.x * static_cast<float>(i) / static_cast<float>(teeth);
        // Odd points hang 0.55 * 0.22 = 0.12 deep and even ones about 0.21. The light strip below
        // is only 0.08 deep, so it stays above the shallowest notch.
        grass.push_back({x, s.y - lip * (i % 2 ? 0.55f : 0.95f + 0.1f * Jitter(i))});
    }
    p.FillPolygon(grass, Shade(t.grass, 0.9f));
    p.FillRect({0, s.y - lip * 0.35f}, {s.x, lip * 0.35f}, Lighten(t.grass, 0.15f));
}

using Layer = void (*)(Painter&, const ArtContext&, const WorldTheme&);

void RegisterLayer(gfx::ArtRegistry& r, const std::string& name, const WorldTheme& t, Layer draw) {
    // The theme is captured by reference and read whenever the art is drawn, so it must outlive
    // the registry. `draw` is a plain function pointer and is copied.
    r.Register(name, [&t, draw](Painter& p, const ArtContext& ctx) { draw(p, ctx, t); });
}

}  // namespace

// Out of range worlds are clamped, so the 0 that StoryWorldOf returns outside the story gives the
// first theme.
const WorldTheme& WorldThemeAt(int world) { return kThemes[std::clamp(world, 1, kStoryWorlds) - 1]; }

int StoryWorldOf(int level) {
    if (level == 201 || level == 202) return kStoryWorlds;
    if (level < 1 || level > 70) return 0;
    // Ten levels to a world: level 10 gives 9 / 10 + 1 = 1, level 11 gives 2, level 70 gives 7.
    // The two special levels above belong to the last world.
    return (level - 1) / 10 + 1;
}

std::string WorldArt(const WorldTheme& theme, const char* layer) {
    // For example "scenery.sky.desert". RegisterSceneryArt registers under the names built here,
    // so the pattern is changed for both sides at once.
    return std::string("scenery.") + layer + "." + theme.id;
}

void RegisterSceneryArt(gfx::ArtRegistry& r) {
    const std::pair<const char*, Layer> layers[] = {{"sky", Sky}, {"hills", Hills}, {"meadow", Meadow}, {"ground", Ground}};
    for (const auto& [layer, draw] : layers) {
        RegisterLayer(r, std::string("scenery.") + layer, kThemes[0], draw);  // the backdrop of levels outside the story
        for (const WorldTheme& t : kThemes) RegisterLayer(r, WorldArt(t, layer), t, draw);
    }
}

}  // namespace bowhold::content::art
