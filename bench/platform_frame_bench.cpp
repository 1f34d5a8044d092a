// One headless frame of a busy battle on the platform alone: 200 enemy-sized bodies with four
// body-part colliders each walking left, 300 arrows in flight each doing one line cast per frame,
// and a steady rate of one-shot sounds. The same scene without the arrows' queries is the baseline.
// Also: one ground-mover move against the Box2D ray casts it is made of.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/Runtime.h"
#include "engine/audio/AudioSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/enemies/Controller2D.h"
#include "tests/support/engine/PlatformBenchScene.h"

namespace {

using namespace bowhold;

void BM_PlatformFrame(benchmark::State& state) {
    bench::PlatformBenchScene scene(/*arrowsCast=*/state.range(0) != 0);
    scene.rt.RunFrames(5);
    for (auto _ : state) scene.rt.RunFrames(1);
    state.counters["enemies"] = 200;
    state.counters["arrows"] = 300;
}
BENCHMARK(BM_PlatformFrame)->Arg(1)->Arg(0)->ArgName("arrowQueries")->Unit(benchmark::kMicrosecond);

struct MoverScene {
    Runtime rt;
    Controller2D* mover = nullptr;
    MoverScene() {
        Physics2D::EnsureWorld(rt);
        GameObject* ground = GameObject::Create("ground");
        ground->layer = 8;
        ground->transform().SetPosition({0, -0.5f});
        ground->AddComponent<BoxCollider2D>()->size = {400, 1};
        GameObject* e = GameObject::Create("enemy");
        e->layer = 9;
        e->transform().SetPosition({0, 0.9f});
        e->AddComponent<BoxCollider2D>()->size = {0.8f, 1.8f};
        mover = e->AddComponent<Controller2D>();
        mover->collisionMask = 1u << 8;
        rt.RunFrames(1);
    }
};

void BM_Controller2DMove(benchmark::State& state) {
    MoverScene s;
    float dir = -1;
    for (auto _ : state) {
        s.mover->Move(Vector3{0.05f * dir, -0.02f, 0}, Vector2{}, false);
        if (s.mover->transform()->position().x < -150) dir = 1;
        if (s.mover->transform()->position().x > 150) dir = -1;
    }
}
BENCHMARK(BM_Controller2DMove);

void BM_TwelveRaycasts(benchmark::State& state) {
    MoverScene s;
    for (auto _ : state)
        for (int i = 0; i < 12; ++i)
            benchmark::DoNotOptimize(Physics2D::Raycast({-0.4f + 0.07f * i, 0.5f}, {0, -1}, 0.6f, 1u << 8));
}
BENCHMARK(BM_TwelveRaycasts);

}  // namespace
