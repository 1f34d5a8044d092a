#pragma once
// A card of a special ability used in a level (fire, shield, slow, damage), bought once: the card
// then shows "EQUIPPED" and the level scenes offer the special ("Special...Use").

#include "game/shop/ShopLevelCard.h"

namespace bowhold {

class ShopItemSpecial : public ShopLevelCard {
public:
    enum class ItemType : int { Fire = 0, Shield = 1, Slow = 2, Damage = 3 };

    ItemType itemType = ItemType::Fire;
    int fireCurrentUpgrade = 0, shieldCurrentUpgrade = 0, slowCurrentUpgrade = 0, damageCurrentUpgrade = 0;

protected:
    const Item* SoldItem() const override;
    int* Counter() override;
    const char* FullText() const override;
};

}  // namespace bowhold
