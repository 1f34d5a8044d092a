/*
 * Runs the card through named delayed calls: Awake binds the names, Start schedules the first
 * ShowTutorial, and ShowTutorial schedules itself again while another panel is open. Opening the
 * card stops the time scale and HideTutorial sets it going again, so the two have to stay paired.
 */
#include "game/level_ui/Tutorial.h"

#include "engine/PlayerPrefs.h"
#include "engine/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/GlobalValue.h"
#include "game/level_ui/MenuManager.h"

namespace bowhold {

namespace {

void Show(const Ref<GameObject>& obj, bool shown) {
    if (GameObject* g = obj.get()) g->SetActive(shown);
}

}  // namespace

void Tutorial::Awake() {
    Bind("ShowTutorial", [this] { ShowTutorial(); });
    Bind("HideTutorial", [this] { HideTutorial(); });
}

void Tutorial::Start() {
    if (CanvasGroup* group = canvasG.get()) group->alpha = 0;
    if (GlobalValue::LevelPass() <= kShownUpToLevelPass) Invoke("ShowTutorial", timeDelay);
    else Show(objButtonImpulse, true);
}

// A card that comes due after the run has ended would freeze the result screen.
void Tutorial::ShowTutorial() {
    if (PlayerPrefs::GetInt("isGameEnd", 0) != 0) return;
    for (const Ref<GameObject>& panel : objOtherPanels)
        if (panel && panel->activeInHierarchy()) {
            // The delay runs on game time, so a panel that stops the clock holds the retry back as
            // well.
            Invoke("ShowTutorial", kRetrySeconds);
            return;
        }
    Show(objButtonImpulse, true);
    if (CanvasGroup* group = canvasG.get()) group->alpha = 1;
    Show(objTutorial, true);
    PlayerPrefs::SetInt("isChangeSpeed", 1);
    Time::SetTimeScale(0);
}

void Tutorial::HideTutorial() {
    // With no card up this returns early, so a caller that merely clears the screen leaves the
    // game speed alone.
    if (!objTutorial || !objTutorial->activeSelf()) return;
    Show(objTutorial, false);
    if (CanvasGroup* group = canvasG.get()) group->alpha = 0;
    if (MenuManager* menu = MenuManager::Instance) menu->SetTimeScale();
    else Time::SetTimeScale(1);
}

}  // namespace bowhold
