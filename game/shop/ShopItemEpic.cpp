/*
 * Fills in, for four one-time items, what ShopLevelCard's purchase needs: a price, the stored
 * level's reader and writer, and a write that follows the sale. SoldItem and Counter both go by
 * itemType, one leading to the store and the other to this card's own copy, so they must be
 * changed together. Awake records the platform, which ShortOfCoins later hands on.
 */
#include "game/shop/ShopItemEpic.h"

#include <iterator>

#include "engine/Application.h"
#include "game/core/GlobalValue.h"
#include "game/services/GameMode.h"

namespace bowhold {

namespace {
using G = GlobalValue;
constexpr int kStrongerFire = 10;  // the fire's damage and count multiplier once bought
}  // namespace

void ShopItemEpic::Awake() {
    // The base binds the "Upgrade" operation here; without this call it would not be bound.
    ShopLevelCard::Awake();
    isAndroidDevice = Application::platform() == RuntimePlatform::Android;
}

const ShopLevelCard::Item* ShopItemEpic::SoldItem() const {
    static const Item items[] = {
        {&GameMode::epicFireWeaponPrice, &G::FireSuperWeaponEquipped, &G::SetFireSuperWeaponEquipped,
         [](const ShopLevelCard&) { G::SetFireSuperWeaponUse(1); }},
        {&GameMode::epicLightningWeaponPrice, &G::LightningSuperWeaponEquipped, &G::SetLightningSuperWeaponEquipped,
         [](const ShopLevelCard&) { G::SetLightningSuperWeaponUse(1); }},
        {&GameMode::epicPoisonCloudPrice, &G::PoisonCloudEquipped, &G::SetPoisonCloudEquipped,
         [](const ShopLevelCard&) { G::SetPoisonCloudUse(1); }},
        {&GameMode::isIncreasesFirePrice, &G::isIncreasesFirePriceEquipped, &G::SetisIncreasesFirePriceEquipped,
         [](const ShopLevelCard&) { G::SetisIncreasesFire(kStrongerFire); }},
    };
    // The rows follow ItemType's values. A negative type becomes a huge unsigned number, so one
    // comparison rejects both ends: 3 gives the last row, while 4 and -1 give null.
    const auto i = static_cast<unsigned>(itemType);
    return i < std::size(items) ? &items[i] : nullptr;
}

int* ShopItemEpic::Counter() {
    switch (itemType) {
        case ItemType::LightningSuperWeapon: return &lightningSuperWeaponCurrentUpgrade;
        case ItemType::PoisonCloud: return &poisonCloudCurrentUpgrade;
        case ItemType::isIncreasesFirePriceEquipped: return &isIncreasesFireCurrentUpgrade;
        default: return &fireSuperWeaponCurrentUpgrade;
    }
}

const char* ShopItemEpic::FullText() const { return Localised("EQUIPPED", "EQUIPADO"); }

void ShopItemEpic::ShortOfCoins() const { RefuseShortOfCoins(false, isAndroidDevice); }

}  // namespace bowhold
