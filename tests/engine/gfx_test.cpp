// Drawing, read back from the software renderer: pixels are compared as RGB only.

#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cmath>
#include <filesystem>

#include "engine/Runtime.h"
#include "engine/gfx/ArtCache.h"
#include "engine/gfx/ArtRegistry.h"
#include "engine/gfx/OffscreenRenderer.h"
#include "engine/gfx/TextCache.h"
#include "engine/gfx/Painter.h"
#include "engine/gfx/Screenshot.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "tests/support/engine/BowholdProcess.h"
#include "tests/support/engine/PixelColor.h"

using namespace bowhold;
using namespace bowhold::gfx;

namespace {

using test::Rgb;
// Blending rounds differently by a step or two; shapes are compared exactly, blends with this.
::testing::AssertionResult Near(Rgb actual, Rgb expected, int tolerance = 2) {
    return test::NearRgb(actual, expected, tolerance);
}

constexpr Rgb kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kBlack{0, 0, 0}, kMagenta{255, 0, 255};

// Members are built in the order they are declared, and art is fetched out of rt, so rt has to
// stay above it.
struct GfxTest : ::testing::Test {
    Runtime rt;
    OffscreenRenderer screen{1280, 720};
    ArtRegistry& art = ArtRegistry::Ensure(rt);

    // A fatal failure in SetUp makes gtest skip the test body, so no test goes on to read pixels
    // from a screen that failed to open.
    void SetUp() override { ASSERT_TRUE(screen.ok()) << screen.error(); }

    // (x, y) with the origin at the top-left, as in the PNG.
    Rgb At(int x, int y) const {
        // Alpha is dropped here, which is why the expected colours in this file have three
        // channels.
        const SDL_Color c = screen.PixelAt(x, y);
        return {c.r, c.g, c.b};
    }
    // Screen point with the origin at the bottom-left, as the game's coordinates.
    Rgb AtScreen(float x, float y) const { return At(static_cast<int>(x), 719 - static_cast<int>(y)); }
    // Counts pixels that differ from the background in a half-open box: x1 and y1 are left out.
    // The box is in At's coordinates, with y growing downwards, unlike the rects given to Widget.
    int CountNot(Rgb background, int x0, int y0, int x1, int y1) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += At(x, y) != background;
        return n;
    }
    // Draws the current state without advancing the runtime, so a test can change a field and draw
    // again within the same frame.
    void Draw() { screen.Draw(rt); }

    Camera* MakeCamera() {
        GameObject* obj = GameObject::Create("Main Camera");
        obj->tag = "MainCamera";
        // The camera stands back from the z = 0 plane where the tests put their sprites.
        obj->transform().localPosition = {0, 0, -10};
        Camera* cam = obj->AddComponent<Camera>();
        cam->backgroundColor = Color::black();
        return cam;
    }
    // The position is local: with a parent, its scale and position apply on top of `at`.
    SpriteRenderer* MakeSprite(const std::string& name, Vector3 at, SpritePtr sprite, GameObject* parent = nullptr) {
        GameObject* obj = GameObject::Create(name, parent);
        obj->transform().localPosition = at;
        auto* r = obj->AddComponent<SpriteRenderer>();
        r->sprite = std::move(sprite);
        return r;
    }
    // Hands back the object rather than the Canvas, ready to be passed to Widget as a parent.
    GameObject* MakeCanvas() { return GameObject::Create("Canvas")->AddComponent<Canvas>()->gameObject(); }
    // A widget with its bottom-left corner at (x, y) screen pixels.
    template <class T>
    T* Widget(GameObject* parent, Rect r) {
        GameObject* obj = GameObject::Create("Widget", parent);
        RectTransform* rt = RectTransform::Of(*obj);
        // With both anchors on the parent's bottom-left corner, sizeDelta is the plain size and
        // anchoredPosition the plain offset. A widget nested in another therefore counts r from
        // its parent's corner, not from the screen's. The local rt hides the fixture's Runtime of
        // the same name.
        rt->anchorMin = rt->anchorMax = {0, 0};
        rt->pivot = {0, 0};
        rt->anchoredPosition = {r.x, r.y};
        rt->sizeDelta = {r.width, r.height};
        return obj->AddComponent<T>();
    }
};

// Left half blue, right half green: shows which way the art faces.
void TwoTone(Painter& p, const ArtContext& ctx) {
    p.FillRect({0, 0}, {ctx.size.x * 0.5f, ctx.size.y}, {0, 0, 1, 1});
    p.FillRect({ctx.size.x * 0.5f, 0}, {ctx.size.x * 0.5f, ctx.size.y}, {0, 1, 0, 1});
}

TEST_F(GfxTest, PainterFillsPolygonsAndCirclesInItsTransform) {
    SDL_Renderer* r = screen.renderer();
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    // The matrix maps y to 720 - y, so a point at height 100 lands 620 rows down. That matches
    // AtScreen, which reads row 719 - y.
    Painter p(r, {1, 0, 0, -1, 0, 720});  // y up
    // An L: the notch at its top-right must stay empty.
    const Vector2 ell[] = {{100, 100}, {300, 100}, {300, 200}, {200, 200}, {200, 300}, {100, 300}};
    p.FillPolygon(ell, Color::red());
    // What follows up to Pop moves and stretches the circle alone; the gradient after it is placed
    // in plain screen units again.
    p.Push();
    p.Translate({600, 400});
    // The scale applies inside the translation, so the centre stays at (600, 400) while the radius
    // of 50 becomes 100 across and stays 50 up.
    p.Scale({2, 1});
    p.FillCircle({0, 0}, 50, Color::green());  // an ellipse 200 x 100
    p.Pop();
    p.FillRadialGradient({1000, 200}, {80, 80}, Color::white(), Color::black());
    SDL_RenderFlush(r);

    EXPECT_EQ(AtScreen(150, 250), kRed);
    EXPECT_EQ(AtScreen(250, 150), kRed);
    EXPECT_EQ(AtScreen(250, 250), kBlack);
    EXPECT_EQ(AtScreen(690, 400), kGreen);
    EXPECT_EQ(AtScreen(600, 440), kGreen);
    EXPECT_EQ(AtScreen(600, 460), kBlack);
    EXPECT_EQ(AtScreen(690, 440), kBlack);  // corner of the bounding box
    // Samples at 0, 40 and 78 pixels from the centre must darken in turn. The exact shades are
    // left open, since they depend on how finely the gradient is cut.
    const Rgb centre = AtScreen(1000, 200), mid = AtScreen(1040, 200), rim = AtScreen(1078, 200);
    EXPECT_GT(centre.r, 240);
    EXPECT_GT(centre.r, mid.r);
    EXPECT_GT(mid.r, rim.r);
}

TEST_F(GfxTest, SpriteAppearsWhereTheCameraPutsItMirroredAndSorted) {
    Camera* cam = MakeCamera();
    art.Register(7, TwoTone);
    SpriteRenderer* s = MakeSprite("S", {2, 1, 0}, Sprite::Make("s", {1, 0.5f}, 7));
    rt.RunFrames(1);
    Draw();
    // The camera looks at the origin, which is the screen's centre (640, 360). At 72 pixels a
    // unit, (2, 1) gives 640 + 144 = 784 and 360 + 72 = 432.
    const Vector3 c = cam->WorldToScreenPoint({2, 1, 0});
    EXPECT_NEAR(c.x, 784, 0.01);
    EXPECT_NEAR(c.y, 432, 0.01);
    // One world unit is 72 pixels: the sprite spans 72 x 36 around its centre.
    EXPECT_EQ(AtScreen(c.x - 20, c.y), kBlue);
    EXPECT_EQ(AtScreen(c.x + 20, c.y), kGreen);
    // Half the sprite is 36 pixels wide and 18 high, so 40 to the side and 22 up are both just
    // outside.
    EXPECT_EQ(AtScreen(c.x + 40, c.y), kBlack);
    EXPECT_EQ(AtScreen(c.x, c.y + 22), kBlack);

    // A y angle of 180 faces it the other way, and so does flipX; both at once cancel out.
    struct Case { float yAngle; bool flipX; Rgb left; };
    // The left pixel is blue in the unturned sprite, so green means mirrored once and blue means
    // mirrored twice or not at all.
    for (const Case& k : {Case{180, false, kGreen}, Case{0, true, kGreen}, Case{180, true, kBlue}}) {
        s->transform()->localEulerAngles = {0, k.yAngle, 0};
        s->flipX = k.flipX;
        Draw();
        EXPECT_EQ(AtScreen(c.x - 20, c.y), k.left) << k.yAngle << " " << k.flipX;
    }
    s->transform()->localEulerAngles = {};
    s->flipX = false;

    // Sorting order beats creation order: a later, larger green sprite covers the red one only
    // while the red one is not sorted above it.
    art.Register("red", [](Painter& p, const ArtContext& ctx) { p.FillRect({0, 0}, ctx.size, Color::red()); });
    art.Register("green", [](Painter& p, const ArtContext& ctx) { p.FillRect({0, 0}, ctx.size, Color::green()); });
    // No id is given here, so the art is found by its name, the key it was registered under.
    SpriteRenderer* red = MakeSprite("Red", {2, 1, 0}, Sprite::Make("red", {0.2f, 0.2f}));
    MakeSprite("Green", {2, 1, 0}, Sprite::Make("green", {2, 2}));
    // Order 1 lifts red above the green sprite, which is 144 pixels wide and would otherwise hide
    // all of red's 14 or so.
    red->sortingOrder = 1;
    Draw();
    EXPECT_EQ(AtScreen(c.x, c.y), kRed);
    // Now the orders are equal and creation order decides: green was made last and is drawn on
    // top.
    red->sortingOrder = 0;
    Draw();
    EXPECT_EQ(AtScreen(c.x, c.y), kGreen);
}

TEST_F(GfxTest, TintParentsAndMissingArt) {
    MakeCamera();
    art.Register("white", [](Painter& p, const ArtContext& ctx) { p.FillRect({0, 0}, ctx.size, Color::white()); });
    GameObject* parent = GameObject::Create("Parent");
    parent->transform().localPosition = {-3, 0, 0};
    // The scale doubles both the child's offset and its size: -3 + 2 * 1 = -1 for x, and 2 * 0.5 =
    // 1 unit, or 72 pixels, for each side.
    parent->transform().localScale = {2, 2, 1};
    SpriteRenderer* child = MakeSprite("Child", {1, 0, 0}, Sprite::Make("white", {0.5f, 0.5f}), parent);
    child->color = {1, 0, 0, 1};
    // The material's yellow multiplies the sprite's red channel by channel: (1, 0, 0) * (1, 1, 0)
    // stays red, so no green may leak in from the material.
    child->material->color = {1, 1, 0, 1};
    // Neither this name nor the id 999 is registered. Such a sprite shows up as a magenta patch
    // rather than vanishing.
    MakeSprite("Unknown", {3, -2, 0}, Sprite::Make("no such art", {1, 1}, 999));
    rt.RunFrames(1);
    Draw();
    // Child at world x -1 (parent scale 2), drawn 72 x 72 pixels.
    EXPECT_EQ(AtScreen(640 - 72 + 30, 360), kRed);
    // The child is centred on x = 568 and reaches 36 pixels each way, so 598 is inside it and 608
    // is past its edge.
    EXPECT_EQ(AtScreen(640 - 72 + 40, 360), kBlack);
    EXPECT_EQ(AtScreen(640 + 3 * 72, 360 - 2 * 72), kMagenta);
}

TEST_F(GfxTest, StaticArtIsDrawnOnceAnimatedArtEveryFrame) {
    MakeCamera();
    int staticDraws = 0, animatedDraws = 0;
    // The counters are captured by reference, so they count every run of the drawing function, not
    // every sprite shown.
    art.Register(1, [&](Painter& p, const ArtContext& ctx) { ++staticDraws; p.FillRect({0, 0}, ctx.size, Color::red()); });
    art.Register(2, [&](Painter& p, const ArtContext& ctx) { ++animatedDraws; p.FillRect({0, 0}, ctx.size, Color::green()); },
                 true);
    // Three sprites share one id and one size, so a single baked picture has to serve them all,
    // through all four draws below.
    for (int i = 0; i < 3; ++i) MakeSprite("Static", {-2.0f + static_cast<float>(i), 0, 0}, Sprite::Make("a", {0.5f, 0.5f}, 1));
    MakeSprite("Animated", {0, 2, 0}, Sprite::Make("b", {0.5f, 0.5f}, 2));
    rt.RunFrames(1);
    for (int i = 0; i < 4; ++i) Draw();
    EXPECT_EQ(staticDraws, 1);
    // One sprite drawn four times: the flag passed as Register's last argument keeps its picture
    // from being reused.
    EXPECT_EQ(animatedDraws, 4);
    EXPECT_EQ(AtScreen(640 - 2 * 72, 360), kRed);
    EXPECT_EQ(AtScreen(640, 360 + 2 * 72), kGreen);

    // Drawn again under the same key: the cache follows the new drawing.
    art.Register(1, [](Painter& p, const ArtContext& ctx) { p.FillRect({0, 0}, ctx.size, Color::green()); });
    Draw();
    EXPECT_EQ(AtScreen(640 - 2 * 72, 360), kGreen);
}

TEST_F(GfxTest, CacheSizesStepUpAndTheBudgetEvictsTheOldest) {
    int previous = 0;
    // The sizes rise, so each step can be checked against the one before: a larger request may
    // never get a smaller texture. Neighbours such as 36 and 37 probe the edges between steps.
    for (float px : {0.0f, 1.0f, 1.5f, 36.0f, 37.0f, 100.0f, 1000.0f, 2047.0f}) {
        const int side = ArtCache::StepSize(px);
        EXPECT_GE(side, std::max(1.0f, std::ceil(px))) << px;
        // At most a fifth is wasted: a request for 100 pixels gets between 100 and 120. The floor
        // of 2 gives the tiniest sizes room, as a fifth of 1 pixel is less than a whole one.
        EXPECT_LE(side, std::max(2.0f, std::ceil(px * 1.2f))) << px;
        EXPECT_GE(side, previous) << px;
        previous = side;
    }
    // However large the request, a side stops at 2048.
    EXPECT_EQ(ArtCache::StepSize(1e9f), 2048);

    // The budget is exactly three textures of 64 x 64 at 4 bytes a pixel, 49,152 bytes, so a
    // fourth must push one out.
    ArtCache cache(screen.renderer(), 3 * 64 * 64 * 4);
    art.Register(1, [](Painter& p, const ArtContext& ctx) { p.FillRect({0, 0}, ctx.size, Color::red()); });
    const ArtEntry& entry = *art.Find(1);
    SDL_Texture* first = cache.Get(entry, {1, 1}, {64, 64}, {});
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(cache.Get(entry, {1, 1}, {63, 63}, {}), first);  // same step: the same texture
    // The pixel size is the same each time, but the art's own size differs, and each of those
    // needs a texture of its own. That makes four with the first, and one has to go. `first` may
    // be freed by now, so nothing below uses it.
    for (float size : {2.0f, 3.0f, 4.0f}) cache.Get(entry, {size, size}, {64, 64}, {});
    EXPECT_EQ(cache.textureCount(), 3u);
    EXPECT_LE(cache.bytes(), size_t{3 * 64 * 64 * 4});
}

TEST_F(GfxTest, BrokenArtAndBrokenNumbersNeverStopTheFrame) {
    MakeCamera();
    // An exception thrown while art is drawn must stay inside the drawing of that one sprite and
    // leave the magenta patch behind.
    art.Register(3, [](Painter&, const ArtContext&) { throw std::runtime_error("broken"); });
    art.Register(4, [](Painter& p, const ArtContext& ctx) { p.FillCircle(ctx.size * 0.5f, 0.5f, Color::green()); }, true);
    MakeSprite("Broken", {0, 0, 0}, Sprite::Make("x", {1, 1}, 3));
    // Not a number, a position far beyond the range of int pixels, and an infinite depth, each
    // with the throwing art and with the working one.
    for (Vector3 at : {Vector3{NAN, 0, 0}, Vector3{1e30f, 0, 0}, Vector3{2, 0, INFINITY}})
        for (int id : {3, 4}) MakeSprite("Lost", at, Sprite::Make("y", {1, 1}, id));
    // At 72 pixels a unit this would be 7.2e10 pixels wide, more than an int holds. Its green
    // circle sits at the art's middle, right behind the broken sprite, and order -1 keeps it
    // below, so the centre pixel must still be magenta.
    MakeSprite("Huge", {0, 0, 0}, Sprite::Make("y", {1e9f, 1e9f}, 4))->sortingOrder = -1;
    rt.RunFrames(1);
    Draw();
    EXPECT_EQ(AtScreen(640, 360), kMagenta);
}

TEST_F(GfxTest, FilledImagesShowOnlyTheirFraction) {
    art.Register("bar", [](Painter& p, const ArtContext& ctx) { p.FillRect({0, 0}, ctx.size, Color::red()); });
    struct Case {
        const char* name;
        Image::FillMethod method;
        float fill;
        bool withSprite;
        Vector2 shown, hidden;  // offsets from the rect's bottom-left, in a 200 x 100 rect
    };
    // The points lie just either side of the fill's edge: half of 200 ends at 100, so 90 shows and
    // 110 does not; 0.3 of 100 ends at 30, between 25 and 35. The radial fill starts at the top
    // and runs clockwise: a quarter covers the top right, and at three quarters the top left alone
    // is still missing.
    const Case cases[] = {
        {"horizontal", Image::FillMethod::Horizontal, 0.5f, false, {90, 50}, {110, 50}},
        {"horizontal art", Image::FillMethod::Horizontal, 0.5f, true, {90, 50}, {110, 50}},
        {"vertical", Image::FillMethod::Vertical, 0.3f, false, {100, 25}, {100, 35}},
        {"vertical art", Image::FillMethod::Vertical, 0.3f, true, {100, 25}, {100, 35}},
        {"radial quarter", Image::FillMethod::Radial360, 0.25f, false, {150, 75}, {50, 25}},
        {"radial art", Image::FillMethod::Radial360, 0.75f, true, {50, 25}, {50, 75}},
        {"empty", Image::FillMethod::Horizontal, 0, false, {-100, -100}, {5, 50}},
    };
    GameObject* canvas = MakeCanvas();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Image* img = Widget<Image>(canvas, {400, 300, 200, 100});
        img->color = Color::red();
        img->type = Image::Type::Filled;
        img->fillMethod = c.method;
        img->SetFillAmount(c.fill);
        // Without a sprite the fill is cut from a plain rectangle, with one from the art's
        // picture, so each method is tried both ways.
        if (c.withSprite) img->sprite = Sprite::Make("bar", {2, 1});
        Draw();
        // A negative offset marks a case with nothing to show: at fill 0 there is no red point to
        // look for.
        if (c.shown.x >= 0) {
            EXPECT_EQ(AtScreen(400 + c.shown.x, 300 + c.shown.y), kRed);
        }
        EXPECT_EQ(AtScreen(400 + c.hidden.x, 300 + c.hidden.y), kBlack);
        // All cases share one rect, so an image left active would put its red under the next
        // case's hidden point.
        img->gameObject()->SetActive(false);
    }
}

TEST_F(GfxTest, TextWithAccentsRenders) {
    GameObject* canvas = MakeCanvas();
    Text* text = Widget<Text>(canvas, {100, 500, 400, 100});
    text->color = Color::white();
    text->fontSize = 48;
    text->text = "Ação";
    Draw();
    // The widget spans heights 500 to 600 from the bottom, which is rows 120 to 220 from the top,
    // the way CountNot counts.
    const int accented = CountNot(kBlack, 100, 120, 500, 220);
    EXPECT_GT(accented, 200);
    // The tilde and the cedilla are ink of their own.
    text->text = "Acao";
    Draw();
    // The same letters without their marks must leave over 20 pixels fewer, so an accent that is
    // dropped or drawn as nothing is noticed.
    EXPECT_GT(accented, CountNot(kBlack, 100, 120, 500, 220) + 20);
    // No ink may stray to the right of the widget.
    EXPECT_EQ(CountNot(kBlack, 600, 0, 1280, 720), 0);
}

// Text rendered in its colour must look as the white text tinted by the renderer did; a text
// seen in many colours stops taking a texture for each.
TEST_F(GfxTest, ColouredTextMatchesTintedWhiteText) {
    TextCache cache(screen.renderer());
    SDL_Renderer* r = screen.renderer();
    const TextStyle style{40, true};
    const SDL_Color orange{250, 140, 20, 255};
    // Asked for without a colour, the text comes as white to be tinted by the caller; with one, it
    // may come already coloured. The `coloured` flag tells which, and a caller has to check it
    // before tinting.
    const TextImage white = cache.Get("Onda 7", style);
    const TextImage coloured = cache.Get("Onda 7", style, orange);
    ASSERT_TRUE(white.texture && coloured.texture);
    EXPECT_FALSE(white.coloured);
    EXPECT_TRUE(coloured.coloured);
    ASSERT_EQ(white.width, coloured.width);
    // Three different background values, so a blend that is wrong in a single channel still shows.
    SDL_SetRenderDrawColor(r, 30, 60, 90, 255);
    SDL_RenderClear(r);
    // The opaque pair goes in the top rows and the half-transparent pair 200 rows down,
    // white-and-tinted on the left and ready-coloured 400 pixels to the right.
    for (const Uint8 alpha : {Uint8{255}, Uint8{128}}) {
        const int y = alpha == 255 ? 0 : 200;
        SDL_Rect a{0, y, white.width, white.height}, b{400, y, coloured.width, coloured.height};
        SDL_SetTextureColorMod(white.texture, orange.r, orange.g, orange.b);
        SDL_SetTextureAlphaMod(white.texture, alpha);
        SDL_RenderCopy(r, white.texture, nullptr, &a);
        // Mods stay on a texture, and the cache may hand out this same one again, so they are put
        // back at once.
        SDL_SetTextureColorMod(white.texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(white.texture, 255);
        SDL_SetTextureAlphaMod(coloured.texture, alpha);
        SDL_RenderCopy(r, coloured.texture, nullptr, &b);
        SDL_SetTextureAlphaMod(coloured.texture, 255);
    }
    // Presenting also carries out the copies SDL has queued, which must happen before pixels are
    // read.
    SDL_RenderPresent(r);
    int differ = 0, ink = 0;
    for (int y = 0; y < 200 + white.height; ++y)
        for (int x = 0; x < white.width; ++x) {
            // Counting ink guards the comparison: two blank areas would match perfectly and prove
            // nothing.
            ink += At(x, y) != Rgb{30, 60, 90};
            differ += !Near(At(x, y), At(400 + x, y));  // the plain blit rounds a step or two apart
        }
    EXPECT_GT(ink, 300);
    EXPECT_EQ(differ, 0);

    // A label fading through colours falls back to the white texture, tinted.
    int bakes = 0;
    // Forty shades of the same text, each new to the cache; the flag adds 0 or 1, so the sum is
    // how many got a texture of their own.
    for (Uint8 g = 0; g < 40; ++g) bakes += cache.Get("Onda 7", style, {255, g, 0, 255}).coloured;
    EXPECT_LT(bakes, 8);
    EXPECT_FALSE(cache.Get("Onda 7", style, {255, 200, 0, 255}).coloured);
    EXPECT_TRUE(cache.Get("Onda 7", style, orange).coloured);  // colours it already has stay
}

TEST_F(GfxTest, GroupsButtonsAndScrollViewsChangeWhatShows) {
    GameObject* canvas = MakeCanvas();
    Image* plain = Widget<Image>(canvas, {0, 0, 100, 100});
    Button* button = Widget<Button>(canvas, {200, 0, 100, 100});
    button->gameObject()->AddComponent<Image>();
    Image* faded = Widget<Image>(canvas, {400, 0, 100, 100});
    // Half of white over the black screen is 127.5, hence about 128 below.
    faded->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
    ScrollRect* scroll = Widget<ScrollRect>(canvas, {600, 0, 100, 100});
    Image* inside = Widget<Image>(scroll->gameObject(), {0, 0, 300, 300});  // reaches past the view
    inside->color = Color::green();
    rt.RunFrames(1);
    Draw();
    EXPECT_EQ(AtScreen(50, 50), (Rgb{255, 255, 255}));
    EXPECT_EQ(AtScreen(250, 50), (Rgb{255, 255, 255}));
    EXPECT_TRUE(Near(AtScreen(450, 50), {128, 128, 128}));
    EXPECT_EQ(AtScreen(650, 50), kGreen);
    // The view ends at x = 700 while its child reaches 900, so 750 is inside the child and outside
    // the view.
    EXPECT_EQ(AtScreen(750, 50), kBlack);  // clipped by the view

    button->OnPointerDown({});
    Draw();
    EXPECT_TRUE(Near(AtScreen(250, 50), {199, 199, 199}));
    // Released first, so that the darker shade measured next comes from being disabled and not
    // from the press.
    button->OnPointerUp({});
    button->interactable = false;
    Draw();
    EXPECT_TRUE(Near(AtScreen(250, 50), {100, 100, 100}));
    plain->gameObject()->AddComponent<CanvasGroup>()->alpha = 0;
    Image* own = Widget<Image>(plain->gameObject(), {0, 0, 20, 20});  // a group of its own that ignores the parent's
    // Its parent's alpha of 0 hides everything beneath it except a group that opts out, so of the
    // whole white square just this 20 x 20 corner remains.
    own->gameObject()->AddComponent<CanvasGroup>()->ignoreParentGroups = true;
    Draw();
    EXPECT_EQ(AtScreen(50, 50), kBlack);
    EXPECT_EQ(AtScreen(10, 10), (Rgb{255, 255, 255}));
}

TEST_F(GfxTest, ScreenshotWritesAPngOrSaysWhyNot) {
    MakeCamera()->backgroundColor = {0, 0, 1, 1};
    test::TempDir dir;
    const std::string path = (dir.path() / "shot.png").string();
    // An empty string means success; anything else is the reason for the failure. No Draw comes
    // before this call: Screenshot renders the scene itself.
    EXPECT_EQ(Screenshot(rt, path), "");
    SDL_Surface* png = IMG_Load(path.c_str());
    ASSERT_NE(png, nullptr) << IMG_GetError();
    EXPECT_EQ(png->w, 1280);
    EXPECT_EQ(png->h, 720);
    Uint8 r, g, b;
    // A loaded PNG may have any pixel layout. Converting to this 32-bit one lets the first pixel
    // be read as a Uint32.
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_RGB888, 0);
    SDL_GetRGB(static_cast<const Uint32*>(rgb->pixels)[0], rgb->format, &r, &g, &b);
    EXPECT_EQ((Rgb{r, g, b}), kBlue);
    SDL_FreeSurface(rgb);
    SDL_FreeSurface(png);

    // An empty path, a folder that does not exist, and a path that is itself a folder. Each must
    // give a message, and it must fit on one line.
    for (const std::string& bad : {std::string(""), (dir.path() / "missing" / "shot.png").string(), dir.path().string()}) {
        const std::string error = Screenshot(rt, bad);
        EXPECT_NE(error, "") << bad;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
}

}  // namespace
