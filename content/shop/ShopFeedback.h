#pragma once
// What answers a press in the shop beyond the card itself: the two floating notices ("+500" by the
// coins, "Not enough coins!" over the cards) and the free-coins dialog with its video button.

namespace bowhold {
class Animator;
class GameObject;
class Text;
}  // namespace bowhold

namespace bowhold::content {

struct ShopNotices {
    GameObject* rewarded = nullptr;
    Animator* rewardedAnim = nullptr;
    Text* rewardedText = nullptr;
    GameObject* notEnough = nullptr;
    Animator* notEnoughAnim = nullptr;
};

// Hidden until a notice floats; each has the animation state "FloatingText", which pops it up and
// shrinks it away in real time (a shop may hold the game at time scale 0).
ShopNotices BuildShopNotices(GameObject& board);

// The dialog "NotEnoughCoins" over the whole shop, hidden; returns its panel.
GameObject* BuildFreeCoinsDialog(GameObject& shopUI);

}  // namespace bowhold::content
