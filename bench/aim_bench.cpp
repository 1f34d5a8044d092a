// The archers' cost per shot: the ballistic aim search alone (the path walk and the angle steps,
// by distance to the target), and a whole volley of five archers firing triple arrows, measured
// over the two frames from the request to the launch, against the same two frames without shots.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/Runtime.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/defence/ArrowProjectile.h"
#include "game/defence/BallisticAim.h"
#include "game/defence/Player_Archer.h"
#include "game/enemies/SmartEnemyGrounded.h"

using namespace bowhold;

namespace {

constexpr int kArchers = 5;

// An archer on the wall at x = -9, 3 units above the target's feet; arg 0 is the distance.
void BM_AimSearchOneShot(benchmark::State& state) {
    BallisticAim::Shot shot;
    shot.origin = {-9, 3};
    shot.aim = {-9 + static_cast<float>(state.range(0)), 0};
    BallisticAim::Result r;
    for (auto _ : state) {
        r = BallisticAim::Search(shot);
        benchmark::DoNotOptimize(r);
    }
    state.counters["angle_steps"] = static_cast<double>(r.angleSteps);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AimSearchOneShot)->Arg(3)->Arg(8)->Arg(14);

struct VolleyScene {
    Runtime rt;
    Prefab arrow{"Arrow", [] {
                     GameObject* g = GameObject::Create("Arrow");
                     auto* a = g->AddComponent<ArrowProjectile>();
                     a->rig = g->AddComponent<Rigidbody2D>();
                     return g;
                 }};
    std::vector<Player_Archer*> archers;

    VolleyScene() {
        Physics2D::EnsureWorld(rt);
        GameObject* enemy = GameObject::Create("Skeleton(Clone)");
        enemy->transform().SetPosition({2, 0, 0});
        enemy->AddComponent<BoxCollider2D>()->size = {1, 2};
        auto* e = enemy->AddComponent<SmartEnemyGrounded>();
        e->health = 1 << 30;
        e->walkSpeed = 0;
        for (int i = 0; i < kArchers; ++i) {
            GameObject* g = GameObject::Create("Archer");
            g->transform().SetPosition({-9.5f + 0.4f * static_cast<float>(i), 7, 0});
            g->transform().localEulerAngles = {0, 180, 0};
            auto* a = g->AddComponent<Player_Archer>();
            a->arrow = &arrow;
            archers.push_back(a);
        }
        rt.RunFrames(3);  // the trackers find the enemy
    }
    void ClearArrows() {
        for (GameObject* o : rt.activeScene().Objects())
            if (o->name == "Arrow(Clone)") Destroy(o);
        rt.RunFrames(1);
        for (Player_Archer* a : archers) {
            a->StopAllRoutines();
            a->isAvailable = true;
        }
    }
};

void BM_VolleyFiveArchersTriple(benchmark::State& state) {
    VolleyScene scene;
    const bool shoot = state.range(0) != 0;
    for (auto _ : state) {
        if (shoot)
            for (Player_Archer* a : scene.archers) a->Shoot(false, {}, ARCHER_FIRE_ARROWS::TRIPLE, ARCHER_ABILITY::NONE);
        scene.rt.RunFrames(2);
        state.PauseTiming();
        scene.ClearArrows();
        state.ResumeTiming();
    }
    // Seconds per archer shot (three arrows each), the idle frames counted in.
    state.counters["per_shot"] = benchmark::Counter(static_cast<double>(state.iterations() * kArchers),
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_VolleyFiveArchersTriple)->ArgName("shots")->Arg(0)->Arg(1);

}  // namespace
