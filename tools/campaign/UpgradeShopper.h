#pragma once
// Spends the saved coins between levels as a player who buys every upgrade they can afford: in
// the home scene it opens the shop, reads the four upgrade cards (archers, strong wall, long shot,
// cannon) as they show themselves (the price on the buy button, the lit dots, "MAX"), and presses
// the buy button of the least upgraded card the shown coins pay for, until none is left; then it
// closes the shop. It acts through the pointer only, one press and one release a frame.

#include <string>
#include <vector>

#include "engine/Math.h"

namespace bowhold {
class GameObject;
class Runtime;
}  // namespace bowhold

namespace bowhold::campaign {

class UpgradeShopper {
public:
    // The cards it buys from, in the order that breaks a tie.
    static const std::vector<std::string>& Cards();

    explicit UpgradeShopper(Runtime& runtime) : runtime_(runtime) {}

    // Loads the home scene and shops; returns the names of the cards bought, in order. Throws
    // std::runtime_error when the shop cannot be reached or a press does not buy what it shows.
    std::vector<std::string> SpendCoins();

private:
    struct CardView {
        std::string name;
        int level = 0;
        int price = 0;
        bool full = false;
        GameObject* buy = nullptr;
    };

    void OpenShop();
    void CloseShop();
    std::vector<CardView> ReadCards() const;
    int ShownCoins() const;
    // The least upgraded card that is not full and that the coins pay for, or null.
    static const CardView* Choose(const std::vector<CardView>& cards, int coins);
    void Press(GameObject* widget);
    void Frames(int n);

    Runtime& runtime_;
};

}  // namespace bowhold::campaign
