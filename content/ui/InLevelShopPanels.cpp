/*
 * Builds three hidden modals of five cards each and hands their parts to the shop behaviour and
 * the menu. Presses travel as named calls to the menu's game object: a purchase carries an amount,
 * the pressed button or nothing, and a close button calls the panel's open operation with false.
 * The panel builders run first, because they fill the shop fields that are then copied to the
 * menu. Displayed prices come from InLevelShop, so they are not repeated here.
 */
#include "content/ui/InLevelShopPanels.h"

#include <string>

#include "content/enemies/EnemyArt.h"
#include "content/ui/HelpText.h"
#include "content/ui/HelpWidgets.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/level_ui/InLevelShop.h"
#include "game/level_ui/MenuManager.h"

namespace bowhold::content {
namespace {

constexpr Vector2 kPanelSize{880, 470};
// Cards are 150 units wide, so this step leaves 14 between neighbours.
constexpr float kCardStep = 164;
constexpr Color kWarning{1, 0.55f, 0.35f, 1};

// Centres five cards on the panel: index 0 lands at -328, 2 at 0 and 4 at 328. The outer edges
// reach 403 of the panel's 440 half width, so a sixth card would not fit.
float CardX(int i) { return kCardStep * (static_cast<float>(i) - 2); }
// Puts the card's lower edge at -135, just above the footnote, whose top is at -138.
constexpr float kCardY = -10;

// MakeButton gets no target here, because the call needs the argument false and is added
// afterwards.
void CloseButton(GameObject* panel, GameObject* menu, const char* operation) {
    Button* close = MakeButton("ButtonClose", panel, HelpAt(kBottom, {0, 40}, {200, 54}), "ui.button_red", nullptr, "",
                               Say(phrase::kClose));
    close->onClick.AddCall(menu, operation, false);
}

void Note(GameObject* panel, const Phrase& words) {
    MakeLabel("Note", panel, HelpAt(kBottom, {0, 84}, {800, 26}), Say(words), 16, kHelpCream);
}

// Fills the potions panel: three potions from a table, then the two life steal cards, whose
// buttons the shop keeps. The potion buttons are wired by their call alone and are not stored.
void BuildPotions(GameObject* canvas, GameObject* menu, InLevelShop& shop) {
    Text* coins = nullptr;
    const Modal m = MakeModal("objPotionsPanel", canvas, kPanelSize, Say(help::kPotions), &coins);
    shop.textTotalCoinFromPotions = coins;
    struct Potion {
        const char* name;
        const char* icon;
        Phrase title, line;
        int life;
    };
    const Potion potions[] = {
        {"BuyPotion500", "ui.potion_small", help::kPotionSmall, help::kHeals500, 500},
        {"BuyPotion1000", "ui.potion_medium", help::kPotionMedium, help::kHeals1000, 1000},
        {"BuyPotion2000", "ui.potion_large", help::kPotionLarge, help::kHeals2000, 2000},
    };
    for (int i = 0; i < 3; ++i) {
        const Potion& p = potions[i];
        // The amount of life drives both the price shown and the argument of the call, so 500
        // gives PotionPrice(500) on the card and BuyPotion with 500 on the press.
        const CardLook look{p.icon, Say(p.title), Say(p.line), InLevelShop::PotionPrice(p.life)};
        MakeCard(m.panel, {CardX(i), kCardY}, look, p.name, Say(help::kBuy),
                 {menu, "BuyPotion", MessageArg(static_cast<float>(p.life))});
    }
    shop.buttonLifeSteal2x =
        MakeCard(m.panel, {CardX(3), kCardY},
                 {"ui.icon_lifesteal", Say(help::kLifeSteal2x), Say(help::kLifeStealLine), InLevelShop::kLifeSteal2xPrice},
                 "buttonLifeSteal2x", Say(help::kBuy), {menu, "BuyPotionLifeSteal2x", {}});
    shop.buttonLifeSteal4x =
        MakeCard(m.panel, {CardX(4), kCardY},
                 {"ui.icon_lifesteal", Say(help::kLifeSteal4x), Say(help::kLifeStealLine), InLevelShop::kLifeSteal4xPrice},
                 "buttonLifeSteal4x", Say(help::kBuy), {menu, "BuyPotionLifeSteal4x", {}});
    Note(m.panel, help::kRefundNote);
    CloseButton(m.panel, menu, "OpenPotionsPanel");
    shop.objPotionsPanel = m.screen;
}

// One row of a shop table: how the card looks, what its press calls, and which members of
// InLevelShop receive the button and its caption. The operation is a plain string, so a misspelt
// one still compiles.
struct Offer {
    const char* button;
    const char* icon;
    Phrase title, line;
    int price;
    const char* operation;
    bool passesButton;  // the upgrades take the pressed button's object
    Ref<Button> InLevelShop::*field;
    Ref<Text> InLevelShop::*label;
};

// A value of 1 for which selects the armoury's title, fields and note; other values select the
// magic panel's. The array is taken by reference with its size, so a table without exactly five
// rows does not compile, which matches the five places CardX lays out.
void BuildExtraPanel(GameObject* canvas, GameObject* menu, InLevelShop& shop, int which, const Offer (&offers)[5]) {
    Text* coins = nullptr;
    const Modal m = MakeModal(which == 1 ? "objExtraPanel1" : "objExtraPanel2", canvas, kPanelSize,
                              Say(which == 1 ? help::kArmoury : help::kMagic), &coins);
    (which == 1 ? shop.textTotalCoinFromShopExtra1 : shop.textTotalCoinFromShopExtra2) = coins;
    for (int i = 0; i < 5; ++i) {
        const Offer& o = offers[i];
        const CardLook look{o.icon, Say(o.title), Say(o.line), o.price};
        // Made with an empty call, since the upgrades must pass the button's own object and that
        // exists only after this line.
        Button* button = MakeCard(m.panel, {CardX(i), kCardY}, look, o.button, Say(help::kBuy), {});
        button->onClick.AddCall(menu, o.operation, o.passesButton ? MessageArg(button->gameObject()) : MessageArg());
        shop.*o.field = button;
        // Null for the elixirs, whose captions the shop does not keep. For the upgrades the
        // caption is the button's first child, as MakeCard promises; a child put in front of it
        // would be taken instead.
        if (o.label) {
            const auto& children = button->gameObject()->transform().children();
            if (!children.empty()) shop.*o.label = children.front()->gameObject()->GetComponent<Text>();
        }
    }
    Note(m.panel, which == 1 ? help::kForever : help::kRefundNote);
    CloseButton(m.panel, menu, which == 1 ? "OpenExtraPanel1" : "OpenExtraPanel2");
    (which == 1 ? shop.objExtraPanel1 : shop.objExtraPanel2) = m.screen;
}

using S = InLevelShop;

// Shop 1 is the armoury: what hits harder, for good, and the fire elixir.
const Offer kShop1[] = {
    {"buttonIncreaseWeapons", "ui.icon_gun", help::kGuns, help::kStronger, S::kUpgradePrice, "BuyIncreasesWeapons",
     true, &S::buttonIncreaseWeapons, &S::textIncreaseWeapons},
    {"buttonIncreaseArchers", "ui.icon_archer", help::kArchers, help::kStronger, S::kUpgradePrice,
     "BuyIncreasesArchers", true, &S::buttonIncreaseArchers, &S::textIncreaseArchers},
    {"buttonIncreaseBomb", "ui.icon_bomb", help::kBomb, help::kStronger, S::kUpgradePrice, "BuyIncreasesBomb", true,
     &S::buttonIncreaseBomb, &S::textIncreaseBomb},
    {"buttonIncreaseCannon", "ui.icon_cannon", help::kCannons, help::kStronger, S::kUpgradePrice,
     "BuyIncreasesCannon", true, &S::buttonIncreaseCannon, &S::textIncreaseCannon},
    {"buttonIncreaseToFire", "ui.elixir_fire", help::kFireElixir, help::kForThisLevel, S::kElixirPrice,
     "BuyPotionToFire", false, &S::buttonIncreaseToFire, nullptr},
};

// Shop 2 is magic: the specials, the poison and the castle's life for good, and two elixirs.
const Offer kShop2[] = {
    {"buttonIncreaseSpecial", "ui.icon_special", help::kSpecials, help::kStronger, S::kUpgradePrice,
     "BuyIncreasesSpecial", true, &S::buttonIncreaseSpecial, &S::textIncreaseSpecial},
    {"buttonIncreaseBoostPoison", "ui.icon_poison", help::kPoison, help::kStronger, S::kUpgradePrice,
     "BuyIncreasesBoostPoison", true, &S::buttonIncreaseBoostPoison, &S::textIncreaseBoostPoison},
    {"buttonIncreaseLife", "ui.icon_heart", help::kCastleLife, help::kLife3000, S::kLifeUpgradePrice,
     "BuyIncreasesLife", true, &S::buttonIncreaseLife, &S::textIncreaseLife},
    {"buttonIncreaseToPoion", "ui.elixir_poison", help::kPoisonElixir, help::kForThisLevel, S::kElixirPrice,
     "BuyPotionToPoison", false, &S::buttonIncreaseToPoion, nullptr},
    {"buttonIncreaseToEletric", "ui.elixir_electric", help::kElectricElixir, help::kForThisLevel, S::kElixirPrice,
     "BuyPotionToEletric", false, &S::buttonIncreaseToEletric, nullptr},
};

}  // namespace

// Expects a menu and a shop that already exist. The calls go to the menu's object, so whatever
// answers the buy operations has to sit there too.
void BuildInLevelShopPanels(GameObject* canvas, MenuManager& menu, InLevelShop& shop) {
    GameObject* target = menu.gameObject();
    BuildPotions(canvas, target, shop);
    BuildExtraPanel(canvas, target, shop, 1, kShop1);
    BuildExtraPanel(canvas, target, shop, 2, kShop2);
    shop.spriteButtonOrange2 = ArtSprite("ui.button_done", {1, 1});
    shop.textDone = Say(help::kDone);
    // Made after the panels and on the canvas itself, so all three can share it. It spans -250 to
    // -290, below the panels' lower edge at -235, and covers no card.
    Text* noCoins = MakeLabel("objDialogGetCoin", canvas, HelpAt(kCentre, {0, -270}, {560, 40}),
                              Say(phrase::kNotEnoughCoins), 28, kWarning);
    noCoins->gameObject()->SetActive(false);
    // One object serves both fields, so hiding it through the menu hides the shop's notice as
    // well.
    shop.objDialogGetCoin = menu.objDialogGetCoin2 = noCoins->gameObject();
    // Valid only after the builders above have filled the shop's fields.
    menu.objPotionsPanel = shop.objPotionsPanel;
    menu.objExtraPanel1 = shop.objExtraPanel1;
    menu.objExtraPanel2 = shop.objExtraPanel2;
}

}  // namespace bowhold::content
