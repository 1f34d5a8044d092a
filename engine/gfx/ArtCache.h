#pragma once
// Textures of drawings, for one renderer. A drawing is rendered at a size rounded up to a step
// of about 19 %, so a sprite that grows or shrinks a little reuses its picture; a large one asked
// for at one size again and again (a backdrop) gets exactly that size, so that it is copied 1:1. Small pictures
// share atlas pages, so that the GL renderers draw a crowd's many parts in a few batches; large
// ones (backdrops) and wrapped ones keep textures of their own. When the cache outgrows its
// budget the least recently used page or texture goes whole, and its drawings are painted again
// when next asked for. Animated drawings are redrawn on every request.

#include <SDL.h>

#include <cstdint>
#include <list>
#include <unordered_map>
#include <vector>

#include "engine/gfx/ArtAtlas.h"
#include "engine/gfx/ArtRegistry.h"
#include "engine/gfx/Painter.h"

namespace bowhold::gfx {

// The part of sprite space a cached texture covers, in sprite units.
struct ArtBox {
    Vector2 min, size;
};

// A cached picture: its texture (maybe a shared page) and where on it the picture lies.
struct ArtImage {
    SDL_Texture* texture = nullptr;
    UvRect uv;           // painter fractions, (0, 0) at the bottom-left
    SDL_Rect rect{};     // the same in texture pixels, y down
    bool opaque = false;
    bool shared = false;  // on an atlas page: its blend mode is the page's, leave it alone
    explicit operator bool() const { return texture != nullptr; }
    // A part of the picture (fractions of it, as UvRect) as fractions of the texture.
    UvRect Part(const UvRect& part) const;
    Vector2 UvOf(Vector2 fraction) const;
};

class ArtCache {
public:
    // Pages a little under 2048 wide: a row pitch of exactly 8 KiB makes a CPU rasteriser's
    // column walks through a page fight over the same cache sets.
    explicit ArtCache(SDL_Renderer* renderer, size_t maxBytes = size_t{64} << 20, int pageSide = 2040);
    ~ArtCache();
    ArtCache(const ArtCache&) = delete;
    ArtCache& operator=(const ArtCache&) = delete;

    // The drawing rendered for about `pixels` on screen (the sprite's rect), or an empty image
    // when none can be made (the renderer has no render targets, or the drawing threw). With
    // `withMargin` the picture also holds the entry's margin and covers Box(...) of the sprite.
    // `opaque` tells whether every texel of a large static drawing is opaque, so that it can be
    // copied without blending.
    ArtImage Image(const ArtEntry& art, Vector2 spriteSize, Vector2 pixels, const ArtContext& ctx,
                   bool withMargin = false);
    // The same in a texture of its own, whole (for art that repeats across its rect).
    SDL_Texture* Get(const ArtEntry& art, Vector2 spriteSize, Vector2 pixels, const ArtContext& ctx,
                     bool withMargin = false, bool* opaque = nullptr);
    static ArtBox Box(const ArtEntry& art, Vector2 spriteSize, bool withMargin);
    void Clear();

    // Own textures and atlas pages.
    size_t textureCount() const { return ownCount_ + pages_.size(); }
    size_t pageCount() const { return pages_.size(); }
    size_t pictureCount() const { return index_.size(); }
    size_t bytes() const { return bytes_; }
    // Grows whenever a picture goes, so that copies made from the pages can tell they are stale.
    uint64_t generation() const { return generation_; }
    // The texture side used for a wanted side in pixels (at least 1, at most 2048).
    static int StepSize(float pixels);

private:
    struct Key {
        const ArtEntry* art;
        uint64_t serial;
        uint32_t sizeX, sizeY;  // bits of the sprite size
        int w, h;
        bool withMargin, own;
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
    struct Slot {
        ArtImage image;
        Page* page = nullptr;  // null: the texture is the slot's own
        size_t bytes = 0;
        uint64_t used = 0;
    };

    struct Steady {
        Vector2 pixels;
        int repeats = 0;
    };

    Key MakeKey(const ArtEntry& art, Vector2 spriteSize, Vector2 pixels, bool withMargin, bool own);
    bool SteadyAt(const ArtEntry& art, Vector2 pixels, bool withMargin);
    bool Packable(const Key& key) const;
    Slot* Find(const Key& key);
    Slot* MakeOwn(const Key& key, const ArtEntry& art, Vector2 size, const ArtContext& ctx);
    Slot* MakeShared(const Key& key, const ArtEntry& art, Vector2 size, const ArtContext& ctx);
    Page* NewPage();
    bool Paint(SDL_Texture* texture, const SDL_Rect* rect, const ArtEntry& art, const Key& key, Vector2 size,
               const ArtContext& ctx, bool* opaque = nullptr);
    void Trim();
    void DropPage(Page* page);
    void DropOwn(const Key& key);
    bool AllOpaque(int w, int h);

    SDL_Renderer* renderer_;
    size_t maxBytes_;
    int pageSide_;
    size_t bytes_ = 0;
    size_t ownCount_ = 0;
    uint64_t tick_ = 0;
    uint64_t generation_ = 0;
    std::list<Page> pages_;
    std::unordered_map<Key, Slot, KeyHash> index_;
    std::unordered_map<const ArtEntry*, Steady> steady_[2];  // by withMargin
};

}  // namespace bowhold::gfx
