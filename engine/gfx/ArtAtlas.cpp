#include "engine/gfx/ArtAtlas.h"

namespace bowhold::gfx {

ArtAtlas::Shelf* ArtAtlas::FindShelf(int w, int h, bool tight) {
    Shelf* best = nullptr;
    for (Shelf& s : shelves_) {
        if (s.height < h || s.x + w + kGutter > side_) continue;
        // A short picture on a tall shelf wastes the rows above it; allow that only when the page is full.
        if (tight && s.height * 2 > h * 3) continue;
        if (!best || s.height < best->height) best = &s;
    }
    return best;
}

std::optional<SDL_Rect> ArtAtlas::Place(int w, int h) {
    if (!Fits(w, h)) return std::nullopt;
    Shelf* shelf = FindShelf(w, h, true);
    if (!shelf && nextY_ + h + kGutter <= side_) {
        shelves_.push_back({nextY_, h, kGutter});
        nextY_ += h + kGutter;
        shelf = &shelves_.back();
    }
    if (!shelf) shelf = FindShelf(w, h, false);
    if (!shelf) return std::nullopt;
    const SDL_Rect r{shelf->x, shelf->y, w, h};
    shelf->x += w + kGutter;
    ++placed_;
    return r;
}

}  // namespace bowhold::gfx
