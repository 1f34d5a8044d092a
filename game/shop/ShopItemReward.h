#pragma once
// A card of an arrow item's stock (double, triple, poison, freeze arrows): each purchase adds
// rewardedUnit to the stock, with no upper limit. It reloads price and stock every time it is
// shown, since the level spends stocks between two visits to the shop.

#include "game/shop/ShopItemCard.h"

namespace bowhold {

class GameMode;

class ShopItemReward : public ShopItemCard {
public:
    enum class ItemType : int { DoubleArrow = 0, TripleArrow = 1, Posion = 2, Freeze = 3 };

    ItemType itemType = ItemType::DoubleArrow;
    int rewardedUnit = 1;  // items per purchase
    Ref<Text> rewardedAmountTxt, currentAmountTxt;
    int currentDoubleArrows = 0, currentTripleArrows = 0, currentPoison = 0, currentFreeze = 0;

    void Awake() override;
    void OnEnable() override;

    // The buy button's operation.
    void UseCoin();
    void DoReward();
    // currentAmountTxt := "CURRENT: " and the stock.
    void UpdateAmount();
    // The stock in the store (0 for an unknown item type).
    int StoredStock() const;

private:
    struct Item {
        int GameMode::*price;
        int (*stock)();
        void (*setStock)(int);
    };
    const Item* SoldItem() const;
    int* Counter();
};

}  // namespace bowhold
