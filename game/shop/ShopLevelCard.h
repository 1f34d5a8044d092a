#pragma once
// A card that sells levels of one item up to maxUpgrade (upgrades, specials, epic weapons): its
// dots, its full state ("MAX" or "EQUIPPED") and its buy operation. A purchase reads the level
// from the store, so a stale card, a second press in a frame or a press that reaches a full card
// by another way than its switched-off button never pays for a level beyond the limit.

#include <vector>

#include "engine/render/Sprite.h"
#include "game/shop/ShopItemCard.h"

namespace bowhold {

class Button;
class GameMode;
class Image;

class ShopLevelCard : public ShopItemCard {
public:
    int maxUpgrade = 1;
    std::vector<Ref<Image>> upgradeDots;
    SpritePtr dotImageOn, dotImageOff;
    Ref<Button> upgradeButton;

    void Awake() override;
    void Start() override;

    // The buy button's operation.
    void Upgrade();
    // Dot i shows dotImageOn when i < n.
    void SetDots(int n);
    // Dots for `level`; at the limit the full text, every dot on and the buy button switched off.
    void CurrentStatusUpdate(int level);
    // The level bought so far, from the store (0 for an unknown item type).
    int StoredLevel() const;

protected:
    struct Item {
        int GameMode::*price;
        int (*level)();
        void (*setLevel)(int);
        void (*extra)(const ShopLevelCard& card);  // the write that follows a purchase, or null
    };
    // The item the card sells, or null when its type is out of range.
    virtual const Item* SoldItem() const = 0;
    virtual int* Counter() = 0;
    virtual const char* FullText() const = 0;
    virtual void PlayPurchaseSound() const;
    virtual void ShortOfCoins() const;
};

}  // namespace bowhold
