/*
 * Holds the shop's stock as one constant table and flattens its wording into a list. ShopTabs
 * builds the table on the first call and hands out the same one afterwards. A card carries its
 * kind plus its item type as a plain int, and MakeCard in ShopPanel.cpp uses the kind to choose
 * the enum that the int is cast back to. Positions in the table matter, because the panel picks
 * its rows by index. AllShopPhrases walks the same table, so a new card's name and info join the
 * list without another edit.
 */
#include "content/shop/ShopCatalogue.h"

#include "game/shop/ShopItemEpic.h"
#include "game/shop/ShopItemReward.h"
#include "game/shop/ShopItemSpecial.h"
#include "game/shop/ShopItemUpgrade.h"

namespace bowhold::content {

namespace {

// Levels on sale for each card of tab 0, and so the number of its dots; the special and epic cards
// leave maxUpgrade at its default of 1.
constexpr int kUpgradeLevels = 5;

// Turns an item type of any of the four card classes into the int that CardSpec stores. The enums
// are separate, so the int means something only together with the card's kind.
template <class E>
constexpr int Type(E e) {
    return static_cast<int>(e);
}

using U = ShopItemUpgrade::ItemType;
using S = ShopItemSpecial::ItemType;
using E = ShopItemEpic::ItemType;
using R = ShopItemReward::ItemType;

}  // namespace

// The table lives until the program ends, so a caller may keep the reference, or pointers to its
// cards, without copying.
const std::vector<std::vector<CardSpec>>& ShopTabs() {
    // BuildPages takes cards 0 to 3 of tab 0, 0 to 3 and 4 to 7 of tab 1, and 0 to 3 of tab 2, so
    // a card added or removed here needs those ranges changed too. A card's first string names its
    // object and, with "Buy" in front, its button.
    static const std::vector<std::vector<CardSpec>> tabs = {
        {
            {"LongShoot", CardKind::Upgrade, Type(U::LongShoot), {"LONG SHOT", "TIRO LONGO"},
             {"Arrows fly harder and reach farther.", "Flechas mais fortes e de maior alcance."}, "shop.icon_long_shot",
             kUpgradeLevels},
            {"Archers", CardKind::Upgrade, Type(U::Archers), {"ARCHERS", "ARQUEIROS"},
             {"One more archer on the wall per level.", "Um arqueiro a mais na muralha por nível."}, "shop.icon_archers",
             kUpgradeLevels},
            {"Fortress", CardKind::Upgrade, Type(U::Fortress), {"STRONG WALL", "MURALHA FORTE"},
             {"The wall gets 20% more life per level.", "A muralha ganha 20% de vida por nível."}, "shop.icon_fortress",
             kUpgradeLevels},
            {"Cannon", CardKind::Upgrade, Type(U::Cannon), {"CANNON", "CANHÃO"},
             {"One more cannon on the castle per level.", "Um canhão a mais no castelo por nível."}, "shop.icon_cannon",
             kUpgradeLevels},
        },
        {
            {"Fire", CardKind::Special, Type(S::Fire), {"FIRE", "FOGO"},
             {"A fire zone burns the enemies at the wall.", "Uma zona de fogo queima os inimigos na muralha."},
             "shop.icon_fire"},
            {"Shield", CardKind::Special, Type(S::Shield), {"SHIELD", "ESCUDO"},
             {"A magic shield guards the wall.", "Um escudo mágico protege a muralha."}, "shop.icon_shield"},
            {"Slow", CardKind::Special, Type(S::Slow), {"SLOW", "LENTIDÃO"},
             {"Enemies near the wall walk slower.", "Inimigos perto da muralha andam mais devagar."}, "shop.icon_slow"},
            {"Damage", CardKind::Special, Type(S::Damage), {"DAMAGE", "DANO"},
             {"Your archers' arrows hit harder.", "As flechas dos arqueiros causam mais dano."}, "shop.icon_damage"},
            {"FireSuperWeapon", CardKind::Epic, Type(E::FireSuperWeapon), {"FIRE GUN", "ARMA DE FOGO"},
             {"A gun on the wall sprays fire.", "Uma arma na muralha lança fogo."}, "shop.icon_fire_gun"},
            {"LightningSuperWeapon", CardKind::Epic, Type(E::LightningSuperWeapon), {"LIGHTNING GUN", "ARMA DE RAIOS"},
             {"A gun on the wall shoots lightning.", "Uma arma na muralha dispara raios."}, "shop.icon_lightning_gun"},
            {"PoisonCloud", CardKind::Epic, Type(E::PoisonCloud), {"POISON CLOUD", "NUVEM TÓXICA"},
             {"A poison cloud eats away at the enemies.", "Uma nuvem de veneno corrói os inimigos."},
             "shop.icon_poison_cloud"},
            {"isIncreasesFirePriceEquipped", CardKind::Epic, Type(E::isIncreasesFirePriceEquipped),
             {"STRONGER FIRE", "FOGO FORTE"},
             {"Every fire burns ten times harder.", "Todo fogo queima dez vezes mais forte."}, "shop.icon_stronger_fire"},
        },
        {
            {"DoubleArrow", CardKind::Reward, Type(R::DoubleArrow), {"DOUBLE ARROW", "FLECHA DUPLA"},
             {"Archers shoot two arrows at once.", "Os arqueiros atiram duas flechas de uma vez."},
             "shop.icon_double_arrow"},
            {"TripleArrow", CardKind::Reward, Type(R::TripleArrow), {"TRIPLE ARROW", "FLECHA TRIPLA"},
             {"Archers shoot three arrows at once.", "Os arqueiros atiram três flechas de uma vez."},
             "shop.icon_triple_arrow"},
            {"Posion", CardKind::Reward, Type(R::Posion), {"POISON ARROW", "FLECHA VENENOSA"},
             {"Arrows poison the enemies they hit.", "As flechas envenenam os inimigos atingidos."},
             "shop.icon_poison_arrow"},
            {"Freeze", CardKind::Reward, Type(R::Freeze), {"FREEZE ARROW", "FLECHA DE GELO"},
             {"Arrows freeze the enemies they hit.", "As flechas congelam os inimigos atingidos."},
             "shop.icon_freeze_arrow"},
        },
    };
    return tabs;
}

// Puts the fixed wording first, then two phrases per card in tab order: 13 fixed phrases and 2 for
// each of the 16 cards make 45.
std::vector<Phrase> AllShopPhrases() {
    using namespace shop_phrase;
    // A phrase added to shop_phrase must be entered here by hand; only the cards' wording is
    // picked up from the table.
    std::vector<Phrase> all = {phrase::kShop, kTabUpgrades,  kTabSpecials, kTabArrows, kHintUpgrades, kHintArrows,
                               kLockArrows, kLockSpecials, kLockEpic,    phrase::kFreeCoins, kNotEnough,    kWatchVideo,
                               kNoVideo};
    for (const auto& tab : ShopTabs())
        for (const CardSpec& card : tab) {
            all.push_back(card.name);
            all.push_back(card.info);
        }
    return all;
}

}  // namespace bowhold::content
