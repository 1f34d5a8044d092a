#include "engine/gfx/ArtCache.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <vector>

#include "engine/gfx/Painter.h"

namespace bowhold::gfx {

namespace {
constexpr int kMaxSide = 2048;
// Backdrops are worth reading back once; the many small part textures are not.
constexpr int kOpaqueCheckPixels = 256 * 256;
}  // namespace

ArtCache::ArtCache(SDL_Renderer* renderer, size_t maxBytes) : renderer_(renderer), maxBytes_(maxBytes) {}

ArtCache::~ArtCache() { Clear(); }

void ArtCache::Clear() {
    for (Entry& e : entries_) SDL_DestroyTexture(e.texture);
    entries_.clear();
    index_.clear();
    bytes_ = 0;
}

size_t ArtCache::KeyHash::operator()(const Key& k) const {
    size_t h = std::hash<const void*>()(k.art);
    for (uint64_t v : {k.serial + k.withMargin, uint64_t{k.sizeX} << 32 | k.sizeY, uint64_t(uint32_t(k.w)) << 32 | uint32_t(k.h)})
        h ^= std::hash<uint64_t>()(v) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    return h;
}

int ArtCache::StepSize(float pixels) {
    if (!(pixels > 1)) return 1;
    if (pixels >= kMaxSide) return kMaxSide;
    const float steps = std::ceil(std::log2(pixels) * 4.0f - 1e-4f);
    return std::min(kMaxSide, static_cast<int>(std::ceil(std::exp2(steps / 4.0f) - 1e-3f)));
}

ArtBox ArtCache::Box(const ArtEntry& art, Vector2 size, bool withMargin) {
    if (!withMargin || !art.margin.any()) return {{0, 0}, size};
    const ArtMargin& m = art.margin;
    return {{-m.left, -m.bottom}, {size.x + m.left + m.right, size.y + m.bottom + m.top}};
}

SDL_Texture* ArtCache::Get(const ArtEntry& art, Vector2 spriteSize, Vector2 pixels, const ArtContext& ctx,
                           bool withMargin, bool* opaque) {
    withMargin = withMargin && art.margin.any();
    if (withMargin) {  // the same pixels per sprite unit over the larger box
        const Vector2 box = Box(art, spriteSize, true).size;
        if (spriteSize.x != 0) pixels.x *= box.x / spriteSize.x;
        if (spriteSize.y != 0) pixels.y *= box.y / spriteSize.y;
    }
    const Key key{&art, art.serial, std::bit_cast<uint32_t>(spriteSize.x), std::bit_cast<uint32_t>(spriteSize.y),
                  StepSize(std::fabs(pixels.x)), StepSize(std::fabs(pixels.y)), withMargin};
    if (auto it = index_.find(key); it != index_.end()) {
        entries_.splice(entries_.begin(), entries_, it->second);
        Entry& e = *it->second;
        if (art.animated && !Paint(e.texture, art, key, spriteSize, ctx)) return nullptr;
        if (opaque) *opaque = e.opaque;
        return e.texture;
    }
    SDL_Texture* tex = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, key.w, key.h);
    if (!tex) return nullptr;
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    bool allOpaque = false;
    const bool check = !art.animated && key.w * key.h >= kOpaqueCheckPixels;
    if (!Paint(tex, art, key, spriteSize, ctx, check ? &allOpaque : nullptr)) {
        SDL_DestroyTexture(tex);
        return nullptr;
    }
    const size_t bytes = static_cast<size_t>(key.w) * static_cast<size_t>(key.h) * 4;
    entries_.push_front({key, tex, bytes, allOpaque});
    if (opaque) *opaque = allOpaque;
    index_[key] = entries_.begin();
    bytes_ += bytes;
    Trim();
    return tex;
}

bool ArtCache::Paint(SDL_Texture* texture, const ArtEntry& art, const Key& key, Vector2 size, const ArtContext& ctx,
                     bool* opaque) {
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_Rect clip;
    const bool clipped = SDL_RenderIsClipEnabled(renderer_);
    SDL_RenderGetClipRect(renderer_, &clip);
    if (SDL_SetRenderTarget(renderer_, texture) != 0) return false;
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    const ArtBox box = Box(art, size, key.withMargin);
    const float w = static_cast<float>(key.w), h = static_cast<float>(key.h);
    const float sx = box.size.x != 0 ? w / box.size.x : 1.0f;
    const float sy = box.size.y != 0 ? h / box.size.y : 1.0f;
    Painter painter(renderer_, Affine2{sx, 0, 0, -sy, -box.min.x * sx, h + box.min.y * sy});
    ArtContext plain = ctx;
    plain.tint = Color::white();  // tint and flip are applied when the texture is drawn
    plain.flipX = plain.flipY = false;
    plain.size = size;
    bool ok = true;
    try {
        art.draw(painter, plain);
    } catch (...) {
        ok = false;  // a broken drawing shows as missing art, it does not stop the frame
    }
    if (ok && opaque) *opaque = AllOpaque(key.w, key.h);
    SDL_SetRenderTarget(renderer_, previous);
    if (clipped) SDL_RenderSetClipRect(renderer_, &clip);
    return ok;
}

bool ArtCache::AllOpaque(int w, int h) {
    std::vector<Uint32> pixels(static_cast<size_t>(w) * static_cast<size_t>(h));
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4) != 0) return false;
    return std::all_of(pixels.begin(), pixels.end(), [](Uint32 p) { return (p >> 24) == 0xff; });
}

void ArtCache::Trim() {
    // Keep the texture just made even when it alone is over budget.
    while (bytes_ > maxBytes_ && entries_.size() > 1) {
        Entry& last = entries_.back();
        SDL_DestroyTexture(last.texture);
        bytes_ -= last.bytes;
        index_.erase(last.key);
        entries_.pop_back();
    }
}

}  // namespace bowhold::gfx
