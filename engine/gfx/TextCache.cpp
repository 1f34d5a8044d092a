/*
 * Turns text into textures and keeps them in a list ordered by last use, with a hash index from
 * key to list node. Get looks up a key made of style, text and colour, and on a miss renders a
 * surface, uploads it and evicts from the back. Fonts are opened on demand, one per size and
 * weight, and shared by rendering and measuring. Fits and FitSize only measure, wrapping the text
 * themselves, so trying out sizes creates no textures.
 */
#include "engine/gfx/TextCache.h"

#include <algorithm>

namespace bowhold::gfx {

namespace {

constexpr int kMaxPixelSize = 512;
// More colours than this for one text and it is tinted instead of rendered again.
constexpr int kMaxColoursPerText = 4;

bool IsWhite(SDL_Color c) { return c.r == 255 && c.g == 255 && c.b == 255; }

// Size, weight, wrap width and alignment come before the text: "Hi" at 14 pixels, bold, wrapped at
// 200 and centred gives "14b200/1|Hi".
std::string MakeKey(std::string_view text, const TextStyle& s) {
    std::string key;
    key.reserve(text.size() + 24);
    key += std::to_string(s.pixelSize) + (s.bold ? "b" : "r") + std::to_string(s.wrapWidth) + "/" +
           std::to_string(static_cast<int>(s.align)) + "|";
    key += text;
    return key;
}

int WrapAlign(TextAlign a) {
    switch (a) {
        case TextAlign::Center: return TTF_WRAPPED_ALIGN_CENTER;
        case TextAlign::Right: return TTF_WRAPPED_ALIGN_RIGHT;
        default: return TTF_WRAPPED_ALIGN_LEFT;
    }
}

}  // namespace

// At least one entry is allowed, so the eviction in Get can never destroy the texture it is about
// to return.
TextCache::TextCache(SDL_Renderer* renderer, size_t maxEntries)
    : renderer_(renderer), maxEntries_(std::max<size_t>(maxEntries, 1)), ttfReady_(TTF_Init() == 0) {}

// Fonts must be closed before TTF_Quit, which is called only to match a TTF_Init that succeeded.
TextCache::~TextCache() {
    for (Entry& e : entries_) SDL_DestroyTexture(e.image.texture);
    for (auto& [key, font] : fonts_)
        if (font) TTF_CloseFont(font);
    if (ttfReady_) TTF_Quit();
}

TTF_Font* TextCache::Font(int pixelSize, bool bold) {
    if (!ttfReady_) return nullptr;
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    const auto key = std::make_pair(pixelSize, bold);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(bold ? kBoldFont : kRegularFont, pixelSize);
    if (!font && bold) font = TTF_OpenFont(kRegularFont, pixelSize);
    // A failed open is stored as null too, so a missing font is not looked for on disk at each
    // call.
    fonts_[key] = font;
    return font;
}

bool TextCache::Measure(std::string_view utf8, int pixelSize, bool bold, int& width, int& height) {
    width = height = 0;
    TTF_Font* font = Font(pixelSize, bold);
    if (!font) return false;
    if (utf8.empty()) {
        height = TTF_FontHeight(font);
        return true;
    }
    // The view need not end in a NUL, which the font library requires, hence the copy.
    return TTF_SizeUTF8(font, std::string(utf8).c_str(), &width, &height) == 0;
}

int TextCache::LineHeight(int pixelSize, bool bold) {
    TTF_Font* font = Font(pixelSize, bold);
    return font ? TTF_FontLineSkip(font) : 0;
}

int TextCache::Width(TTF_Font* font, std::string_view utf8) {
    scratch_.assign(utf8);
    int w = 0, h = 0;
    return TTF_SizeUTF8(font, scratch_.c_str(), &w, &h) == 0 ? w : 0;
}

// Counts the lines that greedy wrapping would give, then compares their height with the box. Text
// that fits on one line is accepted by its width alone, whatever the height.
bool TextCache::Fits(std::string_view utf8, int pixelSize, bool bold, int width, int height) {
    TTF_Font* font = Font(pixelSize, bold);
    if (!font) return true;
    utf8 = utf8.substr(0, utf8.find('\0'));
    const bool oneLine = utf8.find('\n') == std::string_view::npos;
    if (oneLine && Width(font, utf8) <= width) return true;
    // Greedy wrapping at spaces, as the renderer wraps.
    int lines = 0;
    // The bound is <= so that a trailing newline counts as one more, empty line: "a\n" gives two.
    for (size_t start = 0; start <= utf8.size();) {
        const size_t end = std::min(utf8.find('\n', start), utf8.size());
        const std::string_view paragraph = utf8.substr(start, end - start);
        size_t lineStart = 0, lastFit = std::string_view::npos;
        ++lines;
        for (size_t i = 0; i <= paragraph.size(); ++i) {
            if (i < paragraph.size() && paragraph[i] != ' ') continue;
            // lastFit is the last space, or the end, up to which the line still fits. If "aa bb"
            // fits but "aa bb cc" does not, the break falls at index 5 and the next line starts at
            // 6 with "cc".
            if (Width(font, paragraph.substr(lineStart, i - lineStart)) <= width) {
                lastFit = i;
            } else {
                if (lastFit == std::string_view::npos) return false;  // one word wider than the box
                ++lines;
                lineStart = lastFit + 1;
                lastFit = std::string_view::npos;
                // The word that overflowed now stands alone on the new line; if it is too wide
                // even there, no wrapping can help.
                if (Width(font, paragraph.substr(lineStart, i - lineStart)) > width) return false;
                lastFit = i;
            }
        }
        start = end + 1;
    }
    const int skip = TTF_FontLineSkip(font);
    // With a line skip of 20, three lines need 60 and pass in a box 55 high (55 + 5), but not in
    // one of 54.
    return lines * skip <= height + skip / 4;  // the last line's gap below its glyphs may overhang
}

// Binary search, which relies on a text that fits at one size also fitting at smaller ones. The
// full size is tried first, so the search starts one below it.
int TextCache::FitSize(std::string_view utf8, int pixelSize, int minPixelSize, bool bold, int width, int height) {
    minPixelSize = std::clamp(minPixelSize, 1, std::max(pixelSize, 1));
    if (pixelSize <= minPixelSize || Fits(utf8, pixelSize, bold, width, height)) return pixelSize;
    int lo = minPixelSize, hi = pixelSize - 1;  // the answer lies in [lo, hi]
    while (lo < hi) {
        // Rounded up so that lo = mid always advances; with lo = 10 and hi = 11, rounding down
        // would try 10 forever.
        const int mid = (lo + hi + 1) / 2;
        if (Fits(utf8, mid, bold, width, height)) lo = mid;
        else hi = mid - 1;
    }
    return lo;
}

SDL_Surface* TextCache::RenderSurface(TTF_Font* font, const std::string& text, const TextStyle& style, SDL_Color color) {
    // Rendered opaque, so that fading is left to the caller's modulation and one texture serves
    // every alpha.
    color.a = 255;
    const bool multiline = style.wrapWidth > 0 || text.find('\n') != std::string::npos;
    if (!multiline) return TTF_RenderUTF8_Blended(font, text.c_str(), color);
    // Alignment is a setting of the font, which styles of the same size and weight share, so it is
    // set before each wrapped render.
    TTF_SetFontWrappedAlign(font, WrapAlign(style.align));
    return TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), color, static_cast<Uint32>(std::max(style.wrapWidth, 0)));
}

TextImage TextCache::Lookup(const std::string& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return {};
    // Splicing moves the node without invalidating iterators, so index_ needs no update.
    entries_.splice(entries_.begin(), entries_, it->second);
    return it->second->image;
}

TextImage TextCache::Get(std::string_view utf8, const TextStyle& style, SDL_Color color) {
    // Everything from a NUL on would be cut by the font library anyway.
    utf8 = utf8.substr(0, utf8.find('\0'));
    if (utf8.empty()) return {};
    std::string key = MakeKey(utf8, style);
    if (!IsWhite(color)) {
        const std::string whiteKey = key;
        key += "#" + std::to_string(color.r) + "," + std::to_string(color.g) + "," + std::to_string(color.b);
        if (TextImage hit = Lookup(key); hit.texture) return hit;
        // Keeps the counts from growing without end. Clearing them only lets texts be rendered in
        // colour again for a while.
        if (colours_.size() > 4 * maxEntries_) colours_.clear();
        // Only misses count: the first four render in their colour, the fifth switches to the
        // white key. Changing `color` as well makes the image come out with `coloured` false,
        // which tells the caller to tint it.
        if (++colours_[whiteKey] > kMaxColoursPerText) {
            key = whiteKey;
            color = {255, 255, 255, 255};
        }
    }
    if (TextImage hit = Lookup(key); hit.texture) return hit;
    TTF_Font* font = Font(style.pixelSize, style.bold);
    if (!font) return {};
    SDL_Surface* surface = RenderSurface(font, std::string(utf8), style, color);
    if (!surface) return {};
    TextImage image{SDL_CreateTextureFromSurface(renderer_, surface), surface->w, surface->h, !IsWhite(color)};
    SDL_FreeSurface(surface);
    if (!image.texture) return {};
    SDL_SetTextureBlendMode(image.texture, SDL_BLENDMODE_BLEND);
    entries_.push_front({key, image});
    index_[key] = entries_.begin();
    while (entries_.size() > maxEntries_) {
        SDL_DestroyTexture(entries_.back().image.texture);
        // The key lives in the list node, so the index entry must go before pop_back.
        index_.erase(entries_.back().key);
        entries_.pop_back();
    }
    return image;
}

}  // namespace bowhold::gfx
