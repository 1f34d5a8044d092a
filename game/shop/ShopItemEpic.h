#pragma once
// A card of an epic weapon (fire and lightning super weapons, poison cloud, stronger fire), bought
// once. Short of coins it raises no notice, and sounds only on a phone.

#include "game/shop/ShopLevelCard.h"

namespace bowhold {

class ShopItemEpic : public ShopLevelCard {
public:
    enum class ItemType : int { FireSuperWeapon = 0, LightningSuperWeapon = 1, PoisonCloud = 2, isIncreasesFirePriceEquipped = 3 };

    ItemType itemType = ItemType::FireSuperWeapon;
    int fireSuperWeaponCurrentUpgrade = 0, lightningSuperWeaponCurrentUpgrade = 0, poisonCloudCurrentUpgrade = 0,
        isIncreasesFireCurrentUpgrade = 0;
    bool isAndroidDevice = false;

    void Awake() override;

protected:
    const Item* SoldItem() const override;
    int* Counter() override;
    const char* FullText() const override;
    void ShortOfCoins() const override;
};

}  // namespace bowhold
