/*
 * Keeps one finished texture for each mix of picture, size, rounded colour and blend mode, and
 * hands it out again while it stays in use. Get rounds the colour, builds the key and looks it up;
 * on a miss Make checks the limits, then paints a shape on the CPU or copies art through a render
 * target. BeginFrame has to run once a frame, since it renews the allowance for new stamps and
 * advances the counter by which Evict judges age.
 */
#include "engine/gfx/ParticleStamps.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace bowhold::gfx {

namespace {

// Rounds to the nearest of 64 steps and spreads them back over 0..255, so 0 and 255 stay exact:
// 128 becomes step 32, which gives 130.
Uint8 LevelOf(Uint8 v) {
    const int q = (v * 63 + 127) / 255;
    return static_cast<Uint8>((q * 255 + 31) / 63);
}

Uint32 Pack(SDL_Color c) { return Uint32{c.r} << 24 | Uint32{c.g} << 16 | Uint32{c.b} << 8 | c.a; }

// Coverage of a pixel by the disc or square filling the stamp, 0..1.
float Coverage(ParticleStamps::Kind kind, int x, int y, int w, int h) {
    if (kind != ParticleStamps::Kind::Disc) return 1;
    const float rx = static_cast<float>(w) * 0.5f, ry = static_cast<float>(h) * 0.5f;
    const float dx = (static_cast<float>(x) + 0.5f - rx) / rx, dy = (static_cast<float>(y) + 0.5f - ry) / ry;
    const float edge = (1 - std::sqrt(dx * dx + dy * dy)) * std::min(rx, ry);  // pixels inside the rim
    // The half pixel centres a one-pixel ramp on the rim. In a 4 x 4 disc the corner pixel lies
    // 0.12 outside it and gets 0.38.
    return std::clamp(edge + 0.5f, 0.0f, 1.0f);
}

SDL_Texture* MakeShape(SDL_Renderer* renderer, ParticleStamps::Kind kind, int w, int h, SDL_Color c) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    for (int y = 0; y < h; ++y) {
        // Rows are stepped by pitch, in bytes, because a surface may pad them beyond w * 4.
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch);
        for (int x = 0; x < w; ++x) {
            // Coverage scales only the alpha; the colour stays whole out to the rim.
            const float a = Coverage(kind, x, y, w, h) * static_cast<float>(c.a);
            row[x] = SDL_MapRGBA(s->format, c.r, c.g, c.b, static_cast<Uint8>(std::lround(a)));
        }
    }
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, s);
    SDL_FreeSurface(s);
    return t;
}

// The art copied as it is, tinted, into a texture of its own: no blending, so its alpha stays its own.
SDL_Texture* MakeArt(SDL_Renderer* renderer, SDL_Texture* art, const SDL_Rect* source, int w, int h, SDL_Color c) {
    SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!t) return nullptr;
    // Binding a texture as target resets the clip, so the caller's target and clip are saved first
    // and put back at the end.
    SDL_Texture* previous = SDL_GetRenderTarget(renderer);
    SDL_Rect clip;
    const bool clipped = SDL_RenderIsClipEnabled(renderer);
    SDL_RenderGetClipRect(renderer, &clip);
    if (SDL_SetRenderTarget(renderer, t) != 0) {
        SDL_DestroyTexture(t);
        return nullptr;
    }
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
    SDL_BlendMode was = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(art, &was);
    SDL_SetTextureBlendMode(art, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(art, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(art, c.a);
    SDL_RenderCopy(renderer, art, source, nullptr);
    // The art texture is the caller's: its mods go back to neutral and its blend mode to the one
    // found.
    SDL_SetTextureColorMod(art, 255, 255, 255);
    SDL_SetTextureAlphaMod(art, 255);
    SDL_SetTextureBlendMode(art, was);
    SDL_SetRenderTarget(renderer, previous);
    if (clipped) SDL_RenderSetClipRect(renderer, &clip);
    return t;
}

}  // namespace

ParticleStamps::~ParticleStamps() {
    for (auto& [key, stamp] : stamps_) SDL_DestroyTexture(stamp.texture);
}

size_t ParticleStamps::KeyHash::operator()(const Key& k) const {
    // Only the low byte of the blend mode is sure to stand apart here; modes that clash merely
    // share a hash, as key equality compares them whole.
    const uint64_t shape = uint64_t{k.w} << 48 | uint64_t{k.h} << 32 | uint64_t{static_cast<uint8_t>(k.kind)} << 8 |
                           static_cast<uint8_t>(k.blend);
    size_t h = std::hash<uint64_t>()(k.serial);
    for (uint64_t v : {shape, uint64_t{k.rgba}}) h ^= std::hash<uint64_t>()(v) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    return h;
}

SDL_Color ParticleStamps::Level(SDL_Color c) { return {LevelOf(c.r), LevelOf(c.g), LevelOf(c.b), LevelOf(c.a)}; }

void ParticleStamps::BeginFrame() {
    ++frame_;
    madeThisFrame_ = 0;
    // Sweeping starts at half the budget, 8 MiB, leaving room for new stamps before Make has to
    // refuse them.
    if (bytes_ > kMaxBytes / 2) Evict();
}

void ParticleStamps::Evict() {
    for (auto it = stamps_.begin(); it != stamps_.end();) {
        // The counter has already moved on: in frame 10 a stamp last used in 9 stays and one from
        // 8 goes.
        if (it->second.lastFrame + 1 >= frame_) {
            ++it;
            continue;
        }
        SDL_DestroyTexture(it->second.texture);
        bytes_ -= it->second.bytes;
        it = stamps_.erase(it);
    }
}

SDL_Texture* ParticleStamps::Get(SDL_Renderer* renderer, Kind kind, int w, int h, SDL_Color color,
                                 SDL_BlendMode blend, SDL_Texture* art, uint64_t artSerial, const SDL_Rect* artSource) {
    if (w < 1 || h < 1 || w > kMaxSide || h > kMaxSide || !renderer || (kind == Kind::Art && !art)) return nullptr;
    if (renderer != renderer_) {
        stamps_.clear();  // another renderer's textures are that renderer's to free
        bytes_ = 0;
        renderer_ = renderer;
    }
    const SDL_Color level = Level(color);
    // Neither the art's pointer nor its source rect is in the key, so a serial must stand for one
    // picture. Shapes use 0.
    const Key key{kind == Kind::Art ? artSerial : 0, Pack(level), static_cast<uint16_t>(w), static_cast<uint16_t>(h),
                  kind, blend};
    if (auto it = stamps_.find(key); it != stamps_.end()) {
        it->second.lastFrame = frame_;
        return it->second.texture;
    }
    return Make(key, level, art, artSource);
}

SDL_Texture* ParticleStamps::Make(const Key& key, SDL_Color color, SDL_Texture* art, const SDL_Rect* source) {
    const size_t bytes = size_t{key.w} * key.h * 4;
    if (madeThisFrame_ >= kMaxNewPerFrame || bytes_ + bytes > kMaxBytes) return nullptr;
    // Counted before the attempt, so failed creations use up the allowance too.
    ++madeThisFrame_;
    SDL_Texture* t = key.kind == Kind::Art ? MakeArt(renderer_, art, source, key.w, key.h, color)
                                           : MakeShape(renderer_, key.kind, key.w, key.h, color);
    if (!t) return nullptr;
    SDL_SetTextureBlendMode(t, key.blend);
    stamps_.emplace(key, Stamp{t, bytes, frame_});
    bytes_ += bytes;
    return t;
}

}  // namespace bowhold::gfx
