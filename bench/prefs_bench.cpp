// What the preference store costs a frame: a read (against a plain hash map) and an end-of-frame flush.

#include "engine/prefs/PrefStore.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

namespace fs = std::filesystem;
using bowhold::PrefStore;

// Keys of the length the game uses; the read benchmarks look up the first one.
constexpr const char* kKeys[] = {"isSlowBoosterEnabled", "levelPlaying", "coinBattle", "musicVolume",
                                 "soundVolume", "isTutorialDone", "unlockedLevel", "bowUpgradeLevel",
                                 "arrowUpgradeLevel", "fortressUpgradeLevel", "lastDailyRewardDay",
                                 "adsRemoved", "language", "bestScoreLevel1", "bestScoreLevel2"};

// `count` keys: the ones above, then one best score per level. The read benchmarks run with 15 keys
// and with 60: libstdc++ scans a std::string-keyed map of up to 20 entries linearly instead of hashing,
// which flatters the map baseline for small counts.
std::vector<std::string> Keys(int64_t count) {
    std::vector<std::string> keys(std::begin(kKeys), std::end(kKeys));
    for (int level = 3; static_cast<int64_t>(keys.size()) < count; ++level)
        keys.push_back("bestScoreLevel" + std::to_string(level));
    keys.resize(static_cast<size_t>(count));
    return keys;
}

// A data folder of its own, removed when the benchmark ends.
class TempDir {
public:
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "bowhold-prefs-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    }
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const fs::path& Path() const { return path_; }

private:
    fs::path path_;
};

void BM_PrefStoreGetInt(benchmark::State& state) {
    PrefStore store;
    for (int i = 0; const std::string& key : Keys(state.range(0))) store.SetInt(key, i++);
    for (auto _ : state) benchmark::DoNotOptimize(store.GetInt("isSlowBoosterEnabled"));
}
BENCHMARK(BM_PrefStoreGetInt)->Arg(15)->Arg(60);

// The baseline asked for: the same key given as a C string, which this map can only look up by first
// building a std::string (20 characters: past the small-string buffer, so a heap allocation).
void BM_UnorderedMapFindCString(benchmark::State& state) {
    std::unordered_map<std::string, int> map;
    for (int i = 0; const std::string& key : Keys(state.range(0))) map.emplace(key, i++);
    for (auto _ : state) {
        const char* key = "isSlowBoosterEnabled";
        benchmark::DoNotOptimize(key);
        benchmark::DoNotOptimize(map.find(key));
    }
}
BENCHMARK(BM_UnorderedMapFindCString)->Arg(15)->Arg(60);

// The floor: the same map with a key string built once, outside the loop.
void BM_UnorderedMapFindPrebuiltKey(benchmark::State& state) {
    std::unordered_map<std::string, int> map;
    for (int i = 0; const std::string& key : Keys(state.range(0))) map.emplace(key, i++);
    const std::string key = "isSlowBoosterEnabled";
    for (auto _ : state) benchmark::DoNotOptimize(map.find(key));
}
BENCHMARK(BM_UnorderedMapFindPrebuiltKey)->Arg(15)->Arg(60);

// Ten keys changed in a frame, committed in one transaction to a real file. The WAL is checkpointed
// (outside the timing) every 500 flushes, as scene changes do, so that it does not grow without end.
void BM_FlushTenChangedKeys(benchmark::State& state) {
    TempDir dir;
    std::ostringstream log;
    auto store = PrefStore::Open(dir.Path() / PrefStore::kFileName, log);
    int32_t frame = 0;
    for (auto _ : state) {
        ++frame;
        for (int k = 0; k < 10; ++k) store->SetInt(kKeys[k], frame + k);
        if (!store->Flush()) state.SkipWithError("Flush failed");
        if (frame % 500 == 0) {
            state.PauseTiming();
            store->FlushAndCheckpoint();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_FlushTenChangedKeys)->UseRealTime()->Unit(benchmark::kMicrosecond);

void BM_FlushNothingPending(benchmark::State& state) {
    TempDir dir;
    std::ostringstream log;
    auto store = PrefStore::Open(dir.Path() / PrefStore::kFileName, log);
    store->SetInt(kKeys[0], 1);
    store->Flush();
    for (auto _ : state) benchmark::DoNotOptimize(store->Flush());
}
BENCHMARK(BM_FlushNothingPending);

}  // namespace
