#pragma once
// Which SDL renderer a window gets. BOWHOLD_RENDERER names one ("software", "opengl",
// "opengles2", ...) for measuring or working around a driver; "auto" or unset takes SDL's
// accelerated renderer with vsync, and SDL's software renderer when there is none.

#include <SDL.h>

#include <string>
#include <string_view>

namespace bowhold::gfx {

class RendererChoice {
public:
    // Null when no renderer at all can be made; `chosen` names what was made, or why not.
    static SDL_Renderer* Create(SDL_Window* window, std::string& chosen);

private:
    static SDL_Renderer* CreateNamed(SDL_Window* window, std::string_view name);
};

}  // namespace bowhold::gfx
