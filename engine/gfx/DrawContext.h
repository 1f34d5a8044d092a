#pragma once
// What the passes of one frame share: the renderer, the art and text caches, and the screen.

#include <SDL.h>

#include "engine/gfx/Affine2.h"

namespace bowhold::gfx {

class ArtRegistry;
class ArtCache;
class RotatedImageCache;
class TextCache;

struct DrawContext {
    SDL_Renderer* renderer = nullptr;
    const ArtRegistry* registry = nullptr;  // null: every sprite shows the missing-art placeholder
    ArtCache* art = nullptr;
    RotatedImageCache* rotated = nullptr;  // null: turned pictures are drawn as triangles
    TextCache* text = nullptr;
    int screenWidth = 1280, screenHeight = 720;  // logical pixels
    float outputScale = 1;  // output pixels per logical pixel, for sharp cached textures
    double time = 0, unscaledTime = 0;

    // Screen pixels (origin bottom-left, y up) to the renderer's y-down pixels.
    Affine2 ScreenToRenderer() const { return {1, 0, 0, -1, 0, static_cast<float>(screenHeight)}; }
};

}  // namespace bowhold::gfx
