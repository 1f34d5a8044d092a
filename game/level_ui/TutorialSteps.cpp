#include "game/level_ui/TutorialSteps.h"

#include <algorithm>

#include "engine/PlayerPrefs.h"
#include "engine/Time.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/GlobalValue.h"
#include "game/core/LevelEnemyManager.h"
#include "game/defence/ArcherManager.h"
#include "game/defence/TheFortrest.h"
#include "game/level_ui/MenuManager.h"

namespace bowhold {
namespace {

constexpr int kShotsPerArcherToTire = 10;  // as the shooting control counts them

struct Stock {
    int (*get)();
    void (*set)(int);
};

constexpr Stock kStocks[] = {
    {GlobalValue::ItemDoubleArrow, GlobalValue::SetItemDoubleArrow},
    {GlobalValue::ItemTripleArrow, GlobalValue::SetItemTripleArrow},
    {GlobalValue::ItemPoison, GlobalValue::SetItemPoison},
    {GlobalValue::ItemFreeze, GlobalValue::SetItemFreeze},
};

// The flags another run may have left: the tutorial is a plain story-less level of its own.
constexpr const char* kClearedKeys[] = {
    "isLevelHistoryMode", "isMinigameDodge", "isPlayEpicGameMode", "isPlayLegendaryGameMode", "isSwitchLevel",
    "isPremiumLevel",     "isDiscoveredLevel1", "isDiscoveredLevel2", "GameModeChallenge", "isChallengeGame",
    "IsEnemyNoAttack",    "IsPlayNoAttack",   "isExtraPower",     "IncreaseArrow",       "countShootToTired",
    "maxCoin",
};

bool Playing() {
    const GameManager* game = GameManager::Instance;
    return game && game->State == GameState::Playing;
}

int Pref(const char* key) { return PlayerPrefs::GetInt(key, 0); }

bool Tired() {
    const ArcherManager* archers = ArcherManager::Instance;
    return archers && Pref("countShootToTired") > kShotsPerArcherToTire * archers->AvailableAchers;
}

}  // namespace

void TutorialSteps::Awake() {
    ResetRunKeys();
    LendItems();
}

void TutorialSteps::ResetRunKeys() {
    for (const char* key : kClearedKeys) PlayerPrefs::SetInt(key, 0);
}

// Every lesson must be doable: an item the player has none of is lent for the level.
void TutorialSteps::LendItems() {
    for (size_t i = 0; i < std::size(kStocks); ++i) {
        stocks_[i] = kStocks[i].get();
        if (stocks_[i] <= 0) kStocks[i].set(1);
    }
    lent_ = true;
}

// What was lent, or spent, goes back: the tutorial costs the player nothing.
void TutorialSteps::GiveItemsBack() {
    if (!lent_) return;
    lent_ = false;
    for (size_t i = 0; i < std::size(kStocks); ++i) kStocks[i].set(stocks_[i]);
}

void TutorialSteps::Start() {
    if (ArcherManager* archers = ArcherManager::Instance) archers->controlsLevelPass = kControlsLevelPass;
    // The spawner took the last level's waves at creation.
    if (LevelEnemyManager* spawnerNow = spawner.get()) spawnerNow->EnemyWaves = waves;
    for (int i = 0; i < kSteps; ++i) Show(static_cast<Step>(i), false);
    StartRoutine(RunCo());
}

void TutorialSteps::Show(Step s, bool shown) {
    const int i = static_cast<int>(s);
    if (GameObject* pointer = stepPointers[i].get()) pointer->SetActive(shown);
    if (shown)
        if (Text* words = textStep.get()) words->text = stepTexts[i];
    if (GameObject* strip = objStep.get()) strip->SetActive(shown);
}

bool TutorialSteps::IsDone(Step s) const {
    const ArcherManager* archers = ArcherManager::Instance;
    const MenuManager* menu = MenuManager::Instance;
    switch (s) {
        case Step::ArrowPower: return archers && !archers->isCanIncreaseArrow;
        case Step::WakeArchers: return sawTired_ && Pref("countShootToTired") == 0;
        case Step::ExtraPower: return Pref("isExtraPower") == 1;
        case Step::SpeedUp: return Time::timeScale() > 1;
        case Step::StrongerCastle: return menu && menu->isRealLife();
        case Step::ArrowItem:
            return archers && (archers->numberArrow != ARCHER_FIRE_ARROWS::ONE || archers->ability != ARCHER_ABILITY::NONE);
        default: return Pref("isGameEnd") != 0;
    }
}

Routine TutorialSteps::RunCo() {
    const ArcherManager* archers = ArcherManager::Instance;
    while (!Playing() || !archers || !archers->ThereIsEnemy()) co_await NextFrame();
    if (Text* name = levelName.get()) name->text = title;
    for (int i = 0; i < kSteps; ++i) {
        step_ = static_cast<Step>(i);
        // The archers tire by shooting: the lesson waits for it to happen.
        if (step_ == Step::WakeArchers) {
            while (!Tired()) co_await NextFrame();
            sawTired_ = true;
        }
        // Taps and swipes count only with an enemy in range: the lesson waits for one.
        if (step_ != Step::Finish)
            while (!archers->ThereIsEnemy()) co_await NextFrame();
        if (step_ == Step::Finish) StartFinale();
        for (const Ref<GameObject>& reveal : stepReveals[i])
            if (GameObject* g = reveal.get()) g->SetActive(true);
        Show(step_, true);
        bool reminding = false;
        while (!IsDone(step_)) {
            // Archers tire again later on: a lesson that needs them shooting reminds of the cure.
            const bool tired = step_ > Step::WakeArchers && Tired();
            if (tired != reminding) {
                Show(reminding ? Step::WakeArchers : step_, false);
        // A fresh player's castle button sets the game back to 1 to end its own tutorial's pause;
        // the speed-up just learnt (and its indicator) stays in force.
        if (step_ == Step::StrongerCastle)
            if (MenuManager* menu = MenuManager::Instance; menu && Time::timeScale() == 1) menu->SetTimeScale();
                Show(tired ? Step::WakeArchers : step_, true);
                reminding = tired;
            }
            co_await NextFrame();
        }
        Show(reminding ? Step::WakeArchers : step_, false);
        // A fresh player's castle button sets the game back to 1 to end its own tutorial's pause;
        // the speed-up just learnt (and its indicator) stays in force.
        if (step_ == Step::StrongerCastle)
            if (MenuManager* menu = MenuManager::Instance; menu && Time::timeScale() == 1) menu->SetTimeScale();
        if (step_ != Step::Finish) co_await WaitSeconds(kStepPause);
    }
}

// The endless trickle stops; a last few come, and the level is won once they fall.
void TutorialSteps::StartFinale() {
    LevelEnemyManager* waves = spawner.get();
    if (!waves) return;
    waves->StopAllRoutines();
    EnemySpawn last;
    last.wait = 0;
    last.enemy = finaleEnemy;
    last.numberEnemy = finaleCount;
    last.rate = 1.5f;
    waves->EnemyWaves = {EnemyWave{0, {last}}};
    waves->totalEnemy = waves->currentSpawn + finaleCount;
    waves->StartRoutine(waves->SpawnEnemyCo());
}

void TutorialSteps::Update() { KeepCastleStanding(); }

void TutorialSteps::KeepCastleStanding() {
    TheFortrest* fortress = TheFortrest::Instance;
    if (!fortress || Pref("isGameEnd") != 0) return;
    const MenuManager* menu = MenuManager::Instance;
    if (menu && menu->isRealLife())
        fortress->currentHealth = std::max(fortress->currentHealth, kKeepLifeShare * fortress->maxHealth);
    else
        fortress->currentLifeGray = std::max(fortress->currentLifeGray, kKeepLifeShare * fortress->maxLifeGray);
}

void TutorialSteps::ISuccess() {
    GiveItemsBack();
    StartRoutine(MarkDoneCo());
}

// After the victory screen has shown its buttons: the extras are for a second win, not the first.
Routine TutorialSteps::MarkDoneCo() {
    if (GameObject* screen = objVictory.get())
        while (objVictory && !screen->activeInHierarchy()) co_await NextFrame();
    co_await NextFrame();
    PlayerPrefs::SetInt(doneKey, -1);
}

void TutorialSteps::IGameOver() { GiveItemsBack(); }
void TutorialSteps::OnDestroy() { GiveItemsBack(); }

}  // namespace bowhold
