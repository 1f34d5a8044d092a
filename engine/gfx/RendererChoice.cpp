#include "engine/gfx/RendererChoice.h"

#include <cstdlib>
#include <cstring>

namespace bowhold::gfx {

namespace {

std::string NameOf(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return renderer && SDL_GetRendererInfo(renderer, &info) == 0 && info.name ? info.name : "";
}

}  // namespace

SDL_Renderer* RendererChoice::CreateNamed(SDL_Window* window, std::string_view name) {
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) != 0 || !info.name || name != info.name) continue;
        const Uint32 flags = name == "software" ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC;
        return SDL_CreateRenderer(window, i, flags);
    }
    return nullptr;
}

// Mesa's llvmpipe under Xvfb measured no slower than SDL's software renderer on two cores, and
// keeps vsync pacing, so the default is left to SDL.
SDL_Renderer* RendererChoice::Create(SDL_Window* window, std::string& chosen) {
    const char* wanted = std::getenv("BOWHOLD_RENDERER");
    if (wanted && *wanted && std::strcmp(wanted, "auto") != 0) {
        if (SDL_Renderer* r = CreateNamed(window, wanted)) return chosen = wanted, r;
        SDL_Log("BOWHOLD_RENDERER=%s: no such renderer here, choosing one", wanted);
    }
    SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!r) r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    chosen = r ? NameOf(r) : SDL_GetError();
    return r;
}

}  // namespace bowhold::gfx
