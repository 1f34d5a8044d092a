#pragma once
// Which SDL renderer a window gets. BOWHOLD_RENDERER names one ("software", "opengl",
// "opengles2", ...) for measuring or working around a driver; "auto" or unset takes SDL's
// accelerated renderer with vsync, unless its GL is a CPU rasteriser (Mesa's llvmpipe or
// softpipe), and SDL's software renderer otherwise.

#include <SDL.h>

#include <string>
#include <string_view>

namespace bowhold::gfx {

class RendererChoice {
public:
    // Null when no renderer at all can be made; `chosen` says what was made and why (for the
    // player's log, e.g. "SDL's software renderer (GL here is llvmpipe ...)"), or why not.
    static SDL_Renderer* Create(SDL_Window* window, std::string& chosen);
    // Whether a GL renderer draws through a CPU rasteriser ("llvmpipe", "softpipe", ...): its
    // GL_RENDERER string, read while its context is current.
    static bool DrawsOnTheCpu(std::string_view glRenderer);

private:
    static SDL_Renderer* CreateNamed(SDL_Window* window, std::string_view name);
    static SDL_Renderer* CreateSoftware(SDL_Window* window);
    static std::string GlRendererOf(SDL_Renderer* renderer);
    static std::string Describe(SDL_Renderer* renderer, const std::string& why);
};

}  // namespace bowhold::gfx
