// What physics costs a frame: one fixed step of a busy wave (100 kinematic enemy boxes walking into a
// trigger zone, 50 dynamic balls on the ground) and 1000 rays, as the enemies' movers cast them.

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/Runtime.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

using namespace bowhold;

constexpr int kGround = 8;
constexpr int kEnemy = 9;

struct Wave {
    Runtime rt;
    PhysicsWorld* world = nullptr;
    std::vector<GameObject*> enemies;

    Wave() {
        world = Physics2D::EnsureWorld(rt);
        GameObject* ground = GameObject::Create("ground");
        ground->layer = kGround;
        ground->transform().SetPosition({0, -0.5f});
        ground->AddComponent<BoxCollider2D>()->size = {200, 1};
        GameObject* zone = GameObject::Create("zone");
        zone->transform().SetPosition({0, 1});
        auto* trigger = zone->AddComponent<BoxCollider2D>();
        trigger->size = {4, 2};
        trigger->isTrigger = true;
        for (int i = 0; i < 100; ++i) {
            GameObject* e = GameObject::Create("enemy");
            e->layer = kEnemy;
            e->transform().SetPosition({10.0f + static_cast<float>(i) * 0.8f, 1});
            e->AddComponent<BoxCollider2D>()->size = {0.6f, 1.8f};
            e->AddComponent<Rigidbody2D>()->SetIsKinematic(true);
            enemies.push_back(e);
        }
        for (int i = 0; i < 50; ++i) {
            GameObject* b = GameObject::Create("ball");
            b->transform().SetPosition({-40.0f + static_cast<float>(i) * 1.5f, 3});
            b->AddComponent<CircleCollider2D>()->radius = 0.3f;
            b->AddComponent<Rigidbody2D>();
        }
        world->SyncTransforms();
    }

    // Enemies are moved by their own controllers, not by the simulation.
    void Walk() {
        for (GameObject* e : enemies) {
            Vector3 p = e->transform().localPosition;
            p.x = p.x < -20 ? 90.0f : p.x - 0.04f;
            e->transform().localPosition = p;
        }
    }
};

void BM_FixedStepOfAWave(benchmark::State& state) {
    Wave wave;
    for (int i = 0; i < 50; ++i) wave.world->Step(0.02f);  // let the balls settle
    for (auto _ : state) {
        wave.Walk();
        wave.world->Step(0.02f);
    }
}
BENCHMARK(BM_FixedStepOfAWave)->Unit(benchmark::kMicrosecond);

// Inside a frame phase (as the game's movers run) the world is brought up to date once, not per ray.
void BM_ThousandRays(benchmark::State& state) {
    Wave wave;
    wave.rt.scheduler().SetPhase(FramePhase::Update);
    const uint32_t groundMask = 1u << kGround;
    for (auto _ : state) {
        wave.Walk();
        ++wave.rt.time().frameCount;  // a new frame: the first ray brings the world up to date
        int hits = 0;
        for (int i = 0; i < 1000; ++i) {
            const Vector2 from{-50.0f + static_cast<float>(i) * 0.1f, 2};
            hits += Physics2D::Raycast(from, {0, -1}, 3, groundMask) ? 1 : 0;
        }
        benchmark::DoNotOptimize(hits);
    }
}
BENCHMARK(BM_ThousandRays)->Unit(benchmark::kMicrosecond);

}  // namespace
