/*
 * Paints five skies and swaps one of them into a level that has already been built. SkyOf is the
 * single table that ties a look to its art name, its colours and its light; RegisterSkyArt
 * registers a painter under that name, and ApplyLevelLook asks for the sprite by the same name and
 * tints the scenery with the light. The painters share helpers whose scatter comes from Jitter
 * with fixed indices and work in fractions of the canvas, with y upwards. Objects are found by
 * name, so the scene must be complete before the look is applied.
 */
#include "content/levels/LevelLook.h"

#include <cmath>
#include <string>

#include "content/art/ArtKit.h"
#include "content/enemies/EnemyArt.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/render/SpriteRenderer.h"

namespace bowhold::content {
namespace {

using namespace art;

// `art` is the key shared by registration and lookup. The three colours run from the zenith down
// to the horizon.
struct Sky {
    const char* art;
    Color top, middle, low;
    Color light;  // what the hills, meadow and soil are tinted with
};

// The entries are function statics, so they are built once and the returned references stay valid
// for the whole run.
const Sky& SkyOf(LevelLook look) {
    static const Sky kDawn{"levels.sky_dawn", Rgb(0x5a78c8), Rgb(0xf4b7a0), Rgb(0xffe3a8), {1, 0.9f, 0.85f, 1}};
    static const Sky kDusk{"levels.sky_dusk", Rgb(0x3a2f6e), Rgb(0xd0607a), Rgb(0xffa35c), {0.85f, 0.68f, 0.7f, 1}};
    static const Sky kNight{"levels.sky_night", Rgb(0x070b24), Rgb(0x1b2a5a), Rgb(0x34508a), {0.42f, 0.48f, 0.7f, 1}};
    static const Sky kEclipse{"levels.sky_eclipse", Rgb(0x1a0820), Rgb(0x5a1838), Rgb(0xb0482a), {0.6f, 0.42f, 0.5f, 1}};
    static const Sky kStorm{"levels.sky_storm", Rgb(0x2c3440), Rgb(0x56606c), Rgb(0x8a929a), {0.62f, 0.66f, 0.7f, 1}};
    switch (look) {
        case LevelLook::Dawn: return kDawn;
        case LevelLook::Dusk: return kDusk;
        case LevelLook::Night: return kNight;
        case LevelLook::Eclipse: return kEclipse;
        case LevelLook::Storm: return kStorm;
        case LevelLook::Day: break;
    }
    // Day has no sky of its own. ApplyLevelLook leaves before asking for it, so this fallback just
    // keeps the function total.
    return kDawn;
}

// Two bands meet at 45% of the height, and both have sky.middle there, so no seam shows. The lower
// one reaches sky.low at 10%, just above the bottom edge.
void Gradient(Painter& p, Vector2 s, const Sky& sky) {
    const Pts upper = {{0, s.y * 0.45f}, {s.x, s.y * 0.45f}, {s.x, s.y}, {0, s.y}};
    p.FillLinearGradient(upper, {0, s.y}, {0, s.y * 0.45f}, sky.top, sky.middle);
    const Pts lower = {{0, 0}, {s.x, 0}, {s.x, s.y * 0.45f}, {0, s.y * 0.45f}};
    p.FillLinearGradient(lower, {0, s.y * 0.45f}, {0, s.y * 0.1f}, sky.middle, sky.low);
}

// With Jitter between -1 and 1, x spans the full width, y stays between 50% and 98% of the height,
// and the radius lies between 0.025 and 0.045. The different multipliers of i keep position, size
// and brightness from varying in step.
void Stars(Painter& p, Vector2 s, int count, float alpha) {
    for (int i = 0; i < count; ++i) {
        const float x = s.x * (0.5f + 0.5f * Jitter(i * 3 + 1));
        const float y = s.y * (0.5f + 0.48f * (0.5f + 0.5f * Jitter(i * 7 + 2)));
        const float r = 0.025f + 0.02f * (0.5f + 0.5f * Jitter(i + 11));
        p.FillCircle({x, y}, r, WithAlpha(Rgb(0xfff8e0), alpha * (0.6f + 0.4f * Jitter(i + 5))));
    }
}

// The halo reaches three times `r` and fades to nothing, so it must be drawn before the disc it
// surrounds.
void Glow(Painter& p, Vector2 c, float r, Color color) {
    p.FillRadialGradient(c, {r * 3, r * 3}, WithAlpha(color, 0.35f), WithAlpha(color, 0));
}

// Twelve flat ellipses, one to each twelfth of the width and shifted by up to 0.3 of that slot, so
// the bank has no large holes. The seed gives each bank its own outline, the same at every paint.
void Cloudbank(Painter& p, Vector2 s, float y, Color color, int seed) {
    for (int i = 0; i < 12; ++i) {
        const float x = s.x * (static_cast<float>(i) + 0.5f + 0.3f * Jitter(seed + i)) / 12.0f;
        const float r = 0.6f + 0.3f * Jitter(seed + i * 2);
        p.FillEllipse({x, y + 0.2f * Jitter(seed + i * 5)}, {r * 1.6f, r * 0.55f}, color);
    }
}

void DawnSky(Painter& p, const ArtContext& ctx) {
    const Sky& sky = SkyOf(LevelLook::Dawn);
    const Vector2 s = ctx.size;
    Gradient(p, s, sky);
    Glow(p, {s.x * 0.3f, s.y * 0.22f}, 0.9f, Rgb(0xffe09a));
    p.FillCircle({s.x * 0.3f, s.y * 0.22f}, 0.8f, Rgb(0xfff0c0));
    Cloudbank(p, s, s.y * 0.6f, WithAlpha(Rgb(0xf8c8c0), 0.7f), 3);
}

void DuskSky(Painter& p, const ArtContext& ctx) {
    const Sky& sky = SkyOf(LevelLook::Dusk);
    const Vector2 s = ctx.size;
    Gradient(p, s, sky);
    Stars(p, {s.x, s.y}, 20, 0.5f);
    Glow(p, {s.x * 0.7f, s.y * 0.36f}, 1.0f, Rgb(0xff8a4a));
    p.FillCircle({s.x * 0.7f, s.y * 0.36f}, 0.9f, Rgb(0xffb86a));
    // Drawn after the sun and barely above its centre, 42% against 36% of the height, so the
    // clouds drift across the disc. At dawn the bank sits at 60%, well clear of the sun.
    Cloudbank(p, s, s.y * 0.42f, WithAlpha(Rgb(0x7a3a6a), 0.6f), 9);
}

void NightSky(Painter& p, const ArtContext& ctx) {
    const Sky& sky = SkyOf(LevelLook::Night);
    const Vector2 s = ctx.size;
    Gradient(p, s, sky);
    Stars(p, s, 90, 0.9f);
    const Vector2 moon{s.x * 0.78f, s.y * 0.78f};
    Glow(p, moon, 0.6f, Rgb(0xdfe8ff));
    p.FillCircle(moon, 0.62f, Rgb(0xeef2ff));
    // Both craters stay inside the disc: the first lies about 0.23 from the centre and is 0.12 in
    // radius, so it ends at 0.35 of 0.62.
    p.FillCircle(moon + Vector2{-0.2f, 0.12f}, 0.12f, Rgb(0xc8d0e8));
    p.FillCircle(moon + Vector2{0.18f, -0.18f}, 0.09f, Rgb(0xc8d0e8));
}

void EclipseSky(Painter& p, const ArtContext& ctx) {
    const Sky& sky = SkyOf(LevelLook::Eclipse);
    const Vector2 s = ctx.size;
    Gradient(p, s, sky);
    Stars(p, s, 40, 0.6f);
    const Vector2 sun{s.x * 0.55f, s.y * 0.72f};
    Glow(p, sun, 0.9f, Rgb(0xff7040));
    p.FillCircle(sun, 0.95f, Rgb(0xffc070));
    // The dark disc goes over the bright one and is 0.09 smaller in radius; that thin rim is what
    // remains of the sun.
    p.FillCircle(sun, 0.86f, Rgb(0x140610));
}

void StormSky(Painter& p, const ArtContext& ctx) {
    const Sky& sky = SkyOf(LevelLook::Storm);
    const Vector2 s = ctx.size;
    Gradient(p, s, sky);
    Cloudbank(p, s, s.y * 0.85f, Rgb(0x232a34), 21);
    // The lower, lighter bank comes second and overlaps the dark one above it. The bolt and the
    // rain follow, so they pass in front of both.
    Cloudbank(p, s, s.y * 0.7f, Rgb(0x3a424e), 33);
    const Pts bolt = {{s.x * 0.35f, s.y * 0.8f}, {s.x * 0.33f, s.y * 0.62f}, {s.x * 0.36f, s.y * 0.63f},
                      {s.x * 0.32f, s.y * 0.42f}, {s.x * 0.39f, s.y * 0.66f}, {s.x * 0.36f, s.y * 0.65f},
                      {s.x * 0.38f, s.y * 0.8f}};
    p.FillPolygon(bolt, WithAlpha(Rgb(0xfff6c0), 0.85f));
    for (int i = 0; i < 120; ++i) {  // rain streaks
        const float x = s.x * (0.5f + 0.5f * Jitter(i * 13 + 4)), y = s.y * (0.5f + 0.5f * Jitter(i * 17 + 8));
        // A thin slanted strip, 0.02 wide, falling 0.45 while drifting 0.1 to the left. The sizes
        // are absolute units, unlike the start point.
        const Pts streak = {{x, y}, {x + 0.02f, y}, {x - 0.1f, y - 0.45f}, {x - 0.12f, y - 0.45f}};
        p.FillPolygon(streak, WithAlpha(Rgb(0xc0d0e0), 0.35f));
    }
}

// Sets the colour of the object and of everything below it, replacing what was there instead of
// multiplying, so a second call does not darken further. A null object is accepted, which lets
// callers pass a failed lookup straight in.
void Tint(GameObject* obj, Color light) {
    if (!obj) return;
    if (auto* sprite = obj->GetComponent<SpriteRenderer>()) sprite->color = light;
    for (Transform* child : obj->transform().children()) Tint(child->gameObject(), light);
}

// Returns the first object with this name in the scene's order, or null if there is none.
GameObject* Named(const Scene& scene, const char* name) {
    for (GameObject* obj : scene.Objects())
        if (obj->name == name) return obj;
    return nullptr;
}

}  // namespace

void RegisterSkyArt(gfx::ArtRegistry& r) {
    // The painters are registered under the names from SkyOf, so renaming a sky there changes both
    // sides at once. A new look needs an entry there, a painter and a line here.
    r.Register(SkyOf(LevelLook::Dawn).art, DawnSky);
    r.Register(SkyOf(LevelLook::Dusk).art, DuskSky);
    r.Register(SkyOf(LevelLook::Night).art, NightSky);
    r.Register(SkyOf(LevelLook::Eclipse).art, EclipseSky);
    r.Register(SkyOf(LevelLook::Storm).art, StormSky);
}

void ApplyLevelLook(const Scene& scene, LevelLook look) {
    if (look == LevelLook::Day) return;
    const Sky& sky = SkyOf(look);
    GameObject* backdrop = Named(scene, "Background");
    Tint(backdrop, sky.light);
    Tint(Named(scene, "Ground"), sky.light);
    if (GameObject* skyObj = Named(scene, "Sky"))
        if (auto* sprite = skyObj->GetComponent<SpriteRenderer>()) {
            sprite->sprite = ArtSprite(sky.art, {20, 11});
            // Must come after the tinting: if the sky hangs under the backdrop it has just taken
            // the light, and its painted colours would be dimmed a second time.
            sprite->color = Color::white();
        }
}

}  // namespace bowhold::content
