#pragma once
// The in-level shop of a level run, paid from the saved coins: the potions panel (health potions
// and the two life-steal upgrades for the run), shop 1 and shop 2 (the permanent upgrades and the
// elixirs for the run), and the HUD's entry buttons of the three panels. Potions and elixirs are
// recorded in "CoinSpentPotionAndElixir", which a lost run pays back; upgrades are permanent and
// never paid back. Each panel holds the game (time scale 0) while open. Lives on the in-level
// menu's object; every widget is optional.

#include <string>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/render/Sprite.h"

namespace bowhold {

class Button;
class Image;
class Text;

class InLevelShop : public Behaviour {
public:
    static constexpr int kLifeSteal2xPrice = 3000, kLifeSteal4xPrice = 5000;
    static constexpr int kUpgradePrice = 5000, kLifeUpgradePrice = 7500, kLifeUpgradeHealth = 3000;
    static constexpr int kElixirPrice = 2500;
    // The panels are offered once the taught levels are behind the player.
    static constexpr int kEntryFromLevelPass = 8;

    Ref<GameObject> objMenuPause;  // the pause panel: no shop panel opens over it
    Ref<GameObject> objPotionsPanel;
    Ref<Text> textTotalCoinFromPotions;
    Ref<Button> buttonLifeSteal2x, buttonLifeSteal4x;
    Ref<GameObject> objExtraPanel1, objExtraPanel2;
    Ref<Text> textTotalCoinFromShopExtra1, textTotalCoinFromShopExtra2;
    Ref<Button> buttonIncreaseWeapons, buttonIncreaseArchers, buttonIncreaseBomb, buttonIncreaseSpecial;
    Ref<Button> buttonIncreaseBoostPoison, buttonIncreaseCannon, buttonIncreaseLife;
    Ref<Text> textIncreaseWeapons, textIncreaseArchers, textIncreaseBomb, textIncreaseSpecial;
    Ref<Text> textIncreaseBoostPoison, textIncreaseCannon, textIncreaseLife;
    Ref<Button> buttonIncreaseToFire, buttonIncreaseToPoion, buttonIncreaseToEletric;
    SpritePtr spriteButtonOrange2;  // a bought upgrade's button
    std::string textDone = "DONE";  // a bought upgrade's label, in the player's language
    Ref<GameObject> objButtonPotions, objButtonShop1, objButtonShop2;
    Ref<GameObject> objDialogGetCoin;  // "not enough coins", shown over the open panel

    void Awake() override;
    void Start() override;
    void Update() override;

    void OpenPotionsPanel(bool open);
    void OpenExtraPanel1(bool open);
    void OpenExtraPanel2(bool open);

    // The first of 500, 1000 and 2000 that covers `life`; 0 when none does.
    static int PotionPrice(int life);
    void BuyPotion(int life);
    void BuyPotionLifeSteal2x();
    void BuyPotionLifeSteal4x();

    void BuyIncreasesWeapons(GameObject* obj);
    void BuyIncreasesArchers(GameObject* obj);
    void BuyIncreasesBomb(GameObject* obj);
    void BuyIncreasesSpecial(GameObject* obj);
    void BuyIncreasesBoostPoison(GameObject* obj);
    void BuyIncreasesCannon(GameObject* obj);
    void BuyIncreasesLife(GameObject* obj);

    void BuyPotionToFire();
    void BuyPotionToPoison();
    void BuyPotionToEletric();

    // What each panel still has for sale at the cheapest, 0 when nothing is left.
    int CheapestInShop1() const;
    int CheapestInShop2() const;

    struct Upgrade;  // the table of the seven permanent upgrades

private:
    static const Upgrade* FindUpgrade(const char* key);

    void BindOperations();
    bool PanelRefused(const Ref<GameObject>& panel) const;
    void OpenPanel(const Ref<GameObject>& panel, bool open);
    void ClosePanel(const Ref<GameObject>& panel);
    bool Pay(int price, bool refundable);
    void RefreshCoins();
    void LockLifeSteal();
    void LockElixirs();
    void MarkDone(Button* button, Text* label);
    void MyIncreaseInternalShop(GameObject* obj, const char* key);
    void MyPotionIncreasesInternalShop(const Ref<GameObject>& panel, const char* key);
    void BuyLifeSteal(int price, int x);
    void EntryButtons();
};

}  // namespace bowhold
