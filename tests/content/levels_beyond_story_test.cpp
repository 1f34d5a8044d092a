// The levels outside the story: every one has a scene, its result screens lead back where the
// player came from, and the memory game deals, matches, pays once and starts its cool-down.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "content/Content.h"
#include "content/defence/LevelHud.h"
#include "content/levels/ModeLevelDress.h"
#include "content/levels/ModeLevels.h"
#include "engine/Clock.h"
#include "engine/FindInTree.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Runtime.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "game/core/GlobalValue.h"
#include "game/core/LevelEnemyManager.h"
#include "game/level_ui/GCSwitch.h"
#include "game/level_ui/MenuManager.h"
#include "game/level_ui/MiniGameMemory.h"
#include "tests/support/game/RuntimeFixture.h"

namespace bowhold::test {
namespace {

// Each load starts with levelPlaying at 1, a number that is wrong for these scenes. A scene that
// chose its waves by it instead of by its own name would fail the enemy count below.
class BeyondStoryTest : public RuntimeFixture {
protected:
    BeyondStoryTest() {
        content::RegisterContent(*rt);
        content::CreateBootObjects();
    }
    void Load(const std::string& scene) {
        GlobalValue::levelPlaying = 1;  // what the story map left behind
        rt->LoadSceneNow(scene);
        Frames(1);
    }
};

TEST_F(BeyondStoryTest, ResultScreensOfferTheWayBackInsteadOfTheNextLevel) {
    // The number range alone does not give the way back: 905 leads to the challenge map while its
    // neighbours 903 and 907 lead to the main menu. A level not listed here is still checked
    // below, against what WayBackOperation says.
    const std::map<int, std::string> ways{{705, "LoadChallengeMap"}, {715, "LoadChallengeMap"}, {905, "LoadChallengeMap"},
                                          {700, "LoadMainMenu2"},    {701, "LoadMainMenu2"},    {899, "LoadMainMenu2"},
                                          {901, "LoadMainMenu2"},    {903, "LoadMainMenu2"},    {907, "LoadMainMenu2"}};
    for (const content::ModeLevel& level : content::ModeLevels()) {
        SCOPED_TRACE(level.level);
        Load(std::to_string(level.level));
        MenuManager* menu = MenuManager::Instance;
        ASSERT_NE(menu, nullptr);
        const std::string way = content::WayBackOperation(level.level);
        if (ways.count(level.level)) {
            EXPECT_EQ(way, ways.at(level.level));
        }
        for (GameObject* row : {menu->objVictoryButtons.get(), menu->objFailButtons.get()}) {
            GameObject* next = FindInTree(row, "ButtonNext");
            // The next-level button may be absent or merely inactive; both mean that the player is
            // not offered it.
            EXPECT_TRUE(!next || !next->activeSelf());
            // The operation's name is also the name of the button object, so one string serves for
            // the rule and for the search in the row.
            GameObject* back = FindInTree(row, way);
            ASSERT_NE(back, nullptr);
            EXPECT_TRUE(back->activeSelf());
        }
        // Compares two booleans, so it fails both when 903 lacks the switch and when another level
        // has one.
        EXPECT_EQ(rt->FindObjectOfType<GCSwitch>() != nullptr, level.level == 903);
        // Loaded by name, as the launchers do, the scene still runs its own waves.
        int count = 0;
        for (const content::LevelData& data : content::Levels())
            if (data.level == level.level)
                for (const content::WaveData& wave : data.waves)
                    for (const content::SpawnData& spawn : wave.enemySpawns) count += spawn.numberEnemy;
        const auto* spawner = rt->FindObjectOfType<LevelEnemyManager>();
        ASSERT_NE(spawner, nullptr);
        EXPECT_EQ(spawner->totalEnemy, count);
    }
}

TEST_F(BeyondStoryTest, TheChallengeWayBackAsksTheHomeSceneForTheChallengeMap) {
    Load("709");
    GameObject* back = FindInTree(MenuManager::Instance->objVictoryButtons.get(), "LoadChallengeMap");
    ASSERT_NE(back, nullptr);
    // Invokes the listeners directly, so it does not matter that the result screen is not open at
    // this point.
    back->GetComponent<Button>()->onClick.Invoke();
    EXPECT_EQ(PlayerPrefs::GetInt("isFnishAndGoToChallengeMap", 0), 1);
}

class MemoryGameTest : public BeyondStoryTest {
protected:
    // Loads the scene anew for each game, so pointers from an earlier call must not be used again.
    // The cards are on show at first and play begins after peekSeconds; the extra 0.1 carries the
    // clock past that edge. EXPECT is used because ASSERT cannot return from a function that has a
    // result.
    MiniGameMemory* Start() {
        Load(content::kSceneMiniGameMemory);
        MiniGameMemory* game = MiniGameMemory::Instance;
        EXPECT_NE(game, nullptr);
        Advance(game->peekSeconds + 0.1);
        EXPECT_TRUE(game->isPlaying());
        return game;
    }
    // The two cards of every pair, in deal order.
    static std::map<int, std::pair<int, int>> Pairs(const MiniGameMemory& game) {
        std::map<int, std::pair<int, int>> pairs;
        for (int i = 0; i < static_cast<int>(game.deal().size()); ++i) {
            // The key is the face and i the card's place. emplace stores (i, -1) at the first
            // sight of a face and leaves the entry alone at the second, where i fills the other
            // half: faces 2, 0, 2 give 2 -> (0, 2) and 0 -> (1, -1).
            auto [it, fresh] = pairs.emplace(game.deal()[i], std::make_pair(i, -1));
            if (!fresh) it->second.second = i;
        }
        return pairs;
    }
};

TEST_F(MemoryGameTest, TwoDifferentCardsTurnBackAndAPairStaysUp) {
    MiniGameMemory* game = Start();
    const auto pairs = Pairs(*game);
    ASSERT_EQ(pairs.size(), 6u);
    // Faces 0 and 1 differ by definition of the map, so these two cards can never match, however
    // the deal fell.
    const int a = pairs.at(0).first, b = pairs.at(1).first;
    game->FlipCard(a);
    game->FlipCard(b);
    game->FlipCard(pairs.at(2).first);  // refused while the two are on show
    EXPECT_FALSE(game->IsFaceUp(pairs.at(2).first));
    // Just past lookSeconds, when the two cards have turned back and the board takes flips again.
    Advance(game->lookSeconds + 0.05);
    EXPECT_FALSE(game->IsFaceUp(a));
    EXPECT_FALSE(game->IsFaceUp(b));
    game->FlipCard(pairs.at(0).first);
    game->FlipCard(pairs.at(0).second);
    // Time passes before the check, so that a pair turned back by the timer for unequal cards
    // would be noticed.
    Advance(1);
    EXPECT_TRUE(game->IsFaceUp(pairs.at(0).first));
    EXPECT_EQ(game->pairsFound(), 1);
}

TEST_F(MemoryGameTest, AWinPaysOnceAndStartsTheCooldownALossPaysNothing) {
    GlobalValue::SetSavedCoins(100);
    MiniGameMemory* game = Start();
    // No time passes between flips: a matching pair is settled at once, so the whole board can be
    // cleared without waiting out lookSeconds.
    for (const auto& [face, cards] : Pairs(*game)) {
        game->FlipCard(cards.first);
        game->FlipCard(cards.second);
    }
    EXPECT_TRUE(game->objVictory->activeSelf());
    EXPECT_EQ(GlobalValue::SavedCoins(), 100 + game->prize);
    EXPECT_EQ(PlayerPrefs::GetInt("finishMiniGameMemory", 0), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("miniGameMemoryDone", 0), 1);
    // The end of the cool-down is kept as text because a 64-bit tick count does not fit an int
    // preference. It should lie kCooldownTicks after now, give or take one second for the frames
    // run in between.
    const int64_t end = std::stoll(PlayerPrefs::GetString("miniGameMemoryDate", "0"));
    EXPECT_NEAR(static_cast<double>(end - rt->clock().NowTicks()), static_cast<double>(MiniGameMemory::kCooldownTicks),
                static_cast<double>(Clock::kTicksPerSecond));

    // Played again during the cool-down (a retry, the console): the win pays nothing.
    game = Start();
    for (const auto& [face, cards] : Pairs(*game)) {
        game->FlipCard(cards.first);
        game->FlipCard(cards.second);
    }
    // A second payment would make this 100 + 2 * prize.
    EXPECT_EQ(GlobalValue::SavedCoins(), 100 + game->prize);

    // With the flag cleared a win would pay again, so the unchanged coins below are owed to the
    // loss and not to the cool-down.
    PlayerPrefs::SetInt("miniGameMemoryDone", 0);
    game = Start();
    // myTimer is the game's own length; half a second more makes sure it has run out.
    Advance(game->myTimer + 0.5);
    EXPECT_TRUE(game->objFail->activeSelf());
    EXPECT_EQ(GlobalValue::SavedCoins(), 100 + game->prize);
    EXPECT_EQ(PlayerPrefs::GetInt("miniGameMemoryDone", 0), 0);
}

}  // namespace
}  // namespace bowhold::test
