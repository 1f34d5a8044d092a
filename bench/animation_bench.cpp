// Cost per frame of the animation rigs and of a colliding particle cloud at level-sized counts.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/Runtime.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Skeleton.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"

using namespace bowhold;

namespace {

// 60 steps of this length make one second of animation time.
constexpr float kFrame = 1.0f / 60;

// Receives the walk clip's event. Bind ties the name AnimShoot to the counter, so the name given
// here must match the one passed to AddEvent, or the event would reach no handler. DoNotOptimize
// keeps the increment from being removed.
class Sink : public Behaviour {
public:
    Sink() { Bind("AnimShoot", [this] { benchmark::DoNotOptimize(++calls); }); }
    int calls = 0;
};

// Steps the animators by hand instead of running frames, so the time covers the state machines and
// their events and not the rest of the runtime.
void BM_AnimatorStep(benchmark::State& state) {
    Runtime rt;
    auto walk = AnimationClip::Make("Walk", 0.8f, true);
    // The clip loops every 0.8 s, which is 48 steps of 1/60 s, so each walking animator raises
    // this event about once in 48 steps.
    walk->AddEvent(0.4f, "AnimShoot");
    auto c = AnimatorController::Make();
    c->AddFloat("speed").AddTrigger("hit").AddBool("isDead");
    c->AddState("Idle", AnimationClip::Make("Idle", 1.0f, true)).AddState("Walk", walk).AddState("Die", nullptr);
    c->AddTransition("Idle", "Walk").Greater("speed", 0.1f);
    c->AddTransition("Walk", "Idle").Less("speed", 0.1f);
    // Nothing here sets isDead, so this transition adds a condition to test without taking the
    // rigs out of their walk.
    c->AddAnyStateTransition("Die").When("isDead").NotToSelf();
    const int n = static_cast<int>(state.range(0));
    std::vector<Animator*> anims;
    for (int i = 0; i < n; ++i) {
        GameObject* g = GameObject::Create("enemy");
        g->AddComponent<Sink>();
        anims.push_back(g->AddComponent<Animator>());
        anims.back()->SetController(c);
        // A speed of 1 is above the 0.1 threshold, so the rigs go from Idle to Walk, and the way
        // back, which needs less than 0.1, stays shut.
        anims.back()->SetFloat("speed", 1);
    }
    for (auto _ : state)
        for (Animator* a : anims) a->Step(kFrame);
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_AnimatorStep)->Arg(200);

void BM_SkeletonStep(benchmark::State& state) {
    Runtime rt;
    auto data = SkeletonData::Make();
    data->AddBone({"hip", "", {0, 1}, 0, {1, 1}, 0, ""});
    // Builds a single chain, the deepest shape for 15 bones: bone_1 hangs from the hip, bone_2
    // from bone_1, and so on to bone_14. A parent is named by string and is added before its
    // child.
    for (int i = 1; i < 15; ++i)
        data->AddBone({"bone_" + std::to_string(i), i == 1 ? "hip" : "bone_" + std::to_string(i - 1), {0, 0.2f}, 5, {1, 1}, 0.2f, ""});
    auto walk = AnimationClip::Make("walk", 1.0f);
    // All bones but the hip swing from -10 to 10 and back. The first and last keys are equal, so
    // the looped animation has no jump at the seam.
    for (int i = 1; i < 15; ++i)
        walk->SetCurve("bone_" + std::to_string(i), AnimatedProperty::RotationZ, AnimationCurve{{0, -10}, {0.5f, 10}, {1, -10}});
    data->AddAnimation(walk);
    const int n = static_cast<int>(state.range(0));
    std::vector<Skeleton*> rigs;
    for (int i = 0; i < n; ++i) {
        rigs.push_back(GameObject::Create("enemy")->AddComponent<Skeleton>());
        rigs.back()->SetSkeletonData(data);
        rigs.back()->SetAnimation(0, "walk", true);
    }
    for (auto _ : state)
        for (Skeleton* s : rigs) s->Step(kFrame);
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_SkeletonStep)->Arg(100);

// An arrow rain over a row of enemy body parts: every particle casts its path each frame.
void BM_ParticleRainWithCollisions(benchmark::State& state) {
    Runtime rt;
    Physics2D::EnsureWorld(rt);
    for (int i = 0; i < 50; ++i) {
        GameObject* part = GameObject::Create("body");
        // Must be the layer whose bit is set in collidesWith below, or the particles would pass
        // through the boxes.
        part->layer = 8;
        // Two rows of 25 boxes, x from -12 to 12 and y 0 or 1. Part 30, for example, lands at x =
        // 30 % 25 - 12 = -7 and y = 30 / 25 = 1.
        part->transform().localPosition = {static_cast<float>(i % 25) - 12, static_cast<float>(i / 25), 0};
        part->AddComponent<BoxCollider2D>()->size = {0.5f, 0.5f};
    }
    auto* rain = GameObject::Create("rain")->AddComponent<ParticleSystem>();
    rain->gameObject()->transform().localPosition = {0, 12, 0};
    rain->main.startLifetime = 2;
    rain->main.startSpeed = {8, 12};
    rain->main.simulationSpace = ParticleSimulationSpace::World;
    rain->main.maxParticles = static_cast<int>(state.range(0));
    rain->shape.radius = 12;
    rain->shape.angle = 5;
    rain->shape.rotation = 180;
    // At 1000 a second the cap of 500 is what limits the cloud: it is reached in about half a
    // second, when even the fastest particles, at 12 units a second, have covered only some 6 of
    // the 12 units down to the boxes.
    rain->emission.rateOverTime = 1000;
    rain->collision.enabled = true;
    rain->collision.collidesWith = 1u << 8;
    rain->collision.lifetimeLoss = 1;
    // Through the frame loop: queries made inside a frame phase share one physics sync.
    rt.RunFrames(60);
    for (auto _ : state) rt.RunFrames(1);
    // Read once after the loop, so it is the count at the end of the run and not an average.
    state.counters["particles"] = rain->particleCount();
}
BENCHMARK(BM_ParticleRainWithCollisions)->Arg(500);

}  // namespace
