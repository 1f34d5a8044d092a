/*
 * Runs the enemy spawner against a real manager and a menu that records progress. A test gives the
 * spawner its waves, starts the run through the manager and advances game time, then reads the
 * spawner's counters, the created clones and the manager's state. Spawned enemies do not fight
 * here: hiding one stands for its defeat, and the run may end once they are all hidden. Timing
 * follows the frame clock at 60 frames a second, and each enemy shows 0.1 s after its waits are
 * over.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider2D.h"

#include <optional>

#include "engine/PlayerPrefs.h"
#include "engine/Prefab.h"
#include "game/core/GameLevelSetup.h"
#include "game/core/GameManager.h"
#include "game/core/GlobalValue.h"
#include "game/core/LevelEnemyManager.h"
#include "game/defence/ArcherManager.h"
#include "tests/game/core/CoreTestSupport.h"
#include "tests/support/game/RuntimeFixture.h"

using namespace bowhold;

namespace {

class LevelEnemyManagerTest : public test::RuntimeFixture {
protected:
    // These initialisers run before SetUp, so the base fixture must have its runtime ready by the
    // end of its constructor.
    GameManager* gm = Add<GameManager>("GameManager");
    test::RecordingMenu* menu = Add<test::RecordingMenu>("MenuManager");
    const Prefab* skeleton = &MakePrefab("Skeleton");

    // A null enemy is replaced by the skeleton, so an entry that really has no template has to be
    // written as an EnemySpawn directly. The leading 0 means no wait before the entry.
    EnemySpawn Entry(int count, const Prefab* enemy = nullptr, float rate = 0) {
        return EnemySpawn{0, enemy ? enemy : skeleton, count, rate};
    }
    static EnemyWave Wave(std::vector<EnemySpawn> spawns) { return EnemyWave{0, std::move(spawns)}; }

    // The waves are assigned after the component has been added, so a test must call this before
    // the run starts.
    LevelEnemyManager* MakeSpawner(std::vector<EnemyWave> waves) {
        auto* s = Add<LevelEnemyManager>("LevelEnemyManager");
        s->EnemyWaves = std::move(waves);
        return s;
    }
    // Uses at(), so asking for an enemy that was never spawned throws and fails the test instead
    // of reading past the end.
    static void HideSpawned(LevelEnemyManager* s, size_t index) { s->listEnemySpawned.at(index)->SetActive(false); }
    // Counts by name over the whole runtime, so it would also find a clone missing from the
    // spawner's own list.
    int CountClones() const {
        int n = 0;
        for (GameObject* o : rt->AllObjects()) n += o->name == "Skeleton(Clone)";
        return n;
    }
};

TEST_F(LevelEnemyManagerTest, SpawnsEveryEnemyAboveTheGroundAndReportsTheProgress) {
    // Ground whose top is at y = 1, under the spawner.
    GameObject* ground = Make("Ground");
    // The box is 1 high and centred at 0.5, so its top is at 1; being 40 wide around x = 10, it
    // lies under the spawner. The enemies are expected at y = 3, which is 2 above that top,
    // although the spawner itself stands at 50.
    ground->transform().SetPosition({10, 0.5f, 0});
    ground->AddComponent<BoxCollider2D>()->size = {40, 1};
    GameObject* host = Make("LevelEnemyManager");
    host->transform().SetPosition({10, 50, 0});
    auto* spawner = host->AddComponent<LevelEnemyManager>();
    // The total is 3 + 0 + 2 + 4 = 9 over both waves, and the empty entry must not hold up the
    // ones after it. At 0.1 s each, the nine need about 0.9 s of the 2 s allowed.
    spawner->EnemyWaves = {Wave({Entry(3), Entry(0), Entry(2)}), Wave({Entry(4)})};

    gm->StartGame();
    Advance(2);

    EXPECT_TRUE(spawner->isStartEnemySpawn);
    EXPECT_EQ(spawner->totalEnemy, 9);
    ASSERT_EQ(menu->progress.size(), 9u);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(menu->progress[i], std::make_pair(i + 1.0f, 9.0f));
    ASSERT_EQ(spawner->listEnemySpawned.size(), 9u);
    for (auto& enemy : spawner->listEnemySpawned) {
        EXPECT_EQ(enemy->name, "Skeleton(Clone)");
        EXPECT_EQ(enemy->transform().parent(), spawner->transform());
        EXPECT_EQ(enemy->transform().position(), Vector3(10, 3, 0));
        EXPECT_TRUE(enemy->activeInHierarchy());
    }
}

// The wave waits 3 s, its entry another 3 s, and showing takes 0.1 s: 6.1 s is 366 frames, so
// nothing is out at 365. The second enemy needs 1.1 s more, which is 66 frames.
TEST_F(LevelEnemyManagerTest, WithDefaultsTheFirstEnemyShowsAt6Point1SecondsAndTheNextOneRateLater) {
    auto* spawner = MakeSpawner({EnemyWave{3, {EnemySpawn{3, skeleton, 5, 1}}}});
    gm->StartGame();
    Frames(365);
    EXPECT_EQ(spawner->currentSpawn, 0);
    Frames(1);  // 6.1 s
    ASSERT_EQ(spawner->currentSpawn, 1);
    EXPECT_TRUE(spawner->listEnemySpawned[0]->activeInHierarchy());
    Frames(65);
    EXPECT_EQ(spawner->currentSpawn, 1);
    Frames(1);  // 1 s of rate and 0.1 s before showing
    EXPECT_EQ(spawner->currentSpawn, 2);
}

TEST_F(LevelEnemyManagerTest, NothingSpawnsOrEndsWhileTheTimeScaleIsZero) {
    auto* spawner = MakeSpawner({EnemyWave{3, {EnemySpawn{3, skeleton, 1, 1}}}});
    gm->StartGame();
    Time::SetTimeScale(0);
    Advance(30);
    EXPECT_EQ(CountClones(), 0);
    EXPECT_EQ(gm->State, GameState::Playing);
    Time::SetTimeScale(1);
    // The 30 s spent at scale zero count for nothing, so the full 6.1 s wait is still needed here.
    Advance(6.2);
    EXPECT_EQ(spawner->currentSpawn, 1);
}

TEST_F(LevelEnemyManagerTest, GameOverStopsTheSpawningAndResetsTheTimeScale) {
    auto* spawner = MakeSpawner({Wave({Entry(5, nullptr, 1)})});
    gm->StartGame();
    // With a rate of 1 s the enemies show at 0.1 s and 1.2 s. The third would be due at 2.3 s,
    // well within the 10 s advanced later, so only the stop keeps the count at 2.
    Advance(1.5);
    ASSERT_EQ(spawner->currentSpawn, 2);
    Time::SetTimeScale(0.25f);
    gm->GameOver();
    EXPECT_EQ(Time::timeScale(), 1.0f);
    Advance(10);
    EXPECT_EQ(spawner->currentSpawn, 2);
    EXPECT_EQ(CountClones(), 2);
}

TEST_F(LevelEnemyManagerTest, EntriesWithoutATemplateAreSkippedAndNotCounted) {
    // The three enemies of the null entry count neither in the total nor in the progress, so
    // hiding the two real ones is enough to win.
    auto* spawner = MakeSpawner({Wave({EnemySpawn{0, nullptr, 3, 0}, Entry(2)})});
    gm->StartGame();
    Advance(1);
    EXPECT_EQ(spawner->totalEnemy, 2);
    ASSERT_EQ(menu->progress.size(), 2u);
    EXPECT_EQ(menu->progress.back(), std::make_pair(2.0f, 2.0f));
    HideSpawned(spawner, 0);
    HideSpawned(spawner, 1);
    Advance(0.2);
    EXPECT_EQ(gm->State, GameState::Success);
}

// A spawner made by a scene builder: its scene waves are set before it wakes.
LevelEnemyManager* BuildSpawner(std::vector<EnemyWave> sceneWaves) {
    // The builder captures the waves by reference, which holds because the prefab is local and is
    // instantiated before this function returns.
    Prefab scene("LevelEnemyManager", [&] {
        GameObject* o = GameObject::Create("LevelEnemyManager");
        o->AddComponent<LevelEnemyManager>()->EnemyWaves = sceneWaves;
        return o;
    });
    return Instantiate(scene)->GetComponent<LevelEnemyManager>();
}

TEST_F(LevelEnemyManagerTest, TheSetUpsWavesForTheLevelPlayedReplaceTheScenesOnes) {
    GameObject* setupObj = Make("GameLevelSetup");
    auto* setup = setupObj->AddComponent<GameLevelSetup>();
    EXPECT_EQ(setupObj->scene(), &rt->persistentScene());
    // Level 4 is listed twice, with 2 and 7 enemies, to show that the first match is the one used.
    for (auto [level, count] : {std::pair{3, 1}, {4, 2}, {4, 7}}) {
        auto* lw = Make("level", setupObj)->AddComponent<LevelWave>();
        lw->level = level;
        lw->Waves = {Wave({Entry(count)})};
        setup->levelWaves.push_back(lw);
    }
    const std::vector<EnemyWave> sceneWaves = {Wave({Entry(9)})};

    GlobalValue::levelPlaying = 4;
    auto* matched = BuildSpawner(sceneWaves);
    ASSERT_EQ(matched->EnemyWaves.size(), 1u);
    EXPECT_EQ(matched->EnemyWaves[0].enemySpawns[0].numberEnemy, 2);  // the first entry for level 4

    GlobalValue::levelPlaying = 50;
    // With a set-up present but no entry for the level, the spawner ends up with no waves; it does
    // not fall back to the scene's.
    EXPECT_TRUE(BuildSpawner(sceneWaves)->EnemyWaves.empty());

    // Without a set-up instance the scene's own waves stay.
    GameLevelSetup::Instance = nullptr;
    EXPECT_EQ(BuildSpawner(sceneWaves)->EnemyWaves.size(), 1u);
}

// The state is checked with no frame in between, so the victory has to come from within StartGame
// itself.
TEST_F(LevelEnemyManagerTest, ALevelWithNoWavesIsWonAsSoonAsItStarts) {
    MakeSpawner({});
    gm->StartGame();
    EXPECT_EQ(gm->State, GameState::Success);
}

// How the run ends once every wave is spawned and the last enemy is hidden.
struct EndCase {
    const char* name;
    // The first two are written to the preferences as flags. A level of 0 means that no
    // ArcherManager is made.
    int epic, dodge, level;
    double quietFor;  // the run is still on this long after the last enemy is hidden
    GameState end;
};

class LevelEndTest : public LevelEnemyManagerTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(LevelEndTest, EndsOnlyAfterTheLastSpawnedEnemyIsHidden) {
    const EndCase& c = GetParam();
    if (c.level) Add<ArcherManager>("ArcherManager")->currentLevel = c.level;
    PlayerPrefs::SetInt("isPlayEpicGameMode", c.epic);
    PlayerPrefs::SetInt("isMinigameDodge", c.dodge);
    auto* spawner = MakeSpawner({Wave({Entry(2)})});
    // The epic spawner starts itself: it is shown after the run has begun.
    if (!c.epic) gm->StartGame();
    // Gives the epic case something to lose: its coins must drop to 0 while the saved 600 stay as
    // they were.
    gm->CoinBattle = 250;
    Advance(1);
    ASSERT_EQ(spawner->currentSpawn, 2);

    HideSpawned(spawner, 0);
    Advance(1);
    EXPECT_FALSE(spawner->victoryFomrLevel);  // one enemy still shown keeps the poll going
    HideSpawned(spawner, 1);
    // A quiet time of 0 only checks that hiding the enemy does not end the run on the spot. At
    // level 202 the run is still on after 2.9 s and over 0.3 s later.
    Advance(c.quietFor);
    EXPECT_EQ(gm->State, c.epic ? GameState::Menu : GameState::Playing);
    Advance(0.3);
    EXPECT_EQ(gm->State, c.end);
    // Set in all four cases, even for the epic loss and the dodge run that goes on, so it says
    // that the enemies are gone and not that the run was won.
    EXPECT_TRUE(spawner->victoryFomrLevel);
    EXPECT_EQ(PlayerPrefs::GetInt("isChangeSpeed"), 1);
    if (c.epic) {
        EXPECT_EQ(gm->CoinBattle, 0);
        EXPECT_EQ(GlobalValue::SavedCoins(), 600);
    }
}

// The case names become part of the test names, where GoogleTest accepts only letters, digits and
// underscores, and each must be unique.
INSTANTIATE_TEST_SUITE_P(Ends, LevelEndTest,
                         ::testing::Values(EndCase{"Story", 0, 0, 0, 0, GameState::Success},
                                           EndCase{"FinalModeWaitsThreeSeconds", 0, 0, 202, 2.9, GameState::Success},
                                           EndCase{"EpicIsALoss", 1, 0, 0, 0, GameState::GameOver},
                                           EndCase{"DodgeNeverEnds", 0, 1, 0, 10, GameState::Playing}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
