// A frame of an epic level once the player's chosen army is all on the field (505, the three
// strongest cards), to set beside BM_StoryLevelWholeWaveFrame.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "content/Content.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Runtime.h"
#include "engine/ui/Button.h"
#include "game/core/GlobalValue.h"
#include "game/core/LevelEnemyManager.h"
#include "game/defence/TheFortrest.h"
#include "game/enemies/SmartEnemyGrounded.h"
#include "game/front_end/GameModeRules.h"

namespace {

using namespace bowhold;

// Presses a button by its object's name. A missing object, or one without a Button, is passed over
// silently.
void Click(const char* name) {
    if (GameObject* obj = GameObject::Find(name))
        if (auto* button = obj->GetComponent<Button>()) button->Click();
}

void BM_EpicLevelChosenArmyFrame(benchmark::State& state) {
    auto rt = std::make_unique<Runtime>();
    content::RegisterContent(*rt);
    content::CreateBootObjects();
    // Progress and launcher flags are written before the scene is loaded, so that they are already
    // in place when its objects start.
    GlobalValue::SetLevelPass(GameModeRules::kLegendaryGate);
    PlayerPrefs::SetInt("tutorialToTired", 1);
    GameModeRules::WriteLauncherFlags("LoadSceneEpicMode");
    rt->LoadSceneNow("505");
    rt->RunFrames(90);
    Click("CloseToDialogInfo");
    // The cards are picked before the start button is pressed, with one frame run in between.
    for (const char* card : {"Card7", "Card6", "Card1"}) Click(card);
    rt->RunFrames(1);
    Click("GoEnemyEpicMode");
    // May be null: the filling loop is then skipped and the enemy counter reads 0. Otherwise the
    // loop ends when all enemies have been spawned, or after 60 * 120 = 7200 frames at the latest.
    LevelEnemyManager* spawner = LevelEnemyManager::Instance;
    // Nobody falls while we measure: neither the castle nor the attackers.
    for (int frame = 0; spawner && frame < 60 * 120 && spawner->currentSpawn < spawner->totalEnemy; ++frame) {
        // Refilled before every frame, as the attackers go on hitting the castle while the rest of
        // the army arrives.
        if (TheFortrest* fortress = TheFortrest::Instance) fortress->currentHealth = fortress->maxHealth = 1e9f;
        // The list grows as enemies spawn, so it is walked again each frame to reach the
        // newcomers; empty references are skipped.
        for (const Ref<GameObject>& e : spawner->listEnemySpawned)
            if (e)
                if (auto* enemy = e->GetComponent<SmartEnemyGrounded>()) enemy->health = enemy->currentHealth = 1 << 29;
        rt->RunFrames(1);
    }
    rt->RunFrames(30);
    for (auto _ : state) rt->RunFrames(1);
    // This is the length of the spawn list, in which empty references count too.
    state.counters["enemies"] = spawner ? static_cast<double>(spawner->listEnemySpawned.size()) : 0;
}
BENCHMARK(BM_EpicLevelChosenArmyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
