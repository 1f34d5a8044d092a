#include "tools/campaign/UpgradeShopper.h"

#include "game/core/GlobalValue.h"

namespace bowhold::campaign {

namespace {
constexpr float kPerUpgrade = 0.2f;  // the cards' forcePerUpgrade and StrongPerUpgrade
}

std::vector<UpgradeCard> UpgradeShopper::DefaultCards() {
    using G = GlobalValue;
    return {
        {"UpgradeArcher", &G::UpgradeArcher, &G::SetUpgradeArcher, nullptr, nullptr},
        {"UpgradeStrongWall", &G::UpgradeStrongWall, &G::SetUpgradeStrongWall, &G::StrongWallExtra,
         &G::SetStrongWallExtra, kPerUpgrade},
        {"UpgradeLongShoot", &G::UpgradeLongShoot, &G::SetUpgradeLongShoot, &G::LongShootExtra,
         &G::SetLongShootExtra, kPerUpgrade},
        {"UpgradeCannon", &G::UpgradeCannon, &G::SetUpgradeCannon, nullptr, nullptr},
    };
}

std::vector<std::string> UpgradeShopper::SpendCoins() const {
    std::vector<std::string> bought;
    while (const UpgradeCard* card = NextCard(GlobalValue::SavedCoins())) {
        Buy(*card);
        bought.emplace_back(card->name);
    }
    return bought;
}

// The least upgraded card that is not full and that the coins pay for.
const UpgradeCard* UpgradeShopper::NextCard(int coins) const {
    const UpgradeCard* best = nullptr;
    for (const UpgradeCard& card : cards_) {
        const int level = card.level();
        if (level >= card.maxUpgrade || coins < card.price) continue;
        if (!best || level < best->level()) best = &card;
    }
    return best;
}

// As the card's buy button: coins first, then the level read back from the store, then the extra.
void UpgradeShopper::Buy(const UpgradeCard& card) {
    GlobalValue::SetSavedCoins(GlobalValue::SavedCoins() - card.price);
    card.setLevel(card.level() + 1);
    if (card.extra && card.setExtra) card.setExtra(card.extra() + card.extraPerLevel);
}

}  // namespace bowhold::campaign
