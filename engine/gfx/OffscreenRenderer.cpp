/*
 * Stacks a memory surface, a software renderer that targets it and a FrameRenderer on top, in that
 * order because each is built from the one before. A step that fails stores its reason in error_
 * and leaves the later members null, which Draw tests before it uses them. The destructor takes
 * the stack down in reverse.
 */
#include "engine/gfx/OffscreenRenderer.h"

#include "engine/gfx/Screenshot.h"

namespace bowhold::gfx {

OffscreenRenderer::OffscreenRenderer(int width, int height) {
    if (width <= 0 || height <= 0) {
        error_ = "the screen has no pixels";
        return;
    }
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
    if (!surface_) {
        error_ = std::string("cannot make an image in memory: ") + SDL_GetError();
        return;
    }
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        error_ = std::string("cannot make a software renderer: ") + SDL_GetError();
        return;
    }
    frame_ = std::make_unique<FrameRenderer>(renderer_);
}

OffscreenRenderer::~OffscreenRenderer() {
    frame_.reset();  // its textures belong to the renderer
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void OffscreenRenderer::Draw(Runtime& runtime) {
    if (!frame_) return;
    frame_->Draw(runtime);
    // SDL may queue render commands; the flush carries them out, so surface_ holds the finished
    // frame before SavePng or PixelAt reads it.
    SDL_RenderFlush(renderer_);
}

std::string OffscreenRenderer::SavePng(const std::string& path) const {
    if (!surface_) return error_;
    return WritePng(surface_, path);
}

SDL_Color OffscreenRenderer::PixelAt(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return {0, 0, 0, 255};
    SDL_LockSurface(surface_);
    // Rows lie pitch bytes apart, which can exceed width * 4. With a pitch of 256, pixel (3, 2)
    // starts at byte 2 * 256 + 3 * 4 = 524.
    const auto* row = static_cast<const Uint8*>(surface_->pixels) + static_cast<ptrdiff_t>(y) * surface_->pitch;
    Uint32 value;
    SDL_memcpy(&value, row + static_cast<ptrdiff_t>(x) * 4, sizeof value);
    SDL_UnlockSurface(surface_);
    SDL_Color c{0, 0, 0, 255};
    SDL_GetRGB(value, surface_->format, &c.r, &c.g, &c.b);
    return c;
}

}  // namespace bowhold::gfx
