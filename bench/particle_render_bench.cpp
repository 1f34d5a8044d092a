// 500 particles of 7 to 22 pixels spread over the view, drawn by the particle pass into the
// software renderer offscreen (the frame's clear and sprites left out): discs, squares, additive
// sparks 3 to 6 pixels wide and up to 40 long, and sprite art from the texture cache.
#include <benchmark/benchmark.h>

#include "engine/Runtime.h"
#include "engine/gfx/ArtRegistry.h"
#include "engine/gfx/OffscreenRenderer.h"
#include "engine/gfx/Painter.h"
#include "engine/gfx/ParticlePass.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystemRenderer.h"

using namespace bowhold;
using namespace bowhold::gfx;

namespace {

// Serves as both the particle cap and the emission rate per second, so an effect fills up in one
// second.
constexpr int kParticles = 500;

// The values travel as benchmark arguments and are cast back to Look in BM_ParticlePass.
enum Look { kDiscs, kSquares, kSparks, kSpriteArt };

// Builds one filled effect. Discs have no branch below: they are what the renderer draws with its
// settings left alone.
ParticleSystemRenderer* BuildEffect(Look look) {
    auto* ps = GameObject::Create("fx")->AddComponent<ParticleSystem>();
    // Far longer than the 1.5 s simulated, so no particle expires and the count holds.
    ps->main.startLifetime = 100;
    ps->main.startSpeed = MinMax(0.5f, 3);
    ps->main.startSize = MinMax(0.1f, 0.3f);
    ps->main.startColor = ColorRange({1, 0.6f, 0.1f, 0.9f}, {1, 0.9f, 0.4f, 0.6f});
    ps->main.maxParticles = kParticles;
    ps->emission.rateOverTime = kParticles;
    ps->shape.shapeType = ParticleShapeType::Circle;
    ps->shape.radius = 4;
    auto* r = ps->gameObject()->AddComponent<ParticleSystemRenderer>();
    if (look == kSquares) {
        r->shape = ParticleRenderShape::Square;
    } else if (look == kSparks) {
        ps->main.startSize = MinMax(0.04f, 0.08f);
        r->shape = ParticleRenderShape::Spark;
        r->blend = ParticleBlendMode::Additive;
        // Stretches sparks with their speed: at the top speed of 3 this gives 3 * 0.15 = 0.45
        // units.
        r->velocityScale = 0.15f;
    } else if (look == kSpriteArt) {
        // The name must match the art registered in BM_ParticlePass.
        r->sprite = Sprite::Make("ember", {1, 1});
    }
    // 1.5 s at 500 a second would emit 750, so the cap of 500 is reached. The effect is not
    // advanced again, so each iteration draws the same particles.
    ps->Simulate(1.5f);
    return r;
}

void BM_ParticlePass(benchmark::State& state) {
    Runtime rt;
    ArtRegistry& art = ArtRegistry::Ensure(rt);
    art.Register("ember", [](Painter& p, const ArtContext& c) { p.FillRadialGradient(c.size * 0.5f, c.size * 0.5f, Color::white(), {1, 1, 1, 0}); });
    GameObject* cam = GameObject::Create("Main Camera");
    cam->transform().localPosition = {0, 0, -10};
    Camera* camera = cam->AddComponent<Camera>();
    ParticleSystemRenderer* effect = BuildEffect(static_cast<Look>(state.range(0)));
    OffscreenRenderer screen(1280, 720);
    // Without a software screen there is nothing to draw on, so the run is reported as an error
    // before the timed loop.
    if (!screen.ok()) {
        state.SkipWithError(screen.error().c_str());
        return;
    }
    DrawContext ctx;
    ctx.renderer = screen.renderer();
    ctx.registry = &art;
    ctx.art = &screen.frame()->art();
    ParticlePass pass;
    for (auto _ : state) {
        pass.BeginFrame();
        pass.Draw(*effect, *camera, ctx);
        // SDL queues draw commands; flushing inside the loop makes the rasterising part of the
        // measured time.
        SDL_RenderFlush(ctx.renderer);
    }
    // Reports what the pass drew in the last iteration, a check that the effect really was full
    // and in view.
    state.counters["particles"] = pass.drawnLastFrame();
}

}  // namespace

BENCHMARK(BM_ParticlePass)->ArgName("look")->Arg(kDiscs)->Arg(kSquares)->Arg(kSparks)->Arg(kSpriteArt)->Unit(benchmark::kMicrosecond);
