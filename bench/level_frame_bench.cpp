// Whole level frames headless, through the real content: a crowd of walking enemies of mixed kinds
// with their movers, probes and health bars; and a busy battle with the player's side firing.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "content/Content.h"
#include "content/LevelData.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Runtime.h"
#include "game/core/GlobalValue.h"
#include "game/defence/ArcherManager.h"
#include "game/defence/Player_Archer.h"
#include "game/enemies/SmartEnemyGrounded.h"
#include "game/level_ui/BoostItemUI.h"

namespace {

using namespace bowhold;

// Walking kinds only: the crowd must stay on the field for the whole measurement.
const char* const kKinds[] = {"[Enemy] M1 Basic Skeleton", "[Enemy] M2 Barbarian", "[Enemy] M3 Heavy Warrior",
                              "[Enemy] M4 Leight Warrior", "[Enemy] M6 Peasant",   "[Enemy] Robot 2",
                              "[Enemy] Flying One Eye",    "[Enemy] M7 Evil Mage"};

struct Level {
    std::unique_ptr<Runtime> rt = std::make_unique<Runtime>();
    std::vector<SmartEnemyGrounded*> enemies;

    Level(int archers, bool defend) {
        content::RegisterContent(*rt);
        content::CreateBootObjects();
        PlayerPrefs::SetInt("UpgradeArcher", archers);
        PlayerPrefs::SetInt("UpgradeCannon", 2);
        GlobalValue::levelPlaying = 1;
        rt->LoadSceneNow("1");
        // The tutorial card of the early levels would hold the game still 12 s in.
        if (GameObject* card = GameObject::Find("Tutorial")) card->SetActive(false);
        rt->RunFrames(90);  // the opening is over and the run has started
        if (!defend)
            for (auto& a : ArcherManager::Instance->archers)
                if (a) a->gameObject()->SetActive(false);
    }

    void Crowd(int count) {
        for (int i = 0; i < count; ++i) {
            const char* kind = kKinds[i % std::size(kKinds)];
            GameObject* e = Instantiate(*content::FindPrefab(kind), {2.0f + 0.35f * static_cast<float>(i), 2, 0});
            auto* enemy = e->GetComponent<SmartEnemyGrounded>();
            enemy->health = enemy->currentHealth = 1 << 29;  // nobody dies while we measure
            enemies.push_back(enemy);
        }
        rt->RunFrames(30);
    }
};

void BM_EnemyCrowdFrame(benchmark::State& state) {
    Level level(0, false);
    level.Crowd(static_cast<int>(state.range(0)));
    for (auto _ : state) level.rt->RunFrames(1);
    state.counters["enemies"] = static_cast<double>(state.range(0));
}
// A fixed window of frames after a level built afresh for each run: the crowd walks on from frame
// to frame, so a figure over however many iterations the harness picked would measure another state.
constexpr int kWindowFrames = 120;
BENCHMARK(BM_EnemyCrowdFrame)->Arg(0)->Arg(200)->Iterations(kWindowFrames)->Unit(benchmark::kMicrosecond);

void BM_DefendedLevelFrame(benchmark::State& state) {
    Level level(3, true);  // 2 archers of the level plus 3 bought: 5
    level.Crowd(100);
    for (auto _ : state) level.rt->RunFrames(1);
    state.counters["archers"] = static_cast<double>(ArcherManager::Instance->archers.size());
}
BENCHMARK(BM_DefendedLevelFrame)->Iterations(kWindowFrames)->Unit(benchmark::kMicrosecond);

// The same battle with triple freeze arrows: three arrows a shot, each freezing what it hits.
void BM_DefendedLevelTripleFreezeFrame(benchmark::State& state) {
    Level level(3, true);
    GlobalValue::SetItemTripleArrow(1);
    GlobalValue::SetItemFreeze(1);
    auto* items = level.rt->FindObjectOfType<BoostItemUI>();
    items->TA_Time = items->FA_Time = 1 << 20;  // in force for the whole measurement
    items->Start();                             // the stocks set above reach the buttons
    items->ActiveTripleArrow();
    items->ActiveFrezzeArrow();
    level.Crowd(100);
    for (auto _ : state) level.rt->RunFrames(1);
    state.counters["archers"] = static_cast<double>(ArcherManager::Instance->archers.size());
    state.counters["triple"] = ArcherManager::Instance->numberArrow == ARCHER_FIRE_ARROWS::TRIPLE ? 1 : 0;
    state.counters["freeze"] = ArcherManager::Instance->ability == ARCHER_ABILITY::FREEZE ? 1 : 0;
}
BENCHMARK(BM_DefendedLevelTripleFreezeFrame)->Iterations(kWindowFrames)->Unit(benchmark::kMicrosecond);

}  // namespace
