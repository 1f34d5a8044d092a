/*
 * Draws turned pictures on the software renderer from copies already turned, scaled and tinted, so
 * that a repeat costs a plain copy. Draw reduces the transform to a rounded key and looks it up;
 * on a miss Bake finds space through PageWithRoom and renders the picture there, as long as the
 * bake allowance lasts. The index points into the pages, so the two must be emptied together. A
 * false from Draw means nothing was drawn and the caller has to draw the picture another way.
 */
#include "engine/gfx/RotatedImageCache.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace bowhold::gfx {

namespace {

// A scale of 1.5 is kept as 96. Rounding is off by at most 1/128 pixel a texel, or half a pixel
// across 64 texels.
constexpr float kUnit = 64;  // key steps per pixel of scale

struct Linear {
    Vector2 x, y;  // where one texel step right and one step down go, in renderer pixels
};

// With y down, a positive angle turns clockwise on the screen: (1, 0) by 90 degrees becomes (0,
// 1).
Vector2 Turn(Vector2 v, float radians) {
    const float c = std::cos(radians), s = std::sin(radians);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}

// The key's own turn and scale, which the baked copy shows exactly.
Linear LinearOf(int degrees, int kx, int ky, int shear) {
    // Scale and shear apply first and the turn last, the reverse of how Draw takes the transform
    // apart.
    const float r = static_cast<float>(degrees) * Mathf::Deg2Rad;
    return {Turn({static_cast<float>(kx) / kUnit, 0}, r),
            Turn({static_cast<float>(shear) / kUnit, static_cast<float>(ky) / kUnit}, r)};
}

Vector2 Apply(const Linear& m, Vector2 p) { return m.x * p.x + m.y * p.y; }

}  // namespace

size_t RotatedImageCache::KeyHash::operator()(const Key& k) const {
    size_t h = std::hash<const void*>()(k.source);
    for (int v : {k.x, k.y, k.w, k.h, k.degrees, k.kx, k.ky, k.shear, static_cast<int>(k.rgb)})
        h ^= std::hash<int>()(v) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    return h;
}

RotatedImageCache::RotatedImageCache(SDL_Renderer* renderer, int pageSide, int maxPages)
    : renderer_(renderer), pageSide_(pageSide), maxPages_(std::max(1, maxPages)) {}

RotatedImageCache::~RotatedImageCache() { Clear(); }

bool RotatedImageCache::WorthUsing(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return renderer && SDL_GetRendererInfo(renderer, &info) == 0 && info.name && std::strcmp(info.name, "software") == 0;
}

void RotatedImageCache::Clear() {
    for (Page& p : pages_) SDL_DestroyTexture(p.texture);
    pages_.clear();
    index_.clear();
}

bool RotatedImageCache::Draw(const ArtImage& image, const ArtBox& box, const Affine2& t, SDL_Color tint,
                             uint64_t artGeneration) {
    // With b and c both zero the picture stays square to the screen, so there is no turn worth
    // baking.
    if (!image.shared || (t.b == 0 && t.c == 0) || image.rect.w <= 0 || image.rect.h <= 0) return false;
    // Keys hold the source texture's pointer and rect, not its pixels, so copies from an earlier
    // generation could match while showing old art.
    if (artGeneration != artGeneration_) {
        Clear();
        artGeneration_ = artGeneration;
    }
    // Picture texels (y down) to renderer pixels, split into a turn and what it turns.
    const float su = box.size.x / static_cast<float>(image.rect.w), sv = -box.size.y / static_cast<float>(image.rect.h);
    // The box has y up while texels run down, hence the negative step.
    const Linear m{t.ApplyVector({su, 0}), t.ApplyVector({0, sv})};
    // The texel row's direction gives the turn. Undoing it on the column step leaves shear in x
    // and height scale in y, negative for a mirrored picture. Row step (0, 1.5) and column step
    // (-1.5, 0) give 90 degrees, both scales 1.5 and no shear: key values 90, 96, 96, 0.
    const float turn = std::atan2(m.x.y, m.x.x);
    const Vector2 rest = Turn(m.y, -turn);
    const float kx = m.x.magnitude();
    // Sides are measured before the turn; at 45 degrees a square's copy is about 1.41 times as
    // wide.
    if (kx * static_cast<float>(image.rect.w) > kMaxSide || std::fabs(rest.y) * static_cast<float>(image.rect.h) > kMaxSide)
        return false;
    // Brings the angle into 0..359 so that equal turns share a key: -30 becomes 330, and -180 and
    // 180 both become 180.
    int degrees = static_cast<int>(std::lround(turn * Mathf::Rad2Deg)) % 360;
    if (degrees < 0) degrees += 360;
    const Key key{image.texture, image.rect.x, image.rect.y, image.rect.w, image.rect.h, degrees,
                  static_cast<int>(std::lround(kx * kUnit)), static_cast<int>(std::lround(rest.y * kUnit)),
                  static_cast<int>(std::lround(rest.x * kUnit)),
                  Uint32{tint.r} << 16 | Uint32{tint.g} << 8 | Uint32{tint.b}};
    // Advanced before the lookup, because Bake stamps pages with this tick and eviction compares
    // them.
    ++tick_;
    const Copy* copy = nullptr;
    // A hit costs no allowance, and a bake is charged only when it succeeds.
    if (auto it = index_.find(key); it != index_.end()) copy = &it->second;
    else if (bakesLeft_ > 0 && (copy = Bake(key, image))) --bakesLeft_;
    if (!copy) return false;
    copy->page->used = tick_;
    // The centre snaps to a whole pixel and the offsets are whole too, so the copy is never
    // resampled; it sits at most half a pixel off on each axis.
    const Vector2 centre = t.Apply(box.min + box.size * 0.5f);
    const SDL_Rect dst{static_cast<int>(std::lround(centre.x)) + copy->offsetX,
                       static_cast<int>(std::lround(centre.y)) + copy->offsetY, copy->rect.w, copy->rect.h};
    SDL_Texture* tex = copy->page->texture;
    // A fading part keeps its copy: alpha changes every frame, colour seldom.
    if (tint.a != 255) SDL_SetTextureAlphaMod(tex, tint.a);
    SDL_RenderCopy(renderer_, tex, &copy->rect, &dst);
    // The alpha mod belongs to the whole page, so leaving it set would fade the other copies
    // there.
    if (tint.a != 255) SDL_SetTextureAlphaMod(tex, 255);
    return true;
}

RotatedImageCache::Page* RotatedImageCache::PageWithRoom(int w, int h, SDL_Rect& rect) {
    for (Page& p : pages_)
        if (auto r = p.atlas.Place(w, h)) return rect = *r, &p;
    if (static_cast<int>(pages_.size()) >= maxPages_) {  // the least recently used page goes whole
        auto oldest = std::min_element(pages_.begin(), pages_.end(), [](const Page& a, const Page& b) { return a.used < b.used; });
        // These entries point at the page about to go, so they leave the index first; a later Draw
        // would otherwise follow a dead pointer. Copies on other pages keep their pointers, so
        // pages_ must not move its remaining elements when one is erased or added.
        for (const Key& k : oldest->keys) index_.erase(k);
        SDL_DestroyTexture(oldest->texture);
        pages_.erase(oldest);
    }
    SDL_Texture* tex = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, pageSide_, pageSide_);
    if (!tex) return nullptr;
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    pages_.push_back({tex, ArtAtlas(pageSide_), tick_, {}});
    auto r = pages_.back().atlas.Place(w, h);
    if (!r) return nullptr;
    rect = *r;
    return &pages_.back();
}

const RotatedImageCache::Copy* RotatedImageCache::Bake(const Key& key, const ArtImage& image) {
    // Built from the rounded key rather than the caller's transform, so the copy suits every draw
    // that rounds to the same key.
    const Linear m = LinearOf(key.degrees, key.kx, key.ky, key.shear);
    const float hw = static_cast<float>(key.w) * 0.5f, hh = static_cast<float>(key.h) * 0.5f;
    const Vector2 corners[4] = {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}};
    Vector2 lo{INFINITY, INFINITY}, hi{-INFINITY, -INFINITY};
    for (Vector2 c : corners) {
        const Vector2 q = Apply(m, c);
        lo = {std::min(lo.x, q.x), std::min(lo.y, q.y)};
        hi = {std::max(hi.x, q.x), std::max(hi.y, q.y)};
    }
    // One spare pixel on each side leaves room for the rims. A 10 x 10 picture at scale 1 and 45
    // degrees reaches 7.07 from its centre, so ox is -9 and w is 18.
    const int ox = static_cast<int>(std::floor(lo.x)) - 1, oy = static_cast<int>(std::floor(lo.y)) - 1;
    const int w = static_cast<int>(std::ceil(hi.x)) + 1 - ox, h = static_cast<int>(std::ceil(hi.y)) + 1 - oy;
    SDL_Rect rect;
    Page* page = PageWithRoom(w, h, rect);
    int pw = 0, ph = 0;
    if (!page || SDL_QueryTexture(key.source, nullptr, nullptr, &pw, &ph) != 0) return nullptr;

    SDL_Vertex v[4];
    const float u[4] = {0, 1, 1, 0}, t[4] = {0, 0, 1, 1};
    for (int i = 0; i < 4; ++i) {
        const Vector2 q = Apply(m, corners[i]);
        // Corners are measured from the picture's centre; taking off ox and oy moves them into the
        // page's rect. With rect.x 100 and ox -9, a corner at -7.07 lands at 101.93.
        v[i].position = {static_cast<float>(rect.x - ox) + q.x, static_cast<float>(rect.y - oy) + q.y};
        // Alpha is baked at full, since it is not in the key and Draw applies it to each copy.
        v[i].color = {static_cast<Uint8>(key.rgb >> 16), static_cast<Uint8>(key.rgb >> 8), static_cast<Uint8>(key.rgb), 255};
        v[i].tex_coord = {(static_cast<float>(image.rect.x) + u[i] * static_cast<float>(key.w)) / static_cast<float>(pw),
                          (static_cast<float>(image.rect.y) + t[i] * static_cast<float>(key.h)) / static_cast<float>(ph)};
    }
    const int indices[6] = {0, 1, 2, 0, 2, 3};

    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_Rect clip;
    const bool clipped = SDL_RenderIsClipEnabled(renderer_);
    SDL_RenderGetClipRect(renderer_, &clip);
    if (SDL_SetRenderTarget(renderer_, page->texture) != 0) return nullptr;
    SDL_BlendMode drawBlend = SDL_BLENDMODE_BLEND, sourceBlend = SDL_BLENDMODE_BLEND;
    SDL_GetRenderDrawBlendMode(renderer_, &drawBlend);
    // A transparent fill changes nothing when blended, so blending is off to really write zeros
    // over a new page's undefined pixels.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderFillRect(renderer_, &rect);
    SDL_SetRenderDrawBlendMode(renderer_, drawBlend);
    // Keeps the triangles from touching neighbouring copies on the page.
    SDL_RenderSetClipRect(renderer_, &rect);
    // Texels are copied as they are, alpha included; blending onto the clear would darken the rims.
    SDL_GetTextureBlendMode(key.source, &sourceBlend);
    SDL_SetTextureBlendMode(key.source, SDL_BLENDMODE_NONE);
    SDL_RenderGeometry(renderer_, key.source, v, 4, indices, 6);
    SDL_RenderFlush(renderer_);
    SDL_SetTextureBlendMode(key.source, sourceBlend);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderTarget(renderer_, previous);
    if (clipped) SDL_RenderSetClipRect(renderer_, &clip);

    // Lets PageWithRoom find this entry when it drops the page.
    page->keys.push_back(key);
    page->used = tick_;
    return &index_.insert_or_assign(key, Copy{page, rect, ox, oy}).first->second;
}

}  // namespace bowhold::gfx
