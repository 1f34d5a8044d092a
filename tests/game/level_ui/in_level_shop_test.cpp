/*
 * Checks the shop that opens during a level: potions, life steal, elixirs, lasting upgrades, its
 * three panels and the buttons that lead to them. The fixture builds a running story level, and
 * the tests then set the saved coins and call the shop's purchase methods directly. Potions, life
 * steal and elixirs are booked under CoinSpentPotionAndElixir and come back when the run is lost,
 * while upgrades are not booked and stay paid. Panels share the game's time scale, which is 0
 * while one is open and 1 again after it closes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Time.h"
#include "engine/physics/Physics2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/GlobalValue.h"
#include "game/core/LevelEnemyManager.h"
#include "game/defence/TheFortrest.h"
#include "game/level_ui/InLevelShop.h"
#include "tests/support/game/RuntimeFixture.h"

using namespace bowhold;
using namespace bowhold::test;

namespace {

class InLevelShopTest : public RuntimeFixture {
protected:
    InLevelShopTest() { Build(); }

    // Also called by tests after Restart, since the pointers below must then be filled with new
    // objects. The story preference is written before the shop's first frame, and StartGame comes
    // only after that frame has let the components start.
    void Build() {
        Physics2D::EnsureWorld(*rt);
        PlayerPrefs::SetInt("isLevelHistoryMode", 1);
        game = Add<GameManager>("GameManager");
        waves = Add<LevelEnemyManager>("LevelEnemyManager");
        waves->EnemyWaves = {EnemyWave{1e6f, {}}};  // still to come: the run goes on
        fortress = Add<TheFortrest>("TheFortrest");
        fortress->maxHealth = 1000;
        shop = Add<InLevelShop>("MenuManager");
        shop->objMenuPause = Hidden("PauseUI");
        shop->objPotionsPanel = Hidden("objPotionsPanel");
        shop->objExtraPanel1 = Hidden("objExtraPanel1");
        shop->objExtraPanel2 = Hidden("objExtraPanel2");
        shop->objDialogGetCoin = Hidden("objDialogGetCoin");
        shop->buttonLifeSteal2x = Add<Button>("buttonLifeSteal2x");
        shop->buttonLifeSteal4x = Add<Button>("buttonLifeSteal4x");
        shop->buttonIncreaseToFire = Add<Button>("buttonIncreaseToFire");
        shop->buttonIncreaseToPoion = Add<Button>("buttonIncreaseToPoion");
        shop->buttonIncreaseToEletric = Add<Button>("buttonIncreaseToEletric");
        weapons = Add<Button>("buttonIncreaseWeapons");
        // This button gets an image and a caption because buying the upgrade changes both; the
        // other buttons are only checked for being usable.
        weapons->gameObject()->AddComponent<Image>();
        weaponsLabel = Make("Caption", weapons->gameObject())->AddComponent<Text>();
        shop->buttonIncreaseWeapons = weapons;
        shop->textIncreaseWeapons = weaponsLabel;
        shop->textTotalCoinFromPotions = Add<Text>("Coins");
        shop->spriteButtonOrange2 = std::make_shared<Sprite>();
        shop->objButtonPotions = Hidden("buttonPotions");
        shop->objButtonShop1 = Hidden("buttonShop1");
        shop->objButtonShop2 = Hidden("buttonShop2");
        Frames(1);
        game->StartGame();
    }

    GameObject* Hidden(const std::string& name) {
        GameObject* g = Make(name);
        g->SetActive(false);
        return g;
    }

    // The coins spent in this run that a defeat pays back; 0 when nothing has been booked.
    static int Spent() { return PlayerPrefs::GetInt("CoinSpentPotionAndElixir", 0); }

    GameManager* game = nullptr;
    LevelEnemyManager* waves = nullptr;
    TheFortrest* fortress = nullptr;
    InLevelShop* shop = nullptr;
    Button* weapons = nullptr;
    Text* weaponsLabel = nullptr;
};

// Prices go by steps of life: 1 to 500 costs 500, 501 and 800 already cost 1000, and 2000 costs
// 2000. A price of 0 marks an amount that is not sold, as with 2001, 0 or -300, so a buyer must
// refuse it instead of treating it as free.
TEST_F(InLevelShopTest, PotionPrices) {
    struct Case {
        int life, price;
    };
    for (const Case& c : {Case{1, 500}, Case{500, 500}, Case{501, 1000}, Case{800, 1000}, Case{2000, 2000},
                          Case{2001, 0}, Case{2500, 0}, Case{0, 0}, Case{-300, 0}}) {
        SCOPED_TRACE(c.life);
        EXPECT_EQ(InLevelShop::PotionPrice(c.life), c.price);
    }
}

TEST_F(InLevelShopTest, PotionHealsRaisesTheMaximumAndClosesThePanel) {
    GlobalValue::SetSavedCoins(1200);
    fortress->currentHealth = 900;
    shop->OpenPotionsPanel(true);
    EXPECT_TRUE(shop->objPotionsPanel->activeSelf());
    EXPECT_FLOAT_EQ(Time::timeScale(), 0);
    EXPECT_EQ(shop->textTotalCoinFromPotions->text, "1200");
    // 800 life falls in the 1000-coin step, leaving 200 of 1200. The fortress goes from 900 to
    // 1700, above its maximum of 1000, so the maximum rises with it and nothing of the potion is
    // lost.
    shop->BuyPotion(800);
    EXPECT_EQ(GlobalValue::SavedCoins(), 200);
    EXPECT_EQ(Spent(), 1000);
    EXPECT_FLOAT_EQ(fortress->currentHealth, 1700);
    EXPECT_FLOAT_EQ(fortress->maxHealth, 1700);
    EXPECT_FALSE(shop->objPotionsPanel->activeSelf());
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);

    shop->BuyPotion(2500);  // no such potion
    shop->BuyPotion(-500);  // nor one that takes life away
    shop->BuyPotion(400);   // 500 is more than the 200 left
    // One check covers all three refusals: the first two amounts have price 0, and the third costs
    // more than is left.
    EXPECT_EQ(GlobalValue::SavedCoins(), 200);
    EXPECT_FLOAT_EQ(fortress->currentHealth, 1700);
    EXPECT_TRUE(shop->objDialogGetCoin->activeSelf());  // the player sees why
}

TEST_F(InLevelShopTest, LifeStealNeedsItsPriceAndIsNotSoldTwice) {
    // One coin short of the 3000 needed, so neither the coins nor the stored factor may change.
    GlobalValue::SetSavedCoins(2999);
    shop->BuyPotionLifeSteal2x();
    EXPECT_EQ(PlayerPrefs::GetInt("lifeStealX", 1), 1);
    EXPECT_EQ(GlobalValue::SavedCoins(), 2999);
    GlobalValue::SetSavedCoins(3000);
    shop->BuyPotionLifeSteal2x();
    EXPECT_EQ(PlayerPrefs::GetInt("lifeStealX", 1), 3);
    EXPECT_EQ(GlobalValue::SavedCoins(), 0);
    EXPECT_FALSE(shop->buttonLifeSteal2x->interactable);
    // The stronger potion stays on sale after the weaker one, so a player can still move up from 3
    // to 5.
    EXPECT_TRUE(shop->buttonLifeSteal4x->interactable);

    GlobalValue::SetSavedCoins(9000);
    shop->BuyPotionLifeSteal4x();
    EXPECT_EQ(PlayerPrefs::GetInt("lifeStealX", 1), 5);
    shop->BuyPotionLifeSteal2x();  // would weaken it and charge again
    EXPECT_EQ(PlayerPrefs::GetInt("lifeStealX", 1), 5);
    // 9000 - 5000 = 4000, untouched by the refused second purchase. The booked total is 3000 +
    // 5000 = 8000.
    EXPECT_EQ(GlobalValue::SavedCoins(), 4000);
    EXPECT_EQ(Spent(), 8000);
    // Switches both buttons on by hand, so that opening the panel has to work out their state
    // again from the stored factor.
    shop->buttonLifeSteal2x->interactable = shop->buttonLifeSteal4x->interactable = true;
    shop->OpenPotionsPanel(true);  // reopened: both stay shut
    EXPECT_FALSE(shop->buttonLifeSteal2x->interactable);
    EXPECT_FALSE(shop->buttonLifeSteal4x->interactable);
}

TEST_F(InLevelShopTest, UpgradesAreDoneForGoodAndNeverRefunded) {
    GlobalValue::SetSavedCoins(9000);
    shop->OpenExtraPanel1(true);
    shop->BuyIncreasesWeapons(weapons->gameObject());
    EXPECT_EQ(GlobalValue::isIncreasesWeapons(), 20);
    EXPECT_EQ(GlobalValue::SavedCoins(), 4000);
    // Upgrades are not booked for a refund, unlike potions, because they outlast the run.
    EXPECT_EQ(Spent(), 0);
    EXPECT_FALSE(weapons->enabled());
    EXPECT_EQ(weaponsLabel->text, "DONE");
    EXPECT_EQ(weapons->GetComponent<Image>()->sprite, shop->spriteButtonOrange2);
    EXPECT_TRUE(shop->objExtraPanel1->activeSelf());  // the panel stays open
    shop->BuyIncreasesWeapons(weapons->gameObject());  // already done
    EXPECT_EQ(GlobalValue::SavedCoins(), 4000);

    GlobalValue::SetSavedCoins(7500);
    fortress->currentHealth = 1000;
    // The purchase also works without a button object. The upgrade's 3000 reaches the fortress at
    // once, raising current and maximum life from 1000 to 4000.
    shop->BuyIncreasesLife(nullptr);
    EXPECT_EQ(GlobalValue::isIncreasesLife(), 3000);
    EXPECT_FLOAT_EQ(fortress->currentHealth, 4000);
    EXPECT_FLOAT_EQ(fortress->maxHealth, 4000);

    // A later run shows them done from the start.
    Restart();
    // Stored before Build, because Build runs the shop's first frame, in which a finished upgrade
    // is shown as done.
    GlobalValue::SetisIncreasesWeapons(20);
    Build();
    EXPECT_FALSE(weapons->enabled());
    EXPECT_EQ(weaponsLabel->text, "DONE");
}

TEST_F(InLevelShopTest, ALostRunPaysBackPotionsAndElixirsButNotUpgrades) {
    GlobalValue::SetSavedCoins(20000);
    shop->BuyPotion(1000);
    shop->OpenExtraPanel1(true);
    shop->BuyPotionToFire();
    EXPECT_EQ(GlobalValue::isIncreasesFireElixir(), 5);
    // An elixir closes its panel like a potion does, whereas an upgrade leaves it open.
    EXPECT_FALSE(shop->objExtraPanel1->activeSelf());
    EXPECT_FALSE(shop->buttonIncreaseToFire->interactable);
    shop->BuyPotionToFire();  // bought already
    shop->BuyIncreasesWeapons(weapons->gameObject());
    // The second fire elixir takes nothing, so 11500 coins remain.
    EXPECT_EQ(GlobalValue::SavedCoins(), 20000 - 1000 - 2500 - 5000);
    game->GameOver();
    // The defeat returns 1000 + 2500 = 3500, which makes 15000; only the 5000 for the upgrade
    // stays spent.
    EXPECT_EQ(GlobalValue::SavedCoins(), 20000 - 5000);
}

TEST_F(InLevelShopTest, PanelsOpenOneAtATimeAndOnlyWhileTheGameRuns) {
    shop->objMenuPause->SetActive(true);
    shop->OpenPotionsPanel(true);
    EXPECT_FALSE(shop->objPotionsPanel->activeSelf());
    shop->objMenuPause->SetActive(false);

    // The first panel to open keeps the others out until it is closed, so two panels never compete
    // for the time scale.
    shop->OpenExtraPanel2(true);
    shop->OpenPotionsPanel(true);
    shop->OpenExtraPanel1(true);
    EXPECT_TRUE(shop->objExtraPanel2->activeSelf());
    EXPECT_FALSE(shop->objPotionsPanel->activeSelf());
    EXPECT_FALSE(shop->objExtraPanel1->activeSelf());
    shop->OpenExtraPanel2(false);
    EXPECT_FALSE(shop->objExtraPanel2->activeSelf());
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);

    Time::SetTimeScale(0.25f);  // the arrow-item panel is open
    shop->OpenPotionsPanel(true);
    EXPECT_FALSE(shop->objPotionsPanel->activeSelf());
    // Normal speed is restored first, so that the next refusal can only come from the finished
    // waves.
    Time::SetTimeScale(1);
    waves->victoryFomrLevel = true;
    shop->OpenPotionsPanel(true);
    EXPECT_FALSE(shop->objPotionsPanel->activeSelf());
}

TEST_F(InLevelShopTest, EntryButtonsShowWhenTheCoinsBuySomethingInTheirPanel) {
    struct Case {
        const char* what;
        int levelPass, coins;
        std::function<void()> also;
        bool potions, shop1, shop2;
    };
    // Progress 7 shows no button however many coins there are, and 8 is enough for potions. From
    // there the cheapest thing still for sale decides: 500 coins for a potion, 2500 for an elixir.
    // With the fire elixir bought, 2500 no longer pays for anything in shop 1, so its button goes
    // while the one for shop 2 stays. Outside the story only potions remain, and a finished run
    // hides all three.
    const std::vector<Case> cases = {
        {"a beginner", 7, 50000, {}, false, false, false},
        {"499 coins", 8, 499, {}, false, false, false},
        {"a potion's worth", 8, 500, {}, true, false, false},
        {"an elixir's worth", 30, 2500, {}, true, true, true},
        {"fire elixir bought", 30, 2500, [] { GlobalValue::SetisIncreasesFireElixir(5); }, true, false, true},
        {"shop 1 sold out", 30, 50000,
         [] {
             for (const char* key : {"isIncreasesWeapons", "isIncreasesArchers", "isIncreasesBomb", "isIncreasesCannon",
                                     "isIncreasesFireElixir"})
                 PlayerPrefs::SetInt(key, 9);
         },
         true, false, true},
        {"outside the story", 30, 50000, [] { PlayerPrefs::SetInt("isLevelHistoryMode", 0); }, true, false, false},
        {"the epic mode", 30, 50000,
         [] {
             PlayerPrefs::SetInt("isLevelHistoryMode", 0);
             PlayerPrefs::SetInt("isPlayEpicGameMode", 1);
         },
         false, false, false},
        {"the waves are over", 30, 50000, [this] { waves->victoryFomrLevel = true; }, false, false, false},
        {"the run has ended", 30, 50000, [] { PlayerPrefs::SetInt("isGameEnd", 1); }, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        Build();
        GlobalValue::SetLevelPass(c.levelPass);
        GlobalValue::SetSavedCoins(c.coins);
        // Runs after Build, which would otherwise overwrite the story preference and replace the
        // wave manager. The case that uses the manager captures this, not the pointer, so it
        // reaches the one just built.
        if (c.also) c.also();
        // The buttons follow the new state only on the next frame.
        Frames(1);
        EXPECT_EQ(shop->objButtonPotions->activeSelf(), c.potions);
        EXPECT_EQ(shop->objButtonShop1->activeSelf(), c.shop1);
        EXPECT_EQ(shop->objButtonShop2->activeSelf(), c.shop2);
    }
}

}  // namespace
