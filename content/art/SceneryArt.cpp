// The battlefield's backdrop: a sky with clouds, two ranges of hills, a meadow band and the soil
// the fight stands on. Every layer tiles across its width, since the parallax scroll wraps it.

#include <cmath>

#include "content/art/ArtFamilies.h"
#include "content/art/ArtKit.h"

namespace bowhold::content::art {
namespace {

constexpr Color kSkyTop = Rgb(0x3f8ede);
constexpr Color kSkyLow = Rgb(0xbfe4f4);
constexpr Color kHaze = Rgb(0xfbeed2);
constexpr Color kFarHill = Rgb(0x9ccab8);
constexpr Color kHill = Rgb(0x74b85a);
constexpr Color kLeaf = Rgb(0x4f9a46);
constexpr Color kGrass = Rgb(0x6cc04a);
constexpr Color kSoil = Rgb(0x9a6840);

// Draws `draw(x)` at x and at its copies one width away, so what crosses an edge wraps.
template <class Draw>
void Tiled(float width, float x, float reach, Draw draw) {
    draw(x);
    if (x - reach < 0) draw(x + width);
    if (x + reach > width) draw(x - width);
}

// A profile that returns to its start after `width`: sines with whole periods across it.
float Ridge(float x, float width, float base, float amp, int seed) {
    float y = base;
    for (int k = 1; k <= 3; ++k) {
        const float phase = 3.0f * Jitter(seed * 5 + k);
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
        const float y0 = Ridge(x0, size.x, base, amp, seed), y1 = Ridge(x1, size.x, base, amp, seed);
        const Vector2 pts[4] = {{x0, 0}, {x1 + 0.01f, 0}, {x1 + 0.01f, y1}, {x0, y0}};
        const Color cs[4] = {bottom, bottom, top, top};
        p.FillConvex(pts, cs);
    }
}

void Cloud(Painter& p, Vector2 c, float s) {
    const Color shade = Rgb(0xdde9f2), white = Rgb(0xffffff);
    const Vector2 lobes[5] = {{-0.9f, 0}, {-0.35f, 0.35f}, {0.25f, 0.45f}, {0.8f, 0.1f}, {0.1f, 0}};
    for (Vector2 l : lobes) p.FillCircle(c + l * s, s * 0.55f, shade);
    p.FillRect({c.x - s * 0.95f, c.y - s * 0.55f}, {s * 1.9f, s * 0.4f}, shade);
    for (Vector2 l : lobes) p.FillCircle(c + l * s + Vector2{-0.06f, 0.1f} * s, s * 0.46f, white);
}

void Sky(Painter& p, const ArtContext& ctx) {
    const Vector2 s = ctx.size;
    const Pts upper = {{0, s.y * 0.45f}, {s.x, s.y * 0.45f}, {s.x, s.y}, {0, s.y}};
    p.FillLinearGradient(upper, {0, s.y}, {0, s.y * 0.45f}, kSkyTop, kSkyLow);
    const Pts lower = {{0, 0}, {s.x, 0}, {s.x, s.y * 0.45f}, {0, s.y * 0.45f}};
    p.FillLinearGradient(lower, {0, s.y * 0.45f}, {0, s.y * 0.12f}, kSkyLow, kHaze);
    for (int i = 0; i < 9; ++i) {
        const float x = s.x * (static_cast<float>(i) + 0.5f + 0.3f * Jitter(i)) / 9.0f;
        const float y = s.y * (0.55f + 0.32f * (0.5f + 0.5f * Jitter(i + 20)));
        const float r = 0.55f + 0.25f * Jitter(i + 40);
        Tiled(s.x, x, r * 1.6f, [&](float at) { Cloud(p, {at, y}, r); });
    }
}

void Tree(Painter& p, Vector2 foot, float h, Color leaf) {
    p.FillRect({foot.x - h * 0.05f, foot.y}, {h * 0.1f, h * 0.5f}, Rgb(0x6a4a32));
    p.FillCircle({foot.x, foot.y + h * 0.62f}, h * 0.3f, Shade(leaf, 0.85f));
    p.FillCircle({foot.x - h * 0.06f, foot.y + h * 0.7f}, h * 0.22f, leaf);
    p.FillCircle({foot.x - h * 0.1f, foot.y + h * 0.78f}, h * 0.08f, Lighten(leaf, 0.25f));
}

void Castle(Painter& p, Vector2 foot, float h, Color c) {
    p.FillRect({foot.x - h * 0.5f, foot.y}, {h, h * 0.5f}, c);
    for (float dx : {-0.5f, 0.3f}) {
        p.FillRect({foot.x + h * dx, foot.y}, {h * 0.22f, h * 0.85f}, c);
        const Pts roof = {{foot.x + h * (dx - 0.04f), foot.y + h * 0.85f}, {foot.x + h * (dx + 0.26f), foot.y + h * 0.85f},
                          {foot.x + h * (dx + 0.11f), foot.y + h * 1.15f}};
        p.FillPolygon(roof, c);
    }
    for (int i = 0; i < 4; ++i) p.FillRect({foot.x + h * (-0.26f + 0.14f * static_cast<float>(i)), foot.y + h * 0.5f}, {h * 0.08f, h * 0.08f}, c);
}

void Hills(Painter& p, const ArtContext& ctx) {
    const Vector2 s = ctx.size;
    Range(p, s, s.y * 0.55f, s.y * 0.18f, 4, Lighten(kFarHill, 0.2f), Mix(kFarHill, kSkyLow, 0.3f));
    const float cx = s.x * 0.62f;
    Castle(p, {cx, Ridge(cx, s.x, s.y * 0.55f, s.y * 0.18f, 4) - 0.1f}, 0.8f, Shade(kFarHill, 0.82f));
    for (int i = 0; i < 14; ++i) {
        const float x = s.x * (static_cast<float>(i) + 0.5f * (1 + Jitter(i + 60))) / 14.0f;
        const float y = Ridge(x, s.x, s.y * 0.3f, s.y * 0.12f, 7) - 0.08f;
        Tiled(s.x, x, 0.4f, [&](float at) { Tree(p, {at, y}, 0.55f + 0.2f * Jitter(i), Mix(kLeaf, kFarHill, 0.25f)); });
    }
    Range(p, s, s.y * 0.3f, s.y * 0.12f, 7, Lighten(kHill, 0.12f), Shade(kHill, 0.8f));
}

void Meadow(Painter& p, const ArtContext& ctx) {
    const Vector2 s = ctx.size;
    Range(p, s, s.y * 0.45f, s.y * 0.12f, 11, kGrass, Shade(kGrass, 0.85f));
    const int blades = static_cast<int>(s.x * 6);
    for (int i = 0; i < blades; ++i) {
        const float x = s.x * (static_cast<float>(i) + 0.5f * Jitter(i)) / static_cast<float>(blades);
        const float h = s.y * (0.35f + 0.2f * Jitter(i + 7)), lean = 0.06f * Jitter(i + 13);
        const Pts blade = {{x - 0.03f, s.y * 0.2f}, {x + 0.03f, s.y * 0.2f}, {x + lean, s.y * 0.2f + h}};
        p.FillPolygon(blade, i % 3 ? Shade(kGrass, 0.88f) : Lighten(kGrass, 0.15f));
    }
    for (int i = 0; i < static_cast<int>(s.x * 0.8f); ++i) {
        const float x = s.x * (static_cast<float>(i) + 0.5f + 0.4f * Jitter(i + 90)) / (s.x * 0.8f);
        const Color petal = i % 3 == 0 ? Rgb(0xfff4a0) : (i % 3 == 1 ? Rgb(0xffffff) : Rgb(0xf2a0c8));
        const Vector2 c{x, s.y * (0.45f + 0.15f * Jitter(i + 3))};
        for (int k = 0; k < 4; ++k) p.FillCircle(c + Vector2{std::cos(k * 1.57f), std::sin(k * 1.57f)} * 0.035f, 0.03f, petal);
        p.FillCircle(c, 0.022f, Rgb(0xf0a030));
    }
}

void Ground(Painter& p, const ArtContext& ctx) {
    const Vector2 s = ctx.size;
    const Pts soil = {{0, 0}, {s.x, 0}, {s.x, s.y}, {0, s.y}};
    p.FillLinearGradient(soil, {0, s.y}, {0, 0}, kSoil, Shade(kSoil, 0.55f));
    for (int band = 1; band <= 2; ++band) {
        const float y = s.y * (1.0f - 0.33f * static_cast<float>(band));
        Range(p, {s.x, y}, y, 0.06f, 20 + band, WithAlpha(Shade(kSoil, 0.8f), 0.5f), WithAlpha(Shade(kSoil, 0.7f), 0.0f));
    }
    for (int i = 0; i < static_cast<int>(s.x * 1.6f); ++i) {
        const float x = s.x * (static_cast<float>(i) + 0.5f + 0.4f * Jitter(i)) / (s.x * 1.6f);
        const float y = s.y * (0.15f + 0.65f * (0.5f + 0.5f * Jitter(i + 31)));
        const float r = 0.05f + 0.04f * Jitter(i + 57);
        Tiled(s.x, x, r, [&](float at) {
            p.FillEllipse({at, y}, {r * 1.3f, r}, Rgb(0x7a6a60));
            p.FillEllipse({at - r * 0.3f, y + r * 0.3f}, {r * 0.6f, r * 0.4f}, Rgb(0xa89a8e));
        });
    }
    const float lip = 0.22f;
    Pts grass = {{0, s.y}, {s.x, s.y}};
    const int teeth = static_cast<int>(s.x * 5);
    for (int i = teeth; i >= 0; --i) {
        const float x = s.x * static_cast<float>(i) / static_cast<float>(teeth);
        grass.push_back({x, s.y - lip * (i % 2 ? 0.55f : 0.95f + 0.1f * Jitter(i))});
    }
    p.FillPolygon(grass, Shade(kGrass, 0.9f));
    p.FillRect({0, s.y - lip * 0.35f}, {s.x, lip * 0.35f}, Lighten(kGrass, 0.15f));
}

}  // namespace

void RegisterSceneryArt(gfx::ArtRegistry& r) {
    r.Register("scenery.sky", Sky);
    r.Register("scenery.hills", Hills);
    r.Register("scenery.meadow", Meadow);
    r.Register("scenery.ground", Ground);
}

}  // namespace bowhold::content::art
