/*
 * Checks what shop cards charge, store, show and play when something is bought. A test makes cards
 * through ShopTestScene, sets the prices and coins, and for level cards runs a frame so that Start
 * can read them. It then presses the buy button or calls the purchase method directly, and reads
 * the result from the saved prefs, the card's texts and dots, and the recorded sounds. The last
 * test mixes many cards and balances the coins handed out against the goods owned.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GlobalValue.h"
#include "game/services/GameMode.h"
#include "game/shop/ShopItemEpic.h"
#include "game/shop/ShopItemReward.h"
#include "game/shop/ShopItemSpecial.h"
#include "game/shop/ShopItemUpgrade.h"
#include "game/shop/Upgrade_Longshoot.h"
#include "tests/game/shop/ShopTestScene.h"

using namespace bowhold;

namespace {

using U = ShopItemUpgrade::ItemType;
using S = ShopItemSpecial::ItemType;
using E = ShopItemEpic::ItemType;

// A missing key reads as 0, so this cannot tell "never written" from "written as 0"; where that
// matters a test asks HasKey.
int Pref(const char* key) { return PlayerPrefs::GetInt(key, 0); }

class ShopCardsTest : public test::ShopTestScene {
protected:
    enum Kind { Upgrade, Special, Epic };
    // The type travels as an int because each card class has an ItemType of its own. Nothing
    // checks the cast, so a row must pair its kind with a value of the matching enum. maxUpgrade
    // is not passed, so the card keeps its own default.
    ShopLevelCard* MakeLevelCard(Kind kind, int type) {
        switch (kind) {
            case Upgrade: return MakeCard<ShopItemUpgrade>(static_cast<U>(type));
            case Special: return MakeCard<ShopItemSpecial>(static_cast<S>(type));
            default: return MakeCard<ShopItemEpic>(static_cast<E>(type));
        }
    }
    int DotsOn(const ShopLevelCard& card) const {
        int on = 0;
        // Compares sprite pointers, not pictures: the on and off sprites are two separate empty
        // objects. A match adds 1.
        for (const auto& dot : card.upgradeDots) on += dot->sprite == card.dotImageOn;
        return on;
    }
};

// One row per item of the level cards: what a purchase writes besides the level.
TEST_F(ShopCardsTest, EachLevelItemStoresItsLevelAndItsExtraWrite) {
    struct Case {
        const char* name;
        Kind kind;
        int type;
        const char* levelKey;
        const char* extraKey;  // an int key set by the purchase, or null
        int extraValue;
        // A pointer to member rather than an address, because each row gets a new GameMode from
        // Rebuild and the field has to be looked up in that one.
        int GameMode::*price;
    };
    const std::vector<Case> cases = {
        {"archers", Upgrade, int(U::Archers), "UpgradeArcher", nullptr,
         0, &GameMode::upgradeArcherPrice},
        {"cannon", Upgrade, int(U::Cannon), "UpgradeCannon", nullptr, 0,
         &GameMode::upgradeCannonPrice},
        {"fire", Special, int(S::Fire), "SpecialFireEquipped",
         "SpecialFireUse", 1, &GameMode::specialFirePrice},
        {"shield", Special, int(S::Shield), "SpecialShieldEquipped",
         "SpecialShieldUse", 1, &GameMode::specialShieldPrice},
        {"slow", Special, int(S::Slow), "SpecialSlowEquipped",
         "SpecialSlowUse", 1, &GameMode::specialSlowPrice},
        {"damage", Special, int(S::Damage), "SpecialDamageEquipped",
         "SpecialDamageUse", 1, &GameMode::specialDamagePrice},
        {"fire gun", Epic, int(E::FireSuperWeapon),
         "FireSuperWeaponEquipped", "FireSuperWeaponUse", 1, &GameMode::epicFireWeaponPrice},
        {"lightning gun", Epic, int(E::LightningSuperWeapon),
         "LightningSuperWeaponEquipped", "LightningSuperWeaponUse", 1, &GameMode::epicLightningWeaponPrice},
        {"poison cloud", Epic, int(E::PoisonCloud),
         "PoisonCloudEquipped", "PoisonCloudUse", 1, &GameMode::epicPoisonCloudPrice},
        {"stronger fire", Epic, int(E::isIncreasesFirePriceEquipped),
         "isIncreasesFirePriceEquipped", "isIncreasesFire", 10, &GameMode::isIncreasesFirePrice},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rebuild();
        // Set before the card's first frame, when it takes its price. 700 is not the scene's usual
        // 1000, so a card that read another item's price would show it; 1500 coins less 700 leaves
        // the 800 expected below.
        mode->*c.price = 700;
        ShopLevelCard* card = MakeLevelCard(c.kind, c.type);
        SetCoins(1500);
        Frames(1);
        EXPECT_EQ(TextOf(card->coinTxt.get()), "700");
        EXPECT_EQ(TextOf(card->nameTxt.get()), "NAME");
        EXPECT_EQ(TextOf(card->inforTxt.get()), "english");
        Press(card->upgradeButton.get());
        EXPECT_EQ(Coins(), 800);
        EXPECT_EQ(Pref(c.levelKey), 1);
        if (c.extraKey) {
            EXPECT_EQ(Pref(c.extraKey), c.extraValue);
        }
    }
}

TEST_F(ShopCardsTest, ShortByOneCoinRefusesWithTheNoticeAndExactCoinsBuy) {
    auto* card = MakeCard<ShopItemUpgrade>(U::Archers);
    Frames(1);
    // The coins change after the card has started, so the purchase has to look at the balance at
    // the moment of the press. The price is the scene's 1000, which makes 999 one short and 1000
    // just enough.
    SetCoins(999);
    Press(card->upgradeButton.get());
    EXPECT_EQ(Coins(), 999);
    EXPECT_EQ(Pref("UpgradeArcher"), 0);
    EXPECT_EQ(Pref("isMyShowNotEnough"), 1);
    // An assert, since the next line takes element 0 and an empty result would be read out of
    // bounds.
    ASSERT_EQ(rec->Find(AudioEventKind::OneShot, "soundNotEnoughCoin").size(), 1u);
    EXPECT_FLOAT_EQ(rec->Find(AudioEventKind::OneShot, "soundNotEnoughCoin")[0].scale, 0.9f);

    SetCoins(1000);
    Press(card->upgradeButton.get());
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Pref("UpgradeArcher"), 1);
    ASSERT_EQ(rec->Find(AudioEventKind::OneShot, "soundUpgrade").size(), 1u);
    EXPECT_FLOAT_EQ(rec->Find(AudioEventKind::OneShot, "soundUpgrade")[0].scale, 0.3f);
}

TEST_F(ShopCardsTest, FifthLongShotShowsMaxFillsTheDotsAndSwitchesTheButtonOff) {
    mode->upgradeLongShootrice = 600;
    auto* card = MakeCard<Upgrade_Longshoot>(U::LongShoot);
    SetCoins(10000);
    Frames(1);
    // Priced from GameMode, not left at one coin.
    EXPECT_EQ(card->coinPrice, 600);
    EXPECT_EQ(TextOf(card->coinTxt.get()), "600");
    // All five presses fall in one frame, so each purchase must store the new level itself and not
    // wait for an update; the cost is 5 * 600 = 3000, leaving 7000.
    for (int i = 0; i < 5; ++i) Press(card->upgradeButton.get());
    EXPECT_EQ(Coins(), 10000 - 5 * 600);
    EXPECT_EQ(Pref("UpgradeLongShoot"), 5);
    // Five levels at 0.2 each; the tolerance covers float rounding.
    EXPECT_NEAR(GlobalValue::LongShootExtra(), 1.0f, 1e-5f);
    EXPECT_EQ(TextOf(card->coinTxt.get()), "MAX");
    EXPECT_EQ(DotsOn(*card), 5);
    // Reaching the limit by buying switches the button component off. A card that starts at the
    // limit leaves it on and only clears interactable, as the next test checks; Press is stopped
    // by both.
    EXPECT_FALSE(card->upgradeButton->enabled());
    // A press that reaches a full card another way (the console, a stale second card) buys nothing.
    card->Upgrade();
    EXPECT_EQ(Coins(), 10000 - 5 * 600);
    EXPECT_EQ(Pref("UpgradeLongShoot"), 5);
}

TEST_F(ShopCardsTest, LongShotAtItsLimitStartsAsMaxWithTheButtonStillOnButNotPressable) {
    // Stored before the card exists, so that its Start already finds the item full.
    GlobalValue::SetUpgradeLongShoot(5);
    auto* card = MakeCard<Upgrade_Longshoot>(U::LongShoot);
    Frames(1);
    EXPECT_EQ(TextOf(card->coinTxt.get()), "MAX");
    EXPECT_EQ(DotsOn(*card), 5);
    EXPECT_TRUE(card->upgradeButton->enabled());
    EXPECT_FALSE(card->upgradeButton->interactable);
    EXPECT_EQ(TextOf(card->nameTxt.get()), "scene name");  // its texts are the scene's
}

TEST_F(ShopCardsTest, FortressUpgradeRaisesTheWallBonusAndDotsFollowTheLevel) {
    // Level and bonus are stored separately, so both are set to a matching state: two levels at
    // 0.2 make 0.4. The purchase below must move the two together, to level 3 and 0.6.
    GlobalValue::SetUpgradeStrongWall(2);
    GlobalValue::SetStrongWallExtra(0.4f);
    auto* card = MakeCard<ShopItemUpgrade>(U::Fortress);
    SetCoins(1000);
    Frames(1);
    EXPECT_EQ(card->fortressCurrentUpgrade, 2);
    EXPECT_EQ(DotsOn(*card), 2);
    Press(card->upgradeButton.get());
    EXPECT_EQ(DotsOn(*card), 3);
    EXPECT_EQ(card->fortressCurrentUpgrade, 3);
    EXPECT_NEAR(GlobalValue::StrongWallExtra(), 0.6f, 1e-5f);
    // Below the limit the card goes on showing its price instead of MAX.
    EXPECT_EQ(TextOf(card->coinTxt.get()), "1000");
}

TEST_F(ShopCardsTest, SpecialShowsEquippedOnceBoughtAndPortugueseDescriptions) {
    // Chosen before the first frame, because the card picks its description when it starts.
    rt->app().systemLanguage = SystemLanguage::Portuguese;
    auto* card = MakeCard<ShopItemSpecial>(S::Fire);
    SetCoins(1000);
    Frames(1);
    EXPECT_EQ(TextOf(card->inforTxt.get()), "portugues");
    Press(card->upgradeButton.get());
    EXPECT_EQ(Pref("SpecialFireEquipped"), 1);
    EXPECT_EQ(Pref("SpecialFireUse"), 1);
    EXPECT_EQ(TextOf(card->coinTxt.get()), "EQUIPADO");
    EXPECT_EQ(rec->Starts("soundPurchased"), 1);

    // The second half covers a card that is already owned when it starts, with no purchase in this
    // runtime. The new runtime is no longer set to Portuguese, so the label is the English one.
    Rebuild();
    GlobalValue::SetSpecialFireEquipped(1);
    card = MakeCard<ShopItemSpecial>(S::Fire);
    Frames(1);
    EXPECT_EQ(TextOf(card->coinTxt.get()), "EQUIPPED");
    EXPECT_FALSE(card->upgradeButton->enabled());
}

TEST_F(ShopCardsTest, EpicCardShortOfCoinsRaisesNoNoticeAndSoundsOnlyOnAPhone) {
    for (const RuntimePlatform platform : {RuntimePlatform::LinuxPlayer, RuntimePlatform::Android}) {
        SCOPED_TRACE(static_cast<int>(platform));
        Rebuild();
        rt->app().platform = platform;
        auto* card = MakeCard<ShopItemEpic>(E::PoisonCloud);
        SetCoins(10);
        Frames(1);
        Press(card->upgradeButton.get());
        EXPECT_EQ(Coins(), 10);
        // Asks for the key itself, since Pref would give 0 for a missing key as well. An upgrade
        // card that is short of coins sets this key to 1; the epic card must leave it alone on
        // both platforms.
        EXPECT_FALSE(PlayerPrefs::HasKey("isMyShowNotEnough"));
        EXPECT_EQ(Pref("PoisonCloudEquipped"), 0);
        EXPECT_EQ(NotEnoughSounds(), platform == RuntimePlatform::Android ? 1 : 0);
    }
}

TEST_F(ShopCardsTest, WithoutGameModeACardKeepsItsSceneTextsAndPriceOne) {
    rt->Destroy(mode->gameObject(), 0);
    // The frame lets the destruction take effect. The cards must be made after Instance is null,
    // or they would still find prices to read.
    Frames(1);
    ASSERT_EQ(GameMode::Instance, nullptr);
    auto* card = MakeCard<ShopItemUpgrade>(U::Cannon);
    auto* reward = MakeRewardCard(0, 1);
    Frames(1);
    EXPECT_EQ(TextOf(card->coinTxt.get()), "scene price");
    EXPECT_EQ(TextOf(card->nameTxt.get()), "scene name");
    // With no GameMode to read from, coinPrice keeps its starting value of 1.
    EXPECT_EQ(card->coinPrice, 1);
    EXPECT_EQ(TextOf(reward->coinTxt.get()), "scene price");
}

TEST_F(ShopCardsTest, ArrowItemCardAddsItsUnitAndReloadsTheStockWhenShownAgain) {
    // Stock and price go in before the card is made, because MakeRewardCard shows it at once and
    // the texts are checked with no frame in between.
    GlobalValue::SetItemTripleArrow(2);
    mode->tripleArrowPrice = 300;
    auto* card = MakeRewardCard(static_cast<int>(ShopItemReward::ItemType::TripleArrow), 3);
    EXPECT_EQ(TextOf(card->rewardedAmountTxt.get()), "x3");
    EXPECT_EQ(TextOf(card->currentAmountTxt.get()), "CURRENT: 2");
    EXPECT_EQ(TextOf(card->coinTxt.get()), "300");
    // Two purchases fit: 700 - 300 - 300 = 100, and the stock goes 2, 5, 8. The third call must
    // change neither number.
    SetCoins(700);
    card->UseCoin();
    card->UseCoin();
    card->UseCoin();  // 100 coins left: refused
    EXPECT_EQ(Coins(), 100);
    EXPECT_EQ(GlobalValue::ItemTripleArrow(), 8);
    EXPECT_EQ(TextOf(card->currentAmountTxt.get()), "CURRENT: 8");
    EXPECT_EQ(Pref("isMyShowNotEnough"), 1);
    EXPECT_EQ(rec->Starts("soundPurchased"), 2);

    GlobalValue::SetItemTripleArrow(1);  // a level spent them
    // The stock was changed without the card knowing, so it has to be hidden and shown again to
    // read the new count.
    card->gameObject()->SetActive(false);
    card->gameObject()->SetActive(true);
    EXPECT_EQ(TextOf(card->currentAmountTxt.get()), "CURRENT: 1");
}

// Random presses, repeated in a frame, on cards of every kind, some of them stale copies of the
// same item, with coins topped up at random: the store's totals must always add up.
TEST_F(ShopCardsTest, RandomPressesNeverOverspendOrPassTheLimit) {
    // The fixed seed makes a failing run repeatable.
    RandomSource random(20261225);
    std::vector<ShopLevelCard*> cards = {
        MakeCard<Upgrade_Longshoot>(U::LongShoot), MakeCard<ShopItemUpgrade>(U::Archers),
        MakeCard<ShopItemUpgrade>(U::Archers),  // a second card of one item, as two shops would have
        MakeCard<ShopItemUpgrade>(U::Fortress),    MakeCard<ShopItemSpecial>(S::Shield),
        MakeCard<ShopItemSpecial>(S::Shield),      MakeCard<ShopItemEpic>(E::FireSuperWeapon),
    };
    // The cards exist but have not started, so these prices still reach them in the frame below.
    // Items not priced here stay at 1000, which the sum at the end relies on.
    mode->upgradeArcherPrice = 350;
    mode->specialShieldPrice = 1200;
    auto* arrows = MakeRewardCard(0, 2);
    // Purchases are worked out from the growth in stock, so whatever the store starts with has to
    // be taken off.
    const int startStock = GlobalValue::ItemDoubleArrow();
    SetCoins(2000);
    Frames(1);
    int given = 2000;
    for (int step = 0; step < 400; ++step) {
        // The upper bound is exclusive, as the card index below needs. About one step in ten adds
        // coins, one in ten buys arrows, and the rest press a level card one to three times.
        const int what = random.Range(0, 10);
        if (what == 0) {
            const int more = random.Range(0, 1500);
            SetCoins(Coins() + more);
            given += more;
        } else if (what == 1) {
            arrows->UseCoin();
        } else {
            ShopLevelCard* card = cards[static_cast<size_t>(random.Range(0, static_cast<int>(cards.size())))];
            const int presses = random.Range(1, 4);
            // Calls the purchase directly instead of using Press, so a full card whose button is
            // off is still asked, and its own limit check has to refuse.
            for (int i = 0; i < presses; ++i) card->Upgrade();
        }
        // Only about one step in three runs a frame; otherwise the next presses land in the same
        // frame, on cards that have had no update since a twin was bought.
        if (random.Range(0, 3) == 0) Frames(1);
        // Checked at every step, as a later top-up could hide a balance that had dipped below
        // zero.
        ASSERT_GE(Coins(), 0);
    }
    const int longShot = GlobalValue::UpgradeLongShoot(), archers = GlobalValue::UpgradeArcher();
    const int wall = GlobalValue::UpgradeStrongWall(), shield = GlobalValue::SpecialShieldEquipped();
    const int gun = GlobalValue::FireSuperWeaponEquipped();
    EXPECT_LE(longShot, 5);
    EXPECT_LE(archers, 5);
    EXPECT_LE(wall, 5);
    EXPECT_LE(shield, 1);
    EXPECT_LE(gun, 1);
    // Each arrow purchase adds two units, the rewardedUnit given above.
    const int arrowBuys = (GlobalValue::ItemDoubleArrow() - startStock) / 2;
    // Rebuilds the spending from what is owned. With all level items full that is 5000 + 1750 +
    // 5000 + 1200 + 1000 = 13950, plus 1000 for each arrow purchase. A purchase charged twice, or
    // given away, would upset the balance below.
    const int spent = longShot * 1000 + archers * 350 + wall * 1000 + shield * 1200 + gun * 1000 + arrowBuys * 1000;
    EXPECT_EQ(Coins(), given - spent);
    EXPECT_NEAR(GlobalValue::LongShootExtra(), 0.2f * static_cast<float>(longShot), 1e-4f);
    // Three upgrades at five levels each. This depends on the seed, the step count and the prices
    // giving enough coins and presses, so changing one of them may mean choosing the others again.
    EXPECT_EQ(longShot + archers + wall, 15);  // 400 presses with top-ups fill every upgrade
}

}  // namespace
