// Small drawings share atlas pages: packed apart, drawn through their own corner of the page,
// dropped a page at a time and painted again when asked for.

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/Runtime.h"
#include "engine/gfx/ArtAtlas.h"
#include "engine/gfx/ArtCache.h"
#include "engine/gfx/ArtDrawing.h"
#include "engine/gfx/ArtRegistry.h"
#include "engine/gfx/OffscreenRenderer.h"
#include "engine/gfx/Painter.h"

using namespace bowhold;
using namespace bowhold::gfx;

namespace {

bool Overlap(const SDL_Rect& a, const SDL_Rect& b, int gap) {
    return a.x < b.x + b.w + gap && b.x < a.x + a.w + gap && a.y < b.y + b.h + gap && b.y < a.y + a.h + gap;
}

// A square of `color` with a darker centre, and a bar reaching well past its rect that the
// picture must cut off rather than paint over its neighbours.
ArtFunction Square(Color color) {
    return [color](Painter& p, const ArtContext& ctx) {
        p.FillRect({0, 0}, ctx.size, color);
        p.FillRect(ctx.size * 0.25f, ctx.size * 0.5f, Color{color.r * 0.5f, color.g * 0.5f, color.b * 0.5f, 1});
        const Color inverse{1 - color.r, 1 - color.g, 1 - color.b, 1};
        p.FillRect({-0.5f, ctx.size.y * 0.1f}, {ctx.size.x + 1, ctx.size.y * 0.1f}, inverse);
    };
}

class AtlasTest : public ::testing::Test {
protected:
    AtlasTest() : screen(256, 256), art(ArtRegistry::Ensure(rt)) {}

    DrawContext Context(ArtCache& cache) const {
        DrawContext ctx;
        ctx.renderer = screen.renderer();
        ctx.registry = &art;
        ctx.art = &cache;
        ctx.screenWidth = ctx.screenHeight = 256;
        return ctx;
    }
    void Clear() {
        SDL_SetRenderDrawColor(screen.renderer(), 0, 0, 0, 255);
        SDL_RenderClear(screen.renderer());
    }
    // Sprite `id` drawn 1:1 as a side x side square with its bottom-left at (x, y) from the top-left.
    void DrawAt(ArtCache& cache, int id, int x, int y, int side) {
        const Sprite sprite = *Sprite::Make("s", {1, 1}, id);
        ArtPlacement p;
        p.toRenderer = Affine2{static_cast<float>(side), 0, 0, -static_cast<float>(side), static_cast<float>(x),
                               static_cast<float>(y + side)};
        DrawSpriteArt(Context(cache), sprite, p);
    }
    std::vector<SDL_Color> Block(int x, int y, int side) {
        SDL_RenderFlush(screen.renderer());
        std::vector<SDL_Color> out;
        for (int j = y; j < y + side; ++j)
            for (int i = x; i < x + side; ++i) out.push_back(screen.PixelAt(i, j));
        return out;
    }
    static int Differing(const std::vector<SDL_Color>& a, const std::vector<SDL_Color>& b) {
        int n = 0;
        for (size_t i = 0; i < a.size() && i < b.size(); ++i) n += a[i].r != b[i].r || a[i].g != b[i].g || a[i].b != b[i].b;
        return n;
    }

    Runtime rt;
    OffscreenRenderer screen;
    ArtRegistry& art;
};

}  // namespace

TEST(ArtAtlas, PacksApartWithinThePageUntilFull) {
    ArtAtlas atlas(256);
    std::vector<SDL_Rect> placed;
    const int sizes[][2] = {{40, 30}, {17, 17}, {100, 12}, {40, 30}, {3, 60}, {1, 1}, {64, 64}, {90, 28}, {25, 33}};
    for (int round = 0; round < 20; ++round)
        for (const auto& s : sizes)
            if (auto r = atlas.Place(s[0], s[1])) placed.push_back(*r);
    ASSERT_GT(placed.size(), 30u);
    EXPECT_EQ(atlas.placed(), static_cast<int>(placed.size()));
    for (size_t i = 0; i < placed.size(); ++i) {
        const SDL_Rect& r = placed[i];
        EXPECT_GE(r.x, ArtAtlas::kGutter);
        EXPECT_GE(r.y, ArtAtlas::kGutter);
        EXPECT_LE(r.x + r.w + ArtAtlas::kGutter, 256);
        EXPECT_LE(r.y + r.h + ArtAtlas::kGutter, 256);
        for (size_t j = 0; j < i; ++j) EXPECT_FALSE(Overlap(r, placed[j], ArtAtlas::kGutter)) << i << " " << j;
    }
    // Full: small pictures still squeeze into leftover shelf ends, too large ones never fit.
    EXPECT_FALSE(atlas.Place(253, 10));
    EXPECT_FALSE(atlas.Place(0, 10));
    EXPECT_TRUE(ArtAtlas(256).Place(252, 252));
    EXPECT_FALSE(ArtAtlas(256).Place(253, 252));
}

TEST_F(AtlasTest, SmallArtSharesAPageLargeArtKeepsItsOwn) {
    ArtCache cache(screen.renderer());
    art.Register(1, Square(Color::red()));
    art.Register(2, Square(Color::green()));
    const ArtImage a = cache.Image(*art.Find(1), {1, 1}, {40, 40}, {});
    const ArtImage b = cache.Image(*art.Find(2), {1, 1}, {40, 40}, {});
    const ArtImage big = cache.Image(*art.Find(2), {1, 1}, {600, 600}, {});
    ASSERT_TRUE(a && b && big);
    EXPECT_TRUE(a.shared && b.shared);
    EXPECT_EQ(a.texture, b.texture);
    EXPECT_FALSE(Overlap(a.rect, b.rect, ArtAtlas::kGutter));
    EXPECT_FALSE(big.shared);
    EXPECT_NE(big.texture, a.texture);
    EXPECT_TRUE(big.opaque);  // a backdrop can still be copied without blending
    EXPECT_EQ(cache.pageCount(), 1u);
    EXPECT_EQ(cache.textureCount(), 2u);
    // A texture of its own on request, as wrapped art needs.
    SDL_Texture* own = cache.Get(*art.Find(1), {1, 1}, {40, 40}, {});
    EXPECT_NE(own, a.texture);
    EXPECT_EQ(cache.textureCount(), 3u);
}

TEST_F(AtlasTest, PagePicturesLandTheSamePixelsAsOwnTextures) {
    // Neighbours on the page in bright colours: any bleeding shows up against the black screen.
    ArtCache cache(screen.renderer());
    const Color colors[] = {Color::red(), Color::green(), Color{0, 0, 1, 1}, Color::white()};
    for (int i = 0; i < 4; ++i) art.Register(10 + i, Square(colors[i]));
    for (int i = 0; i < 4; ++i) cache.Image(*art.Find(10 + i), {1, 1}, {64, 64}, {});
    for (int side : {64, 40, 150}) {  // 1:1, shrunk and enlarged
        SCOPED_TRACE(side);
        Clear();
        DrawAt(cache, 11, 20, 20, side);
        const std::vector<SDL_Color> shared = Block(0, 0, 200);
        Clear();
        Painter painter(screen.renderer(), Affine2{static_cast<float>(side), 0, 0, -static_cast<float>(side), 20,
                                                   static_cast<float>(20 + side)});
        SDL_Texture* own = cache.Get(*art.Find(11), {1, 1}, {64, 64}, {});
        painter.DrawTexture(own, {0, 0}, {1, 1}, Color::white());
        const std::vector<SDL_Color> alone = Block(0, 0, 200);
        // Scaled, the software stretch may round an inner edge a pixel differently from an offset source.
        EXPECT_LE(Differing(shared, alone), side == 64 ? 0 : 2 * side);
        int outside = 0;
        for (int i = 0; i < 200 * 200; ++i) {
            const int x = i % 200, y = i / 200;
            if (x < 20 || y < 20 || x >= 20 + side || y >= 20 + side) outside += shared[i].r + shared[i].g + shared[i].b > 0;
        }
        EXPECT_EQ(outside, 0) << "bled past the picture";
    }
}

TEST_F(AtlasTest, DroppedPagesRepaintAndEveryPartStillShows) {
    // Pages of 64 hold four 24-pixel pictures; the budget allows one page.
    ArtCache cache(screen.renderer(), 64 * 64 * 4, 64);
    int painted = 0;
    const Color colors[] = {Color::red(), Color::green(), Color{0, 0, 1, 1}, Color::white(), {1, 1, 0, 1}, {0, 1, 1, 1}};
    for (int i = 0; i < 6; ++i)
        art.Register(20 + i, [&painted, c = colors[i]](Painter& p, const ArtContext& ctx) {
            ++painted;
            p.FillRect({0, 0}, ctx.size, c);
        });
    for (int frame = 0; frame < 3; ++frame) {
        SCOPED_TRACE(frame);
        Clear();
        for (int i = 0; i < 6; ++i) DrawAt(cache, 20 + i, 10 + 40 * i, 100, 24);
        // A page is dropped mid-frame; what was drawn from it before must still show.
        for (int i = 0; i < 6; ++i) {
            const SDL_Color got = Block(10 + 40 * i + 12, 112, 1)[0];
            EXPECT_EQ(got.r, static_cast<Uint8>(colors[i].r * 255)) << i;
            EXPECT_EQ(got.g, static_cast<Uint8>(colors[i].g * 255)) << i;
            EXPECT_EQ(got.b, static_cast<Uint8>(colors[i].b * 255)) << i;
        }
        EXPECT_LE(cache.pageCount(), 1u);
        EXPECT_LE(cache.bytes(), size_t{64 * 64 * 4});
    }
    EXPECT_GT(painted, 6);  // evicted pictures were painted again

    // With room to spare nothing is painted twice.
    ArtCache roomy(screen.renderer(), 64 * 64 * 4 * 4, 64);
    painted = 0;
    for (int frame = 0; frame < 3; ++frame)
        for (int i = 0; i < 6; ++i) DrawAt(roomy, 20 + i, 10 + 40 * i, 100, 24);
    EXPECT_EQ(painted, 6);
    EXPECT_EQ(roomy.pageCount(), 2u);
}

TEST_F(AtlasTest, ABrokenDrawingTakesOnePlaceNotOneAFrame) {
    ArtCache cache(screen.renderer(), size_t{64} << 20, 64);
    art.Register(30, [](Painter&, const ArtContext&) { throw std::runtime_error("broken"); });
    for (int i = 0; i < 50; ++i) EXPECT_FALSE(cache.Image(*art.Find(30), {1, 1}, {24, 24}, {}));
    EXPECT_EQ(cache.pageCount(), 1u);
    EXPECT_EQ(cache.pictureCount(), 1u);
    // Registered again, the fixed drawing gets a place of its own.
    art.Register(30, Square(Color::red()));
    EXPECT_TRUE(cache.Image(*art.Find(30), {1, 1}, {24, 24}, {}));
}
