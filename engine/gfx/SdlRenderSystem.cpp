/*
 * Draws frames through one FrameRenderer, either to the window or into a picture. Render draws and
 * presents; Capture sends the same drawing to a temporary texture, reads it back into a surface
 * and hands that to WritePng, without presenting.
 */
#include "engine/gfx/SdlRenderSystem.h"

#include "engine/Runtime.h"
#include "engine/gfx/Screenshot.h"

namespace bowhold::gfx {

void SdlRenderSystem::Render(Runtime& runtime) {
    if (!renderer()) return;
    frame_.Draw(runtime);
    SDL_RenderPresent(renderer());
}

std::string SdlRenderSystem::Capture(Runtime& runtime, const std::string& path) {
    SDL_Renderer* r = renderer();
    const int w = runtime.app().screenWidth, h = runtime.app().screenHeight;
    if (!r || w <= 0 || h <= 0) return "no renderer to draw with";
    SDL_Texture* target = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!target) return std::string("cannot make a texture to draw in: ") + SDL_GetError();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888);
    // Remembered because the frame is drawn with the target switched; it is put back before the
    // texture is destroyed, so later drawing goes where it went before.
    SDL_Texture* previous = SDL_GetRenderTarget(r);
    std::string error;
    if (!surface) {
        error = std::string("cannot make an image in memory: ") + SDL_GetError();
    } else if (SDL_SetRenderTarget(r, target) != 0) {
        error = std::string("cannot draw into a texture: ") + SDL_GetError();
    } else {
        frame_.Draw(runtime);
        // Read as RGB: the PNG must be opaque whatever alpha the blending left behind.
        if (SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_RGB888, surface->pixels, surface->pitch) != 0)
            error = std::string("cannot read the frame back: ") + SDL_GetError();
        SDL_SetRenderTarget(r, previous);
    }
    SDL_DestroyTexture(target);
    // The surface is written only if every step before it worked, so it cannot be null here; it is
    // freed on both paths.
    if (error.empty()) error = WritePng(surface, path);
    if (surface) SDL_FreeSurface(surface);
    return error;
}

}  // namespace bowhold::gfx
