// The pool's hand-out against a bare hash-map find, and the heap allocations a hand-out makes.
#include <benchmark/benchmark.h>

#include <unordered_map>
#include <vector>

#include "AllocationCounter.h"
#include "engine/Prefab.h"
#include "engine/Runtime.h"
#include "game/core/SpawnSystemHelper.h"

using namespace bowhold;

namespace {

constexpr int kTemplates = 16;
constexpr int kCopies = 20;

struct PoolScene {
    Runtime rt;
    std::vector<Prefab> prefabs;
    PoolScene() {
        // Room for all sixteen at once, so no prefab moves while the list fills.
        prefabs.reserve(kTemplates);
        for (int i = 0; i < kTemplates; ++i) prefabs.emplace_back("fx", [] { return GameObject::Create("fx"); });
        GameObject::Create("SpawnSystemHelper")->AddComponent<SpawnSystemHelper>();
        // The pool is given each prefab's address, and the benchmark later asks with the same
        // address. This loop runs only once the vector is full; adding a prefab afterwards could
        // move them all.
        for (const Prefab& p : prefabs) SpawnSystemHelper::PreloadObject(&p, kCopies);
    }
};

void BM_PoolGetNextObject(benchmark::State& state) {
    const long long beforeSetUp = static_cast<long long>(bench::AllocationCount());
    PoolScene scene;
    // Shows the counter is live: the preload itself allocates.
    state.counters["allocs_preload"] = benchmark::Counter(static_cast<double>(static_cast<long long>(bench::AllocationCount()) - beforeSetUp));
    const bool activate = state.range(0) != 0;
    size_t i = 0;
    const long long before = static_cast<long long>(bench::AllocationCount());
    for (auto _ : state) {
        // Takes the templates in turn: 0 to 15, then 0 again. The loop gives nothing back, so
        // after 16 * 20 = 320 hand-outs each template has been asked for as often as it has
        // preloaded copies.
        benchmark::DoNotOptimize(SpawnSystemHelper::GetNextObject(&scene.prefabs[i++ % kTemplates], activate));
    }
    // Read after the loop, when the iteration count is final; the set-up's allocations fall before
    // the starting count.
    state.counters["allocs_per_handout"] =
        benchmark::Counter(static_cast<double>(static_cast<long long>(bench::AllocationCount()) - before) / static_cast<double>(state.iterations()));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PoolGetNextObject)->Arg(0)->Arg(1);

void BM_UnorderedMapFind(benchmark::State& state) {
    std::unordered_map<int, std::vector<int>> map;
    std::vector<int> keys;
    for (int i = 0; i < kTemplates; ++i) {
        // Keys run 1000, 1007, up to 1105, and every lookup is a hit.
        keys.push_back(1000 + i * 7);
        map[keys.back()] = std::vector<int>(kCopies, i);
    }
    size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(map.find(keys[i++ % kTemplates]));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_UnorderedMapFind);

}  // namespace
