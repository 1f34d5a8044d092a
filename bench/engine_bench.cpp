// Update dispatch through the runtime against a plain loop of virtual calls over the same objects.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/Runtime.h"

using namespace bowhold;

namespace {

struct Ticker : Behaviour {
    int ticks = 0;
    // DoNotOptimize keeps the increment alive. The body is this small so that the cost of reaching
    // it dominates the figures.
    void Update() override { benchmark::DoNotOptimize(++ticks); }
};

constexpr int kBehaviours = 10000;

// Times the Update dispatch alone. The items are behaviours, so the rate compares directly with
// the other two benchmarks.
void BM_RuntimeUpdateDispatch(benchmark::State& state) {
    Runtime rt;
    for (int i = 0; i < kBehaviours; ++i) GameObject::Create("t")->AddComponent<Ticker>();
    rt.RunFrames(1);  // every Start has run
    for (auto _ : state) rt.DispatchUpdate();
    state.SetItemsProcessed(state.iterations() * kBehaviours);
}

// The same objects through a complete frame; what it costs beyond the dispatch benchmark is the
// rest of the frame's work.
void BM_RuntimeWholeFrame(benchmark::State& state) {
    Runtime rt;
    for (int i = 0; i < kBehaviours; ++i) GameObject::Create("t")->AddComponent<Ticker>();
    rt.RunFrames(1);
    for (auto _ : state) rt.RunFrames(1);
    state.SetItemsProcessed(state.iterations() * kBehaviours);
}

// The baseline: calls go through Behaviour pointers, so they stay virtual but skip the runtime's
// own dispatch.
void BM_PlainVirtualLoop(benchmark::State& state) {
    Runtime rt;
    std::vector<Behaviour*> all;
    for (int i = 0; i < kBehaviours; ++i) all.push_back(GameObject::Create("t")->AddComponent<Ticker>());
    for (auto _ : state)
        for (Behaviour* b : all) b->Update();
    state.SetItemsProcessed(state.iterations() * kBehaviours);
}

}  // namespace

BENCHMARK(BM_RuntimeUpdateDispatch);
BENCHMARK(BM_RuntimeWholeFrame);
BENCHMARK(BM_PlainVirtualLoop);
