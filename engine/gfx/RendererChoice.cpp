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

bool RendererChoice::DrawsOnTheCpu(std::string_view gl) {
    for (std::string_view cpu : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"})
        if (gl.find(cpu) != std::string_view::npos) return true;
    return false;
}

std::string RendererChoice::GlRendererOf(SDL_Renderer* renderer) {
    if (NameOf(renderer).rfind("opengl", 0) != 0) return "";
    constexpr unsigned kGlRenderer = 0x1F01;
    using GetString = const unsigned char* (*)(unsigned);
    const auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = get ? get(kGlRenderer) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

// SDL would otherwise present a software window through GL, which on a CPU rasteriser costs
// more than the drawing; X11's shared-memory images are far cheaper. The user's own setting wins.
SDL_Renderer* RendererChoice::CreateSoftware(SDL_Window* window) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

SDL_Renderer* RendererChoice::CreateNamed(SDL_Window* window, std::string_view name) {
    if (name == "software") return CreateSoftware(window);
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) != 0 || !info.name || name != info.name) continue;
        // SDL batches its draws only when asked, once a renderer is picked by index.
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        return SDL_CreateRenderer(window, i, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    }
    return nullptr;
}

// On two cores Mesa's llvmpipe drew a crowded level at about 1.3 times the frame time of SDL's
// software renderer presenting through shared memory, and an empty one at twice it.
SDL_Renderer* RendererChoice::Create(SDL_Window* window, std::string& chosen) {
    const char* wanted = std::getenv("BOWHOLD_RENDERER");
    if (wanted && *wanted && std::strcmp(wanted, "auto") != 0) {
        if (SDL_Renderer* r = CreateNamed(window, wanted)) return chosen = Describe(r, std::string("BOWHOLD_RENDERER=") + wanted), r;
        SDL_Log("BOWHOLD_RENDERER=%s: no such renderer here, choosing one", wanted);
    }
    SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    std::string why;
    if (r) {
        const std::string gl = GlRendererOf(r);
        if (DrawsOnTheCpu(gl)) {
            SDL_DestroyRenderer(r);
            why = "GL here is " + gl;
            if (!(r = CreateSoftware(window))) r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        }
    }
    if (!r) r = CreateSoftware(window);
    chosen = r ? Describe(r, why) : SDL_GetError();
    return r;
}

std::string RendererChoice::Describe(SDL_Renderer* renderer, const std::string& why) {
    const std::string name = NameOf(renderer);
    std::string text = "SDL's " + (name.empty() ? std::string("unnamed") : name) + " renderer";
    std::string detail = why;
    if (const std::string gl = GlRendererOf(renderer); !gl.empty()) detail += (detail.empty() ? "" : ", ") + ("GL " + gl);
    return detail.empty() ? text : text + " (" + detail + ")";
}

}  // namespace bowhold::gfx
