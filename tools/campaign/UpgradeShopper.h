#pragma once
// Spends the saved coins between levels as a player who buys every upgrade they can afford: the
// shop's four upgrade cards (archers, strong wall, long shot, cannon), the least upgraded first,
// with the same writes to the store that the cards make when their buy button is pressed.

#include <string>
#include <utility>
#include <vector>

namespace bowhold::campaign {

struct UpgradeCard {
    const char* name;          // the level key, as the shop stores it ("UpgradeArcher")
    int (*level)();            // the level bought so far
    void (*setLevel)(int);
    float (*extra)();          // the value the card also raises, or null
    void (*setExtra)(float);
    float extraPerLevel = 0;   // what one purchase adds to it
    int price = 1000;
    int maxUpgrade = 5;        // the card is full (its button off) at this level
};

class UpgradeShopper {
public:
    // The upgrade cards at the shop's default prices; on a tie the earlier card is bought first.
    static std::vector<UpgradeCard> DefaultCards();

    UpgradeShopper() : cards_(DefaultCards()) {}
    explicit UpgradeShopper(std::vector<UpgradeCard> cards) : cards_(std::move(cards)) {}

    // Buys until no card that is not full is affordable; returns the names of what was bought,
    // in order.
    std::vector<std::string> SpendCoins() const;

private:
    const UpgradeCard* NextCard(int coins) const;
    static void Buy(const UpgradeCard& card);

    std::vector<UpgradeCard> cards_;
};

}  // namespace bowhold::campaign
