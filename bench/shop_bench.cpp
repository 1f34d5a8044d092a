// The shop against a level frame (BM_DefendedLevelFrame): building the whole panel with its sixteen
// cards, opening the level's shop from a result screen (the frame that shows it, with every card's
// start), and one purchase.

#include <benchmark/benchmark.h>

#include <memory>

#include "content/Content.h"
#include "content/shop/ShopPanel.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/ui/Canvas.h"
#include "game/core/GameManager.h"
#include "game/core/GlobalValue.h"
#include "game/level_ui/MenuManager.h"
#include "game/shop/ShopItemUpgrade.h"

namespace {

using namespace bowhold;

struct LevelWithShop {
    std::unique_ptr<Runtime> rt = std::make_unique<Runtime>();

    LevelWithShop() {
        content::RegisterContent(*rt);
        content::CreateBootObjects();
        GlobalValue::levelPlaying = 1;
        GlobalValue::SetLevelPass(100);  // every tab open: every card shown
        rt->LoadSceneNow("1");
        rt->RunFrames(90);
        GameManager::Instance->Victory();
        rt->RunFrames(300);  // the result screen's stars are over
    }
};

void BM_ShopPanelBuild(benchmark::State& state) {
    LevelWithShop level;
    GameObject* canvas = GameObject::Create("BenchCanvas");
    canvas->AddComponent<Canvas>();
    for (auto _ : state) {
        GameObject* panel = GameObject::Create("objShop", canvas);
        content::BuildShopPanel(*panel);
        level.rt->RunFrames(1);  // Awake and Start of every card
        state.PauseTiming();
        level.rt->Destroy(panel, 0);
        level.rt->RunFrames(1);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ShopPanelBuild)->Unit(benchmark::kMicrosecond);

void BM_ShopOpenFromResultScreen(benchmark::State& state) {
    LevelWithShop level;
    MenuManager* menu = MenuManager::Instance;
    for (auto _ : state) {
        menu->OpenShop(true);
        level.rt->RunFrames(1);
        state.PauseTiming();
        menu->OpenShop(false);
        level.rt->RunFrames(1);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ShopOpenFromResultScreen)->Unit(benchmark::kMicrosecond);

void BM_ShopPurchase(benchmark::State& state) {
    LevelWithShop level;
    MenuManager::Instance->OpenShop(true);
    level.rt->RunFrames(2);
    auto* card = GameObject::Find("Archers")->GetComponent<ShopItemUpgrade>();
    for (auto _ : state) {
        state.PauseTiming();
        GlobalValue::SetUpgradeArcher(0);
        GlobalValue::SetSavedCoins(5000);
        state.ResumeTiming();
        card->Upgrade();
        level.rt->RunFrames(1);  // the frame that shows it: notices, coins, the store's commit
    }
}
BENCHMARK(BM_ShopPurchase)->Unit(benchmark::kMicrosecond);

}  // namespace
