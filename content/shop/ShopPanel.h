#pragma once
// The shop, built into a panel a scene already has (the home scene's "ShopUI", the level's
// "objShop"): a board with the coins and a free-coins entry, three tabs of item cards (upgrades;
// specials and epic weapons; arrow items) with their locks, the two floating notices and the
// free-coins dialog. The panel is expected to cover the screen; the shop keeps to 1280 x 720
// canvas units at its centre.
//
// Objects a player, a test or the console reaches by name: "ShopManager"; each card by its item
// type ("LongShoot", "Archers", ... "Freeze"), carrying its card behaviour, and its buy button
// "Buy" followed by the type ("BuyLongShoot"); the tab headers "upgradeBut", "specialBut",
// "boostBut"; "ButtonFreeCoins"; "ButtonCloseShop" (left for the scene to wire); the notices
// "objRewarded" and "objNotEnoughCoin"; the free-coins dialog "NotEnoughCoins".

#include <string>
#include <vector>

namespace bowhold {
class Button;
class GameObject;
class ShopManager;
}  // namespace bowhold

namespace bowhold::content {

struct ShopPanel {
    ShopManager* manager = nullptr;
    // Has no call: the scene wires it to whatever closes its panel.
    Button* closeButton = nullptr;
    // The floating "+500" and "not enough coins" notices, which a scene hides when the shop closes.
    GameObject* objRewarded = nullptr;
    GameObject* objNotEnoughCoin = nullptr;
    // The free-coins dialog's panel.
    GameObject* freeCoinsPanel = nullptr;
};

ShopPanel BuildShopPanel(GameObject& shopUI);

// The card objects' names, tab by tab, in the order they are laid out.
const std::vector<std::vector<std::string>>& ShopCardNames();

}  // namespace bowhold::content
