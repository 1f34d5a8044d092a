/*
 * Draws the world's sprites and particle systems in one sorted sequence, so the two kinds can
 * overlap in either order. Draw collects the drawable renderers, sorts them and sends each to
 * DrawOne or to the particle pass. DrawOne works out tint and placement, drops what cannot be
 * seen, and leaves the drawing itself to DrawSpriteArt.
 */
#include "engine/gfx/SpritePass.h"

#include <algorithm>

#include "engine/Runtime.h"
#include "engine/animation/Skeleton.h"
#include "engine/gfx/ArtCache.h"
#include "engine/gfx/ArtDrawing.h"
#include "engine/gfx/ArtRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/SpriteRenderer.h"

namespace bowhold::gfx {

namespace {

// Builds the transform from where the object's origin and its two unit axis points land on screen.
// If they land at (100, 50), (132, 50) and (100, 82), the basis is (32, 0) and (0, 32), or 32
// pixels per unit. Three points are enough only while the camera maps the object's plane without
// perspective.
Affine2 ObjectToScreen(const Transform& t, const Camera& camera) {
    const Vector3 o = camera.WorldToScreenPoint(t.TransformPoint({0, 0, 0}));
    const Vector3 x = camera.WorldToScreenPoint(t.TransformPoint({1, 0, 0}));
    const Vector3 y = camera.WorldToScreenPoint(t.TransformPoint({0, 1, 0}));
    return Affine2::FromBasis(o, Vector2(x - o), Vector2(y - o));
}

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Wholly outside the screen, with a margin for drawings that spill a little over their rect.
bool OffScreen(const Affine2& t, const ArtBox& box, const DrawContext& ctx) {
    // All four corners are needed, since under rotation any of them can be the outermost.
    const Vector2 lo = box.min, hi = box.min + box.size;
    const Vector2 corners[4] = {t.Apply(lo), t.Apply({hi.x, lo.y}), t.Apply(hi), t.Apply({lo.x, hi.y})};
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const Vector2& c : corners) {
        x0 = std::min(x0, c.x), x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
    }
    // The margin is a quarter of the bounds on each side. Bounds 100 wide that end at x = -20
    // still count as visible (-20 + 25 = 5), while at -30 they do not.
    const float mx = (x1 - x0) * 0.25f, my = (y1 - y0) * 0.25f;
    return x1 + mx < 0 || y1 + my < 0 || x0 - mx > static_cast<float>(ctx.screenWidth) ||
           y0 - my > static_cast<float>(ctx.screenHeight);
}

// The renderer's material, or the one its rig's override table puts in its place.
const Material* DrawnMaterial(const SpriteRenderer& r, const Skeleton* rig) {
    const Material* own = r.material.get();
    if (!rig || !own || own->name.empty() || rig->materialOverrides().empty()) return own;
    const std::string_view name = rig->ResolveMaterial(own->name);
    if (name == own->name) return own;
    const MaterialLibrary* library = r.runtime().GetSystem<MaterialLibrary>();
    const Material* replacement = library ? library->Find(name) : nullptr;
    return replacement ? replacement : own;
}

}  // namespace

void SpritePass::Draw(Runtime& runtime, const Camera& camera, const DrawContext& ctx) {
    order_.clear();
    runtime.ForEachShown<Renderer>([this](Renderer* r) {
        if (!r->enabled()) return;
        const auto* sprite = dynamic_cast<const SpriteRenderer*>(r);
        // A sprite renderer without a sprite is skipped, so DrawOne can dereference it. Renderers
        // that are neither sprites nor particle systems are left out, which is what makes the
        // static_cast below valid.
        if (sprite ? sprite->sprite != nullptr : dynamic_cast<const ParticleSystemRenderer*>(r) != nullptr)
            order_.push_back(r);
    });
    // The sort must be stable: equal layer and order keep the sequence in which the runtime listed
    // them.
    std::stable_sort(order_.begin(), order_.end(), [](const Renderer* a, const Renderer* b) {
        if (a->sortingLayer != b->sortingLayer) return a->sortingLayer < b->sortingLayer;
        return a->sortingOrder < b->sortingOrder;
    });
    drawn_ = 0;
    particles_.BeginFrame();
    for (const Renderer* r : order_) {
        if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(r)) DrawOne(*sprite, camera, ctx);
        else particles_.Draw(static_cast<const ParticleSystemRenderer&>(*r), camera, ctx);
    }
}

void SpritePass::DrawOne(const SpriteRenderer& r, const Camera& camera, const DrawContext& ctx) {
    const Sprite& sprite = *r.sprite;
    const Skeleton* rig = r.GetComponentInParent<Skeleton>();
    const Material* material = DrawnMaterial(r, rig);
    ArtPlacement p;
    p.tint = material ? Multiply(r.color, material->color) : r.color;
    if (rig) p.tint = Multiply(p.tint, rig->color);
    if (p.tint.a <= 0) return;
    // The right factor applies first: the pivot moves to the origin, then the flip mirrors about
    // it. With width 2 and pivot 0.5, the left edge goes to -1 and flipX takes it to +1.
    const Affine2 local = Affine2::Scaling(r.flipX ? -1.0f : 1.0f, r.flipY ? -1.0f : 1.0f) *
                          Affine2::Translation(-sprite.pivot.x * sprite.size.x, -sprite.pivot.y * sprite.size.y);
    p.toRenderer = ctx.ScreenToRenderer() * ObjectToScreen(*r.transform(), camera) * local;
    const ArtEntry* art = ctx.registry ? ctx.registry->Find(sprite) : nullptr;
    if (OffScreen(p.toRenderer, art ? ArtCache::Box(*art, sprite.size, true) : ArtBox{{0, 0}, sprite.size}, ctx)) return;
    p.flipX = r.flipX;
    p.flipY = r.flipY;
    if (material) p.textureOffset = material->textureOffset;
    DrawSpriteArt(ctx, sprite, art, p);
    ++drawn_;
}

}  // namespace bowhold::gfx
