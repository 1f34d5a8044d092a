/*
 * Start either hides the dialog at once or schedules its destruction, and Update then watches for
 * the player's action that ends it sooner. The speed and boost hints are only deactivated, while a
 * change in the arrow bar's colour destroys the object.
 */
#include "game/level_ui/DisableDialog.h"

#include "engine/PlayerPrefs.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "game/core/GlobalValue.h"

namespace bowhold {

void DisableDialog::Start() {
    if (GlobalValue::LevelPass() >= myCurrentLevel && isDisabledDialog) gameObject()->SetActive(false);
    else runtime().Destroy(gameObject(), timeToDestroy);
    // Skipped when the branch above has just hidden the dialog, so the extra items never appear
    // for a hint that is not on screen.
    if (isSpecialEnable && gameObject()->activeInHierarchy()) StartRoutine(ShowItemsCo());
}

Routine DisableDialog::ShowItemsCo() {
    co_await WaitSeconds(kItemsDelay);
    for (const Ref<GameObject>* item : {&objItensDialog, &objItensDialog2, &objItensDialog3})
        if (GameObject* g = item->get()) g->SetActive(true);
}

void DisableDialog::Update() {
    if (isTutorialToSpeed && myCurrentLevel == 7 && Time::timeScale() > 1) {
        isTutorialToSpeed = false;
        gameObject()->SetActive(false);
        return;
    }
    if (isTutorialToBoost && myCurrentLevel == 6 && PlayerPrefs::GetInt("IsTutorialExtraPower", 0) == 1) {
        isTutorialToBoost = false;
        gameObject()->SetActive(false);
        return;
    }
    const Image* bar = imageBarArrow.get();
    if (bar && bar->color != Color::black()) {
        StopAllRoutines();
        // Zero delay brings forward the destruction that Start may have set for timeToDestroy.
        runtime().Destroy(gameObject(), 0);
    }
}

}  // namespace bowhold
