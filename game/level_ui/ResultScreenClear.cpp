/*
 * Switches off help objects reached in two ways: through references held by the menu and the
 * archer manager, and by searching the runtime for components of a given type. Empty references
 * are skipped, so a scene may leave some of these objects out. Nothing is destroyed or remembered
 * here, so whoever needs one of them again has to switch it back on.
 */
#include "game/level_ui/ResultScreenClear.h"

#include "engine/Runtime.h"
#include "game/defence/ArcherManager.h"
#include "game/defence/SpecialBoosters.h"
#include "game/level_ui/BoostItemUI.h"
#include "game/level_ui/DisableDialog.h"
#include "game/level_ui/InLevelSpecials.h"
#include "game/level_ui/MenuManager.h"
#include "game/level_ui/Tutorial.h"

namespace bowhold {
namespace {

void Hide(const Ref<GameObject>& obj) {
    if (GameObject* g = obj.get()) g->SetActive(false);
}

}  // namespace

void ClearHelpForResult(MenuManager& menu) {
    for (const Ref<GameObject>* strip : {&menu.objTutorialStronger, &menu.objDialogTutorialLifeGray,
                                         &menu.objSwipeWarning, &menu.objSpeed, &menu.objTutoralUseSpecialLife,
                                         &menu.objTutorial25Idle})
        Hide(*strip);
    Runtime& rt = menu.runtime();
    for (Tutorial* tutorial : rt.FindObjectsOfType<Tutorial>()) {
        // Goes before the switch-off because an open card holds the time scale at 0 and
        // HideTutorial gives it back; deactivating the object alone would leave the game frozen
        // behind the result screen.
        tutorial->HideTutorial();
        tutorial->gameObject()->SetActive(false);
    }
    for (DisableDialog* hint : rt.FindObjectsOfType<DisableDialog>()) hint->gameObject()->SetActive(false);
    if (ArcherManager* archers = ArcherManager::Instance) Hide(archers->objTutorialToTired);
    for (SpecialBoosters* boosters : rt.FindObjectsOfType<SpecialBoosters>()) Hide(boosters->objTutorialBomb);
    for (BoostItemUI* items : rt.FindObjectsOfType<BoostItemUI>()) {
        Hide(items->objTuorial);
        Hide(items->objTutorialImge);
    }
    for (InLevelSpecials* specials : rt.FindObjectsOfType<InLevelSpecials>())
        for (const Ref<GameObject>* pointer : {&specials->objTutoralUseSpecialLife, &specials->objTutoralUseSpecialArcher,
                                               &specials->objTutoralUseSpecialArow, &specials->objTutoralUseSpecialSlow,
                                               &specials->objTutoralUseSpecialForce})
            Hide(*pointer);
}

}  // namespace bowhold
