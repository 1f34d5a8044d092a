/*
 * Draws the particles of one system per call. Placement and look are worked out once, then each
 * particle becomes a quad in renderer pixels and takes one of three routes: upright ones are
 * copied or filled at once, stretched sprites are gathered into one triangle batch, and stretched
 * plain shapes are filled as rects. The blend mode and colour mods of the texture are changed for
 * the call and put back after the batch is submitted. Sprites without a texture bypass all this
 * and are drawn one by one as art.
 */
#include "engine/gfx/ParticlePass.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/gfx/ArtDrawing.h"
#include "engine/gfx/ArtRegistry.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystemRenderer.h"

namespace bowhold::gfx {

// One particle ready to draw. half is measured along the quad's own axes, so {4, 1} with direction
// (0, 1) covers 2 pixels across and 8 down.
struct ParticleQuad {
    Vector2 center;      // renderer pixels
    Vector2 direction;   // unit, along the quad's length (its sprite's +x)
    Vector2 half;        // half the length and half the width, pixels
    Color color;
};

// How one system's particles are drawn.
struct ParticleLook {
    ParticleStamps::Kind kind = ParticleStamps::Kind::Square;
    SDL_Texture* texture = nullptr;  // copied tinted when there is no stamp; null fills a rect
    SDL_Rect artRect{};               // the art's part of its texture
    SDL_FRect uv{0, 0, 1, 1};         // the same in fractions, y down: left, top, right, bottom
    // The art may fill just part of its texture and needs its rect; for the other kinds null
    // selects the whole texture.
    const SDL_Rect* Source() const { return kind == ParticleStamps::Kind::Art ? &artRect : nullptr; }
    uint64_t artSerial = 0;          // of a static drawing; 0 for art that changes (no stamps)
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
};

namespace {

constexpr int kDiscSide = 64;
// As the painter's: beyond this the rasteriser's fixed-point maths overflows, and nothing is on screen.
constexpr float kLimit = 1e6f;

Uint8 ToByte(float v) { return static_cast<Uint8>(std::lround(Mathf::Clamp01(v) * 255.0f)); }
SDL_Color ToBytes(Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

StreakForm StreakFormOf(ParticleRenderShape shape) {
    switch (shape) {
    case ParticleRenderShape::Circle: return StreakForm::Ellipse;
    case ParticleRenderShape::Spark: return StreakForm::Taper;
    default: return StreakForm::Rect;
    }
}

SDL_BlendMode BlendOf(ParticleBlendMode m) {
    return m == ParticleBlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

// Rebuilds the camera's mapping as an affine matrix from three probes: where the origin lands, and
// how far a unit step in x and y moves from it. If the origin lands on (400, 300) and (1, 0) on
// (450, 300), the x column is (50, 0). z is held fixed, so the matrix describes that depth.
Affine2 WorldToScreen(const Camera& camera, float z) {
    const Vector3 o = camera.WorldToScreenPoint({0, 0, z});
    const Vector3 x = camera.WorldToScreenPoint({1, 0, z});
    const Vector3 y = camera.WorldToScreenPoint({0, 1, z});
    return Affine2::FromBasis(o, Vector2(x - o), Vector2(y - o));
}

// The same three-probe method for an object's transform; the z of the results is dropped.
Affine2 LocalToWorld(const Transform& t) {
    const Vector3 o = t.TransformPoint({0, 0, 0});
    const Vector3 x = t.TransformPoint({1, 0, 0});
    const Vector3 y = t.TransformPoint({0, 1, 0});
    return Affine2::FromBasis(o, Vector2(x - o), Vector2(y - o));
}

struct Placement {
    Affine2 toRenderer;       // simulation space to renderer pixels
    float pixelsPerUnit = 1;  // world size to pixels; the object's scale does not count
    Vector2 unit{1, 1};       // the quad at particle size 1
    float texturePixels = 1;  // side of a sprite's texture: its largest start size on screen
    float width = 0, height = 0;
};

Placement MakePlacement(const ParticleSystem& system, const ParticleSystemRenderer& r, const Camera& camera,
                        const DrawContext& ctx) {
    const Transform& t = *system.transform();
    // The system's own z stands in for the depth of its particles, which lets one matrix serve
    // them all.
    const Affine2 world = WorldToScreen(camera, t.position().z);
    const bool local = system.main.simulationSpace == ParticleSimulationSpace::Local;
    Placement p;
    // Read right to left: local particles go through the object's transform, then camera and
    // renderer. World-space particles skip the first step, so moving the object does not drag them
    // along.
    p.toRenderer = ctx.ScreenToRenderer() * (local ? world * LocalToWorld(t) : world);
    p.pixelsPerUnit = world.ScaleY();
    if (r.sprite) p.unit = r.sprite->size;
    // Both ends of the range are compared by magnitude, since a size may be negative. Taking the
    // largest lets one texture serve the whole system, mostly scaled down rather than up.
    const float largest = std::max(std::fabs(system.main.startSize.min), std::fabs(system.main.startSize.max));
    p.texturePixels = largest * std::fabs(r.sizeScale) * p.pixelsPerUnit;
    p.width = static_cast<float>(ctx.screenWidth);
    p.height = static_cast<float>(ctx.screenHeight);
    return p;
}

bool Finite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::fabs(v.x) < kLimit && std::fabs(v.y) < kLimit; }

// False when the particle shows nothing: transparent, empty, off the screen or out of range.
bool MakeQuad(const ParticleSystemRenderer& r, const Particle& p, const Placement& place, ParticleQuad& q) {
    q.color = r.ParticleColor(p);
    // Written as a negated test so that a NaN alpha is rejected as well.
    if (!(q.color.a > 0)) return false;
    q.center = place.toRenderer.Apply({p.position.x, p.position.y});
    const Vector2 v = place.toRenderer.ApplyVector({p.velocity.x, p.velocity.y});
    // A velocity that overflows counts as standing still, so it cannot reach the extent or the
    // direction.
    const float speed = std::isfinite(v.magnitude()) ? v.magnitude() : 0.0f;
    const Vector2 extent = r.Extent(p.size * place.pixelsPerUnit, speed, place.unit);
    q.half = {std::fabs(extent.x) * 0.5f, std::fabs(extent.y) * 0.5f};
    // Near zero speed the direction would be noise or a division by zero, so the quad falls back
    // to lying along +x.
    q.direction = r.Stretched() && speed > 1e-4f ? v / speed : Vector2{1, 0};
    // The sum of the halves is at least the distance to a corner at any rotation: halves 3 and 4
    // give 7, while the corner is 5 away. The screen test can thus keep a quad that just misses,
    // but does not drop one that shows.
    const float reach = q.half.x + q.half.y;
    if (!Finite(q.center) || !(reach > 0) || !(reach < kLimit)) return false;
    return q.center.x + reach >= 0 && q.center.y + reach >= 0 && q.center.x - reach <= place.width &&
           q.center.y - reach <= place.height;
}

// The direction turned a quarter towards the top of the screen: (1, 0) gives (0, -1) times the
// half width.
Vector2 Up(const ParticleQuad& q) { return Vector2{q.direction.y, -q.direction.x} * q.half.y; }  // y-down pixels

// Art that has no texture (unknown, or no render targets) is drawn particle by particle.
int DrawArtDirectly(const ParticleSystemRenderer& r, const ParticleSystem& system, const Placement& place,
                    const DrawContext& ctx) {
    const Sprite& sprite = *r.sprite;
    // A size of 0 is replaced by 1 because the matrix below divides by it.
    const Vector2 size{sprite.size.x != 0 ? sprite.size.x : 1, sprite.size.y != 0 ? sprite.size.y : 1};
    ParticleQuad q;
    int drawn = 0;
    for (const Particle& p : system.particles()) {
        if (!MakeQuad(r, p, place, q)) continue;
        const Vector2 along = q.direction * q.half.x, up = Up(q);
        ArtPlacement art;
        art.tint = q.color;
        // Maps (0, 0) of the art to the quad's lower left corner and (size.x, size.y) to the
        // opposite one. With half.x 8 and size.x 2, one art unit covers 8 pixels, and two cover
        // the full 16.
        art.toRenderer = Affine2::FromBasis(q.center - along - up, along * (2 / size.x), up * (2 / size.y));
        DrawSpriteArt(ctx, sprite, art);
        ++drawn;
    }
    return drawn;
}

// The disc's texture is the pass's, and left for it to fill in.
ParticleLook LookOf(const ParticleSystemRenderer& r, const Placement& place, const DrawContext& ctx) {
    ParticleLook look;
    look.blend = BlendOf(r.blend);
    if (r.sprite) {
        look.kind = ParticleStamps::Kind::Art;
        const ArtImage img = SpriteTexture(ctx, *r.sprite, Affine2::Scaling(place.texturePixels, place.texturePixels));
        look.texture = img.texture;
        look.artRect = img.rect;
        // Turns y-up fractions into y-down ones: the top edge v1 = 1 becomes 0.
        look.uv = {img.uv.u0, 1 - img.uv.v1, img.uv.u1, 1 - img.uv.v0};
        const ArtEntry* entry = ctx.registry ? ctx.registry->Find(*r.sprite) : nullptr;
        // Art that is animated or not found keeps serial 0, which DrawUpright reads as not
        // stampable.
        if (entry && !entry->animated) look.artSerial = entry->serial;
    } else if (r.shape == ParticleRenderShape::Circle) {
        look.kind = ParticleStamps::Kind::Disc;
    }
    return look;
}

}  // namespace

ParticlePass::~ParticlePass() {
    // The texture belongs to a renderer that must still exist here; SDL_DestroyRenderer frees its
    // textures itself.
    if (disc_) SDL_DestroyTexture(disc_);
}

SDL_Texture* ParticlePass::Disc(SDL_Renderer* renderer) {
    // The owner is recorded before the texture is made, so a failed attempt also counts: later
    // calls with the same renderer return null without trying again.
    if (discOwner_ == renderer) return disc_;
    disc_ = nullptr;  // another renderer's texture is that renderer's to free
    discOwner_ = renderer;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kDiscSide, kDiscSide, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    const float r = kDiscSide * 0.5f;
    for (int y = 0; y < kDiscSide; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch);
        for (int x = 0; x < kDiscSide; ++x) {
            const float d = std::hypot(static_cast<float>(x) + 0.5f - r, static_cast<float>(y) + 0.5f - r);
            // Coverage falls from 1 to 0 over one pixel around the rim, which smooths the edge.
            // With radius 32, a pixel centre 31.5 away is opaque, 32 away gets alpha 128 and 32.5
            // away is clear. The colour stays white so that tinting gives the particle's own
            // colour.
            row[x] = SDL_MapRGBA(s->format, 255, 255, 255, ToByte(r - d + 0.5f));
        }
    }
    disc_ = SDL_CreateTextureFromSurface(renderer, s);
    SDL_FreeSurface(s);
    if (disc_) SDL_SetTextureBlendMode(disc_, SDL_BLENDMODE_BLEND);
    return disc_;
}

void ParticlePass::Draw(const ParticleSystemRenderer& r, const Camera& camera, const DrawContext& ctx) {
    const ParticleSystem* system = r.GetComponent<ParticleSystem>();
    if (!system || system->particles().empty() || !ctx.renderer) return;
    const Placement place = MakePlacement(*system, r, camera, ctx);
    ParticleLook look = LookOf(r, place, ctx);
    if (look.kind == ParticleStamps::Kind::Disc) look.texture = Disc(ctx.renderer);
    if (r.sprite && !look.texture) {
        drawn_ += DrawArtDirectly(r, *system, place, ctx);
        return;
    }
    // The texture may be shared with other drawing, so its blend mode is remembered here and
    // restored at the end.
    SDL_BlendMode textureBlend = SDL_BLENDMODE_BLEND;
    if (look.texture) SDL_GetTextureBlendMode(look.texture, &textureBlend);
    if (look.texture) SDL_SetTextureBlendMode(look.texture, look.blend);
    SDL_SetRenderDrawBlendMode(ctx.renderer, look.blend);
    const bool stretched = r.Stretched(), art = r.sprite != nullptr;
    const StreakForm form = StreakFormOf(r.shape);
    ParticleQuad q;
    for (const Particle& p : system->particles()) {
        if (!MakeQuad(r, p, place, q)) continue;
        // Stretching is a setting of the renderer component, so one system takes a single route
        // and batched quads do not change order with immediate ones.
        if (!stretched) DrawUpright(q, look, ctx.renderer);
        else if (art) AddStretched(q, look.uv);
        else DrawStreak(q, form, ctx);
        ++drawn_;
    }
    // This must come before the reset below, because the triangles are drawn with the blend mode
    // the texture has at this call. On the other two routes the batch is empty and nothing
    // happens.
    Submit(ctx.renderer, look.texture);
    if (look.texture) {
        SDL_SetTextureColorMod(look.texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(look.texture, 255);
        SDL_SetTextureBlendMode(look.texture, textureBlend);
    }
    SDL_SetRenderDrawBlendMode(ctx.renderer, SDL_BLENDMODE_BLEND);
}

void ParticlePass::DrawUpright(const ParticleQuad& q, const ParticleLook& look, SDL_Renderer* renderer) {
    const SDL_Color c = ToBytes(q.color);
    // Whole pixel sizes let nearby sizes share a stamp: 7.6 and 8.3 both become 8. The minimum of
    // 1 keeps tiny particles visible.
    const int w = std::max(1, static_cast<int>(std::lround(q.half.x * 2)));
    const int h = std::max(1, static_cast<int>(std::lround(q.half.y * 2)));
    const bool stampable = look.kind != ParticleStamps::Kind::Art || look.artSerial != 0;
    SDL_Texture* stamp =
        stampable ? stamps_.Get(renderer, look.kind, w, h, c, look.blend, look.texture, look.artSerial, look.Source())
                  : nullptr;
    if (stamp) {
        // The corner is rounded to a whole pixel to match the stamp's whole size: a centre at
        // 100.3 with width 8 starts at 96.
        const SDL_Rect dst{static_cast<int>(std::lround(q.center.x - static_cast<float>(w) * 0.5f)),
                           static_cast<int>(std::lround(q.center.y - static_cast<float>(h) * 0.5f)), w, h};
        SDL_RenderCopy(renderer, stamp, nullptr, &dst);
        return;
    }
    // Without a stamp the quad keeps its fractional position and size, and the colour is applied
    // through the texture's mods, or as the draw colour when there is no texture.
    const SDL_FRect dst{q.center.x - q.half.x, q.center.y - q.half.y, q.half.x * 2, q.half.y * 2};
    if (look.texture) {
        SDL_SetTextureColorMod(look.texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(look.texture, c.a);
        SDL_RenderCopyF(renderer, look.texture, look.Source(), &dst);
    } else {
        SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(renderer, &dst);
    }
}

void ParticlePass::DrawStreak(const ParticleQuad& q, StreakForm form, const DrawContext& ctx) {
    // The streak is broken into axis-aligned rects, so a slanted shape can be filled in one call
    // with one colour and no triangles. runs_ is a member so that its memory is reused from
    // particle to particle.
    StreakRuns({q.center, q.direction, q.half, form}, ctx.screenWidth, ctx.screenHeight, runs_);
    if (runs_.empty()) return;
    const SDL_Color c = ToBytes(q.color);
    SDL_SetRenderDrawColor(ctx.renderer, c.r, c.g, c.b, c.a);
    SDL_RenderFillRects(ctx.renderer, runs_.data(), static_cast<int>(runs_.size()));
    runs_.clear();
}

void ParticlePass::AddStretched(const ParticleQuad& q, const SDL_FRect& uv) {
    const Vector2 along = q.direction * q.half.x, up = Up(q);
    // The colour is stored in the vertices rather than in the texture's mods, so particles of
    // different colours can share one draw call.
    const SDL_Color c = ToBytes(q.color);
    // Earlier particles are already in the buffer, so this quad's indices start from its current
    // size: the third particle begins at 8.
    const int base = static_cast<int>(vertices_.size());
    const auto add = [this, c](Vector2 p, float u, float v) { vertices_.push_back({{p.x, p.y}, c, {u, v}}); };
    // The picture's left edge at the tail, its top edge up (uv.w and uv.h are its right and bottom).
    add(q.center - along - up, uv.x, uv.h);
    add(q.center + along - up, uv.w, uv.h);
    add(q.center + along + up, uv.w, uv.y);
    add(q.center - along + up, uv.x, uv.y);
    indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void ParticlePass::Submit(SDL_Renderer* renderer, SDL_Texture* texture) {
    if (!indices_.empty())
        SDL_RenderGeometry(renderer, texture, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                           static_cast<int>(indices_.size()));
    vertices_.clear();
    indices_.clear();
}

}  // namespace bowhold::gfx
