/*
 * Brackets the life of a Runtime with ResetGameStatics: the statics are cleared before one is
 * built and again after it is gone. Restart repeats that cycle inside a test.
 */
#include "tests/support/game/RuntimeFixture.h"

#include "engine/Prefab.h"
#include "game/core/GameLevelSetup.h"
#include "game/core/GameManager.h"
#include "game/core/GlobalValue.h"
#include "game/core/LevelEnemyManager.h"
#include "game/core/SpawnSystemHelper.h"
#include "game/defence/ArcherManager.h"
#include "game/level_ui/MenuManager.h"
#include "game/services/AdService.h"
#include "game/services/AnalyticsService.h"
#include "game/services/GameMode.h"
#include "game/services/SoundManager.h"
#include "game/shop/NotEnoughCoins.h"

namespace bowhold::test {

void ResetGameStatics() {
    GameManager::Instance = nullptr;
    LevelEnemyManager::Instance = nullptr;
    GameLevelSetup::Instance = nullptr;
    SpawnSystemHelper::instance = nullptr;
    SoundManager::Instance = nullptr;
    ArcherManager::Instance = nullptr;
    MenuManager::Instance = nullptr;
    GlobalValue::levelPlaying = 1;
    GameMode::Instance = nullptr;
    NotEnoughCoins::Instance = nullptr;
    SetAdService(nullptr);
    SetAnalyticsService(nullptr);
}

RuntimeFixture::RuntimeFixture() {
    ResetGameStatics();
    rt = std::make_unique<Runtime>();
}

// Statics that outlive a runtime (levelPlaying, the ad service) start fresh per test.
RuntimeFixture::~RuntimeFixture() {
    // The runtime goes first, so whatever its teardown writes to the statics is cleared as well.
    rt.reset();
    ResetGameStatics();
}

void RuntimeFixture::Restart() {
    // Assigning a new runtime alone would construct it while the old one still existed.
    rt.reset();
    ResetGameStatics();
    rt = std::make_unique<Runtime>();
}

const Prefab& RuntimeFixture::MakePrefab(const std::string& name) {
    // A deque keeps references to its elements valid when it grows at the end, so earlier prefabs
    // stay usable.
    return prefabs_.emplace_back(name, [name] { return GameObject::Create(name); });
}

}  // namespace bowhold::test
