/*
 * Sells stocks of arrow items through a table that ties each type to its price, its stored count
 * and the writer of that count. OnEnable copies price and stock onto the card; UseCoin takes the
 * coins and calls DoReward, which stores the larger stock before refreshing the counter and the
 * text. The store holds the true number, and Counter's field is only what the card shows.
 */
#include "game/shop/ShopItemReward.h"

#include <iterator>
#include <string>

#include "engine/ui/Text.h"
#include "game/core/GlobalValue.h"
#include "game/services/GameMode.h"
#include "game/services/SoundManager.h"

namespace bowhold {

namespace {
using G = GlobalValue;
}

void ShopItemReward::Awake() {
    Bind("UseCoin", [this] { UseCoin(); });
}

const ShopItemReward::Item* ShopItemReward::SoldItem() const {
    static const Item items[] = {
        {&GameMode::doubleArrowPrice, &G::ItemDoubleArrow, &G::SetItemDoubleArrow},
        {&GameMode::tripleArrowPrice, &G::ItemTripleArrow, &G::SetItemTripleArrow},
        {&GameMode::poisonArrowPrice, &G::ItemPoison, &G::SetItemPoison},
        {&GameMode::freezeArrowPrice, &G::ItemFreeze, &G::SetItemFreeze},
    };
    const auto i = static_cast<unsigned>(itemType);
    return i < std::size(items) ? &items[i] : nullptr;
}

int* ShopItemReward::Counter() {
    switch (itemType) {
        case ItemType::TripleArrow: return &currentTripleArrows;
        case ItemType::Posion: return &currentPoison;
        case ItemType::Freeze: return &currentFreeze;
        default: return &currentDoubleArrows;
    }
}

int ShopItemReward::StoredStock() const {
    const Item* item = SoldItem();
    return item ? item->stock() : 0;
}

void ShopItemReward::OnEnable() {
    const GameMode* mode = GameMode::Instance;
    const Item* item = SoldItem();
    // Checked before the first write, so with no price to read the card's texts stay as they were.
    if (!mode || !item) return;
    if (Text* amount = rewardedAmountTxt.get()) amount->text = "x" + std::to_string(rewardedUnit);
    ShowNameAndInfo();
    coinPrice = mode->*item->price;
    ShowPrice();
    *Counter() = item->stock();
    UpdateAmount();
}

void ShopItemReward::UseCoin() {
    // Tested ahead of Pay, so an unknown type costs no coins.
    if (!SoldItem()) return;
    if (!CanPay()) return RefuseShortOfCoins(true);
    if (SoundManager::Instance) SoundManager::PlaySfx(SoundManager::Instance->soundPurchased);
    Pay();
    DoReward();
}

void ShopItemReward::DoReward() {
    const Item* item = SoldItem();
    if (!item) return;
    // The sum starts from the store, not from the card's copy: 7 stored and a rewardedUnit of 5
    // give 12.
    const int stock = SaturatingAdd(item->stock(), rewardedUnit);
    item->setStock(stock);
    *Counter() = stock;
    UpdateAmount();
}

void ShopItemReward::UpdateAmount() {
    if (Text* amount = currentAmountTxt.get()) amount->text = Localised("CURRENT: ", "ATUAL: ") + std::to_string(*Counter());
}

}  // namespace bowhold
