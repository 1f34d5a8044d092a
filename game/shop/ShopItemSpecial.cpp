/*
 * Ties each of the four specials to its price, its stored level and the write that follows its
 * purchase. ShopLevelCard does the selling: it asks SoldItem for the row, raises the stored level,
 * copies it into the field Counter returns and then calls the row's last function, which sets that
 * special's use value to 1.
 */
#include "game/shop/ShopItemSpecial.h"

#include <iterator>

#include "game/core/GlobalValue.h"
#include "game/services/GameMode.h"

namespace bowhold {

namespace {
using G = GlobalValue;
}

const ShopLevelCard::Item* ShopItemSpecial::SoldItem() const {
    static const Item items[] = {
        {&GameMode::specialFirePrice, &G::SpecialFireEquipped, &G::SetSpecialFireEquipped,
         [](const ShopLevelCard&) { G::SetSpecialFireUse(1); }},
        {&GameMode::specialShieldPrice, &G::SpecialShieldEquipped, &G::SetSpecialShieldEquipped,
         [](const ShopLevelCard&) { G::SetSpecialShieldUse(1); }},
        {&GameMode::specialSlowPrice, &G::SpecialSlowEquipped, &G::SetSpecialSlowEquipped,
         [](const ShopLevelCard&) { G::SetSpecialSlowUse(1); }},
        {&GameMode::specialDamagePrice, &G::SpecialDamageEquipped, &G::SetSpecialDamageEquipped,
         [](const ShopLevelCard&) { G::SetSpecialDamageUse(1); }},
    };
    // Row order must match ItemType: 2 picks the slow row, and 4 or a negative value picks none.
    const auto i = static_cast<unsigned>(itemType);
    return i < std::size(items) ? &items[i] : nullptr;
}

int* ShopItemSpecial::Counter() {
    switch (itemType) {
        case ItemType::Shield: return &shieldCurrentUpgrade;
        case ItemType::Slow: return &slowCurrentUpgrade;
        case ItemType::Damage: return &damageCurrentUpgrade;
        default: return &fireCurrentUpgrade;
    }
}

const char* ShopItemSpecial::FullText() const { return Localised("EQUIPPED", "EQUIPADO"); }

}  // namespace bowhold
