// Drawing a level-1 frame with a crowd of 100 enemies through SDL's software renderer, the path
// a window takes on machines without a GPU: the draw alone, simulation excluded. The crowd stands
// still, so its turned parts are baked before the measure.

#include <benchmark/benchmark.h>

#include <memory>

#include "content/Content.h"
#include "engine/PlayerPrefs.h"
#include "engine/Runtime.h"
#include "engine/gfx/OffscreenRenderer.h"
#include "game/core/GlobalValue.h"
#include "game/enemies/SmartEnemyGrounded.h"

namespace {

using namespace bowhold;

const char* const kKinds[] = {"[Enemy] M1 Basic Skeleton", "[Enemy] Robot 2", "[Enemy] Flying One Eye",
                              "[Enemy] M3 Heavy Warrior"};

std::unique_ptr<Runtime> CrowdedLevel(int count) {
    auto rt = std::make_unique<Runtime>();
    content::RegisterContent(*rt);
    content::CreateBootObjects();
    GlobalValue::levelPlaying = 1;
    rt->LoadSceneNow("1");
    rt->RunFrames(90);
    for (int i = 0; i < count; ++i) {
        GameObject* e = Instantiate(*content::FindPrefab(kKinds[i % 4]), {2.0f + 0.08f * static_cast<float>(i), 2, 0});
        auto* enemy = e->GetComponent<SmartEnemyGrounded>();
        enemy->health = enemy->currentHealth = 1 << 29;
    }
    rt->RunFrames(60);
    return rt;
}

void BM_SoftwareDrawCrowd(benchmark::State& state) {
    auto rt = CrowdedLevel(static_cast<int>(state.range(0)));
    gfx::OffscreenRenderer screen(1280, 720);
    if (!screen.ok()) return state.SkipWithError(screen.error().c_str());
    // Fills the art cache and bakes the turned parts, a few dozen a frame as in play.
    for (int i = 0; i < 40; ++i) screen.Draw(*rt);
    for (auto _ : state) screen.Draw(*rt);
    const gfx::ArtCache& art = screen.frame()->art();
    if (const gfx::RotatedImageCache* turned = screen.frame()->rotated())
        state.counters["turned"] = static_cast<double>(turned->pictureCount());
    state.counters["textures"] = static_cast<double>(art.textureCount());
    state.counters["pages"] = static_cast<double>(art.pageCount());
    state.counters["pictures"] = static_cast<double>(art.pictureCount());
    state.counters["MB"] = static_cast<double>(art.bytes()) / (1 << 20);
}
BENCHMARK(BM_SoftwareDrawCrowd)->Arg(0)->Arg(100)->Arg(300)->Unit(benchmark::kMillisecond);

}  // namespace
