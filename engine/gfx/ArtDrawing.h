#pragma once
// Drawing a sprite's art through a placement: from the texture cache for static drawings, directly
// for animated ones, and as a magenta box when no drawing is known (or a drawing throws).

#include <SDL.h>

#include "engine/gfx/ArtCache.h"
#include "engine/gfx/DrawContext.h"
#include "engine/render/Sprite.h"

namespace bowhold::gfx {

class Painter;

struct ArtPlacement {
    Affine2 toRenderer;  // sprite units (0, 0)..size, y up, to the renderer's pixels; flips included
    Color tint = Color::white();
    bool flipX = false, flipY = false;
    Vector2 textureOffset;  // in repeats of the art; it wraps around
};

void DrawSpriteArt(const DrawContext& ctx, const Sprite& sprite, const ArtPlacement& placement);
// The same with the sprite's drawing already looked up (null: none known).
void DrawSpriteArt(const DrawContext& ctx, const Sprite& sprite, const ArtEntry* art, const ArtPlacement& placement);

// The art's cached picture, for partial fills and particles; empty when it has no drawing or no
// texture can be made. It may lie on a shared page: draw it through its uv or rect.
ArtImage SpriteTexture(const DrawContext& ctx, const Sprite& sprite, const Affine2& toRenderer);

void DrawMissingArt(Painter& painter, Vector2 size, Color tint);

}  // namespace bowhold::gfx
