/*
 * Checks the run's life cycle as the manager drives it: creation resets the run's flags and copies
 * the item counts, starting gathers the listeners, and one of two ends settles coins, progress and
 * speed. Nearly all of that state lives in the preference store, so most tests write preferences,
 * call the manager and read them back. Order matters in these tests: what creation copies has to
 * be written before the manager is made, and what creation clears has to be written after it.
 * Table tests call Restart at the top of each row so that one row's state does not reach the next.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/PlayerPrefs.h"
#include "engine/Prefab.h"
#include "game/core/GameManager.h"
#include "game/core/GlobalValue.h"
#include "game/defence/ArcherManager.h"
#include "game/services/FakeAdService.h"
#include "tests/game/core/CoreTestSupport.h"
#include "tests/support/game/RuntimeFixture.h"

using namespace bowhold;
using test::RecordingListener;

namespace {

class GameManagerTest : public test::RuntimeFixture {
protected:
    // Null until MakeManager runs. The tests make the manager themselves, so that they can first
    // write the preferences its creation reads or clears.
    GameManager* gm = nullptr;
    // Shared by the listeners of one test, so the entries show the order across listeners and not
    // just within one.
    std::vector<std::string> log;

    void MakeManager() { gm = Add<GameManager>("GameManager"); }
    // The log and the tag are set once the component exists. A call arriving before that is
    // dropped, because the recorder ignores calls while its log is null.
    RecordingListener* MakeListener(const std::string& tag) {
        auto* l = Add<RecordingListener>(tag);
        l->log = &log;
        l->tag = tag;
        return l;
    }
};

// The flags are first set to non-zero values, so a zero afterwards proves that creation cleared
// them. Only two of the four item counts are written; the other two copies must show the default
// of 2.
TEST_F(GameManagerTest, CreationClearsTheLatchAndSnapshotsTheRun) {
    PlayerPrefs::SetInt("isGameEnd", 1);
    PlayerPrefs::SetInt("isWitchDead", 1);
    PlayerPrefs::SetInt("CoinSpentPotionAndElixir", 90);
    GlobalValue::SetItemDoubleArrow(5);
    GlobalValue::SetItemFreeze(7);
    MakeManager();
    EXPECT_EQ(GameManager::Instance, gm);
    EXPECT_EQ(gm->State, GameState::Menu);
    EXPECT_EQ(PlayerPrefs::GetInt("isGameEnd", -1), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("isWitchDead", -1), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("CoinSpentPotionAndElixir", -1), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("ItemDoubleArrowTmp"), 5);
    EXPECT_EQ(PlayerPrefs::GetInt("ItemTripleArrowTmp"), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("ItemPoisonTmp"), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("ItemFreezeTmp"), 7);
}

// The platform and the fake service are in place before the component is added, because the
// expected calls are compared straight after AddComponent, with no frame run in between.
TEST_F(GameManagerTest, AdsAreInitialisedEverywhereAndTheInterstitialRequestedOnAndroidOnly) {
    struct Case { RuntimePlatform platform; std::vector<std::string> calls; };
    const Case cases[] = {
        {RuntimePlatform::LinuxPlayer, {"Initialize"}},
        {RuntimePlatform::Android, {"Initialize", "CreateInterstitial bowhold-interstitial", "LoadInterstitial"}},
    };
    for (const Case& c : cases) {
        Restart();
        FakeAdService ads;
        SetAdService(&ads);
        rt->app().platform = c.platform;
        GameObject* obj = Make("GameManager");
        auto* manager = obj->AddComponent<GameManager>();
        EXPECT_EQ(ads.calls, c.calls);
        EXPECT_EQ(manager->interstitial != nullptr, c.platform == RuntimePlatform::Android);
        // The interstitial goes with its level: released, not left to the SDK.
        rt->Destroy(obj, 0);
        // Destruction is asked for with no delay, and one frame is run to let it take effect
        // before the release is counted.
        Frames(1);
        EXPECT_EQ(ads.Count("DestroyInterstitial"), c.platform == RuntimePlatform::Android ? 1 : 0);
        EXPECT_FALSE(ads.HasInterstitial());
        // The fake is local to this loop pass, so it is unregistered before it goes out of scope.
        // Otherwise the service pointer would dangle.
        SetAdService(nullptr);
    }
}

// The listener named "hidden" is already inactive when the run starts, so it appears in neither
// the start broadcast nor the later pause broadcasts. The start goes through SendMessage, which
// finds the method by its name, so the string must keep matching.
TEST_F(GameManagerTest, StartGameCollectsShownListenersAndPlaysThemInOrder) {
    MakeManager();
    MakeListener("a");
    MakeListener("hidden")->gameObject()->SetActive(false);
    MakeListener("b");
    EXPECT_EQ(gm->gameObject()->SendMessage("StartGame"), SendResult::Ok);
    EXPECT_EQ(gm->State, GameState::Playing);
    EXPECT_EQ(log, (std::vector<std::string>{"a.IPlay", "b.IPlay"}));

    log.clear();
    gm->Gamepause();
    EXPECT_EQ(gm->State, GameState::Pause);
    gm->UnPause();
    EXPECT_EQ(gm->State, GameState::Playing);
    EXPECT_EQ(log, (std::vector<std::string>{"a.IPause", "b.IPause", "a.IUnPause", "b.IUnPause"}));
}

// The doomed listener is collected by StartGame and destroyed only afterwards, so the broadcast
// has to cope with an entry whose object has gone. Clearing the log drops the IPlay entries from
// the start.
TEST_F(GameManagerTest, ADestroyedListenerIsSkippedDuringTheBroadcast) {
    MakeManager();
    MakeListener("a");
    auto* doomed = MakeListener("doomed");
    MakeListener("c");
    gm->StartGame();
    Destroy(doomed->gameObject());
    Frames(1);
    log.clear();
    gm->Victory();
    EXPECT_EQ(log, (std::vector<std::string>{"a.ISuccess", "c.ISuccess"}));
}

// Stands for an enemy, which adds itself each time it is enabled.
struct EnablingListener : RecordingListener {
    // Goes through the static Instance, so a manager must exist before a listener of this type is
    // enabled.
    void OnEnable() override { GameManager::Instance->AddListener(this); }
};

TEST_F(GameManagerTest, AListenerAddedOnEveryEnableIsListedOnceAndCanBeRemoved) {
    MakeManager();
    auto* enemy = Add<EnablingListener>("enemy");
    enemy->gameObject()->SetActive(false);
    enemy->gameObject()->SetActive(true);
    EXPECT_EQ(gm->listeners.size(), 1u);
    gm->RemoveListener(enemy);
    EXPECT_TRUE(gm->listeners.empty());
}

// The second end is called right after the first and must leave state, coins and log alone. From
// the default 600 coins, victory adds the 100 battle coins for 700, while game over returns the 40
// spent on potions for 640.
TEST_F(GameManagerTest, WhicheverEndComesFirstWinsAndTheOtherDoesNothing) {
    for (bool victoryFirst : {true, false}) {
        SCOPED_TRACE(victoryFirst ? "victory first" : "game over first");
        Restart();
        // The log belongs to the fixture object and has to be emptied by hand for the second pass.
        log.clear();
        MakeManager();
        MakeListener("l");
        gm->StartGame();
        gm->CoinBattle = 100;
        // Written after the manager is made, since its creation sets this key to 0.
        PlayerPrefs::SetInt("CoinSpentPotionAndElixir", 40);
        if (victoryFirst) gm->Victory(); else gm->GameOver();
        const int coins = GlobalValue::SavedCoins();
        if (victoryFirst) gm->GameOver(); else gm->Victory();

        EXPECT_EQ(gm->State, victoryFirst ? GameState::Success : GameState::GameOver);
        EXPECT_EQ(GlobalValue::SavedCoins(), coins);
        EXPECT_EQ(coins, victoryFirst ? 700 : 640);  // the award, or the refund, never both
        EXPECT_EQ(log.back(), victoryFirst ? "l.ISuccess" : "l.IGameOver");
        // One IPlay and one ending; a second ending broadcast would make it three.
        EXPECT_EQ(log.size(), 2u);
        EXPECT_EQ(PlayerPrefs::GetInt("isGameEnd"), 1);
    }
}

TEST_F(GameManagerTest, EitherEndResetsTheSpeed) {
    for (bool victory : {true, false}) {
        Restart();
        MakeManager();
        Time::SetTimeScale(1.25f);
        PlayerPrefs::SetInt("isChangeSpeed", -2);
        if (victory) gm->Victory(); else gm->GameOver();
        EXPECT_EQ(Time::timeScale(), 1.0f);
        EXPECT_EQ(PlayerPrefs::GetInt("isChangeSpeed"), 1);
    }
}

// Rounding needs both a stored progress of 40 and a current level of 41: 1230 + 100 = 1330 becomes
// 1500, while a sum of exactly 1500 stays. Near the limit, INT_MAX - 300 + 100 is 2147483447 and
// rounds to 2147483500, which still fits. INT_MAX - 100 + 50 would round to 2147484000, so it is
// held at INT_MAX.
TEST_F(GameManagerTest, VictoryPaysTheRunsCoins) {
    struct Case {
        const char* name;
        int saved, battle, levelPass, currentLevel;  // currentLevel 0: no ArcherManager
        int epic, legendary;
        int expected;
    };
    const Case cases[] = {
        {"rounded up to 500 after level 41", 1230, 100, 40, 41, 0, 0, 1500},
        {"already a multiple of 500", 1400, 100, 40, 41, 0, 0, 1500},
        {"other level: no rounding", 1230, 100, 40, 42, 0, 0, 1330},
        {"other progress: no rounding", 1230, 100, 39, 41, 0, 0, 1330},
        {"no archer manager: no rounding", 1230, 100, 40, 0, 0, 0, 1330},
        {"epic pays nothing", 1230, 100, 2, 0, 1, 0, 1230},
        {"legendary pays nothing", 1230, 100, 2, 0, 0, 1, 1230},
        {"saturates instead of overflowing", INT_MAX - 10, 100, 2, 0, 0, 0, INT_MAX},
        {"rounded up to the last multiple below the limit", INT_MAX - 300, 100, 40, 41, 0, 0, 2147483500},
        {"rounding saturates too", INT_MAX - 100, 50, 40, 41, 0, 0, INT_MAX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        if (c.currentLevel) Add<ArcherManager>("ArcherManager")->currentLevel = c.currentLevel;
        MakeManager();
        GlobalValue::SetSavedCoins(c.saved);
        GlobalValue::SetLevelPass(c.levelPass);
        PlayerPrefs::SetInt("isPlayEpicGameMode", c.epic);
        PlayerPrefs::SetInt("isPlayLegendaryGameMode", c.legendary);
        gm->CoinBattle = c.battle;
        gm->Victory();
        EXPECT_EQ(GlobalValue::SavedCoins(), c.expected);
    }
}

// With 10 stored, winning level 12 in story mode stores 12 and winning level 5 keeps 10. Without
// the story flag the stored value stays 10 whatever level was played.
TEST_F(GameManagerTest, VictoryRaisesTheStoryProgressOnlyUpwardAndOnlyInStoryMode) {
    struct Case { int history, epic, playing, pass, expected; };
    const Case cases[] = {
        {1, 0, 12, 10, 12},
        {1, 0, 5, 10, 10},   // replaying an earlier level
        {0, 0, 12, 10, 10},  // not the story mode
        {0, 1, 505, 10, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.playing);
        Restart();
        MakeManager();
        PlayerPrefs::SetInt("isLevelHistoryMode", c.history);
        PlayerPrefs::SetInt("isPlayEpicGameMode", c.epic);
        GlobalValue::SetLevelPass(c.pass);
        GlobalValue::levelPlaying = c.playing;
        gm->Victory();
        EXPECT_EQ(GlobalValue::LevelPass(), c.expected);
    }
}

TEST_F(GameManagerTest, GameOverRefundsTheRunsItemsAndPotionCoins) {
    GlobalValue::SetItemDoubleArrow(3);
    GlobalValue::SetItemPoison(4);
    GlobalValue::SetSavedCoins(1000);
    // Creation takes the copy that game over restores: 3 double arrows, 4 poison and the default 2
    // of the others. The lower counts written below stand for items used since then.
    MakeManager();
    GlobalValue::SetItemDoubleArrow(1);  // spent during the run
    GlobalValue::SetItemPoison(0);
    GlobalValue::SetItemFreeze(0);
    GlobalValue::SetSavedCoins(700);
    // 700 left plus these 300 gives the expected 1000. The 250 battle coins would show as 1250 if
    // they were paid too.
    PlayerPrefs::SetInt("CoinSpentPotionAndElixir", 300);
    gm->CoinBattle = 250;

    gm->GameOver();

    EXPECT_EQ(GlobalValue::ItemDoubleArrow(), 3);
    EXPECT_EQ(GlobalValue::ItemTripleArrow(), 2);
    EXPECT_EQ(GlobalValue::ItemPoison(), 4);
    EXPECT_EQ(GlobalValue::ItemFreeze(), 2);
    EXPECT_EQ(GlobalValue::SavedCoins(), 1000);  // potion coins back, battle coins never paid
    EXPECT_EQ(gm->State, GameState::GameOver);
    EXPECT_FALSE(gm->isPlaySoundGameOver);
}

// Unlike the listeners, an enemy may be listed twice. Removing a from a, b, a drops the first
// entry and keeps the order, leaving b, a; removing null changes nothing.
TEST_F(GameManagerTest, EnemyRegistryCountsEntriesAndRemovesTheFirstMatch) {
    MakeManager();
    GameObject* a = Make("a");
    GameObject* b = Make("b");
    gm->RigisterEnemy(a);
    gm->RigisterEnemy(b);
    gm->RigisterEnemy(a);
    gm->RemoveEnemy(a);
    gm->RemoveEnemy(nullptr);
    ASSERT_EQ(gm->EnemyAlive(), 2);
    EXPECT_EQ(gm->enemyAlives[0].get(), b);
    EXPECT_EQ(gm->enemyAlives[1].get(), a);
}

}  // namespace
