#pragma once
// Rendered lines of text, for one renderer, with DejaVu Sans, rendered in the colour asked for:
// the software renderer blits a colour-modulated texture several times slower than a plain one.
// A text seen in many colours (a fading or pulsing label) falls back to one white texture that the
// caller tints. The least recently used textures go first.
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
    bool coloured = false;  // rendered in the colour asked for; otherwise white, to be tinted
};

class TextCache {
public:
    static constexpr const char* kRegularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    explicit TextCache(SDL_Renderer* renderer, size_t maxEntries = 512);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // Empty for empty text, or when the font or the texture cannot be made. The colour's alpha is
    // ignored: fading stays a modulation.
    TextImage Get(std::string_view utf8, const TextStyle& style, SDL_Color color = {255, 255, 255, 255});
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
    SDL_Surface* RenderSurface(TTF_Font* font, const std::string& text, const TextStyle& style, SDL_Color color);
    TextImage Lookup(const std::string& key);

    SDL_Renderer* renderer_;
    size_t maxEntries_;
    bool ttfReady_;
    std::map<std::pair<int, bool>, TTF_Font*> fonts_;  // null where the font would not open
    std::list<Entry> entries_;  // most recently used first
    std::unordered_map<std::string, std::list<Entry>::iterator> index_;
    std::unordered_map<std::string, int> colours_;  // colours rendered per white text's key
    std::string scratch_;  // the line being measured, reused
};

}  // namespace bowhold::gfx
