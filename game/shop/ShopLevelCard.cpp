/*
 * Sells an item level by level, with the subclass supplying the item, the counter and the
 * full-card text. Start copies price and stored level onto the card. Upgrade then goes through
 * fixed steps: limit, coins, sound, payment, store, redraw and last the item's extra write. The
 * two checks come first so that a refused press changes neither coins nor level.
 */
#include "game/shop/ShopLevelCard.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/services/GameMode.h"
#include "game/services/SoundManager.h"

namespace bowhold {

namespace {
constexpr Color kSpent{0.55f, 0.55f, 0.6f, 1};
}  // namespace

void ShopLevelCard::Awake() {
    Bind("Upgrade", [this] { Upgrade(); });
}

void ShopLevelCard::Start() {
    const GameMode* mode = GameMode::Instance;
    const Item* item = SoldItem();
    if (!mode || !item) return;
    ShowNameAndInfo();
    coinPrice = mode->*item->price;
    ShowPrice();
    int* counter = Counter();
    *counter = item->level();
    CurrentStatusUpdate(*counter);
}

int ShopLevelCard::StoredLevel() const {
    const Item* item = SoldItem();
    return item ? item->level() : 0;
}

void ShopLevelCard::Upgrade() {
    const Item* item = SoldItem();
    if (!item) return;
    const int level = item->level();
    // A full card is redrawn without a sale, which also switches off a button that was still live.
    if (level >= maxUpgrade) return CurrentStatusUpdate(level);
    if (!CanPay()) return ShortOfCoins();
    PlayPurchaseSound();
    Pay();
    item->setLevel(level + 1);
    *Counter() = level + 1;
    CurrentStatusUpdate(level + 1);
    // Runs once the level is stored, and only after a paid purchase.
    if (item->extra) item->extra(*this);
}

void ShopLevelCard::SetDots(int n) {
    // An n above the number of dots turns them all on; 0 or less turns on none.
    for (size_t i = 0; i < upgradeDots.size(); ++i)
        if (Image* dot = upgradeDots[i].get()) dot->sprite = static_cast<int>(i) < n ? dotImageOn : dotImageOff;
}

void ShopLevelCard::CurrentStatusUpdate(int level) {
    SetDots(level);
    if (level < maxUpgrade) return;
    if (Text* coins = coinTxt.get()) coins->text = FullText();
    if (Button* button = upgradeButton.get()) {
        button->SetEnabled(false);
        button->interactable = false;
        // Drawn as spent, not as a price still to pay.
        if (Image* face = button->GetComponent<Image>()) face->color = kSpent;
    }
    SetDots(maxUpgrade);
}

void ShopLevelCard::PlayPurchaseSound() const {
    if (SoundManager::Instance) SoundManager::PlaySfx(SoundManager::Instance->soundPurchased);
}

void ShopLevelCard::ShortOfCoins() const { RefuseShortOfCoins(true); }

}  // namespace bowhold
