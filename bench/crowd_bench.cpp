// The crowd-size curve: level 1 defended by 5 archers and its cannons (or with the archers off), with a crowd of eight mixed
// kinds added through the console's `spawn` (health high enough that none die). Each run builds
// its level afresh and measures the same fixed window of frames, so the figure does not depend on
// how many iterations the harness picks. Per-frame min and median, and heap allocations per frame.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/Console.h"
#include "AllocationCounter.h"
#include "content/Content.h"
#include "engine/PlayerPrefs.h"
#include "engine/Runtime.h"
#include "game/core/GlobalValue.h"
#include "game/defence/ArcherManager.h"
#include "game/defence/Player_Archer.h"

namespace {

using namespace bowhold;

const char* const kKinds[] = {"[Enemy] M1 Basic Skeleton", "[Enemy] M2 Barbarian", "[Enemy] M3 Heavy Warrior",
                              "[Enemy] M4 Leight Warrior", "[Enemy] M6 Peasant",   "[Enemy] Robot 2",
                              "[Enemy] Flying One Eye",    "[Enemy] M7 Evil Mage"};

constexpr int kWarmFrames = 30;
constexpr int kWindowFrames = 120;

std::unique_ptr<Runtime> CrowdLevel(int count, bool archers) {
    auto rt = std::make_unique<Runtime>();
    content::RegisterContent(*rt);
    content::CreateBootObjects();
    PlayerPrefs::SetInt("UpgradeArcher", 3);
    PlayerPrefs::SetInt("UpgradeCannon", 5);
    GlobalValue::levelPlaying = 1;
    rt->LoadSceneNow("1");
    rt->RunFrames(90);
    if (!archers)  // nothing is created while we measure: no arrows
        for (auto& a : ArcherManager::Instance->archers)
            if (a) a->gameObject()->SetActive(false);
    std::ostringstream out, err;
    app::Console console(*rt, out, err);
    const int kinds = static_cast<int>(std::size(kKinds));
    for (int k = 0; k < kinds; ++k) {
        int n = count / kinds + (k < count % kinds ? 1 : 0);
        while (n > 0) {
            const int batch = std::min(n, 1000);
            console.Execute("spawn \"" + std::string(kKinds[k]) + "\" " + std::to_string(batch) + " 500000000");
            n -= batch;
        }
    }
    rt->RunFrames(kWarmFrames);
    return rt;
}

void CrowdFrame(benchmark::State& state, bool archers) {
    const int count = static_cast<int>(state.range(0));
    std::vector<double> ms;
    uint64_t allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto rt = CrowdLevel(count, archers);
        ms.clear();
        ms.reserve(kWindowFrames);  // the benchmark's own bookkeeping must not count
        allocations = 0;
        state.ResumeTiming();
        bench::TraceAllocations(true);
        for (int f = 0; f < kWindowFrames; ++f) {
            const uint64_t before = bench::AllocationCount();
            const auto t0 = std::chrono::steady_clock::now();
            rt->RunFrames(1);
            ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
            allocations += bench::AllocationCount() - before;
        }
        bench::TraceAllocations(false);
        state.PauseTiming();
        rt.reset();
        state.ResumeTiming();
    }
    std::sort(ms.begin(), ms.end());
    state.counters["enemies"] = count;
    state.counters["min_ms"] = ms.front();
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["us_per_enemy"] = count ? ms[ms.size() / 2] * 1000 / count : 0;
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / kWindowFrames;
}
void BM_CrowdFrame(benchmark::State& state) { CrowdFrame(state, true); }
BENCHMARK(BM_CrowdFrame)
    ->Arg(0)->Arg(50)->Arg(100)->Arg(200)->Arg(500)->Arg(1000)->Arg(2000)
    ->Iterations(1)->Unit(benchmark::kMillisecond);

// The same crowd with the archers off: a steady frame, in which nothing new is created.
void BM_SteadyCrowdFrame(benchmark::State& state) { CrowdFrame(state, false); }
BENCHMARK(BM_SteadyCrowdFrame)->Arg(0)->Arg(100)->Arg(500)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
