// Art with a margin is cached whole and lands where the same drawing drawn live does.

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "engine/Runtime.h"
#include "engine/gfx/ArtCache.h"
#include "engine/gfx/ArtRegistry.h"
#include "engine/gfx/OffscreenRenderer.h"
#include "engine/gfx/Painter.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

using namespace bowhold;
using namespace bowhold::gfx;

namespace {

// A red box in the sprite's rect and a blue blade reaching well outside it on both sides.
void Sword(Painter& p, const ArtContext& ctx) {
    p.FillRect({0, 0}, ctx.size, Color::red());
    p.FillRect({-0.5f, ctx.size.y * 0.4f}, {ctx.size.x + 1.0f, ctx.size.y * 0.2f}, Color{0, 0, 1, 1});
    p.FillRect({ctx.size.x * 0.4f, ctx.size.y}, {ctx.size.x * 0.2f, 0.25f}, Color{0, 1, 0, 1});
}

struct Shot {
    std::vector<SDL_Color> pixels;
    size_t textures = 0;
};

Shot Render(bool animated, ArtMargin margin, bool flipX, float angle) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");  // as the window draws
    Runtime rt;
    OffscreenRenderer screen(1280, 720);
    EXPECT_TRUE(screen.ok()) << screen.error();
    ArtRegistry::Ensure(rt).Register("sword", Sword, animated, margin);
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->transform().localPosition = {0, 0, -10};
    cam->AddComponent<Camera>()->backgroundColor = Color::black();
    GameObject* obj = GameObject::Create("S");
    obj->transform().localEulerAngles = {0, 0, angle};
    auto* r = obj->AddComponent<SpriteRenderer>();
    r->sprite = Sprite::Make("sword", {1, 1});
    r->flipX = flipX;
    rt.RunFrames(1);
    screen.Draw(rt);
    Shot shot{{}, screen.frame() ? screen.frame()->art().textureCount() : 0};
    for (int y = 0; y < 720; ++y)
        for (int x = 0; x < 1280; ++x) shot.pixels.push_back(screen.PixelAt(x, y));
    return shot;
}

// Pixels mostly of one colour: filtering softens the edges of the cached copy.
int Count(const Shot& s, Uint8 r, Uint8 g, Uint8 b) {
    const auto near = [](Uint8 v, Uint8 want) { return std::abs(int{v} - int{want}) < 100; };
    int n = 0;
    for (const SDL_Color& c : s.pixels) n += near(c.r, r) && near(c.g, g) && near(c.b, b);
    return n;
}

// Where pixels of a colour sit on average: a cached copy out of place shows here first.
Vector2 Centre(const Shot& s, Uint8 r, Uint8 g, Uint8 b) {
    const auto near = [](Uint8 v, Uint8 want) { return std::abs(int{v} - int{want}) < 100; };
    double x = 0, y = 0;
    int n = 0;
    for (size_t i = 0; i < s.pixels.size(); ++i) {
        const SDL_Color& c = s.pixels[i];
        if (!(near(c.r, r) && near(c.g, g) && near(c.b, b))) continue;
        x += static_cast<double>(i % 1280), y += static_cast<double>(i / 1280), ++n;
    }
    return n ? Vector2{static_cast<float>(x / n), static_cast<float>(y / n)} : Vector2{-1, -1};
}

}  // namespace

TEST(RenderSpeedMargin, CachedArtWithAMarginMatchesLiveArt) {
    const ArtMargin room{0.6f, 0, 0.6f, 0.3f};
    struct Case { bool flipX; float angle; };
    for (const Case& k : {Case{false, 0}, Case{true, 0}, Case{false, 30}}) {
        const Shot live = Render(true, {}, k.flipX, k.angle);
        const Shot cached = Render(false, room, k.flipX, k.angle);
        EXPECT_EQ(cached.textures, 1u);
        const int blue = Count(live, 0, 0, 255), green = Count(live, 0, 255, 0);
        ASSERT_GT(green, 150) << "the tip must show outside the box";
        // Resampling softens and nudges the cached copy by a pixel or two; a misplaced margin would
        // move it by tens.
        for (SDL_Color c : {SDL_Color{255, 0, 0, 255}, SDL_Color{0, 0, 255, 255}, SDL_Color{0, 255, 0, 255}}) {
            const Vector2 want = Centre(live, c.r, c.g, c.b), got = Centre(cached, c.r, c.g, c.b);
            EXPECT_NEAR(got.x, want.x, 2.5f) << k.flipX << " " << k.angle;
            EXPECT_NEAR(got.y, want.y, 2.5f) << k.flipX << " " << k.angle;
        }
        EXPECT_NEAR(Count(cached, 0, 0, 255), blue, blue / 5) << k.flipX << " " << k.angle;
        EXPECT_NEAR(Count(cached, 0, 255, 0), green, green / 4) << k.flipX << " " << k.angle;
    }
}

TEST(RenderSpeedMargin, WithoutAMarginTheCacheClipsToTheSprite) {
    // The fault the margin exists for: static art loses whatever reaches past its rect.
    const Shot clipped = Render(false, {}, false, 0);
    EXPECT_EQ(Count(clipped, 0, 255, 0), 0);
    EXPECT_GT(Count(Render(false, {0.6f, 0, 0.6f, 0.3f}, false, 0), 0, 255, 0), 150);
}

TEST(RenderSpeedMargin, BoxGrowsByTheMarginOnlyWhenAsked) {
    Runtime rt;
    ArtRegistry& reg = ArtRegistry::Ensure(rt);
    reg.Register("m", Sword, false, {0.1f, 0.2f, 0.3f, -1});  // a negative side counts as none
    const ArtEntry& e = *reg.Find("m");
    const ArtBox with = ArtCache::Box(e, {1, 2}, true), without = ArtCache::Box(e, {1, 2}, false);
    EXPECT_FLOAT_EQ(with.min.x, -0.1f);
    EXPECT_FLOAT_EQ(with.min.y, -0.2f);
    EXPECT_FLOAT_EQ(with.size.x, 1.4f);
    EXPECT_FLOAT_EQ(with.size.y, 2.2f);
    EXPECT_FLOAT_EQ(without.min.x, 0);
    EXPECT_FLOAT_EQ(without.size.y, 2);
}
