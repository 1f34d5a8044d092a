// The home scene's game modes as built: unlocks by the level reached, the maps' progress marks, the
// launchers' writes and scenes, the mini-games' cool-downs and the way back from a mode level.

#include <gtest/gtest.h>

#include "content/Content.h"
#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GlobalValue.h"
#include "game/front_end/GameModeRules.h"
#include "game/front_end/MainMenuHomeScene.h"
#include "game/level_ui/MenuManager.h"
#include "tests/support/game/RuntimeFixture.h"

namespace bowhold::test {
namespace {

class HomeModesTest : public RuntimeFixture {
protected:
    HomeModesTest() {
        content::RegisterContent(*rt);
        content::CreateBootObjects();
        PlayerPrefs::SetInt("IsShowHistoryOfGame", 1);  // the first-run story was read
    }
    // Loads the home scene afresh and gives it two frames. Tests write their prefs and level first
    // and then call this, so the scene is built from them. Each call replaces the scene, so a
    // reference or pointer from an earlier call must not be used afterwards; tests that visit
    // twice take the new one.
    MainMenuHomeScene& Home() {
        rt->LoadSceneNow("Menu");
        Frames(2);
        EXPECT_NE(MainMenuHomeScene::Instance, nullptr);
        return *MainMenuHomeScene::Instance;
    }
    // True only if the object and all its parents are active. Checks that call activeSelf directly
    // look at the object's own flag and pass even under a hidden parent.
    static bool Shown(const Ref<GameObject>& g) { return g && g->activeInHierarchy(); }
    static bool Open(const Ref<Button>& b) { return b && b->enabled(); }
    // Runs frames until the active scene is `name` (a background load takes a few).
    bool ReachScene(const std::string& name) {
        // The limit of 600 frames turns a load that never finishes into a false result instead of
        // an endless loop.
        for (int i = 0; i < 600 && rt->ActiveSceneName() != name; ++i) Frames(1);
        return rt->ActiveSceneName() == name;
    }
};

TEST_F(HomeModesTest, AFreshStoreShowsEveryModeLocked) {
    MainMenuHomeScene& home = Home();
    for (const Ref<Button>* button : {&home.buttonChallenge, &home.buttonEpic, &home.buttonLegendary, &home.buttonFinal,
                                      &home.buttonMinigame3, &home.buttonMinigame4}) {
        ASSERT_TRUE(*button);
        EXPECT_FALSE(Open(*button)) << (*button)->gameObject()->name;
        EXPECT_NE((*button)->GetComponent<Image>()->sprite, home.imageButtonChallengeOn);
    }
    // Shown also depends on the parents, so the lock badge cannot count as shown while its button
    // group is off. A switched-off objButtons3 is therefore accepted in its place.
    EXPECT_TRUE(Shown(home.objLockedChallenge) || !home.objButtons3->activeSelf());
    EXPECT_FALSE(home.objMinigame2->activeSelf());
    EXPECT_TRUE(home.objPortal1LevelInfernal->activeSelf());
    EXPECT_FALSE(home.objPortal2LevelInfernal->activeSelf());
}

TEST_F(HomeModesTest, EachModeOpensAtItsLevelReached) {
    struct Case {
        int levelPass;
        bool challenge, epic, legendary;
    };
    // The levels sit around the thresholds: challenge is shut at 90 and open at 91, legendary is
    // shut at 140 and open at 141. Epic is shut at 91 and open at 95; the hint test below finds it
    // still locked at 94.
    const Case cases[] = {{90, false, false, false}, {91, true, false, false}, {95, true, true, false},
                          {140, true, true, false}, {141, true, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.levelPass);
        GlobalValue::SetLevelPass(c.levelPass);
        MainMenuHomeScene& home = Home();
        EXPECT_EQ(Open(home.buttonChallenge), c.challenge);
        // The animator, the icon and the button's sprite have to change together with the button,
        // so all of them are held to the same flag.
        EXPECT_EQ(home.animButtonChallenge->enabled(), c.challenge);
        EXPECT_EQ(home.imageToButtonChallenge->enabled(), c.challenge);
        EXPECT_EQ(home.buttonChallenge->GetComponent<Image>()->sprite == home.imageButtonChallengeOn, c.challenge);
        EXPECT_EQ(Open(home.buttonEpic), c.epic);
        EXPECT_EQ(Open(home.buttonLegendary), c.legendary);
    }
}

// A mode's NEW! hint shows from the visit it opens until the mode is first entered, and only then.
TEST_F(HomeModesTest, AModesHintShowsFromItsOpeningUntilItIsEntered) {
    // Level 94 is one short of epic, so only the challenge hint may show.
    GlobalValue::SetLevelPass(94);
    // A pointer, not a reference, because every later visit builds a new home object and this has
    // to be pointed at it.
    MainMenuHomeScene* home = &Home();
    EXPECT_TRUE(home->objTutorialToShowChallende_1->activeSelf());
    EXPECT_FALSE(home->objTutorialToShowEpic_1->activeSelf());  // still locked
    EXPECT_FALSE(home->objTutorialToShowLegendary_1->activeSelf());
    // A visit while the mode is still locked must not mark its hint as seen, or the hint would be
    // missing when the mode opens.
    EXPECT_EQ(PlayerPrefs::GetInt("isTutorialEpic"), 0);

    // Entering a mode ends its hint even if the scene does not exist. The made-up name lets the
    // test enter the challenge and still go on from the home scene.
    home->LoadSceneChallenge("No Such Scene");
    GlobalValue::SetLevelPass(141);
    home = &Home();
    EXPECT_FALSE(home->objTutorialToShowChallende_1->activeSelf());
    EXPECT_TRUE(home->objTutorialToShowEpic_1->activeSelf());
    EXPECT_TRUE(home->objTutorialToShowLegendary_1->activeSelf());

    PlayerPrefs::SetInt("isTutorialEpic", -1);  // as the epic selection writes it
    home = &Home();
    EXPECT_FALSE(home->objTutorialToShowEpic_1->activeSelf());
    EXPECT_TRUE(home->objTutorialToShowLegendary_1->activeSelf());
}

// The single levels of the mode choice open as the map's levels do, by the level reached.
TEST_F(HomeModesTest, TheSingleLevelsOpenAtTheirLevelReached) {
    // Levels 29 and 30 stand on both sides of one threshold, while 2 lies below the first level's
    // and 50 reaches the last one's.
    for (const int pass : {2, 29, 30, 50}) {
        SCOPED_TRACE(pass);
        GlobalValue::SetLevelPass(pass);
        MainMenuHomeScene& home = Home();
        ASSERT_EQ(home.singleLevels.size(), 5u);
        for (const MainMenuHomeScene::SingleLevel& single : home.singleLevels) {
            const bool open = pass >= single.levelPass;
            EXPECT_EQ(Open(single.button), open) << single.button->gameObject()->name;
            EXPECT_EQ(single.anim->enabled(), open);
            EXPECT_EQ(single.locked->activeSelf(), !open);
        }
        // The loop takes each threshold from the scene itself, so these two lines pin the ends to
        // fixed numbers: at 29 the first level is open and the last shut, at 50 both are open.
        EXPECT_EQ(Open(home.singleLevels.front().button), pass >= 10);
        EXPECT_EQ(Open(home.singleLevels.back().button), pass >= 50);
    }
}

TEST_F(HomeModesTest, TheSpecialPortalsOpenWhenEveryLevelOfTheirMapIsWon) {
    GlobalValue::SetLevelPass(141);
    // Four of the five epic levels are won, so the fourth success mark shows, the fifth does not,
    // and the special level stays locked.
    for (const std::string& key : GameModeRules::NumberedKeys("Epic", 4)) PlayerPrefs::SetInt(key, 1);
    MainMenuHomeScene* home = &Home();
    EXPECT_TRUE(home->objImageSuccess[3]->activeSelf());
    EXPECT_FALSE(home->objImageSuccess[4]->activeSelf());
    EXPECT_FALSE(home->objPortals[5]->activeSelf());
    EXPECT_TRUE(home->objImageLockEpicSpecial->activeSelf());

    // The fifth win completes the map: the portal at index 5 and the special button appear, and
    // the lock goes.
    PlayerPrefs::SetInt("Epic5", 1);
    home = &Home();
    EXPECT_TRUE(home->objPortals[5]->activeSelf());
    EXPECT_TRUE(home->objButtonEpicSpecial->activeSelf());
    EXPECT_FALSE(home->objImageLockEpicSpecial->activeSelf());
    EXPECT_FALSE(home->objPortals.back()->activeSelf());

    // Winning the special level hands over from the portal at index 5 to the last portal in the
    // list.
    PlayerPrefs::SetInt("EpicSpecial", 1);
    home = &Home();
    EXPECT_FALSE(home->objPortals[5]->activeSelf());
    EXPECT_TRUE(home->objPortals.back()->activeSelf());

    // The legendary map has four numbered levels, not five, so its special portal sits at index 4.
    // Here the special level is already won too, so that portal is off and the last one is on.
    for (const std::string& key : GameModeRules::NumberedKeys("Legendary", 4)) PlayerPrefs::SetInt(key, 1);
    PlayerPrefs::SetInt("LegendarySpecial", 1);
    home = &Home();
    EXPECT_FALSE(home->objImageLockLegendarySpecial->activeSelf());
    EXPECT_FALSE(home->objPortalsLegendary[4]->activeSelf());
    EXPECT_TRUE(home->objPortalsLegendary.back()->activeSelf());
}

TEST_F(HomeModesTest, MarksShowWhatWasWon) {
    for (const char* key : {"Challenge1", "Challenge2", "Challenge3", "Challenge4", "Challenge5", "Challenge6",
                            "ChallengeHiddenLevel", "PassedDiscoveredLevel2", "finishHistoryMode", "finishFinalMode",
                            "finishMiniGameDodge"})
        PlayerPrefs::SetInt(key, 1);
    GlobalValue::SetLevelPass(91);
    MainMenuHomeScene& home = Home();
    for (const Ref<Image>& warrior : home.imageWarrior) EXPECT_EQ(warrior->sprite, home.spriteWarriorOn);
    EXPECT_TRUE(home.objVictory->activeSelf());
    EXPECT_TRUE(home.objVictory2->activeSelf());
    EXPECT_EQ(home.imageToButtonChallenge->sprite, home.spriteStar);
    // PassedDiscoveredLevel2 is set above, so the second hidden level carries the completed sprite
    // while the first must not.
    EXPECT_NE(home.imageHiddenLevel1->sprite, home.spriteHiddenLevelCompleted);
    EXPECT_EQ(home.imageHiddenLevel2->sprite, home.spriteHiddenLevelCompleted);
    EXPECT_TRUE(Open(home.buttonFinal));
    EXPECT_EQ(home.imageToButtonFinal->sprite, home.sriteToButtonFinalDone);
    EXPECT_TRUE(home.objPortal2LevelInfernal->activeSelf());
    EXPECT_TRUE(home.imageFinishMiniGameDodge->enabled());
    // The memory game's pref was not set, which shows that each mini-game's mark follows its own
    // key.
    EXPECT_FALSE(home.imageFinishMiniGameMemory->enabled());
}

TEST_F(HomeModesTest, TheEpicLauncherWritesTheFullIdlePresetAndLoadsItsLevel) {
    GlobalValue::SetLevelPass(141);
    MainMenuHomeScene& home = Home();
    // The value is put at -1 after the scene is built, so the 1 read below can only come from the
    // launcher.
    PlayerPrefs::SetInt("GameMode100Idle", -1);
    home.LoadSceneEpicMode("505");
    EXPECT_EQ(PlayerPrefs::GetInt("GameMode100Idle"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("GameMode25Idle"), 0);
    // No frame has run since the launch, so the portals are switched off by the launcher itself,
    // before the level replaces the scene.
    for (const Ref<GameObject>& portal : home.objPortals) EXPECT_FALSE(portal->activeSelf());
    ASSERT_TRUE(ReachScene("505"));
    Frames(2);
    EXPECT_EQ(PlayerPrefs::GetInt("isLevel505"), 1);

    // The way back: the result screen's map button brings the epic map up again.
    ASSERT_NE(MenuManager::Instance, nullptr);
    // From here on, home refers to a scene that has been left, so the checks below go through
    // Instance again.
    MenuManager::Instance->LoadEpicMap();
    ASSERT_TRUE(ReachScene("Menu"));
    Frames(30);
    ASSERT_NE(MainMenuHomeScene::Instance, nullptr);
    EXPECT_TRUE(MainMenuHomeScene::Instance->MapEpicUI->activeSelf());
    // The request to open the epic map must read 0 once the map is up, and the epic play flag
    // checked below must be cleared as well.
    EXPECT_EQ(PlayerPrefs::GetInt("isFnishAndGoToEpicMap"), 0);
    EXPECT_TRUE(Shown(MainMenuHomeScene::Instance->MapEpicUI));
    EXPECT_EQ(PlayerPrefs::GetInt("isPlayEpicGameMode"), 0);
}

TEST_F(HomeModesTest, AChallengeLauncherEndsTheChallengeHintsAndALevelNotYetMadeIsNoCrash) {
    GlobalValue::SetLevelPass(141);
    MainMenuHomeScene& home = Home();
    home.LoadSceneChallengeHiddenLevel("905");
    // Read before any frame runs, so these are the launcher's own writes. The hidden level leaves
    // GameModeChallenge at 0, while the plain challenge launcher below sets it to 1.
    EXPECT_EQ(PlayerPrefs::GetInt("GameModeChallenge"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("GameMode25Idle"), 1);
    MainMenuHomeScene& again = Home();
    again.LoadSceneChallenge("No Such Scene");
    EXPECT_EQ(PlayerPrefs::GetInt("GameModeChallenge"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("isTutorialChallenge"), -1);
    // The prefs are written even though the scene is unknown; the failed load must then leave the
    // home scene active.
    Frames(10);
    EXPECT_EQ(rt->ActiveSceneName(), "Menu");
}

TEST_F(HomeModesTest, TheDodgeCooldownCountsDownAndThenFreesTheMiniGame) {
    GlobalValue::SetLevelPass(141);
    constexpr int64_t now = 638'000'000'000'000'000;
    // The clock is fixed before the scene is built. The two frames run by Home() then take nothing
    // off the ten seconds, and the label reads exactly 00:00:10.
    rt->clock().SetFixed(now);
    PlayerPrefs::SetInt("miniGameDodgeDone", 1);
    PlayerPrefs::SetString("miniGameDodgeDate", std::to_string(now + 10 * Clock::kTicksPerSecond));
    MainMenuHomeScene& home = Home();
    EXPECT_EQ(home.textTimeMiniGameDodge->text, "00:00:10");
    EXPECT_FALSE(Open(home.buttonMiniGameDodge));
    // This moves the clock to exactly the stored date, so a remaining time of zero must already
    // count as over. One frame is enough for the scene to notice.
    rt->clock().Advance(10 * Clock::kTicksPerSecond);
    Frames(1);
    EXPECT_EQ(home.textTimeMiniGameDodge->text, "MINI-GAME");
    EXPECT_TRUE(Open(home.buttonMiniGameDodge));
    // Ending the cool-down also cleans the store: the date key is removed and the done flag goes
    // back to 0, so the next visit does not start a countdown again.
    EXPECT_FALSE(PlayerPrefs::HasKey("miniGameDodgeDate"));
    EXPECT_EQ(PlayerPrefs::GetInt("miniGameDodgeDone"), 0);
}

}  // namespace
}  // namespace bowhold::test
