#pragma once
// A card of the upgrades tab: long shot, archers, fortress, cannon, five levels each. The long shot
// and the fortress also raise the bonus the level scenes read ("LongShootExtra", "StrongWallExtra").

#include "game/shop/ShopLevelCard.h"

namespace bowhold {

class ShopItemUpgrade : public ShopLevelCard {
public:
    enum class ItemType : int { LongShoot = 0, Archers = 1, Fortress = 2, Cannon = 3 };

    ItemType itemType = ItemType::LongShoot;
    int archerCurrentUpgrade = 0, shootCurrentUpgrade = 0, fortressCurrentUpgrade = 0, cannonCurrentUpgrade = 0;
    float forcePerUpgrade = 0.2f;   // long-shot bonus per level
    float StrongPerUpgrade = 0.2f;  // wall bonus per level

    ShopItemUpgrade() { maxUpgrade = 5; }

protected:
    const Item* SoldItem() const override;
    int* Counter() override;
    const char* FullText() const override;
    void PlayPurchaseSound() const override;
};

}  // namespace bowhold
