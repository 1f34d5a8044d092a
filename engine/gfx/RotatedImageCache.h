#pragma once
// Turned copies of the art cache's small pictures, for SDL's software renderer: it copies an
// upright picture some twenty times faster than it fills the two textured triangles of a turned
// one, and a crowd's rig parts turn all the time. A copy is baked once per picture, whole degree
// scale and tint colour, then copied upright: the turn is off by at most half a degree about the picture's
// centre, the place by at most half a pixel. A frame bakes a few copies at most, so a crowd
// arriving does not stall it; what is not baked yet is drawn turned as before.

#include <SDL.h>

#include <cstdint>
#include <list>
#include <unordered_map>
#include <vector>

#include "engine/gfx/ArtAtlas.h"
#include "engine/gfx/ArtCache.h"

namespace bowhold::gfx {

class RotatedImageCache {
public:
    static constexpr int kBakesPerFrame = 48;
    static constexpr int kMaxSide = 256;

    explicit RotatedImageCache(SDL_Renderer* renderer, int pageSide = 2040, int maxPages = 2);
    ~RotatedImageCache();
    RotatedImageCache(const RotatedImageCache&) = delete;
    RotatedImageCache& operator=(const RotatedImageCache&) = delete;

    // Whether SDL's software renderer draws on `renderer`, the one renderer this pays off on.
    static bool WorthUsing(SDL_Renderer* renderer);

    void BeginFrame() { bakesLeft_ = kBakesPerFrame; }
    // Draws the picture `image` of the art cache, which covers `box` (sprite units), through
    // `toRenderer` with `tint`; false, drawing nothing, when it is upright, too large, not on a
    // shared page, or not baked and this frame has baked enough. `artGeneration` is the art
    // cache's: when it changes, its pages may hold other pictures and every copy goes.
    bool Draw(const ArtImage& image, const ArtBox& box, const Affine2& toRenderer, SDL_Color tint, uint64_t artGeneration);

    size_t pictureCount() const { return index_.size(); }
    size_t pageCount() const { return pages_.size(); }

private:
    struct Key {
        SDL_Texture* source;
        int x, y, w, h;        // the picture's rect on its page
        int degrees;           // 0..359
        int kx, ky, shear;     // what is left after the turn, in 1/64 of a pixel per texel
        Uint32 rgb;            // the tint's colour, baked in: a colour-modulated copy is much slower
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };
    struct Page {
        SDL_Texture* texture;
        ArtAtlas atlas;
        uint64_t used = 0;
        std::vector<Key> keys;
    };
    struct Copy {
        Page* page;
        SDL_Rect rect;
        int offsetX, offsetY;  // the rect's top-left from the picture's centre, in pixels
    };

    const Copy* Bake(const Key& key, const ArtImage& image);
    Page* PageWithRoom(int w, int h, SDL_Rect& rect);
    void Clear();

    SDL_Renderer* renderer_;
    int pageSide_;
    int maxPages_;
    int bakesLeft_ = kBakesPerFrame;
    uint64_t tick_ = 0;
    uint64_t artGeneration_ = 0;
    std::list<Page> pages_;
    std::unordered_map<Key, Copy, KeyHash> index_;
};

}  // namespace bowhold::gfx
