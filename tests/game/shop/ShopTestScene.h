#pragma once
// A bare shop scene for the card tests: GameMode (every price 1000), a sound manager with named
// clips on a recording backend, and cards made as the scene builders make them: name, description
// and price texts, a dot per level and a buy button wired to the card's operation.

#include <string>

#include "engine/GameObject.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "game/services/GameMode.h"
#include "game/shop/ShopLevelCard.h"
#include "tests/support/game/RuntimeFixture.h"

namespace bowhold {
class Button;
class ShopItemReward;
class Text;
}  // namespace bowhold

namespace bowhold::test {

class ShopTestScene : public RuntimeFixture {
protected:
    ShopTestScene() { Build(); }
    // A fresh runtime with the same scene, for the next row of a table.
    void Rebuild();

    // The card under a shown "Page" object; Start runs on the next frame.
    template <class Card>
    Card* MakeCard(typename Card::ItemType type, int maxUpgrade = -1) {
        GameObject* obj = CardObject();
        auto* card = obj->AddComponent<Card>();
        card->itemType = type;
        if (maxUpgrade > 0) card->maxUpgrade = maxUpgrade;
        AddTexts(*card, obj);
        AddDotsAndButton(*card, obj, "Upgrade");
        return card;
    }
    ShopItemReward* MakeRewardCard(int type, int rewardedUnit);

    // Buys through the card's buy button (the call the button makes), as a press would.
    static void Press(Button* button);
    static std::string TextOf(const Text* text);
    int Coins() const;
    void SetCoins(int coins) const;
    int NotEnoughSounds() const;  // not-enough clips played so far

    RecordingAudioBackend* rec = nullptr;
    GameMode* mode = nullptr;
    GameObject* page = nullptr;

private:
    void Build();
    GameObject* CardObject();
    void AddTexts(ShopItemCard& card, GameObject* obj);
    void AddDotsAndButton(ShopLevelCard& card, GameObject* obj, const char* operation);
};

}  // namespace bowhold::test
