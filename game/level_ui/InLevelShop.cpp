/*
 * Sells potions, elixirs and permanent upgrades during a level, with two tables tying each upgrade
 * and elixir to its preference key, its shop and its widgets. A purchase first checks that the
 * item is not already owned, then goes through Pay, and only then writes its preference, so a
 * failed payment changes nothing the player owns. Those same preferences decide which buttons are
 * locked or marked done and which prices still count for the entry buttons, which are worked out
 * again every frame. Potions and elixirs close their panel after the sale, while a permanent
 * upgrade leaves it open.
 */
#include "game/level_ui/InLevelShop.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "engine/Application.h"
#include "engine/PlayerPrefs.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/GlobalValue.h"
#include "game/core/LevelEnemyManager.h"
#include "game/defence/ArrowProjectile.h"
#include "game/defence/TheFortrest.h"
#include "game/level_ui/MenuManager.h"
#include "game/services/SoundManager.h"

namespace bowhold {

// A permanent upgrade: bought when its key holds more than 1.
struct InLevelShop::Upgrade {
    const char* key;
    // Written to the key on purchase. It must be above 1, or Bought would not see the sale and the
    // upgrade could be paid for again.
    int value;
    int price;
    // The purchase also raises the standing fortress's health at once, besides storing the value.
    bool addsHealth;
    int shop;  // 1 or 2
    // Pointers to members, so that one constant table can serve the widgets of whichever shop
    // object applies them with this->*.
    Ref<Button> InLevelShop::*button;
    Ref<Text> InLevelShop::*label;
    // What an unset key reads as; 0 and 1 both count as not bought.
    int defaultValue;
};

namespace {

using S = InLevelShop;

constexpr S::Upgrade kUpgrades[] = {
    {"isIncreasesWeapons", 20, S::kUpgradePrice, false, 1, &S::buttonIncreaseWeapons, &S::textIncreaseWeapons, 1},
    {"isIncreasesArchers", 10, S::kUpgradePrice, false, 1, &S::buttonIncreaseArchers, &S::textIncreaseArchers, 1},
    {"isIncreasesBomb", 40, S::kUpgradePrice, false, 1, &S::buttonIncreaseBomb, &S::textIncreaseBomb, 1},
    {"isIncreasesCannon", 10, S::kUpgradePrice, false, 1, &S::buttonIncreaseCannon, &S::textIncreaseCannon, 1},
    {"isIncreasesSpecial", 20, S::kUpgradePrice, false, 2, &S::buttonIncreaseSpecial, &S::textIncreaseSpecial, 1},
    {"isIncreasesBoostPoison", 10, S::kUpgradePrice, false, 2, &S::buttonIncreaseBoostPoison,
     &S::textIncreaseBoostPoison, 1},
    {"isIncreasesLife", S::kLifeUpgradeHealth, S::kLifeUpgradePrice, true, 2, &S::buttonIncreaseLife,
     &S::textIncreaseLife, 0},
};

// An elixir lasts the run: the run's start sets it back to 1.
struct Elixir {
    const char* key;
    int shop;
    Ref<Button> InLevelShop::*button;
};

// Each button belongs to the panel of its shop number, and Cheapest relies on that number to price
// the right entry button.
constexpr Elixir kElixirs[] = {
    {"isIncreasesFireElixir", 1, &S::buttonIncreaseToFire},
    {"isIncreasesPoisonElixir", 2, &S::buttonIncreaseToPoion},
    {"isIncreasesEletricElixir", 2, &S::buttonIncreaseToEletric},
};

// Kept in ascending order: PotionPrice takes the first that fits, and EntryButtons uses the first
// as the cheapest potion.
constexpr int kPotionPrices[] = {500, 1000, 2000};

bool Bought(const char* key, int defaultValue = 1) { return PlayerPrefs::GetInt(key, defaultValue) > 1; }

// Calls SetActive only on a real change, as EntryButtons comes through here every frame. An unset
// reference is skipped.
void Show(const Ref<GameObject>& obj, bool shown) {
    if (GameObject* g = obj.get(); g && g->activeSelf() != shown) g->SetActive(shown);
}

// Asks for the state in the hierarchy, so a panel that is active itself but sits under an inactive
// parent does not count as shown.
bool Shown(const Ref<GameObject>& obj) {
    const GameObject* g = obj.get();
    return g && g->activeInHierarchy();
}

void Pressable(const Ref<Button>& button, bool pressable) {
    if (Button* b = button.get()) b->interactable = pressable;
}

SoundManager* Sound() { return SoundManager::Instance; }

// The menu sets the speed to return to when there is one; normal speed is the fallback without it.
void ResumeGame() {
    if (MenuManager* menu = MenuManager::Instance) menu->SetTimeScale();
    else Time::SetTimeScale(1);
}

// The lowest price among the shop's unsold upgrades and elixirs. With nothing bought, shop 1 gives
// 2500 for its elixir; once that is bought it gives 5000, and with the upgrades gone too it gives
// 0.
int Cheapest(int shop) {
    int cheapest = 0;
    // 0 stands for no price seen yet, which works because every price in the tables is positive.
    auto consider = [&cheapest](int price) { cheapest = cheapest == 0 ? price : std::min(cheapest, price); };
    for (const S::Upgrade& u : kUpgrades)
        if (u.shop == shop && !Bought(u.key, u.defaultValue)) consider(u.price);
    for (const Elixir& e : kElixirs)
        if (e.shop == shop && !Bought(e.key)) consider(S::kElixirPrice);
    return cheapest;
}

}  // namespace

// Compares the text of the keys, not their addresses. The result points into the constant table,
// so it stays valid; an unknown key gives null.
const InLevelShop::Upgrade* InLevelShop::FindUpgrade(const char* key) {
    for (const Upgrade& u : kUpgrades)
        if (std::string_view(u.key) == key) return &u;
    return nullptr;
}

void InLevelShop::Awake() { BindOperations(); }

// Registers each operation under a name, with a lambda that forwards to the method. The lambdas
// hold this, and the argument types here are the ones a caller by name has to supply.
void InLevelShop::BindOperations() {
    Bind("OpenPotionsPanel", [this](bool open) { OpenPotionsPanel(open); });
    Bind("OpenExtraPanel1", [this](bool open) { OpenExtraPanel1(open); });
    Bind("OpenExtraPanel2", [this](bool open) { OpenExtraPanel2(open); });
    // A whole number of life that some potion gives; anything else is refused, not cast.
    Bind("BuyPotion", [this](int life) {
        if (PotionPrice(life) == 0) return false;
        BuyPotion(life);
        // True only means that the amount has a price. The purchase itself may still have failed
        // for lack of coins.
        return true;
    });
    Bind("BuyPotionLifeSteal2x", [this] { BuyPotionLifeSteal2x(); });
    Bind("BuyPotionLifeSteal4x", [this] { BuyPotionLifeSteal4x(); });
    Bind("BuyIncreasesWeapons", [this](GameObject* obj) { BuyIncreasesWeapons(obj); });
    Bind("BuyIncreasesArchers", [this](GameObject* obj) { BuyIncreasesArchers(obj); });
    Bind("BuyIncreasesBomb", [this](GameObject* obj) { BuyIncreasesBomb(obj); });
    Bind("BuyIncreasesSpecial", [this](GameObject* obj) { BuyIncreasesSpecial(obj); });
    Bind("BuyIncreasesBoostPoison", [this](GameObject* obj) { BuyIncreasesBoostPoison(obj); });
    Bind("BuyIncreasesCannon", [this](GameObject* obj) { BuyIncreasesCannon(obj); });
    Bind("BuyIncreasesLife", [this](GameObject* obj) { BuyIncreasesLife(obj); });
    Bind("BuyPotionToFire", [this] { BuyPotionToFire(); });
    Bind("BuyPotionToPoison", [this] { BuyPotionToPoison(); });
    Bind("BuyPotionToEletric", [this] { BuyPotionToEletric(); });
}

// Upgrades bought in an earlier run show as done.
void InLevelShop::Start() {
    // Only the permanent upgrades need this pass; the elixir buttons are locked each time their
    // panel is opened.
    for (const Upgrade& u : kUpgrades)
        if (Bought(u.key, u.defaultValue)) MarkDone((this->*u.button).get(), (this->*u.label).get());
    RefreshCoins();
}

void InLevelShop::Update() { EntryButtons(); }

// The three entry buttons sit in the HUD's right column. Each shows only while a run is being
// fought (not before the opening, not once the waves are over or the run has ended), once the
// taught levels are behind the player, and only when the saved coins can buy something in its
// panel: a button that opens a panel of things out of reach would only teach the player to ignore
// it. The shops sell what acts only where upgrades apply (the story), so they show only there;
// potions heal the castle, which helps in any mode but the epic one, where the player attacks it,
// and the dodge mini-game, which is lost by being hit.
void InLevelShop::EntryButtons() {
    const GameManager* game = GameManager::Instance;
    const LevelEnemyManager* waves = LevelEnemyManager::Instance;
    // A missing game or wave manager counts as not fighting, which hides all three entry buttons.
    const bool fighting = game && game->State == GameState::Playing && PlayerPrefs::GetInt("isGameEnd", 0) == 0 &&
                          waves && !waves->victoryFomrLevel && GlobalValue::LevelPass() >= kEntryFromLevelPass;
    const int coins = GlobalValue::SavedCoins();
    const bool potionsMode =
        PlayerPrefs::GetInt("isPlayEpicGameMode", 0) == 0 && PlayerPrefs::GetInt("isMinigameDodge", 0) == 0;
    Show(objButtonPotions, fighting && potionsMode && coins >= kPotionPrices[0]);
    const bool shops = fighting && ArrowProjectile::UpgradesApply();
    // 0 means sold out, so the tests below need the check above 0: any balance covers a price of
    // 0, and the button would stay up for an empty shop.
    const int shop1 = CheapestInShop1(), shop2 = CheapestInShop2();
    Show(objButtonShop1, shops && shop1 > 0 && coins >= shop1);
    Show(objButtonShop2, shops && shop2 > 0 && coins >= shop2);
}

int InLevelShop::CheapestInShop1() const { return Cheapest(1); }
int InLevelShop::CheapestInShop2() const { return Cheapest(2); }

// --- the panels

bool InLevelShop::PanelRefused(const Ref<GameObject>& panel) const {
    if (Shown(objMenuPause)) return true;
    for (const Ref<GameObject>* other : {&objPotionsPanel, &objExtraPanel1, &objExtraPanel2})
        if (other->get() != panel.get() && Shown(*other)) return true;
    return false;
}

// Opening needs the game at normal speed or faster, so it cannot take over a hold that something
// else has set. Closing acts only at time scale 0, so a close request while the game runs does
// nothing.
void InLevelShop::OpenPanel(const Ref<GameObject>& panel, bool open) {
    if (open) {
        if (Time::timeScale() < 1 || Shown(panel)) return;
        if (SoundManager* sound = Sound()) sound->NotEnoughCoinSound();
        PlayerPrefs::SetInt("isLoadAdVideo", 1);
        Time::SetTimeScale(0);
        // Done before the panel appears, as the balance may have changed since the labels were
        // last written.
        RefreshCoins();
        Show(panel, true);
    } else if (Time::timeScale() == 0) {
        ClosePanel(panel);
    }
}

// Also used directly after a sale, without the checks of OpenPanel. The coin dialog goes too, or
// it would stay on screen without its panel.
void InLevelShop::ClosePanel(const Ref<GameObject>& panel) {
    ResumeGame();
    Show(panel, false);
    Show(objDialogGetCoin, false);
}

void InLevelShop::OpenPotionsPanel(bool open) {
    if (PanelRefused(objPotionsPanel)) return;
    const LevelEnemyManager* waves = LevelEnemyManager::Instance;
    if (!waves || waves->victoryFomrLevel) return;
    // Locks what the run already has before the panel is shown, so an owned life steal never
    // appears pressable.
    if (open) LockLifeSteal();
    OpenPanel(objPotionsPanel, open);
}

void InLevelShop::OpenExtraPanel1(bool open) {
    if (PanelRefused(objExtraPanel1)) return;
    if (open) LockElixirs();
    OpenPanel(objExtraPanel1, open);
}

void InLevelShop::OpenExtraPanel2(bool open) {
    if (PanelRefused(objExtraPanel2)) return;
    if (open) LockElixirs();
    OpenPanel(objExtraPanel2, open);
}

// The stored strength is 1 with none bought, 3 after the first and 5 after the stronger one. At 3
// the stronger one can still be bought; at 5 both are locked. Nothing here makes a button
// pressable again.
void InLevelShop::LockLifeSteal() {
    const int x = PlayerPrefs::GetInt("lifeStealX", 1);
    if (x == 3) Pressable(buttonLifeSteal2x, false);
    if (x == 5) {
        Pressable(buttonLifeSteal2x, false);
        Pressable(buttonLifeSteal4x, false);
    }
}

// Goes over the elixirs of both shops, whichever panel is opening. It only locks and never
// unlocks.
void InLevelShop::LockElixirs() {
    for (const Elixir& e : kElixirs)
        if (Bought(e.key)) Pressable(this->*e.button, false);
}

void InLevelShop::RefreshCoins() {
    const std::string coins = std::to_string(GlobalValue::SavedCoins());
    for (const Ref<Text>* label : {&textTotalCoinFromPotions, &textTotalCoinFromShopExtra1, &textTotalCoinFromShopExtra2})
        if (Text* t = label->get()) t->text = coins;
}

// Takes `price` from the saved coins; a refundable price is paid back if the run is lost.
bool InLevelShop::Pay(int price, bool refundable) {
    const int coins = GlobalValue::SavedCoins();
    // A price of 0 or less is turned down like a lack of coins. With 499 coins and a price of 500
    // the dialog appears and the balance stays as it was.
    if (price <= 0 || coins < price) {
        if (Application::platform() == RuntimePlatform::Android)
            if (SoundManager* sound = Sound()) sound->NotEnoughCoinSound();
        Show(objDialogGetCoin, true);
        return false;
    }
    GlobalValue::SetSavedCoins(coins - price);
    if (refundable) {
        // Added in 64 bits and capped at INT_MAX, so a large running total cannot overflow into a
        // negative refund.
        const int64_t spent = int64_t{PlayerPrefs::GetInt("CoinSpentPotionAndElixir", 0)} + price;
        PlayerPrefs::SetInt("CoinSpentPotionAndElixir", static_cast<int>(std::min<int64_t>(spent, INT_MAX)));
    }
    // Clears the dialog that an earlier refused purchase may have left open.
    Show(objDialogGetCoin, false);
    return true;
}

// --- potions

int InLevelShop::PotionPrice(int life) {
    if (life <= 0) return 0;  // a potion that took health away would be no potion
    // A life of 700 passes over 500 and costs 1000; 2500 is more than the last price covers and
    // gives 0.
    for (int price : kPotionPrices)
        if (price >= life) return price;
    return 0;
}

void InLevelShop::BuyPotion(int life) {
    const int price = PotionPrice(life);
    // The price is tested before Pay, since Pay would answer 0 with the coin dialog, which is
    // wrong for an invalid amount.
    if (price == 0 || !Pay(price, true)) return;
    if (TheFortrest* fortress = TheFortrest::Instance) {
        fortress->currentHealth += static_cast<float>(life);
        // The maximum grows only when the potion overfills. With a maximum of 1000, a potion of
        // 500 takes 300 to 800 and leaves the maximum alone, but takes 800 to 1300 and raises the
        // maximum to 1300.
        fortress->maxHealth = std::max(fortress->maxHealth, fortress->currentHealth);
        if (MenuManager* menu = MenuManager::Instance) menu->UpdateHealthbar(fortress->currentHealth, fortress->maxHealth);
    }
    if (SoundManager* sound = Sound()) sound->UseBoost();
    RefreshCoins();
    ClosePanel(objPotionsPanel);
}

// A life steal already as strong is not sold again.
void InLevelShop::BuyLifeSteal(int price, int x) {
    // The strength is compared first, so a weaker or equal life steal returns before any coins are
    // taken.
    if (PlayerPrefs::GetInt("lifeStealX", 1) >= x || !Pay(price, true)) return;
    PlayerPrefs::SetInt("lifeStealX", x);
    LockLifeSteal();
    if (SoundManager* sound = Sound()) sound->UseBoost();
    RefreshCoins();
    ClosePanel(objPotionsPanel);
}

// The strengths 3 and 5 are the values LockLifeSteal tests for, so they have to change together.
void InLevelShop::BuyPotionLifeSteal2x() { BuyLifeSteal(kLifeSteal2xPrice, 3); }
void InLevelShop::BuyPotionLifeSteal4x() { BuyLifeSteal(kLifeSteal4xPrice, 5); }

// --- permanent upgrades

void InLevelShop::MarkDone(Button* button, Text* label) {
    if (button) {
        button->SetEnabled(false);
        if (Image* face = button->GetComponent<Image>(); face && spriteButtonOrange2) face->sprite = spriteButtonOrange2;
    }
    if (label) label->text = textDone;
}

// The shared path of the seven upgrades. The payment is not refundable, and the sale must pass
// Bought first, so pressing an owned upgrade costs nothing.
void InLevelShop::MyIncreaseInternalShop(GameObject* obj, const char* key) {
    const Upgrade* u = FindUpgrade(key);
    if (!u || Bought(u->key, u->defaultValue) || !Pay(u->price, false)) return;
    RefreshCoins();
    // From here on Bought is true, so a second press is refused and Cheapest no longer counts this
    // upgrade.
    PlayerPrefs::SetInt(u->key, u->value);
    if (u->addsHealth)
        if (TheFortrest* fortress = TheFortrest::Instance) {
            fortress->currentHealth += static_cast<float>(kLifeUpgradeHealth);
            fortress->maxHealth = std::max(fortress->maxHealth, fortress->currentHealth);
            if (MenuManager* menu = MenuManager::Instance)
                menu->UpdateHealthbar(fortress->currentHealth, fortress->maxHealth);
        }
    if (SoundManager* sound = Sound()) sound->UpgradeSound();
    // The pressed object's own button is preferred; a null object or one without a button falls
    // back to the table's.
    Button* button = obj ? obj->GetComponent<Button>() : nullptr;
    if (!button) button = (this->*u->button).get();
    Text* label = nullptr;
    if (button) {
        const auto& children = button->gameObject()->transform().children();
        // The label is expected on the button's first child; if there is no text there, the
        // table's label is used.
        if (!children.empty()) label = children.front()->gameObject()->GetComponent<Text>();
    }
    MarkDone(button, label ? label : (this->*u->label).get());
}

// The key in each of these calls must match a table entry exactly, or FindUpgrade gives null and
// the press does nothing.
void InLevelShop::BuyIncreasesWeapons(GameObject* obj) { MyIncreaseInternalShop(obj, "isIncreasesWeapons"); }
void InLevelShop::BuyIncreasesArchers(GameObject* obj) { MyIncreaseInternalShop(obj, "isIncreasesArchers"); }
void InLevelShop::BuyIncreasesBomb(GameObject* obj) { MyIncreaseInternalShop(obj, "isIncreasesBomb"); }
void InLevelShop::BuyIncreasesSpecial(GameObject* obj) { MyIncreaseInternalShop(obj, "isIncreasesSpecial"); }
void InLevelShop::BuyIncreasesBoostPoison(GameObject* obj) { MyIncreaseInternalShop(obj, "isIncreasesBoostPoison"); }
void InLevelShop::BuyIncreasesCannon(GameObject* obj) { MyIncreaseInternalShop(obj, "isIncreasesCannon"); }
void InLevelShop::BuyIncreasesLife(GameObject* obj) { MyIncreaseInternalShop(obj, "isIncreasesLife"); }

// --- elixirs

void InLevelShop::MyPotionIncreasesInternalShop(const Ref<GameObject>& panel, const char* key) {
    if (Bought(key) || !Pay(kElixirPrice, true)) return;
    // Any value above 1 marks the elixir as bought, which LockElixirs reads on the next line.
    PlayerPrefs::SetInt(key, 5);
    LockElixirs();
    if (SoundManager* sound = Sound()) sound->UseBoost();
    RefreshCoins();
    ClosePanel(panel);
}

void InLevelShop::BuyPotionToFire() { MyPotionIncreasesInternalShop(objExtraPanel1, "isIncreasesFireElixir"); }
void InLevelShop::BuyPotionToPoison() { MyPotionIncreasesInternalShop(objExtraPanel2, "isIncreasesPoisonElixir"); }
void InLevelShop::BuyPotionToEletric() { MyPotionIncreasesInternalShop(objExtraPanel2, "isIncreasesEletricElixir"); }

}  // namespace bowhold
