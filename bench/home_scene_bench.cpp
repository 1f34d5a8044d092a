// Creating the home scene "Menu" (its builder, the creation steps and the first frame), from a
// fresh store (Arg 0) and from one where every mode is open and every mark won (Arg 1).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "content/Content.h"
#include "engine/PlayerPrefs.h"
#include "engine/Runtime.h"
#include "game/core/GlobalValue.h"
#include "game/front_end/GameModeRules.h"

namespace {

using namespace bowhold;

void WinEverything() {
    GlobalValue::SetLevelPass(GameModeRules::kLegendaryGate);
    for (const char* prefix : {"Challenge", "Epic", "Legendary"})
        for (const std::string& key : GameModeRules::NumberedKeys(prefix, prefix[0] == 'C' ? 6 : (prefix[0] == 'E' ? 5 : 4)))
            PlayerPrefs::SetInt(key, 1);
    for (const char* key : {"ChallengeHiddenLevel", "EpicSpecial", "LegendarySpecial", "PassedDiscoveredLevel1",
                            "PassedDiscoveredLevel2", "finishHistoryMode", "finishFinalMode", "finishMiniGameMemory",
                            "finishMiniGameDodge"})
        PlayerPrefs::SetInt(key, 1);
}

void BM_HomeSceneCreation(benchmark::State& state) {
    auto rt = std::make_unique<Runtime>();
    content::RegisterContent(*rt);
    content::CreateBootObjects();
    PlayerPrefs::SetInt("IsShowHistoryOfGame", 1);
    if (state.range(0) == 1) WinEverything();
    for (auto _ : state) {
        rt->LoadSceneNow("Menu");
        rt->RunFrames(1);
    }
}
BENCHMARK(BM_HomeSceneCreation)->ArgName("allWon")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
