/*
 * Describes the four upgrades to ShopLevelCard, which stores the new level and then calls the
 * row's last function, if there is one. Two rows use it to add to a stored bonus, while the archer
 * and cannon rows leave it null and change nothing but the level.
 */
#include "game/shop/ShopItemUpgrade.h"

#include <iterator>

#include "game/core/GlobalValue.h"
#include "game/services/GameMode.h"
#include "game/services/SoundManager.h"

namespace bowhold {

namespace {

using G = GlobalValue;

// Adds one step per purchase to the stored sum, so at 0.2 a step five purchases from 0 give about
// 1. The cast holds because this class's own table names the function and Upgrade passes the card
// itself.
void MoreForce(const ShopLevelCard& card) {
    G::SetLongShootExtra(G::LongShootExtra() + static_cast<const ShopItemUpgrade&>(card).forcePerUpgrade);
}

void StrongerWall(const ShopLevelCard& card) {
    G::SetStrongWallExtra(G::StrongWallExtra() + static_cast<const ShopItemUpgrade&>(card).StrongPerUpgrade);
}

}  // namespace

const ShopLevelCard::Item* ShopItemUpgrade::SoldItem() const {
    static const Item items[] = {
        {&GameMode::upgradeLongShootrice, &G::UpgradeLongShoot, &G::SetUpgradeLongShoot, &MoreForce},
        {&GameMode::upgradeArcherPrice, &G::UpgradeArcher, &G::SetUpgradeArcher, nullptr},
        {&GameMode::upgradeFortressPrice, &G::UpgradeStrongWall, &G::SetUpgradeStrongWall, &StrongerWall},
        {&GameMode::upgradeCannonPrice, &G::UpgradeCannon, &G::SetUpgradeCannon, nullptr},
    };
    const auto i = static_cast<unsigned>(itemType);
    return i < std::size(items) ? &items[i] : nullptr;
}

int* ShopItemUpgrade::Counter() {
    switch (itemType) {
        case ItemType::Archers: return &archerCurrentUpgrade;
        case ItemType::Fortress: return &fortressCurrentUpgrade;
        case ItemType::Cannon: return &cannonCurrentUpgrade;
        default: return &shootCurrentUpgrade;
    }
}

const char* ShopItemUpgrade::FullText() const { return Localised("MAX", "MÁX"); }

void ShopItemUpgrade::PlayPurchaseSound() const {
    if (SoundManager::Instance) SoundManager::PlaySfx(SoundManager::Instance->soundUpgrade, 0.3f);
}

}  // namespace bowhold
