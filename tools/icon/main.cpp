// bowhold_icon: the game's icon as PNG files in the hicolor sizes, drawn by the game's art code.
//
//   bowhold_icon DIR    writes DIR/<n>x<n>/apps/bowhold.png for every size

#include <SDL.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "content/art/AppIconArt.h"
#include "engine/gfx/Painter.h"
#include "engine/gfx/Screenshot.h"

namespace {

namespace fs = std::filesystem;

// Draws the icon once for each size, larger than needed, and averages it down to get smooth edges.
// main passes each big surface from Draw to Shrink and writes the result below the given folder. A
// null surface signals failure from either step, and the first failure ends the program with
// status 1, leaving the sizes already written in place.
constexpr int kSizes[] = {16, 24, 32, 48, 64, 128, 256};
// With 4, the 16 pixel icon is drawn at 64 and each of its pixels averages 16 samples.
constexpr int kSupersample = 4;  // the painter does not smooth edges; averaging does

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The format packs alpha into the top byte, then red, green and blue; the shifts in Shrink depend
// on that order. The result is null when SDL cannot create the surface.
Surface NewSurface(int size) {
    return {SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface};
}

// The icon drawn at `size` pixels, transparent around the tile.
Surface Draw(int size) {
    Surface surface = NewSurface(size);
    if (!surface) return surface;
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface.get());
    if (!renderer) return {nullptr, SDL_FreeSurface};
    // Clearing with alpha 0 is what leaves the area around the tile transparent.
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    const float s = static_cast<float>(size);
    // Maps a unit square with y pointing up onto pixels with y pointing down: at size 64, (0, 0)
    // lands at (0, 64) and (1, 1) at (64, 0).
    bowhold::gfx::Painter painter(renderer, bowhold::gfx::Affine2{s, 0, 0, -s, 0, s});
    bowhold::content::art::DrawAppIcon(painter);
    // SDL may queue drawing commands, so they are carried out here, before the pixels are read.
    // The renderer goes next, while the surface it draws on still exists.
    SDL_RenderPresent(renderer);
    SDL_DestroyRenderer(renderer);
    return surface;
}

// Each output pixel the mean of a block of the big one, weighted by alpha so edges do not darken.
Surface Shrink(SDL_Surface* big, int size) {
    Surface out = NewSurface(size);
    if (!out) return out;
    // The big surface must be square and a whole multiple of size, or the blocks would not cover
    // it.
    const int k = big->w / size;
    for (int y = 0; y < size; ++y) {
        // The pitch counts bytes, so the row offset is added before the cast to 32-bit pixels.
        auto* dest = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(out->pixels) + y * out->pitch);
        for (int x = 0; x < size; ++x) {
            uint64_t r = 0, g = 0, b = 0, a = 0;
            for (int j = 0; j < k; ++j) {
                const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(big->pixels) +
                                                                    (y * k + j) * big->pitch);
                for (int i = 0; i < k; ++i) {
                    const uint32_t px = row[x * k + i];
                    const uint32_t pa = px >> 24;
                    a += pa;
                    r += ((px >> 16) & 0xFF) * pa;
                    g += ((px >> 8) & 0xFF) * pa;
                    b += (px & 0xFF) * pa;
                }
            }
            // A fully transparent block has no colour to average, and the division by a below
            // would be by zero.
            if (a == 0) {
                dest[x] = 0;
                continue;
            }
            const auto mean = [a](uint64_t sum) { return static_cast<uint32_t>(sum / a); };
            // Colours are divided by the alpha sum, alpha by the pixel count. With 4 opaque red
            // pixels among 16, a is 1020 and r is 260100, giving red 255 at alpha 63 rather than a
            // darkened red.
            dest[x] = (static_cast<uint32_t>(a / static_cast<uint64_t>(k * k)) << 24) | (mean(r) << 16) |
                      (mean(g) << 8) | mean(b);
        }
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: bowhold_icon DIR\n");
        return 2;
    }
    const fs::path root = argv[1];
    for (int size : kSizes) {
        Surface big = Draw(size * kSupersample);
        // A failed Draw skips Shrink, which reads its input without a null check, so both failures
        // meet in the test below.
        Surface icon = big ? Shrink(big.get(), size) : Surface{nullptr, SDL_FreeSurface};
        if (!icon) {
            std::fprintf(stderr, "bowhold_icon: cannot draw %dx%d: %s\n", size, size, SDL_GetError());
            return 1;
        }
        const fs::path dir = root / (std::to_string(size) + "x" + std::to_string(size)) / "apps";
        std::error_code error;
        // The error code form does not throw when the folder cannot be made; the failure is left
        // to surface when the PNG is written.
        fs::create_directories(dir, error);
        const std::string failed = bowhold::gfx::WritePng(icon.get(), (dir / "bowhold.png").string());
        if (!failed.empty()) {
            std::fprintf(stderr, "bowhold_icon: %s\n", failed.c_str());
            return 1;
        }
    }
    return 0;
}
