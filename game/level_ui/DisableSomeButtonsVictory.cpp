/*
 * At start, shows up to three extra buttons and stops the home button's animator, provided
 * progress has reached myCurrentLevel and isDisabledButtons is set.
 */
#include "game/level_ui/DisableSomeButtonsVictory.h"

#include "engine/PlayerPrefs.h"
#include "engine/animation/Animator.h"
#include "game/core/GlobalValue.h"

namespace bowhold {

void DisableSomeButtonsVictory::Start() {
    if (GlobalValue::LevelPass() < myCurrentLevel || !isDisabledButtons) return;
    // A key never written reads 0, so it counts as not closed.
    if (tutorialGameMode.empty() || PlayerPrefs::GetInt(tutorialGameMode, 0) != -1) return;
    for (const Ref<GameObject>* button : {&button1, &button2, &button3})
        if (GameObject* g = button->get()) g->SetActive(true);
    if (Animator* anim = animButtonHome.get()) anim->SetEnabled(false);
}

}  // namespace bowhold
