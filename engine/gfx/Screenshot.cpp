/*
 * Saves the current frame as a PNG and reports failure as text, with an empty string for success.
 * Screenshot picks who draws: the window's render system when it has a renderer, else an offscreen
 * renderer of the app's screen size. WritePng turns a finished surface into the file.
 */
#include "engine/gfx/Screenshot.h"

#include <SDL_image.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/Runtime.h"
#include "engine/gfx/OffscreenRenderer.h"
#include "engine/gfx/SdlRenderSystem.h"

namespace bowhold::gfx {

std::string WritePng(SDL_Surface* surface, const std::string& path) {
    if (path.empty()) return "no file name given";
    if (!surface) return "nothing to write";
    // The file is opened here and saved with a last argument of 0, so it stays open and the result
    // of closing it can be checked.
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "wb");
    if (!file) return "cannot write " + path + ": " + SDL_GetError();
    // A full disk shows only when the buffered bytes go out at the close, which IMG_SavePNG ignores.
    const bool saved = IMG_SavePNG_RW(surface, file, 0) == 0;
    std::string error = saved ? std::string() : std::string(IMG_GetError());
    // Cleared so that a nonzero value after the close comes from the close; an earlier save error
    // is kept over a close error.
    errno = 0;
    if (SDL_RWclose(file) != 0 && saved) error = errno != 0 ? std::strerror(errno) : SDL_GetError();
    if (error.empty()) return {};
    std::error_code ec;
    if (std::filesystem::is_regular_file(path, ec)) std::filesystem::remove(path, ec);  // no truncated PNG
    return "cannot write " + path + ": " + error;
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
