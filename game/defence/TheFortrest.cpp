/*
 * Keeps the fortress's two life pools, real and gray, and ends the run when the one in use is
 * spent. Start first adds the upgrades, then lets the game mode and scene overwrite the pools.
 * Each hit goes to the real life if the menu says it is in use, otherwise to the gray life, and
 * the health bar shows the pool that was hit. A hit that leaves life over shakes the fortress
 * around the position stored in Awake.
 */
#include "game/defence/TheFortrest.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <unordered_map>

#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "game/core/GameManager.h"
#include "game/core/GlobalValue.h"
#include "game/core/LevelEnemyManager.h"
#include "game/defence/ArcherManager.h"
#include "game/level_ui/MenuManager.h"

namespace bowhold {

TheFortrest* TheFortrest::Instance = nullptr;

namespace {

// The epic and legendary scenes that set their own real life.
const std::unordered_map<std::string_view, float> kRealLifeByScene = {
    {"501", 3000}, {"503", 2000}, {"505", 2000}, {"507", 2000}, {"509", 2000}, {"511", 8000},
    {"513", 2000}, {"515", 2000}, {"517", 2000}, {"519", 2000}, {"521", 2000},
};

bool Flag(const char* key) { return PlayerPrefs::GetInt(key, 0) == 1; }

void ShowOnBar(float current, float max) {
    if (MenuManager* menu = MenuManager::Instance) menu->UpdateHealthbar(current, max);
}

bool RealLifeInUse() { return MenuManager::Instance && MenuManager::Instance->isRealLife(); }

// Story progress gives more gray life, up to 1000; wide arithmetic so a huge LevelPass cannot wrap.
int GrayLifeFor(int levelPass) {
    // LevelPass 50 gives 4 * 50 + 200 = 400; the cap of 1000 is reached at 200. The lower bound
    // only keeps the cast within int.
    const int64_t life = 4 * static_cast<int64_t>(levelPass) + 200;
    return static_cast<int>(std::clamp<int64_t>(life, INT32_MIN, 1000));
}

}  // namespace

void TheFortrest::Awake() {
    Instance = this;
    const Vector3 at = transform()->position();
    startingPos = {at.x, at.y};
}

void TheFortrest::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void TheFortrest::Start() {
    SetUpUpgrades();
    SetUpPoolsByMode();
}

void TheFortrest::SetUpUpgrades() {
    // Computed from the base maxHealth, which is raised below, so a second call would compound it.
    // With base 1000, wall extra 0.2, life upgrade 300 and LevelPass 199, isDiscoveredLevel2 gives
    // 200 + 300 + 5000, a maximum of 6500.
    extraHealth = maxHealth * GlobalValue::StrongWallExtra();
    if (Flag("isDiscoveredLevel2")) {
        const float veteran = GlobalValue::LevelPass() >= 199 ? 5000.0f : 0.0f;
        extraHealth = maxHealth * GlobalValue::StrongWallExtra() + static_cast<float>(GlobalValue::isIncreasesLife()) + veteran;
    }
    maxHealth += extraHealth;
    currentHealth = maxHealth;
}

// Later rules overwrite earlier ones; only the first touches the gray life.
void TheFortrest::SetUpPoolsByMode() {
    // The order sets the priority: a premium level in scene "501" gets 500, then 1000, and ends
    // with 3000 real life, while its gray life keeps the value set here.
    if (PlayerPrefs::GetInt("isMinigameDodge", 0) == 0) {
        maxHealth = currentHealth = 500;
        maxLifeGray = currentLifeGray = static_cast<float>(GrayLifeFor(GlobalValue::LevelPass()));
        ShowOnBar(currentLifeGray, maxLifeGray);
    }
    if (Flag("isSwitchLevel") || Flag("isPremiumLevel")) SetRealLife(1000);
    if (Flag("isDiscoveredLevel1")) SetRealLife(1);
    const auto it = kRealLifeByScene.find(runtime().ActiveSceneName());
    if (it != kRealLifeByScene.end()) SetRealLife(it->second);
}

void TheFortrest::SetRealLife(float value) {
    maxHealth = currentHealth = value;
    ShowOnBar(value, value);
}

void TheFortrest::TakeDamage(float damage, Vector2, Vector2, GameObject*, BODYPART, const WeaponEffect*) {
    if (PlayerPrefs::GetInt("isShieldBoosterEnabled", 0) != 0) return;
    // Health is whole points: damage is truncated, and a huge or broken value saturates.
    const int loss = Mathf::TruncToInt(damage);
    // Both helpers return true once their pool is spent, and the shake is then skipped. A hit of
    // 0.9 truncates to no loss but still shakes.
    const bool ended = RealLifeInUse() ? HitRealLife(loss) : HitGrayLife(loss);
    if (!ended) Shake();
}

bool TheFortrest::HitRealLife(int damage) {
    currentHealth -= static_cast<float>(damage);
    ShowOnBar(currentHealth, maxHealth);
    if (currentHealth > 0) return false;
    if (Flag("isPlayEpicGameMode")) {
        EpicVictory();
    } else if (GameManager* gm = GameManager::Instance) {
        gm->GameOver();
    }
    return true;
}

bool TheFortrest::HitGrayLife(int damage) {
    currentLifeGray -= static_cast<float>(damage);
    ShowOnBar(currentLifeGray, maxLifeGray);
    if (currentLifeGray > 0) return false;
    if (GameManager* gm = GameManager::Instance) gm->GameOver();
    return true;
}

// In the epic mode the player commands the attackers, so the castle falling is their win.
void TheFortrest::EpicVictory() {
    // A run already over (the attackers ran out first) must not get a victory screen as well.
    if (PlayerPrefs::GetInt("isGameEnd", 0) != 0) return;
    // Restores normal speed before the victory animation and routine start, whatever the time
    // scale was during the battle.
    Time::SetTimeScale(1);
    if (ArcherManager* archers = ArcherManager::Instance) archers->MyVictoryAnimArchers();
    if (MenuManager* menu = MenuManager::Instance) StartRoutine(menu->VictoryCo());
    if (GameManager* gm = GameManager::Instance) {
        gm->CoinBattle = 0;
        gm->Victory();
    }
}

void TheFortrest::Shake() {
    // Two shakes at once would both write the position. Stopping one midway leaves no drift,
    // because the next works from startingPos and not from the current place.
    if (ShakeCoDo) StopRoutine(ShakeCoDo);
    ShakeCoDo = StartRoutine(ShakeCo(shakeTime));
}

// The offset is a sine of game time, so it stays within amount of the start on each enabled axis;
// with both axes on, the fortress moves along a diagonal.
Routine TheFortrest::ShakeCo(float time) {
    float counter = 0;
    while (counter < time) {
        const float wave = std::sin(static_cast<float>(Time::time()) * speed) * amount;
        transform()->SetPosition({startingPos.x + (shakeX ? wave : 0.0f), startingPos.y + (shakeY ? wave : 0.0f), 0});
        co_await NextFrame();
        counter += Time::deltaTime();
    }
    // The loop can end anywhere in the wave, so the exact start position is put back.
    transform()->SetPosition({startingPos.x, startingPos.y, 0});
    ShakeCoDo = {};
}

bool TheFortrest::CanBeHealed() const {
    if (PlayerPrefs::GetInt("isPlayEpicGameMode", 0) != 1) return true;
    const LevelEnemyManager* spawner = LevelEnemyManager::Instance;
    // In the epic mode healing stops once the last enemy has spawned: with a total of 20 it is
    // allowed at 19 spawned and refused at 20. Without a spawner or a total, healing stays
    // allowed.
    return !spawner || spawner->totalEnemy <= 0 || spawner->currentSpawn < spawner->totalEnemy;
}

}  // namespace bowhold
