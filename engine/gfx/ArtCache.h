#pragma once
// Textures of drawings, for one renderer. A drawing is rendered at a size rounded up to a step
// of about 19 %, so a sprite that grows or shrinks a little reuses its texture; the least
// recently used textures go first when the cache outgrows its budget. Animated drawings are
// redrawn into their texture on every request.

#include <SDL.h>

#include <cstdint>
#include <list>
#include <unordered_map>

#include "engine/gfx/ArtRegistry.h"

namespace bowhold::gfx {

// The part of sprite space a cached texture covers, in sprite units.
struct ArtBox {
    Vector2 min, size;
};

class ArtCache {
public:
    explicit ArtCache(SDL_Renderer* renderer, size_t maxBytes = size_t{64} << 20);
    ~ArtCache();
    ArtCache(const ArtCache&) = delete;
    ArtCache& operator=(const ArtCache&) = delete;

    // The drawing rendered for about `pixels` on screen (the sprite's rect), or null when no
    // texture can be made (the renderer has no render targets, or the drawing threw). With
    // `withMargin` the texture also holds the entry's margin and covers Box(...) of the sprite.
    // `opaque`, when given, tells whether every texel of a static drawing is opaque (checked for
    // large textures only), so that it can be copied without blending.
    SDL_Texture* Get(const ArtEntry& art, Vector2 spriteSize, Vector2 pixels, const ArtContext& ctx,
                     bool withMargin = false, bool* opaque = nullptr);
    static ArtBox Box(const ArtEntry& art, Vector2 spriteSize, bool withMargin);
    void Clear();

    size_t textureCount() const { return entries_.size(); }
    size_t bytes() const { return bytes_; }
    // The texture side used for a wanted side in pixels (at least 1, at most 2048).
    static int StepSize(float pixels);

private:
    struct Key {
        const ArtEntry* art;
        uint64_t serial;
        uint32_t sizeX, sizeY;  // bits of the sprite size
        int w, h;
        bool withMargin;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };
    struct Entry {
        Key key;
        SDL_Texture* texture;
        size_t bytes;
        bool opaque;
    };

    bool Paint(SDL_Texture* texture, const ArtEntry& art, const Key& key, Vector2 size, const ArtContext& ctx,
               bool* opaque = nullptr);
    void Trim();
    bool AllOpaque(int w, int h);

    SDL_Renderer* renderer_;
    size_t maxBytes_;
    size_t bytes_ = 0;
    std::list<Entry> entries_;  // most recently used first
    std::unordered_map<Key, std::list<Entry>::iterator, KeyHash> index_;
};

}  // namespace bowhold::gfx
