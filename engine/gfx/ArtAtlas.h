#pragma once
// Where drawings go on one square atlas page: shelves of rows, filled left to right. Every
// rectangle keeps kGutter transparent pixels between itself, its neighbours and the page's edge,
// so linear filtering at a picture's rim never picks up its neighbour. Space is never handed
// back: a page is dropped whole.

#include <SDL.h>

#include <optional>
#include <vector>

namespace bowhold::gfx {

class ArtAtlas {
public:
    static constexpr int kGutter = 2;

    explicit ArtAtlas(int side) : side_(side) {}

    // A free w x h rectangle, or none when the page has no room for it.
    std::optional<SDL_Rect> Place(int w, int h);
    // Whether a picture of this size could go on an empty page.
    bool Fits(int w, int h) const { return w > 0 && h > 0 && w + 2 * kGutter <= side_ && h + 2 * kGutter <= side_; }
    int side() const { return side_; }
    int placed() const { return placed_; }

private:
    struct Shelf {
        int y, height, x;
    };
    Shelf* FindShelf(int w, int h, bool tight);

    int side_;
    int nextY_ = kGutter;
    int placed_ = 0;
    std::vector<Shelf> shelves_;
};

}  // namespace bowhold::gfx
