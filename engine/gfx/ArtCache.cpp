/*
 * Paints drawings into textures and hands the same texture back for later requests with an equal
 * key. Image and Get advance tick_, build a key and look it up; a miss is painted into a texture
 * of its own or, through Image only, a rectangle on a shared page. Trim then evicts what was used
 * longest ago until bytes_ fits the budget. Animated art is repainted on each hit. generation_
 * changes whenever cached textures are destroyed, so a holder of an older image can tell that it
 * may be stale.
 */
#include "engine/gfx/ArtCache.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace bowhold::gfx {

namespace {
constexpr int kMaxSide = 2048;
// Larger pictures are few and big; on a page they would crowd out the many small ones.
constexpr int kMaxSharedSide = 512;
// Backdrops are worth reading back once; the many small part textures are not.
constexpr int kOpaqueCheckPixels = 256 * 256;
}  // namespace

// Maps a rectangle given in fractions of the picture to texture coordinates: if the picture spans
// u 0.25 to 0.5, a part from 0.5 to 1 becomes 0.375 to 0.5.
UvRect ArtImage::Part(const UvRect& p) const {
    const Vector2 a = UvOf({p.u0, p.v0}), b = UvOf({p.u1, p.v1});
    return {a.x, a.y, b.x, b.y};
}

Vector2 ArtImage::UvOf(Vector2 f) const { return {uv.u0 + (uv.u1 - uv.u0) * f.x, uv.v0 + (uv.v1 - uv.v0) * f.y}; }

ArtCache::ArtCache(SDL_Renderer* renderer, size_t maxBytes, int pageSide)
    : renderer_(renderer), maxBytes_(maxBytes), pageSide_(std::clamp(pageSide, 16, kMaxSide)) {}

ArtCache::~ArtCache() { Clear(); }

void ArtCache::Clear() {
    ++generation_;
    for (auto& [key, slot] : index_)
        if (!slot.page && slot.image.texture) SDL_DestroyTexture(slot.image.texture);
    // Slots on a page share its texture, so it is destroyed once here; the loop above takes only
    // textures that belong to a single slot.
    for (Page& p : pages_) SDL_DestroyTexture(p.texture);
    index_.clear();
    pages_.clear();
    steady_[0].clear();
    steady_[1].clear();
    bytes_ = 0;
    ownCount_ = 0;
}

size_t ArtCache::KeyHash::operator()(const Key& k) const {
    size_t h = std::hash<const void*>()(k.art);
    const uint64_t flags = uint64_t{k.withMargin} | uint64_t{k.own} << 1;
    // serial * 4 leaves the two low bits free for the flags: serial 5 with own set and no margin
    // gives 22.
    for (uint64_t v : {k.serial * 4 + flags, uint64_t{k.sizeX} << 32 | k.sizeY, uint64_t(uint32_t(k.w)) << 32 | uint32_t(k.h)})
        h ^= std::hash<uint64_t>()(v) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    return h;
}

// Rounds a length up to one of four steps per doubling, so a slowly growing sprite reuses a
// texture instead of being repainted at each new pixel size. For 100, log2 times 4 is about 26.6,
// the next step is 27, and 2^(27/4) is about 107.6, which gives 108.
int ArtCache::StepSize(float pixels) {
    // Written as a negation so that NaN ends here as well.
    if (!(pixels > 1)) return 1;
    if (pixels >= kMaxSide) return kMaxSide;
    // The small subtractions absorb rounding error, so an exact 64 stays 64 instead of slipping to
    // the next step, 77.
    const float steps = std::ceil(std::log2(pixels) * 4.0f - 1e-4f);
    return std::min(kMaxSide, static_cast<int>(std::ceil(std::exp2(steps / 4.0f) - 1e-3f)));
}

// The area to paint, in sprite units, with the sprite's own corner kept at (0, 0). A sprite 10
// wide with margins of 2 left and 3 right gives min.x -2 and width 15.
ArtBox ArtCache::Box(const ArtEntry& art, Vector2 size, bool withMargin) {
    if (!withMargin || !art.margin.any()) return {{0, 0}, size};
    const ArtMargin& m = art.margin;
    return {{-m.left, -m.bottom}, {size.x + m.left + m.right, size.y + m.bottom + m.top}};
}

// SDL's software renderer stretches a copy several times slower than it copies one 1:1, and a
// backdrop fills the screen; a sprite that keeps changing size never settles and keeps its steps.
bool ArtCache::SteadyAt(const ArtEntry& art, Vector2 pixels, bool withMargin) {
    constexpr int kRepeats = 3;
    Steady& s = steady_[withMargin ? 1 : 0][&art];
    if (std::fabs(s.pixels.x - pixels.x) < 0.01f && std::fabs(s.pixels.y - pixels.y) < 0.01f) {
        s.repeats = std::min(s.repeats + 1, kRepeats);
    } else {
        // Another size starts the count again, so true comes on the fourth equal request in a row.
        // Art drawn at two sizes in turn does not settle.
        s = {pixels, 0};
    }
    return s.repeats >= kRepeats;
}

ArtCache::Key ArtCache::MakeKey(const ArtEntry& art, Vector2 spriteSize, Vector2 pixels, bool withMargin, bool own) {
    if (withMargin) {  // the same pixels per sprite unit over the larger box
        const Vector2 box = Box(art, spriteSize, true).size;
        // A sprite 10 units wide shown at 100 pixels, in a box 15 wide, needs 150 pixels. A zero
        // size is left unscaled to avoid dividing by it.
        if (spriteSize.x != 0) pixels.x *= box.x / spriteSize.x;
        if (spriteSize.y != 0) pixels.y *= box.y / spriteSize.y;
    }
    // A mirrored sprite arrives with negative sizes and shares the texture of the plain one.
    pixels = {std::fabs(pixels.x), std::fabs(pixels.y)};
    int w = StepSize(pixels.x), h = StepSize(pixels.y);
    // Large still art gets its exact size once steady: 1000 x 600 is painted at 1024 x 609 first
    // and at 1000 x 600 from the fourth request on. SteadyAt updates its history, so it stays last
    // and runs only for art that qualifies.
    if (!art.animated && w * h >= kOpaqueCheckPixels && SteadyAt(art, pixels, withMargin)) {
        w = std::clamp(static_cast<int>(std::ceil(pixels.x - 0.01f)), 1, kMaxSide);
        h = std::clamp(static_cast<int>(std::ceil(pixels.y - 0.01f)), 1, kMaxSide);
    }
    Key key{&art, art.serial, std::bit_cast<uint32_t>(spriteSize.x), std::bit_cast<uint32_t>(spriteSize.y), w, h,
            withMargin, own};
    // Animated art is painted afresh each time, and opaque backdrops are read back: both keep their own.
    key.own = own || !Packable(key) || art.animated;
    return key;
}

// The area limit binds before the side limit does for square art: 256 x 256 is already too big,
// while 512 x 127 may share if the page is wide enough. The temporary atlas asks whether an empty
// page would take it, so a new page in MakeShared has room.
bool ArtCache::Packable(const Key& key) const {
    return key.w <= kMaxSharedSide && key.h <= kMaxSharedSide && key.w * key.h < kOpaqueCheckPixels &&
           ArtAtlas(pageSide_).Fits(key.w, key.h);
}

ArtCache::Slot* ArtCache::Find(const Key& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return nullptr;
    // The current tick shields the slot from Trim; stamping the page too keeps it alive while one
    // of its pictures is in use.
    it->second.used = tick_;
    if (it->second.page) it->second.page->used = tick_;
    return &it->second;
}

ArtImage ArtCache::Image(const ArtEntry& art, Vector2 spriteSize, Vector2 pixels, const ArtContext& ctx,
                         bool withMargin) {
    ++tick_;
    // Without a margin both variants are the same picture, so the flag is dropped to avoid caching
    // it twice.
    withMargin = withMargin && art.margin.any();
    const Key key = MakeKey(art, spriteSize, pixels, withMargin, false);
    if (Slot* slot = Find(key)) {
        // The null rect clears the whole texture, which is right only because MakeKey gives
        // animated art its own.
        if (art.animated && !Paint(slot->image.texture, nullptr, art, key, spriteSize, ctx)) return {};
        return slot->image;
    }
    Slot* made = key.own ? MakeOwn(key, art, spriteSize, ctx) : MakeShared(key, art, spriteSize, ctx);
    ArtImage image = made ? made->image : ArtImage{};
    Trim();
    return image;
}

SDL_Texture* ArtCache::Get(const ArtEntry& art, Vector2 spriteSize, Vector2 pixels, const ArtContext& ctx,
                           bool withMargin, bool* opaque) {
    ++tick_;
    withMargin = withMargin && art.margin.any();
    // A texture of its own, since the caller receives no uv rectangle to find a picture on a page.
    const Key key = MakeKey(art, spriteSize, pixels, withMargin, true);
    Slot* slot = Find(key);
    if (slot && art.animated && !Paint(slot->image.texture, nullptr, art, key, spriteSize, ctx)) return nullptr;
    if (!slot) slot = MakeOwn(key, art, spriteSize, ctx);
    if (!slot) return nullptr;
    // Left untouched when the call returns null.
    if (opaque) *opaque = slot->image.opaque;
    SDL_Texture* texture = slot->image.texture;
    Trim();
    return texture;
}

ArtCache::Slot* ArtCache::MakeOwn(const Key& key, const ArtEntry& art, Vector2 size, const ArtContext& ctx) {
    SDL_Texture* tex = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, key.w, key.h);
    if (!tex) return nullptr;
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    bool allOpaque = false;
    // Smaller or animated art is not read back and is reported as not opaque, even if every pixel
    // is solid.
    const bool check = !art.animated && key.w * key.h >= kOpaqueCheckPixels;
    if (!Paint(tex, nullptr, art, key, size, ctx, check ? &allOpaque : nullptr)) {
        SDL_DestroyTexture(tex);
        return nullptr;
    }
    Slot slot;
    slot.image = {tex, {}, {0, 0, key.w, key.h}, allOpaque, false};
    slot.bytes = static_cast<size_t>(key.w) * static_cast<size_t>(key.h) * 4;
    slot.used = tick_;
    bytes_ += slot.bytes;
    ++ownCount_;
    return &index_.insert_or_assign(key, slot).first->second;
}

ArtCache::Page* ArtCache::NewPage() {
    SDL_Texture* tex = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, pageSide_, pageSide_);
    if (!tex) return nullptr;
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    if (SDL_SetRenderTarget(renderer_, tex) != 0) {
        SDL_DestroyTexture(tex);
        return nullptr;
    }
    // A new target's texels are undefined; the gutters must start transparent.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    SDL_SetRenderTarget(renderer_, previous);
    // A page counts in full against the budget from the start, however few pictures it holds.
    bytes_ += static_cast<size_t>(pageSide_) * static_cast<size_t>(pageSide_) * 4;
    // Slots keep pointers to pages, so pages_ must be a container that leaves its elements in
    // place.
    pages_.push_back({tex, ArtAtlas(pageSide_), tick_, {}});
    return &pages_.back();
}

ArtCache::Slot* ArtCache::MakeShared(const Key& key, const ArtEntry& art, Vector2 size, const ArtContext& ctx) {
    Page* page = nullptr;
    std::optional<SDL_Rect> rect;
    for (Page& p : pages_)
        if ((rect = p.atlas.Place(key.w, key.h))) {
            page = &p;
            break;
        }
    if (!page && (page = NewPage())) rect = page->atlas.Place(key.w, key.h);
    if (!page || !rect) return nullptr;
    page->used = tick_;
    // DropPage needs this list to remove the page's entries from index_.
    page->keys.push_back(key);
    Slot slot;
    slot.page = page;
    slot.used = tick_;
    // A drawing that throws keeps its place (empty), so that it does not eat a page a frame.
    if (Paint(page->texture, &*rect, art, key, size, ctx)) {
        const float s = static_cast<float>(pageSide_);
        // Pixel rows count down from the top while v counts up from the bottom. On a page of 1024,
        // a picture at y 2 with height 254 spans v 0.75 to about 0.998.
        const UvRect uv{static_cast<float>(rect->x) / s, 1 - static_cast<float>(rect->y + rect->h) / s,
                        static_cast<float>(rect->x + rect->w) / s, 1 - static_cast<float>(rect->y) / s};
        slot.image = {page->texture, uv, *rect, false, true};
    }
    return &index_.insert_or_assign(key, slot).first->second;
}

bool ArtCache::Paint(SDL_Texture* texture, const SDL_Rect* rect, const ArtEntry& art, const Key& key, Vector2 size,
                     const ArtContext& ctx, bool* opaque) {
    // The caller may be in the middle of a frame, so its target and clip are read before the
    // target changes and put back at the end.
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_Rect clip;
    const bool clipped = SDL_RenderIsClipEnabled(renderer_);
    SDL_RenderGetClipRect(renderer_, &clip);
    if (SDL_SetRenderTarget(renderer_, texture) != 0) return false;
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    if (rect) {
        // Clearing ignores the clip rect: wipe the picture's own place, and keep the drawing inside it.
        SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
        SDL_GetRenderDrawBlendMode(renderer_, &blend);
        // With blending on, a transparent fill would change nothing; this mode overwrites the
        // pixels.
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(renderer_, rect);
        SDL_SetRenderDrawBlendMode(renderer_, blend);
        SDL_RenderSetClipRect(renderer_, rect);
    } else {
        SDL_RenderClear(renderer_);
    }
    const ArtBox box = Box(art, size, key.withMargin);
    const float w = static_cast<float>(key.w), h = static_cast<float>(key.h);
    const float x0 = rect ? static_cast<float>(rect->x) : 0, y0 = rect ? static_cast<float>(rect->y) : 0;
    const float sx = box.size.x != 0 ? w / box.size.x : 1.0f;
    const float sy = box.size.y != 0 ? h / box.size.y : 1.0f;
    // Sprite y points up and pixel y down, hence -sy. For a box from x -2 to 13 at 150 pixels, sx
    // is 10: -2 lands on x0 and 0 on x0 + 20. The box's lower edge lands on y0 + h.
    Painter painter(renderer_, Affine2{sx, 0, 0, -sy, x0 - box.min.x * sx, y0 + h + box.min.y * sy});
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
    // Reads pixels from the current target, so it must run before the caller's target is restored.
    if (ok && opaque) *opaque = AllOpaque(key.w, key.h);
    if (rect) SDL_RenderSetClipRect(renderer_, nullptr);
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
    // Whatever this request made or used stays, even when it alone is over budget.
    while (bytes_ > maxBytes_) {
        const Key* own = nullptr;
        // Starting at the current tick with a strict comparison leaves out whatever this request
        // touched. Each pass drops one victim, the older of the two candidates, and the loop ends
        // early when neither exists.
        uint64_t ownUsed = tick_;
        for (const auto& [key, slot] : index_)
            if (!slot.page && slot.used < ownUsed) own = &key, ownUsed = slot.used;
        Page* page = nullptr;
        for (Page& p : pages_)
            if (p.used < tick_ && (!page || p.used < page->used)) page = &p;
        if (page && (!own || page->used < ownUsed)) DropPage(page);
        else if (own) DropOwn(*own);
        else break;
    }
}

void ArtCache::DropOwn(const Key& key) {
    ++generation_;
    // Trim passes a reference to the key inside index_, so key must not be read after the erase.
    auto it = index_.find(key);
    SDL_DestroyTexture(it->second.image.texture);
    bytes_ -= it->second.bytes;
    --ownCount_;
    index_.erase(it);
}

void ArtCache::DropPage(Page* page) {
    ++generation_;
    // Entries go first, as their slots point to this page and its texture; page itself dangles
    // after the last line.
    for (const Key& k : page->keys) index_.erase(k);
    SDL_DestroyTexture(page->texture);  // SDL draws what was queued with it first
    bytes_ -= static_cast<size_t>(pageSide_) * static_cast<size_t>(pageSide_) * 4;
    pages_.remove_if([page](const Page& p) { return &p == page; });
}

}  // namespace bowhold::gfx
