/*
 * Draws the story map's page backdrops and the splash's small pictures as vector art, and
 * registers each under the name that images ask for. A page starts as a WorldLook, which joins the
 * colours of its world's theme to a trail colour and a kind of scenery. DrawWorld then paints sky,
 * scenery and land in that order, each covering the foot of the one before. The trail runs through
 * the same stops the map's layout gives, scaled from canvas units to art units, so the two stay
 * aligned when a stop moves.
 */
#include "content/front_end/MapArt.h"

#include <cmath>
#include <string>

#include "content/art/ArtKit.h"
#include "content/art/WorldThemes.h"
#include "content/front_end/MapLayout.h"

namespace bowhold::content {
namespace {

using namespace art;

enum class Scenery { Hills, Dunes, Peaks, Woods, Canyon, Ice, Marsh, Keep };

// All that tells one page from another. The far colour goes to the distant scenery, though the
// pines, the ice and the Keep's towers bring fixed colours of their own.
struct WorldLook {
    Color skyTop, skyLow, far, land, landLow, trail;
    Scenery scenery;
    bool stars;  // a night sky
};

// The palette of each page is its world's, as the levels on it are drawn.
WorldLook LookOf(int world, Color trail, Scenery scenery) {
    const WorldTheme& t = WorldThemeAt(world);
    return {t.skyTop, t.skyLow, t.farHill, t.grass, Shade(t.hill, 0.8f), trail, scenery, t.weather == WorldWeather::Stars};
}

// Order matters: entry 0 becomes "map.world1", so each row must stand at its world's number less
// one. The table is filled during static initialisation, so WorldThemeAt has to work before main
// starts.
const WorldLook kLooks[] = {
    LookOf(1, Rgb(0xe8d49a), Scenery::Hills), LookOf(2, Rgb(0xfff0c8), Scenery::Dunes),
    LookOf(3, Rgb(0x9fb4cc), Scenery::Peaks), LookOf(4, Rgb(0xa89a7a), Scenery::Woods),
    LookOf(5, Rgb(0xf4c070), Scenery::Canyon), LookOf(6, Rgb(0x6a94b8), Scenery::Ice),
    LookOf(7, Rgb(0xb0a070), Scenery::Marsh), LookOf(8, Rgb(0x8a6a8a), Scenery::Keep),
};

// A profile made of a few sines, for hills, dunes and shores.
float Wave(float x, float base, float amp, int seed) {
    // Three sines with heights amp, amp/2 and amp/3 are added, so the line strays from base by
    // less than 1.84 times amp: 0.6 gives at most 1.1. The seed shifts the phases and, through
    // seed % 3, the frequencies: seed 3 uses multiples 1, 2 and 3 of 0.35, seed 11 uses 3, 4 and
    // 5.
    float y = base;
    for (int k = 1; k <= 3; ++k)
        y += amp / static_cast<float>(k) * std::sin(x * 0.35f * static_cast<float>(k + seed % 3) + 2.7f * Jitter(seed + k));
    return y;
}

// Fills from the bottom of the page up to a Wave line. The outline as a whole is not convex, so it
// is cut into 80 upright slices, each 0.25 wide on a page 20 wide. The height depends on x and the
// seed alone, so neighbouring slices meet.
void Band(Painter& p, Vector2 s, float base, float amp, int seed, Color top, Color bottom) {
    constexpr int n = 80;
    const float step = s.x / n;
    for (int i = 0; i < n; ++i) {
        // The extra 0.01 overlaps the next slice and hides hairline gaps between them.
        const float x0 = step * static_cast<float>(i), x1 = x0 + step + 0.01f;
        const Vector2 pts[4] = {{x0, 0}, {x1, 0}, {x1, Wave(x1, base, amp, seed)}, {x0, Wave(x0, base, amp, seed)}};
        const Color cs[4] = {bottom, bottom, top, top};
        p.FillConvex(pts, cs);
    }
}

void Sky(Painter& p, Vector2 s, const WorldLook& look) {
    const Pts all = {{0, 0}, {s.x, 0}, {s.x, s.y}, {0, s.y}};
    // The fade ends at 35% of the height, below the land's edge at 44%, so the land hides where it
    // stops.
    p.FillLinearGradient(all, {0, s.y}, {0, s.y * 0.35f}, look.skyTop, look.skyLow);
    if (look.stars) {
        for (int i = 0; i < 60; ++i) {
            // With Jitter between -1 and 1, x covers the full width and y the top 30% of the page.
            // The seed offset of 100 keeps a star's height from following its x.
            const Vector2 c{s.x * (0.5f + 0.5f * Jitter(i)), s.y * (0.7f + 0.3f * (0.5f + 0.5f * Jitter(i + 100)))};
            p.FillCircle(c, 0.025f + 0.015f * Jitter(i + 7), WithAlpha(Rgb(0xfff8e0), 0.8f));
        }
        p.FillCircle({s.x * 0.82f, s.y * 0.84f}, 0.6f, Rgb(0xf4ecd0));
        // A second disc in the sky's colour covers part of the moon and leaves a crescent, so it
        // has to be drawn after the first.
        p.FillCircle({s.x * 0.8f, s.y * 0.86f}, 0.5f, look.skyTop);
    } else {
        p.FillCircle({s.x * 0.84f, s.y * 0.83f}, 0.7f, WithAlpha(Rgb(0xfff6d0), 0.9f));
    }
}

void Pine(Painter& p, Vector2 foot, float h, Color c, bool snow) {
    p.FillRect({foot.x - h * 0.05f, foot.y}, {h * 0.1f, h * 0.25f}, Rgb(0x5a3e2a));
    for (int k = 0; k < 3; ++k) {
        // Three tiers, each higher and narrower: they start at 0.2, 0.45 and 0.7 of h, and the
        // last reaches 0.7 + 0.4, so the tree stands 1.1 h tall.
        const float y = foot.y + h * (0.2f + 0.25f * static_cast<float>(k)), w = h * (0.42f - 0.1f * static_cast<float>(k));
        const Pts tier = {{foot.x - w, y}, {foot.x + w, y}, {foot.x, y + h * 0.4f}};
        p.FillPolygon(tier, Shade(c, 0.9f + 0.05f * static_cast<float>(k)));
        // At 0.26 h up a tier 0.4 h high, 0.35 of its half-width is left, so the snow's corners
        // lie exactly on the tier's edges.
        if (snow) p.FillPolygon(Pts{{foot.x - w * 0.35f, y + h * 0.26f}, {foot.x + w * 0.35f, y + h * 0.26f}, {foot.x, y + h * 0.4f}}, Rgb(0xffffff));
    }
}

void Peak(Painter& p, Vector2 foot, float w, float h, Color rock) {
    const Pts mountain = {{foot.x - w, foot.y}, {foot.x + w, foot.y}, {foot.x, foot.y + h}};
    p.FillPolygon(mountain, rock);
    // The snow's left corner sits on the slope: at 0.68 of the height the mountain is 0.32 w wide
    // to each side. The two middle points, at 0.6 and 0.7, make the lower edge jagged.
    const Pts cap = {{foot.x - w * 0.32f, foot.y + h * 0.68f}, {foot.x - w * 0.1f, foot.y + h * 0.6f},
                     {foot.x + w * 0.1f, foot.y + h * 0.7f}, {foot.x + w * 0.3f, foot.y + h * 0.68f}, {foot.x, foot.y + h}};
    p.FillPolygon(cap, Rgb(0xffffff));
}

// Here h measures the walls only; the roof adds 0.35 h above them, so a tower of 3.4 reaches about
// 4.6.
void Tower(Painter& p, Vector2 foot, float h, Color c, Color glow) {
    p.FillRect({foot.x - h * 0.12f, foot.y}, {h * 0.24f, h}, c);
    p.FillPolygon(Pts{{foot.x - h * 0.18f, foot.y + h}, {foot.x + h * 0.18f, foot.y + h}, {foot.x, foot.y + h * 1.35f}}, c);
    p.FillRect({foot.x - h * 0.04f, foot.y + h * 0.7f}, {h * 0.08f, h * 0.12f}, glow);
}

// Shares its name with the enum. Lookup before :: passes over functions, so the case labels still
// find the enum.
void Scenery(Painter& p, Vector2 s, const WorldLook& look) {
    switch (look.scenery) {
        case Scenery::Hills:
            Band(p, s, s.y * 0.5f, 0.6f, 3, look.far, Mix(look.far, look.skyLow, 0.4f));
            for (int i = 0; i < 9; ++i) Pine(p, {s.x * (0.05f + 0.11f * static_cast<float>(i)), Wave(s.x * (0.05f + 0.11f * static_cast<float>(i)), s.y * 0.42f, 0.3f, 5) - 0.1f}, 0.9f, Rgb(0x3f7f3a), false);
            break;
        case Scenery::Dunes:
            Band(p, s, s.y * 0.5f, 0.7f, 11, look.far, Shade(look.far, 0.85f));
            for (int i = 0; i < 3; ++i) {
                const float x = s.x * (0.2f + 0.3f * static_cast<float>(i));
                p.FillPolygon(Pts{{x - 0.9f, s.y * 0.44f}, {x + 0.9f, s.y * 0.44f}, {x, s.y * 0.44f + 1.1f}}, Rgb(0xc08850));
            }
            break;
        case Scenery::Peaks:
            // The mountains stand 3.6 apart and are 3.8 wide, so they overlap into a range. Their
            // feet at 38% of the height end up behind the land.
            for (int i = 0; i < 6; ++i)
                Peak(p, {s.x * (0.08f + 0.18f * static_cast<float>(i)), s.y * 0.38f}, 1.9f, 3.2f + 0.8f * Jitter(i), Mix(look.far, Rgb(0x6a7a94), 0.4f));
            break;
        case Scenery::Woods:
            Band(p, s, s.y * 0.45f, 0.4f, 7, look.far, Shade(look.far, 0.8f));
            // The pines stand 1.26 apart, which is also the width of one 1.5 high, so they close
            // into a wall of trees.
            for (int i = 0; i < 16; ++i)
                Pine(p, {s.x * (0.03f + 0.063f * static_cast<float>(i)), s.y * 0.4f}, 1.5f + 0.5f * Jitter(i), Rgb(0x1e2e2a), false);
            break;
        case Scenery::Canyon:
            for (int i = 0; i < 5; ++i) {
                const float x = s.x * (0.1f + 0.2f * static_cast<float>(i)), h = 2.2f + 0.7f * Jitter(i);
                p.FillRect({x - 1.0f, s.y * 0.4f}, {2.0f, h}, Shade(look.far, 0.9f + 0.1f * Jitter(i + 3)));
                // The ledge is 0.1 wider than the rock on each side, which gives the flat
                // overhanging top.
                p.FillRect({x - 1.1f, s.y * 0.4f + h}, {2.2f, 0.2f}, Lighten(look.far, 0.2f));
            }
            break;
        case Scenery::Ice:
            Band(p, s, s.y * 0.42f, 0.1f, 2, Rgb(0x4a7aa8), Rgb(0x2a5a8a));
            for (int i = 0; i < 5; ++i) {
                const float x = s.x * (0.12f + 0.2f * static_cast<float>(i));
                p.FillPolygon(Pts{{x - 0.8f, s.y * 0.44f}, {x + 0.9f, s.y * 0.44f}, {x + 0.3f, s.y * 0.44f + 1.3f}, {x - 0.4f, s.y * 0.44f + 0.9f}}, Rgb(0xe8f6ff));
            }
            break;
        case Scenery::Marsh:
            Band(p, s, s.y * 0.45f, 0.3f, 9, look.far, Shade(look.far, 0.8f));
            for (int i = 0; i < 40; ++i) {
                const float x = s.x * (0.5f + 0.5f * Jitter(i + 11));
                p.Line({x, s.y * 0.4f}, {x + 0.1f * Jitter(i), s.y * 0.4f + 0.5f + 0.3f * Jitter(i + 5)}, 0.05f, Rgb(0x3a4a2a));
            }
            break;
        case Scenery::Keep:
            Band(p, s, s.y * 0.42f, 0.5f, 13, look.far, Shade(look.far, 0.7f));
            Tower(p, {s.x * 0.5f, s.y * 0.45f}, 3.4f, Rgb(0x1a1026), Rgb(0xb040ff));
            Tower(p, {s.x * 0.42f, s.y * 0.45f}, 2.2f, Rgb(0x221632), Rgb(0x80ff60));
            Tower(p, {s.x * 0.58f, s.y * 0.45f}, 2.4f, Rgb(0x221632), Rgb(0xb040ff));
            break;
    }
}

// The land the trail crosses, and the trail itself through the level stops.
void Land(Painter& p, Vector2 s, const WorldLook& look) {
    const Pts land = {{0, 0}, {s.x, 0}, {s.x, s.y * 0.44f}, {0, s.y * 0.44f}};
    p.FillLinearGradient(land, {0, s.y * 0.44f}, {0, 0}, look.land, look.landLow);
    Band(p, {s.x, s.y}, s.y * 0.44f, 0.15f, 17, look.land, look.land);
    // Placed after the ground is painted, so this page still gets its land and goes without only
    // the trail.
    if (look.scenery == Scenery::Keep) return;  // no levels on the keep's page yet
    const auto& stops = TrailStops();
    // 20 / 1280 is 1/64, and 11.25 / 720 is the same, so one factor serves both axes. The first
    // stop, {190, 215}, lands at about {2.97, 3.36}.
    const float unit = s.x / kMapPageSize.x;
    for (size_t i = 0; i + 1 < stops.size(); ++i) {
        const Vector2 a = stops[i] * unit, b = stops[i + 1] * unit;
        // The middle of each leg is pushed up and down by turns, so the trail winds instead of
        // running straight.
        const Vector2 bend = (a + b) * 0.5f + Vector2{0, (i % 2 ? -0.35f : 0.35f)};
        // The dark, wider stroke goes first; the lighter one over it leaves an edge of 0.05 on
        // either side.
        CurveLine(p, a, bend, b, 0.34f, Shade(look.trail, 0.75f));
        CurveLine(p, a, bend, b, 0.24f, look.trail);
    }
}

void DrawWorld(Painter& p, const ArtContext& ctx, const WorldLook& look) {
    FitDesign(p, ctx, {kMapArtWidth, kMapArtHeight});
    const Vector2 s{kMapArtWidth, kMapArtHeight};
    Sky(p, s, look);
    Scenery(p, s, look);
    Land(p, s, look);
}

// The splash's emblem: a shield with the castle and a crossed bow.
void Emblem(Painter& p, const ArtContext& ctx) {
    FitDesign(p, ctx, {4, 4});
    const Pts shield = {{0.4f, 3.6f}, {3.6f, 3.6f}, {3.6f, 1.8f}, {2.0f, 0.2f}, {0.4f, 1.8f}};
    Shape(p, shield, Rgb(0x2f4f8f), 0.08f);
    const Pts inner = {{0.65f, 3.35f}, {3.35f, 3.35f}, {3.35f, 1.9f}, {2.0f, 0.55f}, {0.65f, 1.9f}};
    Shape(p, inner, Rgb(0x4a78c8), 0);
    Box(p, {1.15f, 1.4f}, {1.7f, 1.0f}, 0.05f, Rgb(0xd8d0c0), 0.05f);
    // The two towers rise to 2.95, above the wall's top at 2.4, and overlap its ends.
    for (float x : {1.05f, 2.55f}) Box(p, {x, 1.4f}, {0.4f, 1.55f}, 0.04f, Rgb(0xe8e0d0), 0.05f);
    Box(p, {1.8f, 1.4f}, {0.4f, 0.55f}, 0.2f, Rgb(0x4a3020), 0.04f);
    p.StrokeArc({2.0f, 2.2f}, {1.3f, 1.3f}, 35, 110, 0.09f, Rgb(0xf2c040));
    p.Line({1.0f, 2.95f}, {3.0f, 2.95f}, 0.04f, Rgb(0xfff0c0));
}

// A soft round mote: a snowflake, or a spirit once tinted.
void Flake(Painter& p, const ArtContext& ctx) {
    FitDesign(p, ctx, {1, 1});
    // White fading to nothing, so a tint gives the mote its whole colour.
    p.FillRadialGradient({0.5f, 0.5f}, {0.5f, 0.5f}, Color::white(), WithAlpha(Color::white(), 0));
    p.FillCircle({0.5f, 0.5f}, 0.22f, Color::white());
}

// A soft round light, tinted by its image: the splash's glow behind the emblem.
void Halo(Painter& p, const ArtContext& ctx) {
    FitDesign(p, ctx, {1, 1});
    p.FillRadialGradient({0.5f, 0.5f}, {0.5f, 0.5f}, Color::white(), WithAlpha(Color::white(), 0));
}

}  // namespace

void RegisterFrontEndArt(gfx::ArtRegistry& r) {
    for (size_t i = 0; i < std::size(kLooks); ++i) {
        // Captured by value below, so each drawing function carries its own look and does not
        // depend on the loop when it is called later.
        const WorldLook look = kLooks[i];
        r.Register("map.world" + std::to_string(i + 1), [look](Painter& p, const ArtContext& ctx) { DrawWorld(p, ctx, look); });
    }
    r.Register("front.emblem", Emblem);
    r.Register("front.flake", Flake);
    r.Register("front.halo", Halo);
}

}  // namespace bowhold::content
