// The campaign check's player: it wins the first levels through the pointer alone, and it spends
// coins in the home scene's shop through the pointer. The whole campaign is the job of bowhold_campaign.

#include "tools/campaign/CampaignRun.h"
#include "tools/campaign/UpgradeShopper.h"

#include <gtest/gtest.h>

#include "content/Content.h"
#include "engine/PlayerPrefs.h"
#include "engine/Runtime.h"
#include "game/core/GlobalValue.h"
#include "tests/support/game/RuntimeFixture.h"

namespace bowhold::test {
namespace {

using campaign::LevelOutcome;

class CampaignTest : public RuntimeFixture {};

TEST_F(CampaignTest, PlausiblePlayerWinsTheFirstTwoLevels) {
    campaign::CampaignOptions options;
    options.lastLevel = 2;
    options.habits.timeout = 300;
    campaign::CampaignRun run(*rt, options);
    const std::vector<campaign::LevelReport> reports = run.Play();

    ASSERT_EQ(reports.size(), 2u);
    for (const campaign::LevelReport& report : reports) {
        SCOPED_TRACE("level " + std::to_string(report.level));
        EXPECT_EQ(report.outcome, LevelOutcome::Success) << report.note;
        EXPECT_GT(report.healthLeft, 0);
        EXPECT_GT(report.coinsWon, 0);
    }
    // The taps reached the battlefield, not a widget: the arrow-power bonus filled up.
    EXPECT_EQ(PlayerPrefs::GetInt("IncreaseArrow"), 45);
}

// The shopper buys in the home scene's shop with the pointer, reading what the cards show.
TEST_F(CampaignTest, ShopperBuysTheLeastUpgradedCardItCanPay) {
    struct Case {
        int coins;
        int upgradedBefore;  // every card's level before shopping
        std::vector<std::string> bought;
        int coinsAfter;
    };
    const Case cases[] = {
        {999, 0, {}, 999},
        {1000, 0, {"Archers"}, 0},
        {4500, 0, {"Archers", "Fortress", "LongShoot", "Cannon"}, 500},
        {9000, 5, {}, 9000},  // every card is full
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coins);
        Restart();
        content::RegisterContent(*rt);
        content::CreateBootObjects();
        GlobalValue::SetSavedCoins(c.coins);
        for (auto set : {&GlobalValue::SetUpgradeArcher, &GlobalValue::SetUpgradeStrongWall,
                         &GlobalValue::SetUpgradeLongShoot, &GlobalValue::SetUpgradeCannon})
            set(c.upgradedBefore);

        EXPECT_EQ(campaign::UpgradeShopper(*rt).SpendCoins(), c.bought);
        EXPECT_EQ(GlobalValue::SavedCoins(), c.coinsAfter);
        EXPECT_FALSE(rt->FindShown("ShopBoard"));  // it closed the shop behind it
    }
    // Three purchases: archers, then the two cards that also raise a value, by 0.2 each.
    Restart();
    content::RegisterContent(*rt);
    content::CreateBootObjects();
    GlobalValue::SetSavedCoins(3000);
    campaign::UpgradeShopper(*rt).SpendCoins();
    EXPECT_EQ(GlobalValue::UpgradeStrongWall(), 1);
    EXPECT_FLOAT_EQ(GlobalValue::StrongWallExtra(), 0.2f);
    EXPECT_FLOAT_EQ(GlobalValue::LongShootExtra(), 0.2f);
    EXPECT_EQ(GlobalValue::UpgradeCannon(), 0);
}

}  // namespace
}  // namespace bowhold::test
