/*
 * Saves the renderer's clip, sets the overlap of it and the wanted rect, and restores the saved
 * one on destruction. Scopes must therefore end in the reverse order of their creation, as nested
 * blocks do.
 */
#include "engine/gfx/ClipScope.h"

#include <cmath>

namespace bowhold::gfx {

ClipScope::ClipScope(SDL_Renderer* renderer, const Rect& screenRect, int screenHeight) : renderer_(renderer) {
    hadClip_ = SDL_RenderIsClipEnabled(renderer_);
    SDL_RenderGetClipRect(renderer_, &previous_);
    const Rect r = screenRect.Normalized();
    constexpr float kLimit = 1e7f;  // and not a number fails this too
    // Checked before the casts below, since converting a float outside int's range is undefined.
    if (!(std::fabs(r.x) < kLimit && std::fabs(r.y) < kLimit && r.width < kLimit && r.height < kLimit)) {
        empty_ = true;
        return;
    }
    const int x0 = static_cast<int>(std::floor(r.x)), x1 = static_cast<int>(std::ceil(r.xMax()));
    // Flips y and rounds outward: on a 720 high screen, a rect from 100 to 300 becomes 420 to 620.
    const int y0 = static_cast<int>(std::floor(static_cast<float>(screenHeight) - r.yMax()));
    const int y1 = static_cast<int>(std::ceil(static_cast<float>(screenHeight) - r.y));
    SDL_Rect want{x0, y0, x1 - x0, y1 - y0};
    SDL_Rect clip = want;
    if (hadClip_ && !SDL_IntersectRect(&previous_, &want, &clip)) clip = {0, 0, 0, 0};
    empty_ = clip.w <= 0 || clip.h <= 0;
    if (!empty_) SDL_RenderSetClipRect(renderer_, &clip);
}

ClipScope::~ClipScope() {
    // An empty scope never touched the renderer's clip.
    if (empty_) return;
    SDL_RenderSetClipRect(renderer_, hadClip_ ? &previous_ : nullptr);
}

}  // namespace bowhold::gfx
