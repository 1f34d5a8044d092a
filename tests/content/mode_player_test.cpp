// The campaign tool's mode player: it starts levels as the home scene's launchers do, answers the
// selection dialogs through the pointer and wins. The whole set is the job of bowhold_campaign --modes.

#include "tools/campaign/ModePlayer.h"

#include <gtest/gtest.h>

#include "engine/PlayerPrefs.h"
#include "game/core/GlobalValue.h"
#include "tests/support/game/RuntimeFixture.h"

namespace bowhold::test {
namespace {

class ModePlayerTest : public RuntimeFixture {};

TEST_F(ModePlayerTest, ChoosesTheStrongestArmyOn505AndBreaksTheCastle) {
    campaign::PlayerHabits habits;
    habits.timeout = 300;
    campaign::ModeRun run(*rt, habits, 1);
    const campaign::LevelReport report = run.PlayMode({505, "LoadSceneEpicMode"});
    EXPECT_EQ(report.outcome, campaign::LevelOutcome::Success) << report.note;
    EXPECT_EQ(report.note.rfind("picks 7 6 1", 0), 0u) << report.note;
    EXPECT_EQ(PlayerPrefs::GetInt("Epic3"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("isTutorialEpic"), -1);
}

TEST(ModePlayerRules, BuysTheCastleFirstThenTheDearestItemsThatFit) {
    EXPECT_EQ(campaign::LegendaryPurchases(3000), (std::vector<size_t>{1, 7, 5, 2, 4}));
    EXPECT_EQ(campaign::LegendaryPurchases(3500), (std::vector<size_t>{1, 7, 5, 6, 2}));
    EXPECT_EQ(campaign::LegendaryPurchases(200), std::vector<size_t>{});
}

}  // namespace
}  // namespace bowhold::test
