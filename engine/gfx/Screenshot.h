#pragma once
// The current frame as a PNG file: drawn by the window's renderer when the runtime has one,
// otherwise offscreen by the software renderer, so it also works with no display at all.

#include <SDL.h>

#include <string>

namespace bowhold {
class Runtime;
}

namespace bowhold::gfx {

// Empty on success, else one line saying what went wrong (a bad or unwritable path, no memory).
std::string Screenshot(Runtime& runtime, const std::string& path);

// Writes a surface as a PNG file. Empty on success, else what went wrong.
std::string WritePng(SDL_Surface* surface, const std::string& path);

}  // namespace bowhold::gfx
