// The players of the campaign tool's --specials run: through the pointer alone, the switch player
// wins the switch level by reading its signal, and the memory player clears the memory game. The
// whole run is the job of bowhold_campaign --specials.

#include "tools/campaign/ModeLevelsRun.h"

#include <gtest/gtest.h>

#include "engine/PlayerPrefs.h"
#include "game/core/GlobalValue.h"
#include "tests/support/game/RuntimeFixture.h"

namespace bowhold::test {
namespace {

using campaign::LevelOutcome;

class SpecialPlayersTest : public RuntimeFixture {};

TEST_F(SpecialPlayersTest, TheSwitchAndMemoryPlayersWinThroughThePointer) {
    campaign::CampaignOptions options;
    options.habits.timeout = 300;
    campaign::ModeLevelsRun run(*rt, options);
    run.PrimeUnlockedStore();
    const int coins = GlobalValue::SavedCoins();
    const auto reports = run.Play({"903", "Memory"});
    ASSERT_EQ(reports.size(), 2u);
    for (const campaign::ModeLevelReport& r : reports) {
        SCOPED_TRACE(r.scene + ": " + r.detail);
        EXPECT_EQ(r.report.outcome, LevelOutcome::Success) << r.report.note;
    }
    EXPECT_NE(reports[0].detail.find("presses"), std::string::npos);
    EXPECT_EQ(reports[1].report.coinsWon, 1000);
    EXPECT_EQ(GlobalValue::SavedCoins(), coins + reports[0].report.coinsWon + 1000);
    EXPECT_EQ(PlayerPrefs::GetInt("miniGameMemoryDone", 0), 1);
}

}  // namespace
}  // namespace bowhold::test
