// Saved integers at the limits of their type. A store edited by hand, or grown over years of
// play, must not make a rule that adds to a value overflow: under the sanitizers an overflow stops
// the test, and in a release build it would lock levels or wipe coins.

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "tools/campaign/CampaignRun.h"
#include "game/front_end/Level.h"
#include "engine/PlayerPrefs.h"
#include "engine/Runtime.h"
#include "game/core/GameManager.h"
#include "game/core/GlobalValue.h"
#include "tests/support/game/RuntimeFixture.h"

namespace bowhold::test {
namespace {

// Every saved integer a rule adds to, subtracts from or multiplies.
const char* const kArithmeticKeys[] = {
    "Coins", "LevelReached", "LevelStars1", "countShootToTired", "IncreaseArrow", "lifeStealX",
    "CoinSpentPotionAndElixir", "ItemDoubleArrow", "ItemTripleArrow", "ItemPoison", "ItemFreeze",
    "ItemDoubleArrowTmp", "ItemTripleArrowTmp", "ItemPoisonTmp", "ItemFreezeTmp",
    "UpgradeArcher", "UpgradeCannon", "UpgradeLongShoot", "UpgradeStrongWall",
    "SpecialFireUse", "SpecialShieldUse", "SpecialSlowUse", "SpecialDamageUse", "PoisonCloudUse",
    "FireSuperWeaponUse", "LightningSuperWeaponUse", "isIncreasesFire", "isIncreasesWeapons",
    "isIncreasesArchers", "isIncreasesBomb", "isIncreasesSpecial", "isIncreasesBoostPoison",
    "isIncreasesCannon", "isIncreasesLife", "isIncreasesFireElixir", "isIncreasesPoisonElixir",
    "isIncreasesEletricElixir",
};

class StoredLimitsTest : public RuntimeFixture {};

TEST_F(StoredLimitsTest, EveryRuleStaysDefinedAtTheLimitsOfAStoredInteger) {
    for (const int value : {INT_MIN, -1, 0, INT_MAX}) {
        SCOPED_TRACE("every key = " + std::to_string(value));
        Restart();
        campaign::CampaignOptions options;
        options.habits.timeout = 15;
        campaign::CampaignRun run(*rt, options);
        for (const char* key : kArithmeticKeys) PlayerPrefs::SetInt(key, value);

        // A level with the player's taps, swipes and the castle button, then a win and a loss.
        run.player().PlayLevel(1);
        GlobalValue::levelPlaying = 1;
        rt->LoadSceneNow("1");
        rt->RunFrames(90);
        ASSERT_NE(GameManager::Instance, nullptr);
        GameManager::Instance->Victory();
        rt->RunFrames(240);
        rt->LoadSceneNow("1");
        rt->RunFrames(90);
        ASSERT_NE(GameManager::Instance, nullptr);
        GameManager::Instance->GameOver();
        rt->RunFrames(120);
        rt->LoadSceneNow("Menu");
        rt->RunFrames(2);

        // The largest level reached opens every level; any other value keeps level 1 open.
        for (const int level : {1, 70}) {
            SCOPED_TRACE("map button of level " + std::to_string(level));
            GameObject* button = GameObject::Create("Level" + std::to_string(level));
            auto* mark = button->AddComponent<Level>();
            mark->level = level;
            mark->imgLock = GameObject::Create("imgLock", button);
            mark->imgOpen = GameObject::Create("imgOpen", button);
            mark->imgPass = GameObject::Create("imgPass", button);
            rt->RunFrames(1);
            if (level == 1) {
                EXPECT_FALSE(mark->imgLock->activeSelf());
            }
            if (value == INT_MAX) {
                EXPECT_TRUE(mark->imgPass->activeSelf());
            }
        }
        if (value == INT_MAX) {
            EXPECT_EQ(GlobalValue::SavedCoins(), INT_MAX) << "coins saturate, never wrap";
        }
    }
}

}  // namespace
}  // namespace bowhold::test
