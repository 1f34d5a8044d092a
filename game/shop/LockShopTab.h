#pragma once
// Opens the shop's tabs with progress: arrow items from level 7, specials from 57, epic weapons
// from 97 (the level reached). A locked tab shows its notice and hides its buy buttons; an open
// one the other way round. Checked each time the shop is shown.

#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace bowhold {

class LockShopTab : public Behaviour {
public:
    Ref<GameObject> objInfoToLockSpecial;
    std::vector<Ref<GameObject>> objButtonsToHideSpecial;
    Ref<GameObject> objInfoToLockEpic;
    std::vector<Ref<GameObject>> objButtonsToHideEpic;
    Ref<GameObject> objInfoToLockBoost;
    std::vector<Ref<GameObject>> objButtonsToHideBoost;

    static constexpr int kBoostLevel = 7, kSpecialLevel = 57, kEpicLevel = 97;

    void OnEnable() override;
};

}  // namespace bowhold
