/*
 * Derives the button's state from the level reached and "finishHistoryMode" and shows one of three
 * pictures for it. InitLevel does this at start, on later enablings and in each frame while
 * "isUpdateLevelUnlock" is 1. Play sets levelPlaying and then asks the home scene to load.
 */
#include "game/front_end/FinaleButton.h"

#include <string>

#include "engine/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "game/core/GlobalValue.h"
#include "game/front_end/MainMenuHomeScene.h"

namespace bowhold {
namespace {
void Show(const Ref<GameObject>& obj, bool shown) {
    if (GameObject* g = obj.get()) g->SetActive(shown);
}
}  // namespace

void FinaleButton::Awake() { Bind("Play", [this] { Play(); }); }
void FinaleButton::Start() { InitLevel(); }

// The progress may have changed while the map was closed (a developer code in the studio dialog).
void FinaleButton::OnEnable() {
    // The first enabling comes before Start, which does the first refresh itself.
    if (startCalled()) InitLevel();
}

void FinaleButton::Update() {
    if (PlayerPrefs::GetInt("isUpdateLevelUnlock", 0) == 1) InitLevel();
}

void FinaleButton::InitLevel() {
    const bool open = GlobalValue::LevelPass() >= GlobalValue::finishGameAtLevel;
    const bool passed = PlayerPrefs::GetInt("finishHistoryMode", 0) == 1;
    Show(imgLock, !open);
    // A recorded win without the level gate being met still shows the lock alone.
    Show(imgOpen, open && !passed);
    Show(imgPass, open && passed);
    if (Button* button = myButton.get()) button->interactable = open;
}

void FinaleButton::Play() {
    Button* button = myButton.get();
    if (button && !button->IsInteractable()) return;
    if (button) button->SetEnabled(false);
    GlobalValue::levelPlaying = level;
    if (MainMenuHomeScene* home = MainMenuHomeScene::Instance) home->LoadScene(std::to_string(level));
}

}  // namespace bowhold
