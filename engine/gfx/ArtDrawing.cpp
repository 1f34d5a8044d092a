/*
 * Paints one sprite by the cheapest route open to it. DrawSpriteArt finds the drawing and sets
 * placement and tint on a Painter. Art with a texture offset then goes through ArtCache::Get and
 * is pieced together by DrawWrapped, while still art goes through ArtCache::Image and may be taken
 * over by the rotated copies. Whatever yields no texture falls through to a live call of the
 * drawing, with the magenta box as the last resort.
 */
#include "engine/gfx/ArtDrawing.h"

#include <cmath>

#include "engine/gfx/ArtCache.h"
#include "engine/gfx/ArtRegistry.h"
#include "engine/gfx/Painter.h"
#include "engine/gfx/RotatedImageCache.h"

namespace bowhold::gfx {

namespace {

ArtContext MakeContext(const DrawContext& ctx, const Sprite& sprite, const ArtPlacement& p) {
    ArtContext ac;
    ac.time = ctx.time;
    ac.unscaledTime = ctx.unscaledTime;
    ac.tint = p.tint;
    ac.flipX = p.flipX;
    ac.flipY = p.flipY;
    ac.size = sprite.size;
    return ac;
}

// A sprite of 2 by 1 units under a scale of 50 with outputScale 2 asks for 200 by 100 pixels.
Vector2 PixelsOf(const DrawContext& ctx, const Affine2& t, Vector2 size) {
    return {std::fabs(size.x) * t.ScaleX() * ctx.outputScale, std::fabs(size.y) * t.ScaleY() * ctx.outputScale};
}

Uint8 ToByte(float v) { return static_cast<Uint8>(std::lround(Mathf::Clamp01(v) * 255.0f)); }

SDL_Color TintBytes(Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

struct Span {
    float from, to, uvFrom, uvTo;
};

// One axis of a wrapped texture: the part from the offset to the end, then the start.
int WrapSpans(float offset, float length, Span out[2]) {
    // Subtracting the floor brings negative offsets into range too: -0.25 becomes 0.75.
    const float f = offset - std::floor(offset);
    // A whole offset needs no cut. The upper test matters as well, since a tiny negative offset
    // can round to exactly 1.
    if (f <= 0 || f >= 1) {
        out[0] = {0, length, 0, 1};
        return 1;
    }
    // With offset 0.25 and length 8 the cut is at 6: 0 to 6 shows the texture from 0.25 to 1, and
    // 6 to 8 shows 0 to 0.25.
    const float cut = (1 - f) * length;
    out[0] = {0, cut, f, 1};
    out[1] = {cut, length, 0, f};
    return 2;
}

void DrawWrapped(Painter& painter, SDL_Texture* texture, Vector2 size, Vector2 offset) {
    Span xs[2], ys[2];
    const int nx = WrapSpans(offset.x, size.x, xs), ny = WrapSpans(offset.y, size.y, ys);
    // An offset on one axis gives two pieces, on both axes four.
    for (int i = 0; i < nx; ++i)
        for (int j = 0; j < ny; ++j)
            painter.DrawTexture(texture, {xs[i].from, ys[j].from}, {xs[i].to - xs[i].from, ys[j].to - ys[j].from},
                                Color::white(), {xs[i].uvFrom, ys[j].uvFrom, xs[i].uvTo, ys[j].uvTo});
}

}  // namespace

void DrawMissingArt(Painter& painter, Vector2 size, Color tint) {
    // Only the alpha of the tint is kept, so the box stays magenta on a coloured sprite yet fades
    // with it.
    painter.SetTint({1, 1, 1, tint.a});
    painter.FillRect({0, 0}, size, {1, 0, 1, 1});
    painter.StrokeRect({0, 0}, size, std::min(std::fabs(size.x), std::fabs(size.y)) * 0.08f, {0.45f, 0, 0.45f, 1});
}

void DrawSpriteArt(const DrawContext& ctx, const Sprite& sprite, const ArtPlacement& p) {
    DrawSpriteArt(ctx, sprite, ctx.registry ? ctx.registry->Find(sprite) : nullptr, p);
}

void DrawSpriteArt(const DrawContext& ctx, const Sprite& sprite, const ArtEntry* art, const ArtPlacement& p) {
    Painter painter(ctx.renderer, p.toRenderer);
    painter.SetTint(p.tint);
    if (!art) {
        DrawMissingArt(painter, sprite.size, p.tint);
        return;
    }
    const ArtContext ac = MakeContext(ctx, sprite, p);
    const bool wrapped = p.textureOffset.x != 0 || p.textureOffset.y != 0;
    if (ctx.art && wrapped) {
        // A wrapped texture repeats the sprite's rect alone, so it leaves the margin out.
        bool opaque = false;
        if (SDL_Texture* tex = ctx.art->Get(*art, sprite.size, PixelsOf(ctx, p.toRenderer, sprite.size), ac, false, &opaque)) {
            // Set on every draw because the texture is reused: one copied unblended at full tint
            // must blend again once the tint's alpha drops below 1.
            SDL_SetTextureBlendMode(tex, opaque && p.tint.a >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            DrawWrapped(painter, tex, sprite.size, p.textureOffset);
            return;
        }
    } else if (ctx.art && !art->animated) {
        if (const ArtImage img = ctx.art->Image(*art, sprite.size, PixelsOf(ctx, p.toRenderer, sprite.size), ac, true)) {
            // Opaque backdrops are copied, not blended: the software renderer fills them far faster.
            if (!img.shared)
                SDL_SetTextureBlendMode(img.texture, img.opaque && p.tint.a >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            // The box must be asked for with the same margin flag as the image, or the picture
            // would be stretched over the wrong area.
            const ArtBox box = ArtCache::Box(*art, sprite.size, true);
            if (ctx.rotated && ctx.rotated->Draw(img, box, p.toRenderer, TintBytes(p.tint), ctx.art->generation())) return;
            painter.DrawTexture(img.texture, box.min, box.size, Color::white(), img.uv);
            return;
        }
    }
    try {
        // Reached by animated art, without a cache, or when the cache had no texture to give.
        art->draw(painter, ac);
    } catch (...) {
        DrawMissingArt(painter, sprite.size, p.tint);
    }
}

// Tint and flips keep their neutral defaults here, and the margin is left out, so the picture
// covers the sprite's rect alone. Animated art is not turned away.
ArtImage SpriteTexture(const DrawContext& ctx, const Sprite& sprite, const Affine2& toRenderer) {
    const ArtEntry* art = ctx.registry ? ctx.registry->Find(sprite) : nullptr;
    if (!art || !ctx.art) return {};
    ArtContext ac;
    ac.time = ctx.time;
    ac.unscaledTime = ctx.unscaledTime;
    ac.size = sprite.size;
    return ctx.art->Image(*art, sprite.size, PixelsOf(ctx, toRenderer, sprite.size), ac);
}

}  // namespace bowhold::gfx
