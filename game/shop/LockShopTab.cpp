/*
 * Reads the level reached once per enable and applies it to three independent groups, thresholds
 * included: at 57 boosts and specials are open and epics locked. Unset notices and buttons are
 * skipped.
 */
#include "game/shop/LockShopTab.h"

#include "game/core/GlobalValue.h"

namespace bowhold {

namespace {

void Apply(bool open, GameObject* notice, const std::vector<Ref<GameObject>>& buttons) {
    if (notice) notice->SetActive(!open);
    for (const Ref<GameObject>& button : buttons)
        if (button) button->SetActive(open);
}

}  // namespace

void LockShopTab::OnEnable() {
    const int reached = GlobalValue::LevelPass();
    Apply(reached >= kBoostLevel, objInfoToLockBoost.get(), objButtonsToHideBoost);
    Apply(reached >= kSpecialLevel, objInfoToLockSpecial.get(), objButtonsToHideSpecial);
    Apply(reached >= kEpicLevel, objInfoToLockEpic.get(), objButtonsToHideEpic);
}

}  // namespace bowhold
