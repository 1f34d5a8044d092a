/*
 * Assembles the home scene in the order its controller needs. The sound manager and the black
 * screen come first, then a hidden root with the controller and its panels, and last the root is
 * switched on, which wakes the controller. Build must run before a test uses home or coins, which
 * are null until then.
 */
#include "tests/game/front_end/HomeSceneFixture.h"

#include <vector>

#include "engine/PlayerPrefs.h"
#include "engine/audio/AudioSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/front_end/MainMenuHomeScene.h"
#include "game/services/BlackScreenUI.h"
#include "game/services/SoundManager.h"

namespace bowhold::test {

// The recording backend goes in before any sound manager exists, so clicks made while the scene is
// created are counted too.
HomeSceneFixture::HomeSceneFixture() : rec(&AudioSystem::InstallRecording(*rt)) {}

void HomeSceneFixture::Build() {
    auto* sound = Add<SoundManager>("SoundManager");
    // Clicks looks up starts by this clip name, so the two strings must stay the same.
    sound->soundClick = AudioClip::FromFloat("soundClick", std::vector<float>(441, 0.1f));
    GameObject* blackObj = Make("BlackScreenUI");
    auto* black = blackObj->AddComponent<BlackScreenUI>();
    black->canvas = blackObj->AddComponent<CanvasGroup>();
    // Hidden while it is put together, as a scene builder does, so Awake sees every field.
    GameObject* root = Make("MainMenuHomeScene");
    root->SetActive(false);
    root->AddComponent<Canvas>();
    home = root->AddComponent<MainMenuHomeScene>();
    // The shown flag sets only the panel's own state; nothing under the root is visible until the
    // root itself is switched on.
    const auto panel = [&](const char* name, bool shown) {
        GameObject* g = Make(name, root);
        g->SetActive(shown);
        return g;
    };
    home->objButtonMain = panel("objButtonMain", true);
    home->objButtons1 = panel("objButtons1", true);
    home->objButtons2 = panel("objButtons2", true);
    home->objButtons3 = panel("objButtons3", false);
    home->MapUI = panel("MapUI", true);
    home->ShopUI = panel("ShopUI", true);
    home->Loading = panel("Loading", true);
    home->MapChallendeUI = panel("MapChallendeUI", false);
    home->MapEpicUI = panel("MapEpicUI", true);
    home->MapLegendaryUI = panel("MapLegendaryUI", true);
    home->objChallengeMap = panel("objChallengeMap", true);
    home->objChallengeMapButtons = panel("objChallengeMapButtons", true);
    home->objDialogChallenge = panel("objDialogChallenge", false);
    home->objButtonsChallenge = panel("objButtonsChallenge", false);
    home->objStudioDialog = panel("objStudioDialog", false);
    home->objQuitDialog = panel("objQuitDialog", false);
    home->objHistoryPanel = panel("objHistoryPanel", false);
    home->objDialogGetCoin = panel("objDialogGetCoin", false);
    home->objDialogMap = panel("objDialogMap", false);
    home->objTextFloating = panel("objTextFloating", true);
    GameObject* coinObj = Make("coinTxt", root);
    coins = coinObj->AddComponent<Text>();
    home->coinTxt.push_back(coins);
    root->SetActive(true);
    Frames(1);
    // The count is saved before the record is cleared, so afterwards Clicks starts from zero.
    clicksAtCreation = Clicks();
    rec->Clear();
}

// A missing key reads as 0, so this cannot tell it from a stored 0.
int HomeSceneFixture::Pref(const char* key) const { return PlayerPrefs::GetInt(key, 0); }
void HomeSceneFixture::SetPref(const char* key, int value) const { PlayerPrefs::SetInt(key, value); }

void HomeSceneFixture::Back(KeyCode key) {
    // The key is only queued here; the scene reacts to it in the frame that follows.
    rt->input().QueueKey(key);
    Frames(1);
}

}  // namespace bowhold::test
