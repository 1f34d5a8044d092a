#pragma once
// Narrows the renderer's clip to a screen rect (pixels, origin bottom-left) for as long as it
// lives, within whatever clip was already set, and puts the old clip back when it ends.

#include <SDL.h>

#include "engine/ui/Rect.h"

namespace bowhold::gfx {

class ClipScope {
public:
    ClipScope(SDL_Renderer* renderer, const Rect& screenRect, int screenHeight);
    ~ClipScope();
    ClipScope(const ClipScope&) = delete;
    ClipScope& operator=(const ClipScope&) = delete;

    // Nothing can show through: callers skip their drawing.
    bool empty() const { return empty_; }

private:
    SDL_Renderer* renderer_;
    SDL_Rect previous_{};
    bool hadClip_ = false;
    bool empty_ = false;
};

}  // namespace bowhold::gfx
