#include "engine/gfx/Screenshot.h"

#include <SDL_image.h>

#include "engine/Runtime.h"
#include "engine/gfx/OffscreenRenderer.h"
#include "engine/gfx/SdlRenderSystem.h"

namespace bowhold::gfx {

std::string WritePng(SDL_Surface* surface, const std::string& path) {
    if (path.empty()) return "no file name given";
    if (!surface) return "nothing to write";
    if (IMG_SavePNG(surface, path.c_str()) != 0) return "cannot write " + path + ": " + IMG_GetError();
    return {};
}

std::string Screenshot(Runtime& runtime, const std::string& path) {
    if (path.empty()) return "no file name given";
    if (auto* window = runtime.GetSystem<SdlRenderSystem>(); window && window->renderer())
        return window->Capture(runtime, path);
    OffscreenRenderer offscreen(runtime.app().screenWidth, runtime.app().screenHeight);
    if (!offscreen.ok()) return offscreen.error();
    offscreen.Draw(runtime);
    return offscreen.SavePng(path);
}

}  // namespace bowhold::gfx
