// One frame drawn by the software renderer offscreen: 100 enemy-like rigs of five parts each over a
// background, and a HUD of bars, texts and buttons. Cached: the parts come from textures; direct:
// every part is drawn from its shapes each frame (as animated art is).
#include <benchmark/benchmark.h>

#include <string>

#include "engine/Runtime.h"
#include "engine/gfx/ArtRegistry.h"
#include "engine/gfx/OffscreenRenderer.h"
#include "engine/gfx/Painter.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace bowhold;
using namespace bowhold::gfx;

namespace {

constexpr int kRigs = 100;

// The flag reaches the three part pictures but not the sky, so both benchmarks treat the
// background alike and differ only in how the rigs are drawn. Shapes are laid out from the
// context's size, which lets one picture serve sprites of different sizes.
void RegisterArt(ArtRegistry& art, bool animated) {
    art.Register("sky", [](Painter& p, const ArtContext& c) {
        const Vector2 quad[] = {{0, 0}, {c.size.x, 0}, c.size, {0, c.size.y}};
        p.FillLinearGradient(quad, {0, 0}, {0, c.size.y}, {0.55f, 0.75f, 0.95f, 1}, {0.15f, 0.3f, 0.6f, 1});
    });
    art.Register("part.body", [](Painter& p, const ArtContext& c) {
        p.FillRoundedRect({0, 0}, c.size, 0.08f, {0.85f, 0.85f, 0.8f, 1});
        p.StrokeRoundedRect({0, 0}, c.size, 0.08f, 0.03f, {0.2f, 0.2f, 0.2f, 1});
    }, animated);
    art.Register("part.head", [](Painter& p, const ArtContext& c) {
        p.FillEllipse(c.size * 0.5f, c.size * 0.5f, {0.92f, 0.92f, 0.88f, 1});
        p.FillCircle({c.size.x * 0.35f, c.size.y * 0.55f}, c.size.x * 0.08f, Color::black());
        p.FillCircle({c.size.x * 0.65f, c.size.y * 0.55f}, c.size.x * 0.08f, Color::black());
        p.StrokeEllipse(c.size * 0.5f, c.size * 0.48f, 0.03f, {0.2f, 0.2f, 0.2f, 1});
    }, animated);
    art.Register("part.limb", [](Painter& p, const ArtContext& c) {
        // A tapered limb: for a width of 0.15 the edge at y = 0 runs from 0.03 to 0.12, and the
        // edge at full height takes the whole width.
        const Vector2 bone[] = {{c.size.x * 0.2f, 0}, {c.size.x * 0.8f, 0}, {c.size.x, c.size.y}, {0, c.size.y}};
        p.FillPolygon(bone, {0.8f, 0.8f, 0.75f, 1});
    }, animated);
}

// Position and angle are relative to the parent, so turning a rig turns its parts with it. A null
// parent makes a free-standing object, as for the sky.
SpriteRenderer* Part(GameObject* parent, const char* name, const char* art, Vector3 at, Vector2 size, float angle) {
    GameObject* obj = GameObject::Create(name, parent);
    obj->transform().localPosition = at;
    obj->transform().localEulerAngles = {0, 0, angle};
    auto* r = obj->AddComponent<SpriteRenderer>();
    r->sprite = Sprite::Make(art, size);
    return r;
}

void BuildWorld() {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->transform().localPosition = {0, 0, -10};
    cam->AddComponent<Camera>();
    // The low order puts the sky behind the rigs, whose parts leave their order unset.
    Part(nullptr, "Sky", "sky", {0, 0, 0}, {18, 10}, 0)->sortingOrder = -10;
    for (int i = 0; i < kRigs; ++i) {
        GameObject* rig = GameObject::Create("Enemy " + std::to_string(i));
        // The rigs overlap in a slanting crowd: x climbs steadily from -7.5 to 7.35, while y
        // starts again every 40 rigs. Rig 45 stands at x = -0.75 and y = -3.0 + 0.05 * 5 = -2.75.
        rig->transform().localPosition = {-7.5f + 0.15f * static_cast<float>(i), -3.0f + 0.05f * static_cast<float>(i % 40), 0};
        // Odd rigs are turned about the vertical axis, so the frame holds both facings.
        rig->transform().localEulerAngles = {0, i % 2 ? 180.0f : 0.0f, 0};
        Part(rig, "body", "part.body", {0, 0.6f, 0}, {0.5f, 0.7f}, 0);
        // The body alone is upright; the head and limbs are tilted, which makes the renderer deal
        // with turned pictures too.
        Part(rig, "head", "part.head", {0, 1.2f, 0}, {0.45f, 0.45f}, 5);
        Part(rig, "arm", "part.limb", {-0.3f, 0.6f, 0}, {0.15f, 0.6f}, -20);
        Part(rig, "leg_left", "part.limb", {-0.12f, 0, 0}, {0.15f, 0.6f}, 10);
        Part(rig, "leg_right", "part.limb", {0.12f, 0, 0}, {0.15f, 0.6f}, -10);
    }
}

// Both anchors and the pivot sit at the parent's zero corner, so x and y are a plain offset from
// that corner and sizeDelta is the widget's full size. Anchors set apart would make the size
// depend on the parent's.
template <class T>
T* Widget(GameObject* parent, Rect r) {
    GameObject* obj = GameObject::Create("Widget", parent);
    RectTransform* rt = RectTransform::Of(*obj);
    rt->anchorMin = rt->anchorMax = rt->pivot = {0, 0};
    rt->anchoredPosition = {r.x, r.y};
    rt->sizeDelta = {r.width, r.height};
    return obj->AddComponent<T>();
}

void BuildHud() {
    GameObject* canvas = GameObject::Create("HUD");
    canvas->AddComponent<Canvas>();
    for (int i = 0; i < 3; ++i) {
        // The dark backing is made before the fill that shares its rectangle. Bars start at 680,
        // 650 and 620; at 22 high they leave gaps of 8.
        Widget<Image>(canvas, {20, 680.0f - 30 * i, 300, 22})->color = {0.1f, 0.1f, 0.1f, 0.7f};
        Image* fill = Widget<Image>(canvas, {20, 680.0f - 30 * i, 300, 22});
        fill->color = {0.9f, 0.2f, 0.1f, 1};
        fill->type = Image::Type::Filled;
        // The three bars are filled to about 0.3, 0.5 and 0.7, so each shows a partial fill.
        fill->SetFillAmount(0.3f + 0.2f * static_cast<float>(i));
    }
    Text* coins = Widget<Text>(canvas, {1000, 670, 260, 40});
    coins->text = "Moedas: 1234";
    coins->fontSize = 28;
    Widget<Text>(canvas, {500, 670, 300, 40})->text = "Onda 3 / 10";
    for (int i = 0; i < 4; ++i) {
        Button* b = Widget<Button>(canvas, {1100, 20.0f + 70 * i, 160, 60});
        b->gameObject()->AddComponent<Image>()->color = {0.3f, 0.6f, 0.3f, 1};
        // The label is a child of the button and has the same size, so its offset is zero and
        // centred text lands in the middle of the button.
        Text* label = Widget<Text>(b->gameObject(), {0, 0, 160, 60});
        label->text = "Poção " + std::to_string(i + 1);
        label->alignment = TextAnchor::MiddleCenter;
        label->fontSize = 22;
    }
}

void RenderFrame(benchmark::State& state, bool animated) {
    Runtime rt;
    RegisterArt(ArtRegistry::Ensure(rt), animated);
    BuildWorld();
    BuildHud();
    // One frame of the game runs before any drawing and none after it, so the timed loop redraws
    // an unchanging scene and measures the renderer alone.
    rt.RunFrames(1);
    OffscreenRenderer screen(1280, 720);
    if (!screen.ok()) {
        state.SkipWithError(screen.error().c_str());
        return;
    }
    screen.Draw(rt);  // the caches fill on the first frame
    for (auto _ : state) screen.Draw(rt);
    // Taken from the last draw, this tells whether two runs drew the same amount.
    state.counters["sprites"] = static_cast<double>(screen.frame()->sprites().drawnLastFrame());
}

void BM_RenderFrameCachedArt(benchmark::State& state) { RenderFrame(state, false); }
void BM_RenderFrameDirectArt(benchmark::State& state) { RenderFrame(state, true); }

}  // namespace

BENCHMARK(BM_RenderFrameCachedArt)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderFrameDirectArt)->Unit(benchmark::kMillisecond);
