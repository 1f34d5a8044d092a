#pragma once
// Particle pictures at their exact size in pixels with their colour and blending baked in, so the
// software renderer copies them unscaled and unmodulated: its fastest blit, several times faster
// than a tinted or scaled copy. Colours are kept to 64 levels a channel (within 2/255). Only
// small pictures are kept, no more than kMaxNewPerFrame are made in a frame, and all of them
// stay within a byte budget; past those limits Get gives null and the caller draws the slow way.
// The textures belong to the renderer the stamps are made with, which must outlive them.

#include <SDL.h>

#include <cstdint>
#include <unordered_map>

namespace bowhold::gfx {

class ParticleStamps {
public:
    enum class Kind : uint8_t { Disc, Square, Art };
    static constexpr int kMaxSide = 64;
    static constexpr int kMaxNewPerFrame = 128;
    static constexpr size_t kMaxBytes = size_t{16} << 20;

    ParticleStamps() = default;
    ~ParticleStamps();
    ParticleStamps(const ParticleStamps&) = delete;
    ParticleStamps& operator=(const ParticleStamps&) = delete;

    // Counts frames; stamps unused in the last frame go when the budget is spent.
    void BeginFrame();
    // A disc or square filling w x h, or `art` (with its drawing's serial) scaled to w x h; the
    // art is the `artSource` part of its texture (null: all of it).
    SDL_Texture* Get(SDL_Renderer* renderer, Kind kind, int w, int h, SDL_Color color, SDL_BlendMode blend,
                     SDL_Texture* art = nullptr, uint64_t artSerial = 0, const SDL_Rect* artSource = nullptr);

    size_t count() const { return stamps_.size(); }
    size_t bytes() const { return bytes_; }
    // The colour a stamp shows for a wanted one.
    static SDL_Color Level(SDL_Color c);

private:
    struct Key {
        uint64_t serial;
        uint32_t rgba;
        uint16_t w, h;
        Kind kind;
        SDL_BlendMode blend;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };
    struct Stamp {
        SDL_Texture* texture;
        size_t bytes;
        uint64_t lastFrame;
    };

    SDL_Texture* Make(const Key& key, SDL_Color color, SDL_Texture* art, const SDL_Rect* source);
    void Evict();

    SDL_Renderer* renderer_ = nullptr;
    std::unordered_map<Key, Stamp, KeyHash> stamps_;
    size_t bytes_ = 0;
    uint64_t frame_ = 0;
    int madeThisFrame_ = 0;
};

}  // namespace bowhold::gfx
