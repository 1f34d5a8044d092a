/*
 * Runs the in-level menu from the opening banner to the exit from the scene. Awake resets the
 * per-run values and binds the button names, Start plays the banner and starts the game, and
 * Update then polls the timer, the back key, the indicators and the tutorials. PlayerPrefs entries
 * act as the mailbox between this menu and other code, with 0 standing for a missing key. The time
 * scale is the shared pause state: 0 is paused, 1 or more is running, and values between belong to
 * a lesson. Results arrive through ISuccess and IGameOver, and scene changes end in LoadScene.
 */
#include "game/level_ui/MenuManager.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>

#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/PlayerPrefs.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/GlobalValue.h"
#include "game/core/LevelEnemyManager.h"
#include "game/defence/ArcherManager.h"
#include "game/defence/TheFortrest.h"
#include "game/level_ui/ResultScreenClear.h"
#include "game/level_ui/SceneLoading.h"
#include "game/level_ui/UI_UI.h"
#include "game/services/AnalyticsService.h"
#include "game/services/BlackScreenUI.h"
#include "game/services/SoundManager.h"

namespace bowhold {

// Set in Awake and cleared in OnDestroy, so callers must expect null outside a level.
MenuManager* MenuManager::Instance = nullptr;

namespace {

constexpr float kBannerSeconds = 1;     // game time
constexpr float kVictoryDelay = 2;      // game time
constexpr float kGameOverDelay = 1.5f;  // game time
constexpr float kShopFadeSeconds = 0.3f;
constexpr int kDodgePrize = 5000;
// Thirty minutes in clock ticks. The LL suffix makes the product 64-bit from its first step.
constexpr int64_t kDodgeCooldownTicks = 30LL * 60 * Clock::kTicksPerSecond;

void Show(const Ref<GameObject>& obj, bool shown) {
    if (GameObject* g = obj.get()) g->SetActive(shown);
}

// Asks for the state in the hierarchy, so a panel that is active itself but sits under a hidden
// parent counts as not shown. A missing object counts as not shown too.
bool Shown(const Ref<GameObject>& obj) {
    const GameObject* g = obj.get();
    return g && g->activeInHierarchy();
}

int Pref(const char* key) { return PlayerPrefs::GetInt(key, 0); }

// Without a game manager the run counts as still going.
bool RunOver() {
    const GameManager* game = GameManager::Instance;
    return game && (game->State == GameState::GameOver || game->State == GameState::Success);
}

// The level number, as the archers' set-up read it from the scene's name.
int CurrentLevel() {
    // The archers' number wins when they exist. Otherwise the whole scene name must be a number:
    // "12" gives 12, while "Menu" and "12b" give 0, which matches no level tested here.
    if (ArcherManager* archers = ArcherManager::Instance) return archers->currentLevel;
    const std::string& name = Runtime::Current().ActiveSceneName();
    int level = 0;
    const char* end = name.data() + name.size();
    auto [p, ec] = std::from_chars(name.data(), end, level);
    return ec == std::errc() && p == end ? level : 0;
}

// Either unlock flag is enough on its own; levels 201 and 202 get the upgrades without one.
bool UpgradesApply() {
    const int level = CurrentLevel();
    return Pref("isLevelHistoryMode") == 1 || Pref("isDiscoveredLevel2") == 1 || level == 201 || level == 202;
}

void Fade(bool in) {
    BlackScreenUI* black = BlackScreenUI::instance;
    if (!black) return;
    if (in) black->Show(kShopFadeSeconds);
    else black->Hide(kShopFadeSeconds);
}

void Click() {
    if (SoundManager* sound = SoundManager::Instance) sound->ClickBut();
}

}  // namespace

// The HUD is hidden here outside the dodge mini-game and comes back in OpeningCo once the banner
// is gone. ResetRunValues must run before Start, because it decides whether the run begins paused.
void MenuManager::Awake() {
    Instance = this;
    for (const Ref<GameObject>* panel : {&StartUI, &VictotyUI, &FailUI, &PauseUI, &LoadingUI}) Show(*panel, false);
    if (Pref("isMinigameDodge") == 0) Show(UI, false);
    uiControl = gameObject()->GetComponentInChildren<UI_UI>(true);
    isAndroidDevice = Application::platform() == RuntimePlatform::Android;
    // Through Instance, so the hook stays harmless once the level is gone.
    runtime().app().onFocusLost = [] {
        if (MenuManager* menu = Instance) menu->PauseIfRunning();
    };
    ResetRunValues();
    BindOperations();
}

// The strings are the names the scene's buttons look up, so a spelling changed here, even an odd
// one such as RestarLevel, must change in the scene as well.
void MenuManager::BindOperations() {
    Bind("Pause", [this] { Pause(); });
    Bind("PlayToPause", [this] { PlayToPause(); });
    Bind("CloseDialogInfo", [this] { CloseDialogInfo(); });
    Bind("OpenShop", [this](bool open) { OpenShop(open); });
    Bind("TurnSound", [this] { TurnSound(); });
    Bind("TurnMusic", [this] { TurnMusic(); });
    Bind("LoadHomeMenuScene", [this] { LoadHomeMenuScene(); });
    Bind("RestarLevel", [this] { RestarLevel(); });
    Bind("LoadLevel", [this](const std::string& name) { LoadLevel(name); });
    Bind("LoadChallengeMap", [this] { LoadChallengeMap(); });
    Bind("LoadEpicMap", [this] { LoadEpicMap(); });
    Bind("LoadLegendaryMap", [this] { LoadLegendaryMap(); });
    Bind("LoadMainMenuFromInfernalMode", [this] { LoadMainMenuFromInfernalMode(); });
    Bind("LoadMainMenuFromFinalMode", [this] { LoadMainMenuFromFinalMode(); });
    Bind("LoadMainMenu2", [this] { LoadMainMenu2(); });
    Bind("LoadNextLevel", [this] { LoadNextLevel(); });
    Bind("MyStrongerCastle", [this] { MyStrongerCastle(); });
}

// The values every run starts from, the specials' and potions' among them.
void MenuManager::ResetRunValues() {
    PlayerPrefs::SetInt("lifeStealX", 1);
    GlobalValue::SetisIncreasesFireElixir(1);
    GlobalValue::SetisIncreasesPoisonElixir(1);
    GlobalValue::SetisIncreasesEletricElixir(1);
    // The normal scale comes first, and the mini-game's dialog may then override it with 0. The
    // other order would start the run behind an open dialog.
    Time::SetTimeScale(1);
    // The run waits for the dialog's CloseDialogInfo; without a dialog nothing could end the wait.
    if (Pref("isMinigameDodge") == 1 && objDialogInfo) {
        Show(objDialogInfo, true);
        Time::SetTimeScale(0);
    }
    // These two are small state machines: 0 means nothing asked, positive values are requests, and
    // ShowSpeed and ShowSwipeWarning replace a request by a negative value once they have served
    // it.
    PlayerPrefs::SetInt("isChangeSpeed", 0);
    PlayerPrefs::SetInt("isSwipeWarning", 0);
    PlayerPrefs::SetInt("isSpecialArcher", 0);
    PlayerPrefs::SetInt("isSpecialArow", 0);
    PlayerPrefs::SetInt("isSpecialSlow", -1);
    PlayerPrefs::SetInt("isSpecialForce", -1);
    // Written only when absent, so a lesson's progress from earlier runs survives the reset.
    for (const char* key : {"TutoralUseSpecialLife", "TutoralUseSpecialArcher", "TutoralUseSpecialArow",
                            "TutoralUseSpecialSlow", "TutoralUseSpecialForce"})
        if (!PlayerPrefs::HasKey(key)) PlayerPrefs::SetInt(key, 0);
    // LoadWithFlag sets these on the way out to the menu scene. Clearing them here keeps an
    // earlier exit from steering a later return.
    for (const char* key : {"LoadMainMenuFromInfernalMode", "LoadMainMenuFromFinalMode", "LoadMainMenu2"})
        PlayerPrefs::SetInt(key, 0);
    for (const Ref<GameObject>* button : {&objButtonPotions, &objButtonShop1, &objButtonShop2}) Show(*button, false);
}

void MenuManager::Start() { StartRoutine(OpeningCo()); }

// The banner's wait counts game time. When the mini-game's dialog holds the scale at 0, the banner
// stays and the game does not start until CloseDialogInfo restores the scale.
Routine MenuManager::OpeningCo() {
    ApplySoundSwitches();
    Show(StartUI, true);
    co_await WaitSeconds(kBannerSeconds);
    Show(StartUI, false);
    Show(UI, true);
    // A missing key reads as 0, so the second test needs a -1 that was really written.
    if (objTutorial25Idle && Pref("GameMode25Idle") == 1 && Pref("GameMode100Idle") == -1)
        Show(objTutorial25Idle, true);
    // A run started by hand (a test bench) is not started twice: its listeners would hear IPlay twice.
    if (GameManager* game = GameManager::Instance; game && game->State == GameState::Menu) game->StartGame();
    if (ParticleSystem* p = portal.get()) p->Play();
    // On level 3 the strengthening button and the pause button exclude each other. With LevelPass
    // at 2 the pause button shows until StrongerTutorial swaps them; above 2 the strengthening
    // button shows at once. Below 2 both stay as the scene has them.
    if (objStrongerButton && CurrentLevel() == 3) {
        const int pass = GlobalValue::LevelPass();
        if (pass >= 2) {
            Show(objStrongerButton, pass > 2);
            Show(objPauseButton, pass == 2);
        }
    }
    ShowProgressControls();
}

// Only mutes: a switch that is on leaves its volume as it stands, since full volume is not the
// right level for music.
void MenuManager::ApplySoundSwitches() {
    const bool sound = GlobalValue::isSound(), music = GlobalValue::isMusic();
    if (Image* image = soundImage.get()) image->sprite = sound ? soundImageOn : soundImageOff;
    if (Image* image = musicImage.get()) image->sprite = music ? musicImageOn : musicImageOff;
    if (!sound) SoundManager::SetSoundVolume(0);
    if (!music) SoundManager::SetMusicVolume(0);
}

// The controls the player has learnt so far.
void MenuManager::ShowProgressControls() {
    // With LevelPass at 4, for example, both sliders show and the gray life image stays hidden
    // until 5.
    const int pass = GlobalValue::LevelPass();
    if (Slider* bar = MyIncreaseArrowSlider.get()) bar->gameObject()->SetActive(pass > 1);
    if (Slider* bar = MyTiredSlider.get()) bar->gameObject()->SetActive(pass > 3);
    if (Image* gray = imageIncreaseLifeGray.get()) gray->gameObject()->SetActive(pass > 4);
}

// The order matters: the back key is handled before the two coin dialogs are checked, so a panel
// it closes takes its dialog along in the same frame. The indicators run even after the end of the
// run, the lessons do not.
void MenuManager::Update() {
    if (Pref("maxCoin") == 0 && isDisableObjCoinGetInGame) {
        isDisableObjCoinGetInGame = false;
        Show(objCoinGetInGame, false);
    }
    DodgeTimer();
    // Refreshed each frame because the balance can change while the result screen is up, for
    // instance through the shop.
    if (Shown(FailUI) || Shown(VictotyUI))
        if (Text* coins = textCoin.get()) coins->text = std::to_string(GlobalValue::SavedCoins());
    if (Input::GetKeyDown(KeyCode::Escape) || Input::GetKeyDown(KeyCode::B)) BackKey();
    if (!Shown(objShop)) Show(objDialogGetCoin1, false);
    if (!SpecialPanelOpen()) Show(objDialogGetCoin2, false);
    ShowSpeed();
    // A lesson that opens after the end would cover the result, or hold its routine still.
    if (RunOver()) return;
    ShowSwipeWarning();
    StrongerTutorial();
    LifeGrayTutorial();
}

// Leaving the level must not leave the game paused or slowed.
void MenuManager::OnDisable() { SetTimeScale(); }

// A newer menu may already have taken Instance over, and its pointer must survive the older one's
// destruction.
void MenuManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

// --- the dodge mini-game

void MenuManager::DodgeTimer() {
    // Stands still while the game is paused or slowed and after the game has ended. Reaching zero
    // is the win: the player only has to last.
    if (Pref("isMinigameDodge") != 1 || Time::timeScale() < 1 || Pref("isGameEnd") != 0) return;
    if (Pref("isMiniGameWin") == 0) myTimer -= Time::deltaTime();
    if (myTimer <= 0 && isEndMinigame) EndDodgeMinigame();
    if (Text* text = textTime.get()) text->text = TimerText(myTimer);
}

// The flag falls first, so the prize is paid once although DodgeTimer comes by each frame. The win
// flag then stops the countdown at 0.
void MenuManager::EndDodgeMinigame() {
    isEndMinigame = false;
    myTimer = 0;
    PlayerPrefs::SetInt("isMiniGameWin", 1);
    // Added in 64 bits and capped: 2147480000 coins plus 5000 would pass INT_MAX, so the balance
    // becomes 2147483647.
    const int64_t coins = static_cast<int64_t>(GlobalValue::SavedCoins()) + kDodgePrize;
    GlobalValue::SetSavedCoins(static_cast<int>(std::min<int64_t>(coins, INT_MAX)));
    PlayerPrefs::SetInt("miniGameDodgeDone", 1);
    PlayerPrefs::SetInt("finishMiniGameDodge", 1);
    // Stores the moment the cooldown ends, not the moment of the win. It is kept as text because
    // the tick count is 64-bit and SetInt takes an int.
    PlayerPrefs::SetString("miniGameDodgeDate", std::to_string(runtime().clock().NowTicks() + kDodgeCooldownTicks));
    if (ArcherManager* archers = ArcherManager::Instance) archers->MyVictoryAnimArchers();
    // ISuccess returns early in the mini-game, so the result screen has to be started here.
    StartRoutine(VictoryCo());
    if (GameManager* game = GameManager::Instance) game->Victory();
}

// Negative time shows as zero and the rest is rounded to the nearest second: 9.4 gives "00:09",
// 9.5 gives "00:10". There is no minutes part, so exactly 60 wraps to "00:00".
std::string MenuManager::TimerText(float seconds) {
    const int s = static_cast<int>(std::lround(std::fmod(std::max(seconds, 0.0f), 60.0f)));
    return (s <= 9 ? "00:0" : "00:") + std::to_string(s);
}

// Ends the wait that ResetRunValues began; restoring the scale also lets OpeningCo's banner run
// out.
void MenuManager::CloseDialogInfo() {
    Show(objDialogInfo, false);
    for (const Ref<GameObject>* obj : {&objPauseMiniGame2, &objTimerInfo, &objCoin}) Show(*obj, true);
    SetTimeScale();
}

// --- the back key and the pause

void MenuManager::BackKey() {
    if (CloseOpenPanel()) return;
    if (Shown(FailUI) || Shown(StartUI) || Shown(VictotyUI) || Shown(LoadingUI)) return;
    if (Pref("isMinigameDodge") == 0 || (objDialogInfo && !Shown(objDialogInfo))) Pause();
}

// The potions and extra panels close the way their own close buttons do: at time scale 0 only.
bool MenuManager::CloseOpenPanel() {
    // Handles the first shown panel only. It returns true even when the scale is not 0 and the
    // panel stays open, so the key press is still used up and cannot reach the pause.
    for (const Ref<GameObject>* panel : {&objPotionsPanel, &objExtraPanel1, &objExtraPanel2}) {
        if (!Shown(*panel)) continue;
        if (Time::timeScale() == 0) {
            SetTimeScale();
            Show(*panel, false);
        }
        return true;
    }
    if (!Shown(objShop)) return false;
    OpenShop(false);
    return true;
}

bool MenuManager::SpecialPanelOpen() const {
    return Shown(objPotionsPanel) || Shown(objExtraPanel1) || Shown(objExtraPanel2);
}

// A missing pause button does not refuse, but a missing wave manager does. The refusal covers
// resuming through Pause too; PlayToPause is not subject to it.
bool MenuManager::PauseRefused() const {
    const LevelEnemyManager* waves = LevelEnemyManager::Instance;
    const Button* button = buttonPause.get();
    return SpecialPanelOpen() || Shown(objTutoralUseSpecialLife) || Pref("isGameEnd") != 0 ||
           (button && !button->enabled()) || !waves || waves->victoryFomrLevel;
}

void MenuManager::Pause() {
    if (ArcherManager* archers = ArcherManager::Instance) archers->clickCount = 0;  // the tap was on the button
    if (PauseRefused()) return;
    SoundManager* sound = SoundManager::Instance;
    // Running includes any speed-up scale above 1. A scale strictly between 0 and 1, such as the
    // 0.25 of LifeGrayTutorial, matches neither branch, so the toggle does nothing during that
    // lesson.
    if (Time::timeScale() >= 1) {
        if (sound) sound->NotEnoughCoinSound();
        Time::SetTimeScale(0);
        Show(PauseUI, true);
        if (sound && sound->musicAudio) sound->musicAudio->Pause();
        // Fire and rain are stopped rather than paused; PlayToPause starts them again from their
        // preference flags.
        if (sound && Pref("objSpecialFire") == 1) sound->StopFire();
        if (sound) sound->StopRain();
    } else if (Time::timeScale() == 0 && !(objTutorial && Shown(objTutorialImage) && Shown(objTutorial))) {
        PlayToPause();
    }
}

// Goes through SetTimeScale instead of writing 1, so a speed-up in force before the pause comes
// back with it.
void MenuManager::PlayToPause() {
    SetTimeScale();
    Show(PauseUI, false);
    SoundManager* sound = SoundManager::Instance;
    if (!sound) return;
    if (sound->musicAudio && !sound->musicAudio->isPlaying()) sound->musicAudio->Play();
    if (Pref("objSpecialFire") == 1) sound->PlayFire();
    if (Pref("isPlaySoundRain") == 1) sound->PlayRain();
}

// Pause is a toggle and would resume a game standing at 0. Returning below scale 1 is what keeps a
// lost focus from doing that.
void MenuManager::PauseIfRunning() {
    if (Time::timeScale() < 1) return;
    if (Shown(FailUI) || Shown(StartUI) || Shown(VictotyUI) || Shown(LoadingUI)) return;
    if (Pref("isMinigameDodge") != 0 && Shown(objDialogInfo)) return;
    Pause();
}

void MenuManager::SetTimeScale() {
    Time::SetTimeScale(Pref("isChangeSpeed") == -2 ? GlobalValue::timeSpeedScale : 1.0f);
}

// --- indicators and tutorials

void MenuManager::ShowSpeed() {
    // Whoever changes the speed leaves a 1 here. It becomes -2 above normal speed, the value
    // SetTimeScale reads, or -1 at exactly normal speed. Below 1 the request stays pending for a
    // later frame.
    if (Pref("isChangeSpeed") != 1) return;
    const float scale = Time::timeScale();
    if (scale > 1) {
        PlayerPrefs::SetInt("isChangeSpeed", -2);
        Show(objSpeed, true);
    } else if (scale == 1) {
        PlayerPrefs::SetInt("isChangeSpeed", -1);
        Show(objSpeed, false);
    }
}

// A request of 1 shows the warning and becomes -1; 2 hides it and becomes -2. The sign change
// makes each request act once.
void MenuManager::ShowSwipeWarning() {
    const int warning = Pref("isSwipeWarning");
    if (warning == 1) {
        PlayerPrefs::SetInt("isSwipeWarning", -1);
        Show(objSwipeWarning, true);
    } else if (warning == 2) {
        PlayerPrefs::SetInt("isSwipeWarning", -2);
        Show(objSwipeWarning, false);
    }
}

// Opens once, on level 3 with two levels passed, when the gray life is at 100 or less. It stops
// the game completely; MyStrongerCastle, reached by the button shown here, sets the scale back to
// 1.
void MenuManager::StrongerTutorial() {
    const TheFortrest* fortress = TheFortrest::Instance;
    if (!objStrongerButton || !isTutorialStronger || GlobalValue::LevelPass() != 2 || CurrentLevel() != 3) return;
    if (!fortress || fortress->currentLifeGray > 100) return;
    isTutorialStronger = false;
    Show(objStrongerButton, true);
    Show(objTutorialStronger, true);
    Show(objPauseButton, false);
    Time::SetTimeScale(0);
}

// The limit is strict here: 199 opens the lesson, 200 does not. The game is slowed to a quarter
// instead of stopped, so the player can still act during the lesson.
void MenuManager::LifeGrayTutorial() {
    const TheFortrest* fortress = TheFortrest::Instance;
    if (!objDialogTutorialLifeGray || !isTutorialLifeGray || Pref("isExtraPower") != 0) return;
    if (GlobalValue::LevelPass() != 5 || CurrentLevel() != 6 || !fortress || fortress->currentLifeGray >= 200) return;
    isTutorialLifeGray = false;
    Show(objDialogTutorialLifeGray, true);
    Time::SetTimeScale(0.25f);
}

// --- the shop panel and the switches

void MenuManager::OpenShop(bool open) {
    if (open == Shown(objShop)) return;
    Fade(true);
    if (open) {
        PlayerPrefs::SetInt("isRewardedVideo", 0);
        PlayerPrefs::SetInt("isLoadAdVideo", 1);
        Show(objShop, true);
        Fade(false);
        Show(objFailButtons, false);
        Show(objVictoryButtons, false);
    } else {
        Show(objShop, false);
        Show(objFailButtons, true);
        Show(objVictoryButtons, true);
        Fade(false);
        Show(objTextFloating, false);
        Show(objTextFloating2, false);
    }
    Click();
}

// Fire and rain have volumes of their own, so all three must follow the switch.
void MenuManager::TurnSound() {
    const bool on = !GlobalValue::isSound();
    GlobalValue::SetisSound(on);
    if (Image* image = soundImage.get()) image->sprite = on ? soundImageOn : soundImageOff;
    const float volume = on ? 1.0f : 0.0f;
    SoundManager::SetSoundVolume(volume);
    SoundManager::SetSoundVolumeFire(volume);
    SoundManager::SetSoundVolumeRain(volume);
}

void MenuManager::TurnMusic() {
    const bool on = !GlobalValue::isMusic();
    GlobalValue::SetisMusic(on);
    if (Image* image = musicImage.get()) image->sprite = on ? musicImageOn : musicImageOff;
    const SoundManager* sound = SoundManager::Instance;
    // Music returns to the sound manager's own level rather than to 1, and stays silent when there
    // is no manager to ask.
    SoundManager::SetMusicVolume(on && sound ? sound->musicEnemyVolume : 0.0f);
}

// --- scene changes

void MenuManager::LoadHomeMenuScene() { LoadScene("Menu"); }
void MenuManager::RestarLevel() { LoadScene(runtime().ActiveSceneName()); }
void MenuManager::LoadLevel(const std::string& name) { LoadScene(name); }
// Each of these leaves a flag in PlayerPrefs, which outlives the scene change, so the shared
// target scene "Menu" can tell the exits apart.
void MenuManager::LoadChallengeMap() { LoadWithFlag("isFnishAndGoToChallengeMap", "Menu"); }
void MenuManager::LoadEpicMap() { LoadWithFlag("isFnishAndGoToEpicMap", "Menu"); }
void MenuManager::LoadLegendaryMap() { LoadWithFlag("isFnishAndGoToLegendaryMap", "Menu"); }
void MenuManager::LoadMainMenuFromInfernalMode() { LoadWithFlag("LoadMainMenuFromInfernalMode", "Menu"); }
void MenuManager::LoadMainMenuFromFinalMode() { LoadWithFlag("LoadMainMenuFromFinalMode", "Menu"); }
void MenuManager::LoadMainMenu2() { LoadWithFlag("LoadMainMenu2", "Menu"); }

// Runs once per level: a second tap during loading would otherwise raise levelPlaying again and
// skip a level. If finishGameAtLevel were 30, level 29 would load scene "30" and level 30 would go
// to the menu scene.
void MenuManager::LoadNextLevel() {
    if (!isMyNext) return;
    isMyNext = false;
    if (GlobalValue::levelPlaying < GlobalValue::finishGameAtLevel) {
        ++GlobalValue::levelPlaying;
        LoadScene(std::to_string(GlobalValue::levelPlaying));
        return;
    }
    if (Application::platform() == RuntimePlatform::Android)
        AnalyticsService().LogEvent("game_for_free_completed ", "status", "game for free completed");
    LoadWithFlag("isFnishAndGoToNextGame", "Menu");
}

// The flag is written before the load starts, so it is in place whenever the new scene reads it.
void MenuManager::LoadWithFlag(const char* key, const std::string& scene) {
    PlayerPrefs::SetInt(key, 1);
    LoadScene(scene);
}

void MenuManager::LoadScene(const std::string& scene) {
    StartRoutine(SceneLoading::LoadCo(scene, LoadingUI, slider, progressText));
}

// --- the castle-strengthening action

void MenuManager::UpdateHealthbar(float currentHealth, float maxHealth) {
    if (UI_UI* hud = uiControl.get()) hud->UpdateHealthbar(currentHealth, maxHealth);
}

void MenuManager::UpdateEnemyWavePercent(float current, float total) {
    if (UI_UI* hud = uiControl.get()) hud->UpdateEnemyWavePercent(current, total);
}

// The bar's colour itself is the state: MyStrongerCastle sets it, and anything else that recolours
// the bar changes this answer.
bool MenuManager::isRealLife() const {
    const Image* bar = myImageLifeBar.get();
    return bar && bar->color == myColorLifeBar;
}

void MenuManager::MyStrongerCastle() {
    if (ArcherManager* archers = ArcherManager::Instance) archers->clickCount = 0;  // the tap was on the button
    if (GlobalValue::LevelPass() <= 2) Time::SetTimeScale(1);  // ends the tutorial's pause
    if (Image* bar = myImageLifeBar.get()) bar->color = myColorLifeBar;
    // Only the image component is switched off; its object stays active, as ShowProgressControls
    // left it.
    if (Image* gray = imageIncreaseLifeGray.get()) gray->SetEnabled(false);
    Show(objButtonStrongerCastle, false);
    Show(objButtonPause, true);
    // The gray wall's lesson waits for a swipe that only works on the gray wall, and its slow motion
    // keeps the archers from shooting: strengthening ends it.
    if (objDialogTutorialLifeGray && objDialogTutorialLifeGray->activeSelf()) {
        Show(objDialogTutorialLifeGray, false);
        // Restores the speed-up scale if one is in force, where a plain 1 would drop it.
        SetTimeScale();
    }
    StrengthenFortress();
    if (SoundManager* sound = SoundManager::Instance) sound->UseBoost();
}

// With maxHealth 1000 and a wall factor of 0.1, the maximum first becomes 1500, the extra is 150,
// and both maximum and current health end at 1650. A life upgrade of 200 would make that 1850. The
// growth builds on the current maximum, so each further call adds again; MyStrongerCastle hides
// its button for that reason.
void MenuManager::StrengthenFortress() {
    TheFortrest* fortress = TheFortrest::Instance;
    if (!fortress) return;
    fortress->maxHealth += 500;
    const float wall = fortress->maxHealth * GlobalValue::StrongWallExtra();
    if (UpgradesApply()) {
        const float veteran = GlobalValue::LevelPass() >= 199 ? 5000.0f : 0.0f;
        fortress->extraHealth = veteran + wall + static_cast<float>(GlobalValue::isIncreasesLife());
    } else {
        fortress->extraHealth = wall;
    }
    fortress->maxHealth += fortress->extraHealth;
    fortress->currentHealth = fortress->maxHealth;
    UpdateHealthbar(fortress->currentHealth, fortress->maxHealth);
}

// --- the result screens

Routine MenuManager::VictoryCo() {
    // The fortress may own this routine (the epic mode): the menu must still be there to go on.
    const Ref<MenuManager> self = this;
    Show(UI, false);
    ClearHelpForResult(*this);
    Show(objVictoryCelebration, true);
    // Counted in game time, so the celebration lasts only as long as the time scale is above 0.
    co_await WaitSeconds(kVictoryDelay);
    if (!self) co_return;
    // Cleared a second time because something may have opened during the wait and would cover the
    // result panel.
    ClearHelpForResult(*this);
    Show(objVictoryCelebration, false);
    Show(VictotyUI, true);
}

// Same order as VictoryCo, but without a celebration and with 1.5 seconds of game time instead of
// 2.
Routine MenuManager::GameOverCo() {
    Show(UI, false);
    ClearHelpForResult(*this);
    co_await WaitSeconds(kGameOverDelay);
    ClearHelpForResult(*this);
    Show(FailUI, true);
}

// The dodge mini-game starts VictoryCo from EndDodgeMinigame, and the epic mode has its own start;
// answering here too would run the sequence twice.
void MenuManager::ISuccess() {
    if (Pref("isMinigameDodge") != 0 || Pref("isPlayEpicGameMode") != 0) return;
    StartRoutine(VictoryCo());
}

void MenuManager::IGameOver() { StartRoutine(GameOverCo()); }

}  // namespace bowhold
