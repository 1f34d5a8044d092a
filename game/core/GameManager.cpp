/*
 * Drives one level run: Awake resets the state and notes the item counts, StartGame gathers the
 * scene's listeners, and each later change sets State before broadcasting its hook. Victory and
 * GameOver share the saved isGameEnd latch, which Awake reopens, so a run is either rewarded or
 * refunded, and only once. The Tmp keys carry the starting item counts from Awake to RefundRun. On
 * Android the manager also holds one interstitial from Awake to OnDestroy.
 */
#include "game/core/GameManager.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "engine/Application.h"
#include "engine/PlayerPrefs.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "game/core/GlobalValue.h"
#include "game/defence/ArcherManager.h"
#include "game/services/AdService.h"
#include "game/services/SoundManager.h"

namespace bowhold {

GameManager* GameManager::Instance = nullptr;

namespace {

int SaturatingAdd(int a, int b) {
    // Summed in 64 bits so that nothing overflows before the clamp: INT_MAX + 1 gives INT_MAX.
    const int64_t sum = static_cast<int64_t>(a) + b;
    return static_cast<int>(std::clamp<int64_t>(sum, INT_MIN, INT_MAX));
}

// Up to the next multiple of 500 (floor modulo, so a negative balance rounds towards zero).
int RoundUpTo500(int coins) {
    // The C++ remainder takes the sign of the dividend, so the second step brings it into 0..499.
    // For 1234 the rest is 234 and the result 1500; for -300 the rest is 200 and the result 0.
    const int64_t rest = ((static_cast<int64_t>(coins) % 500) + 500) % 500;
    if (rest == 0) return coins;
    return static_cast<int>(std::min<int64_t>(static_cast<int64_t>(coins) + 500 - rest, INT_MAX));
}

bool Flag(const char* key) { return PlayerPrefs::GetInt(key, 0) == 1; }

void EndSpeedUp() {
    Time::SetTimeScale(1);
    PlayerPrefs::SetInt("isChangeSpeed", 1);
}

}  // namespace

void GameManager::Awake() {
    AdService().Initialize([] {});
    Instance = this;
    State = GameState::Menu;
    listeners.clear();
    if (Application::platform() == RuntimePlatform::Android) {
        DestroyAd();
        RequestInterstitial();
    }
    PlayerPrefs::SetInt("isWitchDead", 0);
    PlayerPrefs::SetInt("isGameEnd", 0);
    // The counts at the start of the run. A loss writes them back; a win leaves used items used.
    PlayerPrefs::SetInt("ItemDoubleArrowTmp", GlobalValue::ItemDoubleArrow());
    PlayerPrefs::SetInt("ItemTripleArrowTmp", GlobalValue::ItemTripleArrow());
    PlayerPrefs::SetInt("ItemPoisonTmp", GlobalValue::ItemPoison());
    PlayerPrefs::SetInt("ItemFreezeTmp", GlobalValue::ItemFreeze());
    // Cleared so that RefundRun cannot pay out an amount left from an earlier run.
    PlayerPrefs::SetInt("CoinSpentPotionAndElixir", 0);

    Bind("StartGame", [this] { StartGame(); });
    Bind("Gamepause", [this] { Gamepause(); });
    Bind("UnPause", [this] { UnPause(); });
    Bind("Victory", [this] { Victory(); });
    Bind("GameOver", [this] { GameOver(); });
}

void GameManager::OnDestroy() {
    DestroyAd();
    if (Instance == this) Instance = nullptr;
}

void GameManager::RequestInterstitial() {
    interstitial = AdService().CreateInterstitial(interstitialAdsId);
    if (!interstitial) return;
    // The callbacks capture this, so the ad must not outlive the manager; OnDestroy releases it.
    InterstitialEvents events;
    events.onLoaded = [this] { HandleInterstitialLoaded(); };
    events.onFailedToLoad = [this] { HandleInterstitialFailedToLoad(); };
    events.onOpened = [this] { HandleInterstitialOpened(); };
    events.onClosed = [this] { HandleInterstitialClosed(); };
    interstitial->SetEvents(std::move(events));
    interstitial->Load(AdRequest{});
}

// The runtime's collector has nothing to collect here: dropping the handle frees it.
void GameManager::DestroyAd() {
    if (!interstitial) return;
    interstitial->Destroy();
    interstitial.reset();
}

void GameManager::AddListener(IListener* l) {
    auto* owner = dynamic_cast<Behaviour*>(l);
    if (!owner) return;
    for (const auto& entry : listeners)
        if (entry.get() == l) return;
    listeners.emplace_back(l, owner);
}

void GameManager::RemoveListener(IListener* l) {
    if (!l) return;
    auto it = std::find_if(listeners.begin(), listeners.end(), [l](const Ref<IListener>& e) { return e.get() == l; });
    if (it != listeners.end()) listeners.erase(it);
}

// Walks a copy: a listener may add or remove listeners from inside its hook.
template <class Hook>
void GameManager::Broadcast(Hook hook) {
    // A listener added during the walk first hears the next broadcast; one removed during it still
    // hears this one.
    const std::vector<Ref<IListener>> snapshot = listeners;
    for (const auto& entry : snapshot)
        if (IListener* l = entry.get()) hook(*l);
}

void GameManager::StartGame() {
    State = GameState::Playing;
    for (IListener* l : runtime().FindObjectsOfType<IListener>())
        listeners.emplace_back(l, dynamic_cast<Behaviour*>(l));
    Broadcast([](IListener& l) { l.IPlay(); });
}

void GameManager::Gamepause() {
    State = GameState::Pause;
    Broadcast([](IListener& l) { l.IPause(); });
}

void GameManager::UnPause() {
    State = GameState::Playing;
    Broadcast([](IListener& l) { l.IUnPause(); });
}

void GameManager::Victory() {
    if (PlayerPrefs::GetInt("isGameEnd", 0) != 0) return;
    // Set before the listeners are told, so one that calls GameOver or Victory from its hook
    // returns at once.
    PlayerPrefs::SetInt("isGameEnd", 1);
    EndSpeedUp();
    if (SoundManager* sound = SoundManager::Instance) {
        sound->StopRain();
        sound->PauseMusic(true);
        sound->Victory();
    }
    State = GameState::Success;
    Broadcast([](IListener& l) { l.ISuccess(); });
    // Coins are added after the broadcast, so a listener reading SavedCoins in ISuccess still sees
    // the old balance.
    if (!Flag("isPlayLegendaryGameMode") && !Flag("isPlayEpicGameMode")) AwardCoins();
    AdvanceStory();
}

void GameManager::AwardCoins() {
    // Must be read before AdvanceStory, which can raise LevelPass past 40. With 1180 coins saved
    // and 70 earned, the balance becomes 1500 instead of 1250.
    const bool roundUp = GlobalValue::LevelPass() == 40 && ArcherManager::Instance &&
                         ArcherManager::Instance->currentLevel == 41;
    int coins = SaturatingAdd(GlobalValue::SavedCoins(), CoinBattle);
    if (roundUp) coins = RoundUpTo500(coins);
    GlobalValue::SetSavedCoins(coins);
}

void GameManager::AdvanceStory() {
    // Progress only rises: winning level 12 again with 40 reached changes nothing.
    if (Flag("isLevelHistoryMode") && GlobalValue::levelPlaying > GlobalValue::LevelPass())
        GlobalValue::SetLevelPass(GlobalValue::levelPlaying);
}

void GameManager::GameOver() {
    if (PlayerPrefs::GetInt("isGameEnd", 0) != 0) return;
    PlayerPrefs::SetInt("isGameEnd", 1);
    RefundRun();
    EndSpeedUp();
    SoundManager* sound = SoundManager::Instance;
    if (sound) sound->StopRain();
    if (isPlaySoundGameOver) {
        isPlaySoundGameOver = false;
        if (sound) sound->Lose();
    }
    if (sound) sound->PauseMusic(true);
    if (State == GameState::GameOver) return;
    State = GameState::GameOver;
    Broadcast([](IListener& l) { l.IGameOver(); });
}

void GameManager::RefundRun() {
    // Item counts are overwritten, so items gained during the run go too, while the potion coins
    // are added to the current balance. CoinBattle is not paid out.
    GlobalValue::SetItemDoubleArrow(PlayerPrefs::GetInt("ItemDoubleArrowTmp", 0));
    GlobalValue::SetItemTripleArrow(PlayerPrefs::GetInt("ItemTripleArrowTmp", 0));
    GlobalValue::SetItemPoison(PlayerPrefs::GetInt("ItemPoisonTmp", 0));
    GlobalValue::SetItemFreeze(PlayerPrefs::GetInt("ItemFreezeTmp", 0));
    const int potionCoins = PlayerPrefs::GetInt("CoinSpentPotionAndElixir", 0);
    GlobalValue::SetSavedCoins(SaturatingAdd(GlobalValue::SavedCoins(), potionCoins));
}

void GameManager::RigisterEnemy(GameObject* obj) { enemyAlives.emplace_back(obj); }

void GameManager::RemoveEnemy(GameObject* obj) {
    // A null would otherwise match the first entry whose object has been destroyed.
    if (!obj) return;
    auto it = std::find_if(enemyAlives.begin(), enemyAlives.end(),
                           [obj](const Ref<GameObject>& e) { return e.get() == obj; });
    if (it != enemyAlives.end()) enemyAlives.erase(it);
}

// Counts the entries without looking through the Refs, so an enemy counts until RemoveEnemy takes
// it out.
int GameManager::EnemyAlive() const { return static_cast<int>(enemyAlives.size()); }

}  // namespace bowhold
