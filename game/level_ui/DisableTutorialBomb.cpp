/*
 * Recomputes each frame whether the bomb hint may show, and touches the object only when its state
 * differs. An unset pause menu counts as closed.
 */
#include "game/level_ui/DisableTutorialBomb.h"

#include "engine/PlayerPrefs.h"

namespace bowhold {

void DisableTutorialBomb::Update() {
    GameObject* hint = objTutorialBomb.get();
    if (!hint) return;
    const GameObject* pause = objMenuPase.get();
    const bool shown = !(pause && pause->activeInHierarchy()) && PlayerPrefs::GetInt("isGameEnd", 0) != 1;
    if (hint->activeSelf() != shown) hint->SetActive(shown);
}

}  // namespace bowhold
