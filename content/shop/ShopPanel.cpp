/*
 * Builds the whole shop screen in code and wires it to the game's shop components. BuildShopPanel
 * makes the board, then the manager object, because the top bar and the tabs need the manager as
 * the target of their clicks. BuildPages turns the catalogue into rows of cards and fills the
 * lists that ShopManager and LockShopTab work with. Notices and dialog come last, after the cards
 * they have to cover. The caller gets the parts it still has to connect, such as the close button,
 * in a ShopPanel.
 */
#include "content/shop/ShopPanel.h"

#include <memory>
#include <string>

#include "content/defence/HudWidgets.h"
#include "content/enemies/EnemyArt.h"
#include "content/shop/ShopCatalogue.h"
#include "content/shop/ShopFeedback.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/services/GCTextRewarded.h"
#include "game/shop/CoinCounter.h"
#include "game/shop/LockShopTab.h"
#include "game/shop/NotEnoughCoins.h"
#include "game/shop/ShopItemEpic.h"
#include "game/shop/ShopItemReward.h"
#include "game/shop/ShopItemSpecial.h"
#include "game/shop/ShopManager.h"
#include "game/shop/Upgrade_Longshoot.h"

namespace bowhold::content {
namespace {

using namespace shop_phrase;

constexpr Color kGold{1, 0.86f, 0.42f, 1};
constexpr Color kCream{1, 0.96f, 0.86f, 1};
constexpr Color kWarning{1, 0.45f, 0.35f, 1};
constexpr Color kLockShade{0.04f, 0.04f, 0.09f, 0.78f};

constexpr Vector2 kCardSize{262, 215};
// Wider than a card by 18, which is the gap between neighbours.
constexpr float kCardStep = 280;       // between card centres in a row
// Rows lie at +115 and -115; with cards 215 high that leaves 15 between them.
constexpr float kRowGap = 230;         // between the two rows of the specials' tab
// Four cards reach 551 to either side of the centre (420 + 131), just inside the half width of
// 560.
constexpr Vector2 kPageSize{1120, 470};
// Puts the pages' top edge at 190 (-45 + 235), right below the tab headers, whose lower edge is at
// 191.
constexpr float kPageY = -45;          // the pages' centre below the board's

// The pivot stays in the middle whatever the anchor, so offsets refer to an element's centre.
Place At(Vector2 offset, Vector2 size, Vector2 anchor = kCentre) { return {anchor, offset, size, {0.5f, 0.5f}}; }

Text* Label(const std::string& name, GameObject* parent, Vector2 offset, Vector2 size, const std::string& text,
            int fontSize, Color color = kCream, TextAnchor align = TextAnchor::MiddleCenter) {
    Text* label = MakeLabel(name, parent, At(offset, size), text, fontSize, color);
    label->alignment = align;
    return label;
}

// --- the cards

struct CardParts {
    GameObject* card = nullptr;
    Button* buy = nullptr;
    Text* name = nullptr;
    Text* info = nullptr;
    Text* price = nullptr;
    std::vector<Ref<Image>> dots;
};

// Makes the look that all kinds of card share and attaches no shop component. The price stays
// blank here; MakeCard passes its label to the component as coinTxt.
CardParts MakeCardFace(const CardSpec& spec, GameObject* page, Vector2 at) {
    CardParts parts;
    parts.card = MakeRect(spec.object, page, At(at, kCardSize));
    auto* back = parts.card->AddComponent<Image>();
    back->sprite = ArtSprite("shop.card", {1, 1});
    parts.name = Label("Name", parts.card, {0, 82}, {244, 30}, Say(spec.name), 21, kGold);
    MakeImage("Icon", parts.card, At({-72, 18}, {86, 86}), spec.icon, Color::white());
    // Clear of the card's inner border on the right.
    parts.info = Label("Info", parts.card, {44, 18}, {136, 96}, Say(spec.info), 15, kCream, TextAnchor::MiddleLeft);
    // Has no target yet, because the method to call depends on the kind of card: "Upgrade" for
    // cards with levels, "UseCoin" for arrow items.
    parts.buy = MakeButton(std::string("Buy") + spec.object, parts.card, At({0, -80}, {184, 44}), "ui.button_green", nullptr,
                           "");
    MakeImage("Coin", parts.buy->gameObject(), At({-66, 0}, {28, 28}), "ui.coin", Color::white());
    parts.price = Label("Price", parts.buy->gameObject(), {14, 0}, {144, 40}, "", 20, Color::white());
    return parts;
}

// Centres the dots as a group: five dots start at -26 * 4 / 2 = -52 and end at 52, while a single
// dot sits at 0.
void AddDots(CardParts& parts, int count) {
    const float step = 26;
    const float first = -step * static_cast<float>(count - 1) * 0.5f;
    for (int i = 0; i < count; ++i) {
        Image* dot = MakeImage("Dot" + std::to_string(i), parts.card, At({first + step * static_cast<float>(i), -42}, {20, 20}),
                               "shop.dot_off", Color::white());
        parts.dots.emplace_back(dot);
    }
}

// Shared by the card classes that sell levels; Card must have an ItemType and the level, dot and
// button fields set below. There is one dot per level on sale, so maxUpgrade and upgradeDots agree
// in length.
template <class Card>
Card* FillLevelCard(CardParts& parts, const CardSpec& spec) {
    auto* card = parts.card->AddComponent<Card>();
    // Undoes the cast made in the catalogue; it is right only if spec.kind matches Card.
    card->itemType = static_cast<typename Card::ItemType>(spec.itemType);
    card->maxUpgrade = spec.maxUpgrade;
    AddDots(parts, spec.maxUpgrade);
    card->upgradeDots = parts.dots;
    card->dotImageOn = ArtSprite("shop.dot_on", {1, 1});
    card->dotImageOff = ArtSprite("shop.dot_off", {1, 1});
    card->upgradeButton = parts.buy;
    parts.buy->onClick.AddCall(parts.card, "Upgrade");
    return card;
}

// Returns the card's buy button.
Button* MakeCard(const CardSpec& spec, GameObject* page, Vector2 at) {
    CardParts parts = MakeCardFace(spec, page, at);
    ShopItemCard* card = nullptr;
    switch (spec.kind) {
        case CardKind::Upgrade:
            // Long shot is the one upgrade with a class of its own; the others share
            // ShopItemUpgrade and differ by itemType.
            card = spec.itemType == static_cast<int>(ShopItemUpgrade::ItemType::LongShoot)
                       ? FillLevelCard<Upgrade_Longshoot>(parts, spec)
                       : FillLevelCard<ShopItemUpgrade>(parts, spec);
            break;
        case CardKind::Special: card = FillLevelCard<ShopItemSpecial>(parts, spec); break;
        case CardKind::Epic: card = FillLevelCard<ShopItemEpic>(parts, spec); break;
        case CardKind::Reward: {
            auto* reward = parts.card->AddComponent<ShopItemReward>();
            reward->itemType = static_cast<ShopItemReward::ItemType>(spec.itemType);
            reward->rewardedUnit = spec.rewardedUnit;
            // Arrow items have no levels, so these two labels take the height where other cards
            // show dots.
            reward->rewardedAmountTxt = Label("Amount", parts.card, {-72, -42}, {80, 26}, "", 20, kGold);
            reward->currentAmountTxt = Label("Current", parts.card, {42, -42}, {150, 26}, "", 17, kCream);
            parts.buy->onClick.AddCall(parts.card, "UseCoin");
            card = reward;
            break;
        }
    }
    // Every case above has to set `card`, since it is used here without a check; a new CardKind
    // needs a case of its own.
    card->itemName = Say(spec.name);
    // The info goes over in both languages, while the name is passed as one text already chosen by
    // Say.
    card->inforEn = spec.info.en;
    card->inforPt = spec.info.pt;
    card->nameTxt = parts.name;
    card->inforTxt = parts.info;
    card->coinTxt = parts.price;
    return parts.buy;
}

// A row of cards; returns their buy buttons.
std::vector<Ref<GameObject>> MakeRow(const std::vector<CardSpec>& specs, size_t from, size_t count, GameObject* page,
                                     float y) {
    std::vector<Ref<GameObject>> buttons;
    const float first = -kCardStep * static_cast<float>(count - 1) * 0.5f;
    for (size_t i = 0; i < count; ++i) {
        Button* buy = MakeCard(specs[from + i], page, {first + kCardStep * static_cast<float>(i), y});
        buttons.emplace_back(buy->gameObject());
    }
    return buttons;
}

// Covers a row of a locked tab; the row's buy buttons are hidden under it.
GameObject* MakeLockNotice(const char* name, GameObject* page, float y, const Phrase& text) {
    // As wide as four card steps, 1120, which is the full page, and 6 higher than a card. `y` must
    // be the same as the row's, or the shade misses its cards.
    GameObject* notice = MakeRect(name, page, At({0, y}, {kCardStep * 4, kCardSize.y + 6}));
    notice->AddComponent<Image>()->color = kLockShade;  // takes the pointer: a locked card is not pressed
    MakeImage("Lock", notice, At({-200, 0}, {64, 64}), "ui.icon_lock", Color::white());
    Label("Text", notice, {40, 0}, {440, 60}, Say(text), 28, kGold);
    return notice;
}

// --- the board

GameObject* MakePage(const char* name, GameObject* board) {
    GameObject* page = MakeRect(name, board, At({0, kPageY}, kPageSize));
    return page;
}

// Returns the header's Image rather than its Button, because ShopManager swaps the sprite to mark
// the open tab.
Image* MakeTab(const char* name, GameObject* board, float x, const Phrase& caption, const char* icon,
               ShopManager& manager, GameObject* page) {
    Button* tab = MakeButton(name, board, At({x, 222}, {330, 62}), "shop.tab_off", nullptr, "");
    // The page travels with the click as its argument, so a single method serves all three
    // headers. The name must stay spelt as the method is.
    tab->onClick.AddCall(manager.gameObject(), "SwichPanel", page);
    MakeImage("Icon", tab->gameObject(), At({-100, 0}, {42, 42}), icon, Color::white());
    Label("Caption", tab->gameObject(), {24, 0}, {220, 44}, Say(caption), 26, Color::white());
    return tab->GetComponent<Image>();
}

// Creates the three pages on the same spot of the board and registers them. On the locked tabs the
// notices are made after the rows, so that they lie over the cards.
void BuildPages(GameObject* board, ShopManager& manager, LockShopTab& locks) {
    const auto& tabs = ShopTabs();
    GameObject* upgrades = MakePage("PageUpgrades", board);
    MakeRow(tabs[0], 0, 4, upgrades, 40);
    Label("Hint", upgrades, {0, -150}, {900, 60}, Say(kHintUpgrades), 22, kCream);

    GameObject* specials = MakePage("PageSpecials", board);
    locks.objButtonsToHideSpecial = MakeRow(tabs[1], 0, 4, specials, kRowGap * 0.5f);
    // Cards 4 to 7 of tab 1 are the epic weapons, which have a lock of their own in the lower row.
    locks.objButtonsToHideEpic = MakeRow(tabs[1], 4, 4, specials, -kRowGap * 0.5f);
    locks.objInfoToLockSpecial = MakeLockNotice("LockSpecials", specials, kRowGap * 0.5f, kLockSpecials);
    locks.objInfoToLockEpic = MakeLockNotice("LockEpic", specials, -kRowGap * 0.5f, kLockEpic);

    GameObject* boosts = MakePage("PageBoosts", board);
    locks.objButtonsToHideBoost = MakeRow(tabs[2], 0, 4, boosts, 40);
    locks.objInfoToLockBoost = MakeLockNotice("LockBoosts", boosts, 40, kLockArrows);
    Label("Hint", boosts, {0, -150}, {900, 60}, Say(kHintArrows), 22, kCream);

    // Same order as the catalogue's tabs and the headers below.
    manager.shopPanels = {upgrades, specials, boosts};
    manager.upgradeBut = MakeTab("upgradeBut", board, -345, kTabUpgrades, "shop.icon_long_shot", manager, upgrades);
    manager.specialBut = MakeTab("specialBut", board, 0, kTabSpecials, "shop.icon_fire", manager, specials);
    manager.boostBut = MakeTab("boostBut", board, 345, kTabArrows, "shop.icon_double_arrow", manager, boosts);
    manager.buttonActiveImage = ArtSprite("shop.tab_on", {1, 1});
    manager.buttonInActiveImage = ArtSprite("shop.tab_off", {1, 1});
}

// Coins, the free-coins entry, the title and the close button.
Button* BuildTopBar(GameObject* board, ShopManager& manager) {
    Label("Title", board, {0, 298}, {400, 56}, Say(phrase::kShop), 44, kGold);
    MakeImage("CoinIcon", board, At({-530, 298}, {46, 46}), "ui.coin", Color::white());
    Text* coins = Label("Coins", board, {-420, 298}, {150, 46}, "0", 32, Color::white(), TextAnchor::MiddleLeft);
    // The label shows "0" only until the counter beside it writes to it.
    coins->gameObject()->AddComponent<CoinCounter>()->text = coins;
    Button* free = MakeButton("ButtonFreeCoins", board, At({-215, 298}, {210, 50}), "ui.button_blue", manager.gameObject(),
                              "MyGetFreeCoin", Say(phrase::kFreeCoins));
    // Without rewarded videos the entry can do nothing, so the desktop does not offer it (nor does its
    // home scene).
    free->gameObject()->SetActive(Application::platform() == RuntimePlatform::Android);
    return MakeButton("ButtonCloseShop", board, At({530, 298}, {60, 60}), "ui.button_red", nullptr, "", "\u2715");
}

}  // namespace

ShopPanel BuildShopPanel(GameObject& shopUI) {
    ShopPanel panel;
    GameObject* board = MakeRect("ShopBoard", &shopUI, At({0, 0}, {1180, 690}));
    board->AddComponent<Image>()->sprite = ArtSprite("shop.board", {1, 1});

    // An object one unit in size with nothing to draw; it carries the shop's components and
    // receives the clicks sent by name.
    GameObject* managerObj = MakeRect("ShopManager", board, At({0, 0}, {1, 1}));
    auto* manager = managerObj->AddComponent<ShopManager>();
    auto* locks = managerObj->AddComponent<LockShopTab>();
    panel.manager = manager;
    panel.closeButton = BuildTopBar(board, *manager);
    BuildPages(board, *manager, *locks);

    const ShopNotices notices = BuildShopNotices(*board);
    // The notices need their player on the manager object, while their objects also go into the
    // ShopPanel for the caller.
    auto* floating = managerObj->AddComponent<GCTextRewarded>();
    floating->objRewarded = notices.rewarded;
    floating->animTextRewarded = notices.rewardedAnim;
    floating->textRewarded = notices.rewardedText;
    floating->objNotEnoughCoin = notices.notEnough;
    floating->animTextNotEnoughCoin = notices.notEnoughAnim;
    panel.objRewarded = notices.rewarded;
    panel.objNotEnoughCoin = notices.notEnough;
    // A child of the shop's root rather than of the board, so its dimming covers the entire shop.
    panel.freeCoinsPanel = BuildFreeCoinsDialog(shopUI);
    return panel;
}

// Gives the card object names grouped by tab, 4, 8 and 4 of them, taken from the catalogue so they
// match what MakeCardFace creates. Built on the first call and kept.
const std::vector<std::vector<std::string>>& ShopCardNames() {
    static const std::vector<std::vector<std::string>> names = [] {
        std::vector<std::vector<std::string>> all;
        for (const auto& tab : ShopTabs()) {
            auto& row = all.emplace_back();
            for (const CardSpec& card : tab) row.emplace_back(card.object);
        }
        return all;
    }();
    return names;
}

}  // namespace bowhold::content
