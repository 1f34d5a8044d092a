#pragma once
// A frame drawn into memory by SDL's software renderer, with no window and no video subsystem:
// what headless screenshots, pixel tests and benchmarks draw with. The pixels match those of a
// software-rendered window.

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/gfx/FrameRenderer.h"

namespace bowhold::gfx {

class OffscreenRenderer {
public:
    OffscreenRenderer(int width, int height);
    ~OffscreenRenderer();
    OffscreenRenderer(const OffscreenRenderer&) = delete;
    OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

    // False when the surface or the renderer could not be made; error() says why.
    bool ok() const { return frame_ != nullptr; }
    const std::string& error() const { return error_; }

    // Draws the runtime's frame; the pixels are in surface() afterwards.
    void Draw(Runtime& runtime);
    // Empty on success, else what went wrong.
    std::string SavePng(const std::string& path) const;

    SDL_Surface* surface() const { return surface_; }
    SDL_Renderer* renderer() const { return renderer_; }
    FrameRenderer* frame() const { return frame_.get(); }
    // The colour of a pixel, (0, 0) at the top-left as in the PNG; black outside the surface.
    SDL_Color PixelAt(int x, int y) const;

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<FrameRenderer> frame_;
    std::string error_;
};

}  // namespace bowhold::gfx
