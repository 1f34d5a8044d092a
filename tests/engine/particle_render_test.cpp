// Particles and rig materials, read back from the software renderer: pixels are compared as RGB only.
// The camera shows 72 pixels per world unit, with the world origin at the centre of 1280 x 720.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/Runtime.h"
#include "engine/animation/Skeleton.h"
#include "engine/gfx/ArtRegistry.h"
#include "engine/gfx/OffscreenRenderer.h"
#include "engine/gfx/Painter.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/SpriteRenderer.h"

#include "tests/support/engine/PixelColor.h"

using namespace bowhold;
using namespace bowhold::gfx;

namespace {

using test::Rgb;
::testing::AssertionResult Near(Rgb actual, Rgb expected, int tolerance = 3) {
    return test::NearRgb(actual, expected, tolerance);
}

constexpr Rgb kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kBlack{0, 0, 0}, kWhite{255, 255, 255},
    kMagenta{255, 0, 255};

// Each test gets a fresh runtime, renderer and camera. A test builds systems and sprites with
// MakeSystem and MakeSprite, calls Draw, then reads pixels with AtWorld; a change to the scene
// shows up in the pixels once Draw has run again.
struct ParticleRenderTest : ::testing::Test {
    Runtime rt;
    OffscreenRenderer screen{1280, 720};
    // Initialised from rt, so it has to stay declared below it: members are built in declaration
    // order.
    ArtRegistry& art = ArtRegistry::Ensure(rt);
    Camera* camera = nullptr;

    void SetUp() override {
        ASSERT_TRUE(screen.ok()) << screen.error();
        GameObject* obj = GameObject::Create("Main Camera");
        obj->tag = "MainCamera";
        obj->transform().localPosition = {0, 0, -10};
        camera = obj->AddComponent<Camera>();
        camera->backgroundColor = Color::black();
        // White art filling the whole sprite, so a sprite made with it shows its own tint and
        // pixels can be compared with plain colours.
        art.Register("fill", [](Painter& p, const ArtContext& ctx) { p.FillRect({0, 0}, ctx.size, Color::white()); });
        rt.RunFrames(1);
    }

    // Screen points count y upwards while pixel rows count from the top, hence 719 - y. World (2,
    // 1) is 144 pixels right and 72 up from the centre, so about x = 784, y = 432, which is row
    // 287. The offset is in pixels and is added before the flip, so a positive y offset also means
    // up.
    Rgb AtWorld(Vector2 world, Vector2 pixelOffset = {}) const {
        const Vector3 s = camera->WorldToScreenPoint({world.x, world.y, 0});
        const SDL_Color c = screen.PixelAt(static_cast<int>(s.x + pixelOffset.x), 719 - static_cast<int>(s.y + pixelOffset.y));
        return {c.r, c.g, c.b};
    }
    void Draw() { screen.Draw(rt); }
    int ParticlesDrawn() const { return screen.frame()->sprites().particles().drawnLastFrame(); }

    // A system that emits only when told, its particles still unless a test gives them speed.
    ParticleSystemRenderer* MakeSystem(Vector3 at, Color color, float size = 0.5f) {
        GameObject* obj = GameObject::Create("fx");
        obj->transform().localPosition = at;
        auto* ps = obj->AddComponent<ParticleSystem>();
        ps->main.startSpeed = 0;
        ps->main.startSize = size;
        ps->main.startLifetime = 2;
        ps->main.startColor = color;
        // With emission off, particles come from Emit alone, which keeps the counts and positions
        // in the tests exact.
        ps->emission.enabled = false;
        ps->shape.enabled = false;
        return obj->AddComponent<ParticleSystemRenderer>();
    }
    static ParticleSystem& System(ParticleSystemRenderer* r) { return *r->GetComponent<ParticleSystem>(); }
    static void Emit(ParticleSystemRenderer* r, int n = 1) { System(r).Emit(n); }

    SpriteRenderer* MakeSprite(Vector3 at, Vector2 size, Color color, GameObject* parent = nullptr) {
        GameObject* obj = GameObject::Create("sprite", parent);
        obj->transform().localPosition = at;
        auto* s = obj->AddComponent<SpriteRenderer>();
        s->sprite = Sprite::Make("fill", size);
        s->color = color;
        return s;
    }
};

TEST_F(ParticleRenderTest, ParticlesShowAtTheirPositionsInTheirShapeAndColour) {
    // 0.42 of the width out on both axes lies inside the square but outside the disc. Large
    // particles take the renderer's scaled copies instead of exact-size stamps: they look the same.
    struct Case {
        const char* name;
        ParticleSimulationSpace space;
        ParticleRenderShape shape;
        float size;
        Vector2 expected;  // after the system moves from (2, 1) to (-3, -2)
        Rgb corner;
    };
    const Case cases[] = {
        {"local disc", ParticleSimulationSpace::Local, ParticleRenderShape::Circle, 0.5f, {-3, -2}, kBlack},
        {"world disc", ParticleSimulationSpace::World, ParticleRenderShape::Circle, 0.5f, {2, 1}, kBlack},
        {"local square", ParticleSimulationSpace::Local, ParticleRenderShape::Square, 0.5f, {-3, -2}, kRed},
        {"large disc", ParticleSimulationSpace::Local, ParticleRenderShape::Circle, 1.5f, {-3, -2}, kBlack},
        {"large square", ParticleSimulationSpace::World, ParticleRenderShape::Square, 1.5f, {2, 1}, kRed},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        ParticleSystemRenderer* r = MakeSystem({2, 1, 0}, Color::red(), k.size);
        System(r).main.simulationSpace = k.space;
        r->shape = k.shape;
        Emit(r);
        // Moved after the particle is born and before it is drawn: a local particle has to follow
        // to (-3, -2), a world one has to stay at (2, 1).
        r->transform()->localPosition = {-3, -2, 0};
        Draw();
        // Size 0.5 is 36 pixels wide, so the edge is 18 from the centre. The corner sample is 15
        // out on both axes: inside the square, but 21 from the centre and so outside the disc. The
        // sample at 0.58 is 21 out along x, past the edge of both.
        const float width = k.size * 72;
        EXPECT_EQ(AtWorld(k.expected), kRed);
        EXPECT_EQ(AtWorld(k.expected, {width * 0.42f, width * 0.42f}), k.corner);
        EXPECT_EQ(AtWorld(k.expected, {width * 0.58f, 0}), kBlack);
        EXPECT_EQ(ParticlesDrawn(), 1);
        // Hidden before the next case, otherwise its particle would raise the count above 1 and
        // could cover the next case's samples.
        r->gameObject()->SetActive(false);
    }
}

TEST_F(ParticleRenderTest, AlphaFadesAndHiddenParticlesAreSkipped) {
    ParticleSystemRenderer* half = MakeSystem({-2, 0, 0}, {1, 0, 0, 0.5f});
    ParticleSystemRenderer* aging = MakeSystem({2, 0, 0}, Color::red());
    aging->fadeOverLifetime = true;
    ParticleSystemRenderer* unseen = MakeSystem({0, 2, 0}, {1, 0, 0, 0});
    ParticleSystemRenderer* away = MakeSystem({40, 0, 0}, Color::red());
    for (auto* r : {half, aging, unseen, away}) Emit(r);
    Draw();
    EXPECT_TRUE(Near(AtWorld({-2, 0}), {128, 0, 0}));
    EXPECT_EQ(AtWorld({2, 0}), kRed);
    EXPECT_EQ(ParticlesDrawn(), 2);  // the transparent and the off-screen ones are not drawn

    // 1.5 of the 2 second lifetime is gone, so alpha is 0.5 / 2 = 0.25 and red is 255 * 0.25 = 64.
    // Before any step the same particle showed full red.
    System(aging).Step(1.5f);  // a quarter of its life left
    Draw();
    EXPECT_TRUE(Near(AtWorld({2, 0}), {64, 0, 0}));
    // Multiplies with the start colour's alpha: 0.5 * 0.5 = 0.25, again red 64.
    half->material->color = {1, 1, 1, 0.5f};  // the material's alpha counts too
    Draw();
    EXPECT_TRUE(Near(AtWorld({-2, 0}), {64, 0, 0}));
}

TEST_F(ParticleRenderTest, AdditiveBrightensWhatIsBehindAlphaCoversIt) {
    // A grey background of 128 tells the modes apart: covering with red 0.25 leaves {64, 0, 0},
    // adding it leaves {128 + 64, 128, 128}. Over black both would look the same.
    camera->backgroundColor = {0.5f, 0.5f, 0.5f, 1};
    ParticleSystemRenderer* covering = MakeSystem({-2, 0, 0}, {0.25f, 0, 0, 1});
    ParticleSystemRenderer* adding = MakeSystem({2, 0, 0}, {0.25f, 0, 0, 1});
    adding->blend = ParticleBlendMode::Additive;
    ParticleSystemRenderer* faint = MakeSystem({0, 2, 0}, {1, 1, 1, 0.25f});
    faint->blend = ParticleBlendMode::Additive;
    for (auto* r : {covering, adding, faint}) Emit(r);
    Draw();
    EXPECT_TRUE(Near(AtWorld({-2, 0}), {64, 0, 0}));
    EXPECT_TRUE(Near(AtWorld({2, 0}), {192, 128, 128}));
    EXPECT_TRUE(Near(AtWorld({0, 2}), {192, 192, 192}));  // adds its colour times its alpha
    // Sprites drawn after an additive system blend normally again.
    SpriteRenderer* s = MakeSprite({2, -2, 0}, {1, 1}, {0, 0, 1, 0.5f});
    // The higher order puts the sprite after the additive systems. Half blue over grey 128 is {64,
    // 64, 192}; with additive blending left switched on it would be {128, 128, 255}.
    s->sortingOrder = 1;
    Draw();
    EXPECT_TRUE(Near(AtWorld({2, -2}), {64, 64, 192}));
}

// Creation order is part of the setup: big green sprite, then the particle, then the small blue
// sprite. Swapping these calls changes the expected winner of the ties.
TEST_F(ParticleRenderTest, SortsAgainstSpritesByLayerOrderThenCreation) {
    SpriteRenderer* behind = MakeSprite({0, 0, 0}, {2, 2}, Color::green());
    ParticleSystemRenderer* r = MakeSystem({0, 0, 0}, Color::red());
    Emit(r);
    SpriteRenderer* later = MakeSprite({0, 0, 0}, {0.2f, 0.2f}, Color{0, 0, 1, 1});
    later->gameObject()->SetActive(false);
    struct Case {
        int particleLayer, particleOrder, spriteLayer, spriteOrder;
        bool laterShown;
        Rgb centre;
    };
    const Case cases[] = {
        {0, 0, 0, 0, false, kRed},    // created after the big sprite
        {0, -1, 0, 0, false, kGreen},
        {1, -5, 0, 3, false, kRed},   // the layer beats the order
        {0, 0, 0, 0, true, kBlue},    // created before the small one
        {0, 1, 0, 0, true, kRed},
    };
    for (const Case& k : cases) {
        r->sortingLayer = k.particleLayer;
        r->sortingOrder = k.particleOrder;
        behind->sortingLayer = later->sortingLayer = k.spriteLayer;
        behind->sortingOrder = later->sortingOrder = k.spriteOrder;
        // Hidden in the first three cases, so that they compare the particle with the big sprite
        // alone.
        later->gameObject()->SetActive(k.laterShown);
        Draw();
        EXPECT_EQ(AtWorld({0, 0}), k.centre) << k.particleLayer << " " << k.particleOrder << " " << k.laterShown;
        // 0.8 units is 58 pixels out: inside the green sprite, which reaches 72, and clear of the
        // particle, which reaches 18.
        EXPECT_EQ(AtWorld({0.8f, 0}), kGreen);
    }
}

TEST_F(ParticleRenderTest, StretchedParticlesLieAlongTheirVelocity) {
    // 10 units a second for 0.1 s, plus one size of 0.1: 1.1 units (79 pixels) long, 7 wide.
    struct Case {
        const char* name;
        float rotation;  // of the emitter: 0 sends particles up, -90 to the right
        Vector2 along;
        ParticleRenderShape shape;
        bool tapers;
    };
    const Case cases[] = {
        {"spark right", -90, {1, 0}, ParticleRenderShape::Spark, true},
        {"spark up", 0, {0, 1}, ParticleRenderShape::Spark, true},
        {"stretched square", -90, {1, 0}, ParticleRenderShape::Square, false},
        {"stretched disc", 0, {0, 1}, ParticleRenderShape::Circle, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        ParticleSystemRenderer* r = MakeSystem({0, 0, 0}, Color::red(), 0.1f);
        System(r).main.startSpeed = 10;
        System(r).shape.rotation = k.rotation;
        r->shape = k.shape;
        r->stretch = true;
        r->velocityScale = 0.1f;
        Emit(r);
        // No Step between Emit and Draw, so the particle is still centred on the origin. The
        // streak reaches 39.6 pixels each way: samples at 30 are within its length, those at 42
        // past its ends. It is 3.6 wide to each side, so 6 across is outside.
        Draw();
        const Vector2 across{-k.along.y, k.along.x};
        EXPECT_EQ(AtWorld({}, k.along * 30), kRed);
        EXPECT_EQ(AtWorld({}, k.along * -30), k.tapers ? kBlack : kRed);  // a spark's tail is a point
        EXPECT_EQ(AtWorld({}, k.along * -10), kRed);
        EXPECT_EQ(AtWorld({}, k.along * 42), kBlack);
        EXPECT_EQ(AtWorld({}, k.along * -42), kBlack);
        EXPECT_EQ(AtWorld({}, across * 6), kBlack);
        r->gameObject()->SetActive(false);
    }
}

TEST_F(ParticleRenderTest, ParticlesCanShowSpriteArtTintedByTheirColour) {
    // Left half blue, right half green.
    art.Register(7, [](Painter& p, const ArtContext& ctx) {
        p.FillRect({0, 0}, {ctx.size.x * 0.5f, ctx.size.y}, {0, 0, 1, 1});
        p.FillRect({ctx.size.x * 0.5f, 0}, {ctx.size.x * 0.5f, ctx.size.y}, {0, 1, 0, 1});
    });
    ParticleSystemRenderer* shown = MakeSystem({-2, 0, 0}, Color::white(), 2);
    // The sprite's size is scaled by the particle's: {0.5, 0.25} * 2 is 1 x 0.5 units, reaching 36
    // pixels sideways and 18 up. So 20 lands in one half of the art, while 40 sideways and 22 up
    // land outside.
    shown->sprite = Sprite::Make("two tone", {0.5f, 0.25f}, 7);  // 72 x 36 pixels at size 2
    // The tint multiplies the art: blue 1 * 1 stays 255, green 1 * 0.5 becomes 128.
    ParticleSystemRenderer* tinted = MakeSystem({2, 0, 0}, {0, 0.5f, 1, 1}, 2);
    tinted->sprite = shown->sprite;
    ParticleSystemRenderer* unknown = MakeSystem({0, 2, 0}, Color::white());
    // No art is registered under 999; such a particle has to show as magenta and not vanish.
    unknown->sprite = Sprite::Make("no such art", {1, 1}, 999);
    for (auto* r : {shown, tinted, unknown}) Emit(r);
    Draw();
    EXPECT_EQ(AtWorld({-2, 0}, {-20, 0}), kBlue);
    EXPECT_EQ(AtWorld({-2, 0}, {20, 0}), kGreen);
    EXPECT_EQ(AtWorld({-2, 0}, {40, 0}), kBlack);
    EXPECT_EQ(AtWorld({-2, 0}, {0, 22}), kBlack);
    EXPECT_TRUE(Near(AtWorld({2, 0}, {-20, 0}), {0, 0, 255}));
    EXPECT_TRUE(Near(AtWorld({2, 0}, {20, 0}), {0, 128, 0}));
    EXPECT_EQ(AtWorld({0, 2}), kMagenta);
}

// An override on the rig swaps the material of parts under it whose material has the given name.
// The four sprites cover a match, another name, no name, and a match outside the rig.
TEST_F(ParticleRenderTest, RigMaterialOverrideRecoloursItsParts) {
    MaterialLibrary& materials = MaterialLibrary::Ensure(rt);
    materials.Register({"skin_burnt", {}, {0, 0, 1, 1}});
    GameObject* character = GameObject::Create("Enemy");
    Skeleton* rig = character->AddComponent<Skeleton>();
    SpriteRenderer* body = MakeSprite({-2, 0, 0}, {1, 1}, Color::white(), character);
    body->material->name = "skin";
    SpriteRenderer* cloth = MakeSprite({2, 0, 0}, {1, 1}, Color::white(), character);
    cloth->material->name = "cloth";
    MakeSprite({0, 2, 0}, {1, 1}, Color::white(), character);  // a part with an unnamed material
    SpriteRenderer* outsider = MakeSprite({0, -2, 0}, {1, 1}, Color::white());
    outsider->material->name = "skin";

    struct Case {
        const char* name;
        const char* original;
        const char* replacement;
        Rgb body, plain;
    };
    // skin_gold is never registered, so that override has to leave the part's own white. An empty
    // original name must not count as a match for a material without a name.
    const Case cases[] = {
        {"none", nullptr, nullptr, kWhite, kWhite},
        {"skin burnt", "skin", "skin_burnt", kBlue, kWhite},
        {"to a material nobody made", "skin", "skin_gold", kWhite, kWhite},
        {"an unset pair leaves unnamed parts alone", "", "skin_burnt", kWhite, kWhite},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Overrides stay on the rig until cleared, so one case would leak into the next.
        rig->ClearMaterialOverrides();
        if (k.original) rig->SetMaterialOverride(k.original, k.replacement);
        Draw();
        EXPECT_EQ(AtWorld({-2, 0}), k.body);
        EXPECT_EQ(AtWorld({0, 2}), k.plain);
        EXPECT_EQ(AtWorld({2, 0}), kWhite);
        EXPECT_EQ(AtWorld({0, -2}), kWhite);  // not part of the rig
    }
    // The part's own colour and the rig's tint still apply over the replacement.
    rig->ClearMaterialOverrides();
    rig->SetMaterialOverride("skin", "skin_burnt");
    // The factors multiply: white part * blue replacement * rig tint {0, 1, 1} is pure blue, and
    // alpha 0.5 over black halves it to 128. The cloth has no replacement, so it shows the tint
    // alone.
    body->color = {1, 1, 1, 0.5f};
    rig->color = {0, 1, 1, 1};
    Draw();
    EXPECT_TRUE(Near(AtWorld({-2, 0}), {0, 0, 128}));
    EXPECT_EQ(AtWorld({2, 0}), (Rgb{0, 255, 255}));
}

}  // namespace
