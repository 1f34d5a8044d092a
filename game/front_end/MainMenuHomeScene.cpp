/*
 * Runs the home scene by switching panels on and off and by exchanging flags with the store. Awake
 * binds the buttons' operations by name, resets the mode flags and then sets up the modes; Start
 * hides the maps; Update polls the switches, coins, back key, cool-downs and the requests a level
 * left behind. A raised request flag tells the open and close methods that no button was pressed,
 * so they skip the click sound. That is why a request's flag is lowered after its panels are open,
 * while a bool member keeps it from being served twice.
 */
#include "game/front_end/MainMenuHomeScene.h"

#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/PlayerPrefs.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "game/core/GlobalValue.h"
#include "game/front_end/GameModeRules.h"
#include "game/level_ui/SceneLoading.h"
#include "game/services/BlackScreenUI.h"
#include "game/services/SoundManager.h"

namespace bowhold {
namespace {

// Every visit of the home scene starts from a story run with no mode chosen.
constexpr const char* kVisitResets[] = {
    "GameModeChallenge", "isMinigameDodge",         "isPremiumLevel", "isDiscoveredLevel1",
    "isDiscoveredLevel2", "isChallengeGame",         "isLevelHistoryMode", "isPlayEpicGameMode",
    "isPlayLegendaryGameMode", "isSwitchLevel", "IsEnemyNoAttack", "IsPlayNoAttack",
};

constexpr float kModeFade = 0.3f, kMapFade = 0.5f, kCloseFade = 0.4f;

// A reference that yields null is skipped, so a scene that leaves a panel unassigned runs the same
// code.
void Show(const Ref<GameObject>& obj, bool shown) {
    if (GameObject* g = obj.get()) g->SetActive(shown);
}

// Asks for the state in the hierarchy: a panel that is active itself but sits under a hidden
// parent counts as not shown.
bool Shown(const Ref<GameObject>& obj) {
    const GameObject* g = obj.get();
    return g && g->activeInHierarchy();
}

// Exactly 1 counts as raised; a missing key, 0 and -1 all read as false.
bool Flag(const char* key) { return PlayerPrefs::GetInt(key, 0) == 1; }

}  // namespace

MainMenuHomeScene* MainMenuHomeScene::Instance = nullptr;

void MainMenuHomeScene::Awake() {
    // There is no collector to ask: memory goes back as each object is destroyed.
    Instance = this;
    BindOperations();
    Show(Loading, false);
    Show(MapUI, false);
    Show(ShopUI, false);
    PlayerPrefs::SetInt("removeInterstitialAds", 1);
    // The reset comes before any launcher can run, so the flags a launcher writes later in the
    // visit survive until its level loads.
    for (const char* key : kVisitResets) PlayerPrefs::SetInt(key, 0);
    GameModesAtCreation();
    if (Flag("LoadMainMenu2") && LoadMainMenu2) {
        // The member goes down first because ChoiceGameMode clears the store flag of the same name
        // only when it finds the member false. With the order reversed the flag would stay 1 and
        // the next visit would open the mode choice again.
        LoadMainMenu2 = false;
        ChoiceGameMode();
        set50Idle();
    }
    PlayerPrefs::SetInt("isMyShowNotEnough", 0);
}

void MainMenuHomeScene::Start() {
    Show(objChallengeMapButtons, false);
    Show(objChallengeMap, false);
    Show(MapUI, false);
    Show(MapLegendaryUI, false);
    Show(MapEpicUI, false);
    // The time scale outlives a scene change, so a pause or slow motion left by a level would
    // otherwise go on here.
    Time::SetTimeScale(1);
    ApplySoundSettings();
}

void MainMenuHomeScene::Update() {
    ApplySoundSettings();
    const std::string coins = std::to_string(GlobalValue::SavedCoins());
    for (const Ref<Text>& text : coinTxt)
        if (Text* t = text.get()) t->text = coins;
    BackKey();
    // These dialogs belong to a panel: once the shop or the map is gone, its dialog is switched
    // off too, so it does not reappear when the panel opens again.
    if (Shown(objDialogGetCoin) && !Shown(ShopUI)) Show(objDialogGetCoin, false);
    if (Shown(objDialogMap) && !Shown(MapUI)) Show(objDialogMap, false);
    UpdateCooldowns();
    // Served after the back key, so a press in this frame cannot close a panel that a request
    // opens in the same frame.
    ServeReturnRequests();
}

void MainMenuHomeScene::OnDestroy() {
    // A newer home scene may have taken Instance in its Awake before this one is destroyed; the
    // test keeps that newer pointer.
    if (Instance == this) Instance = nullptr;
}

void MainMenuHomeScene::BindOperations() {
    Bind("ChoiceGameMode", [this] { ChoiceGameMode(); });
    Bind("OpenMap", [this](bool open) { OpenMap(open); });
    Bind("OpenChallengeMap", [this](bool open) { OpenChallengeMap(open); });
    Bind("CloseDialogChallenge", [this](bool close) { CloseDialogChallenge(close); });
    Bind("OpenEpicMap", [this](bool open) { OpenEpicMap(open); });
    Bind("OpenLedengaryMap", [this](bool open) { OpenLedengaryMap(open); });
    Bind("newCloseMap", [this] { newCloseMap(); });
    Bind("CloseMapToMainMenu", [this] { CloseMapToMainMenu(); });
    Bind("OpenShop", [this](bool open) { OpenShop(open); });
    Bind("OpenDialogGetFreeCoin", [this](bool open) { OpenDialogGetFreeCoin(open); });
    Bind("OpenDialogGetFreeCoin2", [this](bool open) { OpenDialogGetFreeCoin2(open); });
    Bind("OpenStudioDialog", [this] { OpenStudioDialog(); });
    Bind("CloseStudioDialog", [this] { CloseStudioDialog(); });
    Bind("QuitNo", [this] { QuitNo(); });
    Bind("QuitYes", [this] { QuitYes(); });
    Bind("ExitGame", [this] { ExitGame(); });
    Bind("TurnSound", [this] { TurnSound(); });
    Bind("TurnMusic", [this] { TurnMusic(); });
    Bind("Tutorial", [this] { Tutorial(); });
    Bind("GoToVersionPremium", [this] { GoToVersionPremium(); });
    Bind("LoadScene", [this](std::string name) { LoadScene(name); });
    Bind("GameMode100Idle", [this](bool open) { GameMode100Idle(open); });
    Bind("GameMode50Idle", [this](bool open) { GameMode50Idle(open); });
    BindModeOperations();
}

// --- sound

void MainMenuHomeScene::ApplySoundSettings() {
    // Read from the store on every call, and Update calls this each frame, so a setting changed
    // elsewhere shows here a frame later at most.
    const bool sound = GlobalValue::isSound(), music = GlobalValue::isMusic();
    if (Image* image = soundImage.get()) image->sprite = sound ? soundImageOn : soundImageOff;
    if (Image* image = musicImage.get()) image->sprite = music ? musicImageOn : musicImageOff;
    SoundManager::SetSoundVolume(sound ? 1.0f : 0.0f);
    const SoundManager* manager = SoundManager::Instance;
    // The level for music switched on is held by the sound manager; without a manager the volume
    // is 0, whatever the setting.
    SoundManager::SetMusicVolume(music && manager ? manager->musicEnemyVolume : 0.0f);
}

void MainMenuHomeScene::TurnSound() {
    GlobalValue::SetisSound(!GlobalValue::isSound());
    ApplySoundSettings();
    // ApplySoundSettings has just written 1 or 0, so this clicks when the sound was turned on and
    // stays silent when it was turned off.
    if (SoundManager::SoundVolume() == 1) Click();
}

void MainMenuHomeScene::TurnMusic() {
    GlobalValue::SetisMusic(!GlobalValue::isMusic());
    ApplySoundSettings();
}

void MainMenuHomeScene::Click() {
    if (SoundManager* sound = SoundManager::Instance) sound->ClickBut();
}

// One raised flag among the keys is enough to silence the click. Callers must therefore clear such
// a flag after this call, not before it.
void MainMenuHomeScene::ClickUnless(std::initializer_list<const char*> keys) {
    for (const char* key : keys)
        if (Flag(key)) return;
    Click();
}

void MainMenuHomeScene::Fade(float seconds) {
    if (BlackScreenUI* black = BlackScreenUI::instance) black->Show(seconds);
}

void MainMenuHomeScene::Unfade(float seconds) {
    if (BlackScreenUI* black = BlackScreenUI::instance) black->Hide(seconds);
}

// --- the back key and the return requests

void MainMenuHomeScene::BackKey() {
    const bool escape = Input::GetKeyDown(KeyCode::Escape);
    // A "b" typed into a field is a letter, not the back key.
    const UISystem* ui = runtime().GetSystem<UISystem>();
    // With no UI system there is no field to type into, so B then works as the back key.
    const bool b = Input::GetKeyDown(KeyCode::B) && !(ui && ui->focused());
    if (!escape && !b) return;
    // The first shown panel in this order takes the key and the method returns, so one press
    // closes one thing even when several are up.
    if (Shown(objStudioDialog)) return CloseStudioDialog();
    if (Shown(MapEpicUI)) return OpenEpicMap(false);
    if (Shown(ShopUI)) return OpenShop(false);
    if (Shown(MapUI)) return newCloseMap();
    if (Shown(objQuitDialog)) {
        Click();
        Show(objButtonMain, true);
        Show(objQuitDialog, false);
        return;
    }
    // The loading panel and the history panel swallow the key: nothing closes and the quit dialog
    // stays away.
    if (Shown(Loading) || Shown(objHistoryPanel)) return;
    Click();
    // Nothing was open, so the press asks whether to quit; a second press finds the quit dialog
    // shown and takes it back.
    Show(objButtonMain, false);
    Show(objQuitDialog, true);
}

// Each request needs its store flag at 1 and its member still true, so it is served at most once
// per visit. Take isFnishAndGoToEpicMap at 1: the member turns false, OpenEpicMap(true) opens the
// map without a click because the flag is still 1, then the flag becomes 0 and the next frame
// passes by.
void MainMenuHomeScene::ServeReturnRequests() {
    if (Flag("isFnishAndGoToNextGame") && isFnishAndGoToNextGame) {
        isFnishAndGoToNextGame = false;
        ChoiceGameMode();
        set100Idle();
        OpenMap(true);
        PlayerPrefs::SetInt("isFnishAndGoToNextGame", 0);
    }
    if (Flag("isFnishAndGoToChallengeMap") && isFnishAndGoToChallengeMap) {
        isFnishAndGoToChallengeMap = false;
        ChoiceGameMode();
        set50Idle();
        OpenChallengeMap(true);
        // OpenChallengeMap raises its dialog over hidden level buttons; a player coming back from
        // a challenge goes straight to the buttons instead.
        CloseDialogChallenge(true);
        PlayerPrefs::SetInt("isFnishAndGoToChallengeMap", 0);
    }
    if (Flag("isFnishAndGoToEpicMap") && isFnishAndGoToEpicMap) {
        isFnishAndGoToEpicMap = false;
        set50Idle();
        OpenEpicMap(true);
        PlayerPrefs::SetInt("isFnishAndGoToEpicMap", 0);
    }
    if (Flag("isFnishAndGoToLegendaryMap") && isFnishAndGoToLegendaryMap) {
        isFnishAndGoToLegendaryMap = false;
        set50Idle();
        OpenLedengaryMap(true);
        PlayerPrefs::SetInt("isFnishAndGoToLegendaryMap", 0);
    }
    if (Flag("LoadMainMenuFromInfernalMode") && isFnishAndGoToFinalMode) {
        isFnishAndGoToFinalMode = false;
        set50Idle();
        // The preset applies either way, but the story map opens only when isTutorialFinal is 1.
        if (Flag("isTutorialFinal")) {
            ChoiceGameMode();
            set50Idle();
            OpenMap(true);
        }
        PlayerPrefs::SetInt("LoadMainMenuFromInfernalMode", 0);
    }
    // The studio dialog clears this one once it has shown its story.
    if (Flag("LoadMainMenuFromFinalMode") && isFnishAndGoToHistoryGame) {
        // The store flag stays at 1 after this call, so the member alone keeps the dialog from
        // being opened again on the next frame.
        isFnishAndGoToHistoryGame = false;
        OpenStudioDialog();
    }
}

// --- screens and panels

void MainMenuHomeScene::ChoiceGameMode() {
    Fade(kModeFade);
    Show(objButtons3, true);
    EnableChallengeMode();
    Unfade(kModeFade);
    ClickUnless({"isFnishAndGoToChallengeMap", "isFnishAndGoToNextGame", "isFnishAndGoToLegendaryMap", "LoadMainMenu2",
                 "LoadMainMenuFromInfernalMode", "LoadMainMenuFromFinalMode"});
    // Comes after ClickUnless, which reads this same flag; cleared earlier, the automatic opening
    // from Awake would click.
    if (!LoadMainMenu2) PlayerPrefs::SetInt("LoadMainMenu2", 0);
    Show(objButtons1, false);
    Show(objButtons2, false);
}

void MainMenuHomeScene::OpenMap(bool open) {
    Fade(kMapFade);
    Show(MapUI, open);
    Unfade(kMapFade);
    ClickUnless({"isFnishAndGoToNextGame", "LoadMainMenuFromInfernalMode"});
    Show(ShopUI, false);
    // Hidden for open and for close alike; newCloseMap and CloseMapToMainMenu are the ones that
    // bring the main buttons back.
    Show(objButtonMain, false);
}

void MainMenuHomeScene::OpenChallengeMap(bool open) {
    Fade(kModeFade);
    Show(objDialogChallenge, true);
    Show(objButtonsChallenge, false);
    Show(MapChallendeUI, open);
    ClickUnless({"isFnishAndGoToChallengeMap"});
    Show(objButtonMain, false);
    Unfade(kModeFade);
}

// False does nothing, so the dialog can only be closed through here; OpenChallengeMap raises it.
void MainMenuHomeScene::CloseDialogChallenge(bool close) {
    if (!close) return;
    Show(objDialogChallenge, false);
    Show(objButtonsChallenge, true);
    ClickUnless({"isFnishAndGoToChallengeMap"});
}

void MainMenuHomeScene::OpenEpicMap(bool open) {
    // This map covers the first screen's two button groups, so they take the opposite state and
    // return when it closes.
    Fade(kModeFade);
    Show(objButtons1, !open);
    Show(objButtons2, !open);
    Show(MapEpicUI, open);
    ClickUnless({"isFnishAndGoToEpicMap"});
    Unfade(kModeFade);
}

void MainMenuHomeScene::OpenLedengaryMap(bool open) {
    Fade(kModeFade);
    Show(MapLegendaryUI, open);
    ClickUnless({"isFnishAndGoToLegendaryMap"});
    Show(objButtonMain, false);
    Unfade(kModeFade);
}

// Closes whichever map is open and goes back to the mode choice, with group 3 on and groups 1 and
// 2 off. CloseMapToMainMenu sets the three groups the other way round and so lands on the first
// screen.
void MainMenuHomeScene::newCloseMap() {
    Fade(kCloseFade);
    Click();
    for (const Ref<GameObject>* map : {&MapUI, &MapChallendeUI, &MapEpicUI, &MapLegendaryUI}) Show(*map, false);
    Show(objButtonMain, true);
    EnableChallengeModeTutorial();
    Show(objButtons3, true);
    EnableChallengeMode();
    Unfade(kCloseFade);
    Show(objButtons1, false);
    Show(objButtons2, false);
}

void MainMenuHomeScene::CloseMapToMainMenu() {
    Fade(kCloseFade);
    Click();
    for (const Ref<GameObject>* map : {&MapUI, &MapChallendeUI, &MapEpicUI}) Show(*map, false);
    Show(objButtons1, true);
    Show(objButtons2, true);
    Show(objButtons3, false);
    Show(objButtonMain, true);
    EnableChallengeModeTutorial();
    Unfade(kCloseFade);
}

void MainMenuHomeScene::OpenShop(bool open) {
    Fade(kModeFade);
    Show(ShopUI, open);
    Unfade(kModeFade);
    Click();
    // The story map goes off in both directions, so a shop opened over it closes to the main
    // buttons and not to the map.
    Show(MapUI, false);
    if (open) {
        Show(objButtonMain, false);
        PlayerPrefs::SetInt("isLoadAdVideo", 1);
    } else {
        Show(objButtonMain, true);
        Show(objTextFloating, false);
        Show(objTextFloating2, false);
    }
}

void MainMenuHomeScene::OpenDialogGetFreeCoin(bool open) {
    Show(objButtons1, !open);
    Show(objButtons2, !open);
    Show(objDialogFreeGetCoin, open);
    Click();
}

void MainMenuHomeScene::OpenDialogGetFreeCoin2(bool open) {
    Show(objButtons1, !open);
    Show(objButtons2, !open);
    Show(objDialogFreeGetCoin2, open);
    Click();
}

void MainMenuHomeScene::OpenStudioDialog() {
    ClickUnless({"LoadMainMenuFromFinalMode"});
    Show(objStudioDialog, true);
    Show(objButtonMain, false);
}

void MainMenuHomeScene::CloseStudioDialog() {
    Click();
    Show(objStudioDialog, false);
    Show(objButtonMain, true);
}

void MainMenuHomeScene::QuitNo() {
    Click();
    Show(objButtonMain, true);
    Show(objQuitDialog, false);
}

// The loop ends after this frame; the store is committed on the way out.
void MainMenuHomeScene::QuitYes() { Application::Quit(); }
void MainMenuHomeScene::ExitGame() { Application::Quit(); }

// --- scenes

void MainMenuHomeScene::Tutorial() { runtime().LoadScene("Tutorial"); }

std::string MainMenuHomeScene::StoreLanguage() {
    // Portuguese is the one special case; a German or Japanese system, for example, gets "en-US".
    return Application::systemLanguage() == SystemLanguage::Portuguese ? "pt-BR" : "en-US";
}

void MainMenuHomeScene::GoToVersionPremium() {
    if (premiumUrl.empty()) return;
    Application::OpenURL(Application::WithLanguage(premiumUrl, StoreLanguage()));
}

void MainMenuHomeScene::LoadScene(const std::string& name) {
    // An unknown name returns before loading_ is set, so other buttons still work. Once set,
    // loading_ is not lowered again by this class: the scene is on its way out.
    if (loading_ || !runtime().HasScene(name)) return;
    loading_ = true;
    StartRoutine(SceneLoading::LoadCo(name, Loading, slider, progressText));
}

// --- game modes

void MainMenuHomeScene::set50Idle() { GameModeRules::set50Idle(); }
void MainMenuHomeScene::set100Idle() { GameModeRules::set100Idle(); }

// The preset is written before the map is switched, and it is written for a close as well as for
// an open.
void MainMenuHomeScene::GameMode100Idle(bool open) {
    set100Idle();
    OpenMap(open);
}

void MainMenuHomeScene::GameMode50Idle(bool open) {
    set50Idle();
    OpenMap(open);
}

}  // namespace bowhold
