// Turned pictures on the software renderer: baked once per degree and scale, then copied upright,
// landing where the turned triangles would, within a pixel at the rims.

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "engine/Runtime.h"
#include "engine/gfx/ArtCache.h"
#include "engine/gfx/ArtDrawing.h"
#include "engine/gfx/ArtRegistry.h"
#include "engine/gfx/OffscreenRenderer.h"
#include "engine/gfx/RotatedImageCache.h"

using namespace bowhold;
using namespace bowhold::gfx;

namespace {

// A bar with a dark end and a light end, so that a copy turned the wrong way shows.
void Bar(Painter& p, const ArtContext& ctx) {
    p.FillRect({0, 0}, ctx.size, {0.9f, 0.2f, 0.1f, 1});
    p.FillRect({0, 0}, {ctx.size.x * 0.3f, ctx.size.y}, {0.1f, 0.1f, 0.1f, 1});
    p.FillRect({ctx.size.x * 0.7f, 0}, {ctx.size.x * 0.3f, ctx.size.y}, {1, 1, 0.8f, 1});
}

class RotatedImageTest : public ::testing::Test {
protected:
    RotatedImageTest() : screen(200, 200), art(ArtRegistry::Ensure(rt)), cache(screen.renderer()), turned(screen.renderer()) {
        art.Register(1, Bar);
    }

    // The bar, 60 x 20 pixels, turned `degrees` about the screen's centre, tinted `tint`.
    std::vector<SDL_Color> Draw(float degrees, RotatedImageCache* rotated, Color tint = Color::white()) {
        SDL_SetRenderDrawColor(screen.renderer(), 30, 60, 90, 255);
        SDL_RenderClear(screen.renderer());
        DrawContext ctx;
        ctx.renderer = screen.renderer();
        ctx.registry = &art;
        ctx.art = &cache;
        ctx.rotated = rotated;
        ctx.screenWidth = ctx.screenHeight = 200;
        const Sprite sprite = *Sprite::Make("bar", {3, 1}, 1);
        ArtPlacement p;
        p.tint = tint;
        p.toRenderer = Affine2::Translation(100, 100) * Affine2::Rotation(-degrees) * Affine2::Scaling(20, -20) *
                       Affine2::Translation(-1.5f, -0.5f);
        DrawSpriteArt(ctx, sprite, p);
        SDL_RenderFlush(screen.renderer());
        std::vector<SDL_Color> out;
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 200; ++x) out.push_back(screen.PixelAt(x, y));
        return out;
    }
    static int Differing(const std::vector<SDL_Color>& a, const std::vector<SDL_Color>& b, int by) {
        int n = 0;
        for (size_t i = 0; i < a.size(); ++i)
            n += std::abs(a[i].r - b[i].r) > by || std::abs(a[i].g - b[i].g) > by || std::abs(a[i].b - b[i].b) > by;
        return n;
    }

    Runtime rt;
    OffscreenRenderer screen;
    ArtRegistry& art;
    ArtCache cache;
    RotatedImageCache turned;
};

TEST_F(RotatedImageTest, TurnedCopiesLandWhereTheTrianglesWould) {
    EXPECT_TRUE(RotatedImageCache::WorthUsing(screen.renderer()));
    struct Case { float degrees; Color tint; };
    for (const Case& c : {Case{30, Color::white()}, Case{-75.4f, Color::white()}, Case{160, {0.5f, 1, 0.5f, 0.6f}}}) {
        SCOPED_TRACE(c.degrees);
        const std::vector<SDL_Color> direct = Draw(c.degrees, nullptr, c.tint);
        turned.BeginFrame();
        const std::vector<SDL_Color> copied = Draw(c.degrees, &turned, c.tint);
        // The bar covers about 1,200 pixels; only its rims may move, by a pixel.
        EXPECT_LT(Differing(direct, copied, 24), 160);
        EXPECT_GT(Differing(direct, Draw(c.degrees + 180, nullptr, c.tint), 24), 400);  // the test can tell a wrong turn
    }
    EXPECT_EQ(turned.pictureCount(), 3u);
    // The same degree again reuses its copy; an upright picture never takes one.
    Draw(30.2f, &turned);
    Draw(0, &turned);
    EXPECT_EQ(turned.pictureCount(), 3u);
}

TEST_F(RotatedImageTest, AFrameBakesAFewAndStaleCopiesGo) {
    turned.BeginFrame();
    for (int d = 0; d < RotatedImageCache::kBakesPerFrame + 10; ++d) Draw(static_cast<float>(d + 1), &turned);
    EXPECT_EQ(turned.pictureCount(), static_cast<size_t>(RotatedImageCache::kBakesPerFrame));
    turned.BeginFrame();
    Draw(200, &turned);
    EXPECT_EQ(turned.pictureCount(), static_cast<size_t>(RotatedImageCache::kBakesPerFrame) + 1);
    // The art cache let a picture go: its page may hold another by now.
    cache.Clear();
    Draw(200, &turned);
    EXPECT_EQ(turned.pictureCount(), 1u);
}

}  // namespace
