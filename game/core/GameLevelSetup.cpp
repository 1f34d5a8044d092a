/*
 * Finds a level's waves by linear search and returns a pointer into the matching LevelWave, so it
 * is valid only as long as that component.
 */
#include "game/core/GameLevelSetup.h"

#include "engine/Prefab.h"
#include "game/core/GlobalValue.h"

namespace bowhold {

GameLevelSetup* GameLevelSetup::Instance = nullptr;

void GameLevelSetup::Awake() {
    Instance = this;
    DontDestroyOnLoad(gameObject());
}

void GameLevelSetup::OnDestroy() {
    // A newer set-up may already hold the pointer.
    if (Instance == this) Instance = nullptr;
}

const std::vector<EnemyWave>* GameLevelSetup::GetLevelWave() const { return GetLevelWave(GlobalValue::levelPlaying); }

const std::vector<EnemyWave>* GameLevelSetup::GetLevelWave(int level) const {
    for (const LevelWave* lw : levelWaves)
        if (lw && lw->level == level) return &lw->Waves;
    return nullptr;
}

}  // namespace bowhold
