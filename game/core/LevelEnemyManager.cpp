#include "game/core/LevelEnemyManager.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "engine/PlayerPrefs.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "engine/physics/Physics2D.h"
#include "game/core/GameLevelSetup.h"
#include "game/core/GameManager.h"
#include "game/core/GlobalValue.h"
#include "game/defence/ArcherManager.h"
#include "game/defence/LevelSetup.h"
#include "game/level_ui/MenuManager.h"

namespace bowhold {

LevelEnemyManager* LevelEnemyManager::Instance = nullptr;

namespace {
constexpr float kGroundRayLength = 100;
constexpr float kSpawnHeight = 2;
constexpr double kShowDelay = 0.1;
constexpr double kAlivePoll = 0.1;
constexpr int kFinalModeLevel = 202;
constexpr double kFinalModeDelay = 3;

bool Flag(const char* key) { return PlayerPrefs::GetInt(key, 0) == 1; }
}  // namespace

void LevelEnemyManager::Awake() {
    Instance = this;
    TakeLevelWaves();
    const RaycastHit2D ground = Physics2D::Raycast(transform()->position(), Vector2::down(), kGroundRayLength,
                                                   Physics2D::DefaultRaycastLayers);
    if (ground) spawnPosition = ground.point;
}

// The mode launchers of the home scene never set levelPlaying, so the scene's own number decides.
void LevelEnemyManager::TakeLevelWaves() {
    if (levelWavesTaken_) return;
    levelWavesTaken_ = true;
    const GameLevelSetup* setup = GameLevelSetup::Instance;
    if (!setup) return;
    int level = GlobalValue::levelPlaying;
    LevelSetup::ParseLevel(runtime().ActiveSceneName(), level);
    const std::vector<EnemyWave>* waves = setup->GetLevelWave(level);
    EnemyWaves = waves ? *waves : std::vector<EnemyWave>{};
}

void LevelEnemyManager::Start() {
    isStartEnemySpawn = true;
    totalEnemy = CountEnemies();
    currentSpawn = 0;
    // In these modes the spawner is shown after the run has started, so it never hears IPlay.
    if (Flag("isPlayEpicGameMode") || Flag("isPlayLegendaryGameMode")) {
        StopAllRoutines();
        StartRoutine(SpawnEnemyCo());
    }
}

void LevelEnemyManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

// Entries without a template create nothing, so they do not count either: the HUD still reaches 1.
int LevelEnemyManager::CountEnemies() const {
    int64_t total = 0;
    for (const EnemyWave& wave : EnemyWaves)
        for (const EnemySpawn& spawn : wave.enemySpawns)
            if (spawn.enemy) total += std::max(spawn.numberEnemy, 0);
    return static_cast<int>(std::min<int64_t>(total, INT_MAX));
}

void LevelEnemyManager::IPlay() { StartRoutine(SpawnEnemyCo()); }

void LevelEnemyManager::IGameOver() {
    Time::SetTimeScale(1);
    StopAllRoutines();
}

bool LevelEnemyManager::isEnemyAlive() const {
    return std::any_of(listEnemySpawned.begin(), listEnemySpawned.end(),
                       [](const Ref<GameObject>& e) { return e && e->activeInHierarchy(); });
}

// Runs on a copy of the waves: the epic selection may rewrite EnemyWaves while it runs.
Routine LevelEnemyManager::SpawnEnemyCo() {
    const std::vector<EnemyWave> waves = EnemyWaves;
    for (const EnemyWave& wave : waves) {
        co_await WaitSeconds(wave.wait);
        for (const EnemySpawn& spawn : wave.enemySpawns) {
            co_await WaitSeconds(spawn.wait);
            co_await SpawnEntryCo(spawn);
        }
    }
    co_await EndRunCo();
}

Routine LevelEnemyManager::SpawnEntryCo(EnemySpawn spawn) {
    if (!spawn.enemy) co_return;
    for (int i = 0; i < spawn.numberEnemy; ++i) {
        Ref<GameObject> enemy = Instantiate(*spawn.enemy, Vector3{spawnPosition.x, spawnPosition.y + kSpawnHeight, 0});
        enemy->SetActive(false);
        enemy->transform().SetParent(transform());
        co_await WaitSeconds(kShowDelay);
        if (enemy) enemy->SetActive(true);
        listEnemySpawned.push_back(enemy);
        ++currentSpawn;
        if (MenuManager* menu = MenuManager::Instance)
            menu->UpdateEnemyWavePercent(static_cast<float>(currentSpawn), static_cast<float>(totalEnemy));
        co_await WaitSeconds(spawn.rate);
    }
}

Routine LevelEnemyManager::EndRunCo() {
    while (isEnemyAlive()) co_await WaitSeconds(kAlivePoll);
    if (ArcherManager::Instance && ArcherManager::Instance->currentLevel == kFinalModeLevel)
        co_await WaitSeconds(kFinalModeDelay);
    Time::SetTimeScale(1);
    PlayerPrefs::SetInt("isChangeSpeed", 1);
    victoryFomrLevel = true;
    if (Flag("isPlayEpicGameMode")) {
        // The player commands the attackers here, and they have run out: a loss with no reward.
        if (ArcherManager::Instance) ArcherManager::Instance->MyFailAnimArchers();
        if (GameManager::Instance) {
            GameManager::Instance->CoinBattle = 0;
            GameManager::Instance->GameOver();
        }
        StopAllRoutines();
        co_return;
    }
    if (PlayerPrefs::GetInt("isMinigameDodge", 0) != 0) co_return;  // the dodge game ends by its timer
    if (GameManager::Instance) GameManager::Instance->Victory();
    co_await WaitSeconds(1);
}

}  // namespace bowhold
