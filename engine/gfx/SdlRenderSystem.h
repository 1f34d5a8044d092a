#pragma once
// The renderer of the game window: draws and presents every frame. The window owns the
// SDL_Renderer, which must outlive this system (destroy the runtime first).

#include <SDL.h>

#include <string>

#include "engine/RuntimeSystem.h"
#include "engine/gfx/FrameRenderer.h"

namespace bowhold::gfx {

class SdlRenderSystem : public RuntimeSystem {
public:
    explicit SdlRenderSystem(SDL_Renderer* renderer) : frame_(renderer) {}

    void Render(Runtime& runtime) override;

    // Draws the current frame into a texture of the screen's logical size and writes it as a PNG.
    // Empty on success, else what went wrong.
    std::string Capture(Runtime& runtime, const std::string& path);

    SDL_Renderer* renderer() const { return frame_.renderer(); }
    FrameRenderer& frame() { return frame_; }

private:
    FrameRenderer frame_;
};

}  // namespace bowhold::gfx
