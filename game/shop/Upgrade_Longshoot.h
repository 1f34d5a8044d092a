#pragma once
// The long-shot card: an upgrade card whose start shows the dots and the price from the stored
// level, and at the limit "MAX" with its buy button made non-interactable.

#include "game/shop/ShopItemUpgrade.h"

namespace bowhold {

class Upgrade_Longshoot : public ShopItemUpgrade {
public:
    Upgrade_Longshoot() { itemType = ItemType::LongShoot; }

    void Start() override;
};

}  // namespace bowhold
