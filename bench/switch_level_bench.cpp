// A frame of the switch level with its whole wave of throwers on the field and the switch pressed
// once a second, against a frame of the last story level with its whole wave on the field.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "content/Content.h"
#include "content/LevelData.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Runtime.h"
#include "game/core/GlobalValue.h"
#include "game/enemies/SmartEnemyGrounded.h"
#include "game/level_ui/GCSwitch.h"

namespace {

using namespace bowhold;

struct WholeWave {
    std::unique_ptr<Runtime> rt = std::make_unique<Runtime>();
    int enemies = 0;

    explicit WholeWave(int level) {
        content::RegisterContent(*rt);
        content::CreateBootObjects();
        PlayerPrefs::SetInt("LevelReached", 141);
        if (level == 903)
            for (const char* key : {"isSwitchLevel", "IsEnemyNoAttack", "IsPlayNoAttack"}) PlayerPrefs::SetInt(key, 1);
        GlobalValue::levelPlaying = level;
        rt->LoadSceneNow(std::to_string(level));
        rt->RunFrames(60 * 7);  // the opening is over and the switch has started
        for (const content::LevelData& data : content::Levels()) {
            if (data.level != level) continue;
            for (const content::WaveData& wave : data.waves)
                for (const content::SpawnData& spawn : wave.enemySpawns)
                    for (int i = 0; i < spawn.numberEnemy; ++i) Place(spawn.enemy);
        }
        rt->RunFrames(30);
    }

    // Spread over the right half of the field; nobody dies while we measure.
    void Place(const std::string& kind) {
        const float x = 1.0f + 0.25f * static_cast<float>(enemies % 28);
        GameObject* e = Instantiate(*content::FindPrefab(kind), {x, 1, 0});
        auto* enemy = e->GetComponent<SmartEnemyGrounded>();
        enemy->health = enemy->currentHealth = 1 << 29;
        ++enemies;
    }
};

void BM_SwitchLevelFrame(benchmark::State& state) {
    WholeWave level(903);
    GCSwitch* sw = level.rt->FindObjectOfType<GCSwitch>();
    int frame = 0;
    for (auto _ : state) {
        if (sw && ++frame % 60 == 0) sw->ChangeSwitch();
        level.rt->RunFrames(1);
    }
    state.counters["enemies"] = level.enemies;
}
BENCHMARK(BM_SwitchLevelFrame)->Unit(benchmark::kMicrosecond);

void BM_StoryLevelWholeWaveFrame(benchmark::State& state) {
    WholeWave level(70);
    for (auto _ : state) level.rt->RunFrames(1);
    state.counters["enemies"] = level.enemies;
}
BENCHMARK(BM_StoryLevelWholeWaveFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
