#pragma once
// Draws one whole frame of a runtime onto a renderer's current target: the main camera's
// background and sprites, then the canvases. It does not present. It keeps the texture caches
// of its renderer, so it lives as long as the renderer is used and dies before it.

#include <SDL.h>

#include <memory>

#include "engine/gfx/ArtCache.h"
#include "engine/gfx/CanvasPass.h"
#include "engine/gfx/RotatedImageCache.h"
#include "engine/gfx/SpritePass.h"
#include "engine/gfx/TextCache.h"

namespace bowhold {
class Camera;
class Runtime;
}  // namespace bowhold

namespace bowhold::gfx {

class FrameRenderer {
public:
    explicit FrameRenderer(SDL_Renderer* renderer);
    FrameRenderer(const FrameRenderer&) = delete;
    FrameRenderer& operator=(const FrameRenderer&) = delete;

    // The bars around a window's letterboxed frame.
    static constexpr SDL_Color kLetterboxColor{0, 0, 0, 255};

    void Draw(Runtime& runtime);

    SDL_Renderer* renderer() const { return renderer_; }
    ArtCache& art() { return art_; }
    const RotatedImageCache* rotated() const { return rotated_.get(); }
    TextCache& text() { return text_; }
    const SpritePass& sprites() const { return sprites_; }

    // The runtime's main camera, as Camera::main() finds it.
    static Camera* MainCamera(Runtime& runtime);

private:
    DrawContext MakeContext(Runtime& runtime);
    bool Letterboxed() const;
    void ClearFrame(Color background);

    SDL_Renderer* renderer_;
    ArtCache art_;
    std::unique_ptr<RotatedImageCache> rotated_;  // on the software renderer only
    TextCache text_;
    SpritePass sprites_;
    CanvasPass canvases_;
};

}  // namespace bowhold::gfx
