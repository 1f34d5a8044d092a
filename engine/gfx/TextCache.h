#pragma once
// Rendered lines of text, for one renderer, with DejaVu Sans. Text is rendered white and tinted
// when drawn, so one texture serves every colour; the least recently used textures go first.
// Text is UTF-8; malformed bytes show as a replacement glyph.

#include <SDL.h>
#include <SDL_ttf.h>

#include <list>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

namespace bowhold::gfx {

enum class TextAlign { Left, Center, Right };

struct TextStyle {
    int pixelSize = 14;
    bool bold = false;
    int wrapWidth = 0;  // pixels; 0 keeps each line whole
    TextAlign align = TextAlign::Left;
};

struct TextImage {
    SDL_Texture* texture = nullptr;  // owned by the cache; valid until the next Get
    int width = 0, height = 0;
};

class TextCache {
public:
    static constexpr const char* kRegularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    explicit TextCache(SDL_Renderer* renderer, size_t maxEntries = 512);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // Empty for empty text, or when the font or the texture cannot be made.
    TextImage Get(std::string_view utf8, const TextStyle& style);
    // Size of one unwrapped line; false when the font is missing.
    bool Measure(std::string_view utf8, int pixelSize, bool bold, int& width, int& height);
    int LineHeight(int pixelSize, bool bold);
    // Whether the text fits a box of width x height pixels at this size: on one line, or wrapped
    // at the width with no word broken and its lines within the height. True when the font is missing.
    bool Fits(std::string_view utf8, int pixelSize, bool bold, int width, int height);
    // The largest size from minPixelSize to pixelSize at which the text fits, else minPixelSize.
    int FitSize(std::string_view utf8, int pixelSize, int minPixelSize, bool bold, int width, int height);
    size_t size() const { return entries_.size(); }

private:
    struct Entry {
        std::string key;
        TextImage image;
    };
    TTF_Font* Font(int pixelSize, bool bold);
    int Width(TTF_Font* font, std::string_view utf8);
    SDL_Surface* RenderSurface(TTF_Font* font, const std::string& text, const TextStyle& style);

    SDL_Renderer* renderer_;
    size_t maxEntries_;
    bool ttfReady_;
    std::map<std::pair<int, bool>, TTF_Font*> fonts_;  // null where the font would not open
    std::list<Entry> entries_;  // most recently used first
    std::unordered_map<std::string, std::list<Entry>::iterator> index_;
    std::string scratch_;  // the line being measured, reused
};

}  // namespace bowhold::gfx
