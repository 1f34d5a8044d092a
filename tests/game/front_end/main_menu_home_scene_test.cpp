// The home scene's controller: what a visit resets, the return requests a level leaves, the back
// key's ladder, the screens' moves, loading a scene, and the platform calls.

#include <gtest/gtest.h>

#include <string>

#include "engine/Runtime.h"
#include "engine/audio/AudioSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "game/core/GlobalValue.h"
#include "game/front_end/MainMenuHomeScene.h"
#include "tests/game/front_end/HomeSceneFixture.h"

namespace bowhold::test {
namespace {

using MainMenuTest = HomeSceneFixture;

// Each test raises preference keys or calls the home scene directly, runs frames, and reads back
// which panels are shown and what the keys hold. Most keys of a return are one-shot requests: a
// test sets one before Build to have it served at creation, or after Build to have it served by a
// frame. Here the mode keys are set to 1 first, so reading 0 afterwards proves that the new visit
// cleared them.
TEST_F(MainMenuTest, EveryVisitStartsAsAStoryRunWithThePanelsClosed) {
    for (const char* key : {"isPremiumLevel", "isSwitchLevel", "IsEnemyNoAttack", "isLevelHistoryMode"}) SetPref(key, 1);
    // Time is stopped beforehand so that the scale of 1 checked below can come only from the visit
    // resetting it.
    rt->SetTimeScale(0);
    Build();
    for (const char* key : {"isPremiumLevel", "isSwitchLevel", "IsEnemyNoAttack", "isLevelHistoryMode", "isMyShowNotEnough"})
        EXPECT_EQ(Pref(key), 0) << key;
    EXPECT_EQ(Pref("removeInterstitialAds"), 1);
    for (auto* panel : {&home->Loading, &home->MapUI, &home->ShopUI, &home->MapEpicUI, &home->MapLegendaryUI,
                        &home->objChallengeMap, &home->objChallengeMapButtons})
        EXPECT_FALSE(Shown(*panel)) << (*panel)->name;
    EXPECT_TRUE(Shown(home->objButtons1));
    EXPECT_FLOAT_EQ(rt->time().timeScale, 1);
}

// The key is raised before Build, so this covers the path served while the scene is being created.
// The request is used up (back to 0), and the mode keys end as -1 for GameMode100Idle and 1 for
// GameMode25Idle.
TEST_F(MainMenuTest, LoadMainMenu2OpensTheModeChoiceAtCreationWithoutAClick) {
    SetPref("LoadMainMenu2", 1);
    Build();
    EXPECT_TRUE(Shown(home->objButtons3));
    EXPECT_FALSE(Shown(home->objButtons1));
    EXPECT_EQ(Pref("LoadMainMenu2"), 0);
    EXPECT_EQ(Pref("GameMode100Idle"), -1);
    EXPECT_EQ(Pref("GameMode25Idle"), 1);
    // The mode choice was opened by a request and not by a press, so no click may sound during
    // creation.
    EXPECT_EQ(clicksAtCreation, 0);
}

// Here the keys are raised after Build, so the frame update has to notice them. Each row runs
// through a whole visit of its own.
TEST_F(MainMenuTest, EachReturnRequestOpensItsPanelSilentlyOnce) {
    struct Case {
        const char* key;
        // A pointer to member names the panel without an object, because home is a different scene
        // after each Build. It is resolved as home->*c.panel inside the loop.
        Ref<GameObject> MainMenuHomeScene::*panel;
        int keyAfter;
        // The value GameMode100Idle must hold afterwards: 1 for the first row, -1 for the four map
        // rows after it, and 0 for the studio dialog.
        int idle100;
    };
    const Case cases[] = {
        {"isFnishAndGoToNextGame", &MainMenuHomeScene::MapUI, 0, 1},
        {"isFnishAndGoToChallengeMap", &MainMenuHomeScene::MapChallendeUI, 0, -1},
        {"isFnishAndGoToEpicMap", &MainMenuHomeScene::MapEpicUI, 0, -1},
        {"isFnishAndGoToLegendaryMap", &MainMenuHomeScene::MapLegendaryUI, 0, -1},
        {"LoadMainMenuFromInfernalMode", &MainMenuHomeScene::MapUI, 0, -1},
        // The studio dialog clears this one once it has shown its story.
        {"LoadMainMenuFromFinalMode", &MainMenuHomeScene::objStudioDialog, 1, 0},
    };
    for (const Case& c : cases) {
        // A request is served once a visit, so without a restart one row's visit would carry over
        // into the next.
        Restart();
        // The recording belongs to the runtime it is given, so it is installed again after the
        // restart and before the scene is built.
        rec = &AudioSystem::InstallRecording(*rt);
        SetPref("isTutorialFinal", 1);
        Build();
        SetPref(c.key, 1);
        Frames(1);
        EXPECT_TRUE(Shown(home->*c.panel)) << c.key;
        EXPECT_EQ(Pref(c.key), c.keyAfter) << c.key;
        EXPECT_EQ(Pref("GameMode100Idle"), c.idle100) << c.key;
        EXPECT_EQ(Clicks(), 0) << c.key;
        // Served once a visit, even if the key comes back.
        (home->*c.panel)->SetActive(false);
        SetPref(c.key, 1);
        // The panel was hidden by hand and the key is up again. If the key alone decided, these
        // two frames would reopen the panel.
        Frames(2);
        EXPECT_FALSE(Shown(home->*c.panel)) << c.key;
    }
}

// This return lands two levels deep: the mode choice and the challenge buttons are both showing,
// while the dialog that goes with them is put away.
TEST_F(MainMenuTest, TheChallengeReturnAlsoClosesItsInformationDialog) {
    Build();
    SetPref("isFnishAndGoToChallengeMap", 1);
    Frames(1);
    EXPECT_FALSE(Shown(home->objDialogChallenge));
    EXPECT_TRUE(Shown(home->objButtonsChallenge));
    EXPECT_TRUE(Shown(home->objButtons3));
}

// One press must undo one step. Each row opens a single panel, and the quit dialog has to stay
// closed because the press was spent on that panel.
TEST_F(MainMenuTest, TheBackKeyClosesTheTopPanelFirst) {
    struct Case {
        const char* what;
        Ref<GameObject> MainMenuHomeScene::*open;
        Ref<GameObject> MainMenuHomeScene::*shownAfter;  // null: nothing more than the open one closing
    };
    const Case cases[] = {
        {"studio dialog", &MainMenuHomeScene::objStudioDialog, &MainMenuHomeScene::objButtonMain},
        {"epic map", &MainMenuHomeScene::MapEpicUI, &MainMenuHomeScene::objButtons1},
        {"shop", &MainMenuHomeScene::ShopUI, &MainMenuHomeScene::objButtonMain},
        {"story map", &MainMenuHomeScene::MapUI, &MainMenuHomeScene::objButtons3},
    };
    for (const Case& c : cases) {
        Restart();
        rec = &AudioSystem::InstallRecording(*rt);
        Build();
        // Hidden first, so that in the studio dialog and shop rows its return is the work of the
        // back key and not the state Build left.
        home->objButtonMain->SetActive(false);
        (home->*c.open)->SetActive(true);
        Back();
        EXPECT_FALSE(Shown(home->*c.open)) << c.what;
        EXPECT_TRUE(Shown(home->*c.shownAfter)) << c.what;
        EXPECT_FALSE(Shown(home->objQuitDialog)) << c.what;
    }
}

TEST_F(MainMenuTest, TheBackKeyOnTheFirstScreenAsksToQuitAndAgainTakesItBack) {
    Build();
    // B opens the dialog here and the fixture's default key closes it below, so both keys are
    // shown to act as the back key.
    Back(KeyCode::B);
    EXPECT_TRUE(Shown(home->objQuitDialog));
    EXPECT_FALSE(Shown(home->objButtonMain));
    EXPECT_EQ(Clicks(), 1);
    Back();
    EXPECT_FALSE(Shown(home->objQuitDialog));
    EXPECT_TRUE(Shown(home->objButtonMain));
}

TEST_F(MainMenuTest, TheBackKeyDoesNothingWhileLoadingOrTellingTheStoryOrTyping) {
    Build();
    // The blockers are shown one at a time and hidden again, so each must stop the key by itself.
    for (auto* blocker : {&home->Loading, &home->objHistoryPanel}) {
        (*blocker)->SetActive(true);
        Back();
        EXPECT_FALSE(Shown(home->objQuitDialog)) << (*blocker)->name;
        (*blocker)->SetActive(false);
    }
    // A "b" typed into a text field is a letter.
    auto* field = Make("ifield", home->gameObject())->AddComponent<InputField>();
    // Gives the new field a frame to start before it takes the keyboard.
    Frames(1);
    field->ActivateInputField();
    Back(KeyCode::B);
    EXPECT_FALSE(Shown(home->objQuitDialog));
    // A field hidden with its dialog lets go of the keyboard: "B" is the back key again.
    field->gameObject()->SetActive(false);
    // The same key was ignored a moment ago. The hidden field is the one thing that changed.
    Back(KeyCode::B);
    EXPECT_TRUE(Shown(home->objQuitDialog));
}

TEST_F(MainMenuTest, ScreensMoveBetweenTheFirstScreenTheModeChoiceAndTheMaps) {
    Build();
    home->ChoiceGameMode();
    EXPECT_TRUE(Shown(home->objButtons3));
    EXPECT_FALSE(Shown(home->objButtons1));
    EXPECT_EQ(Clicks(), 1);
    home->GameMode100Idle(true);
    EXPECT_TRUE(Shown(home->MapUI));
    EXPECT_FALSE(Shown(home->objButtonMain));
    EXPECT_EQ(Pref("GameMode100Idle"), 1);
    // This way back goes one step, to the mode choice (objButtons3), while CloseMapToMainMenu
    // below goes straight to the first screen (objButtons1).
    home->newCloseMap();
    EXPECT_FALSE(Shown(home->MapUI));
    EXPECT_TRUE(Shown(home->objButtons3));
    EXPECT_TRUE(Shown(home->objButtonMain));
    // Opened by hand, so that the last check can tell a map left alone from one that was closed.
    home->MapLegendaryUI->SetActive(true);
    home->CloseMapToMainMenu();
    EXPECT_TRUE(Shown(home->objButtons1));
    EXPECT_FALSE(Shown(home->objButtons3));
    EXPECT_TRUE(Shown(home->MapLegendaryUI));  // the one map this way back leaves as it was
}

TEST_F(MainMenuTest, TheShopAsksForAVideoAndClosingItHidesTheFloatingTexts) {
    Build();
    home->OpenShop(true);
    EXPECT_TRUE(Shown(home->ShopUI));
    EXPECT_FALSE(Shown(home->objButtonMain));
    EXPECT_EQ(Pref("isLoadAdVideo"), 1);
    // Opened while the shop is showing. Its closing is checked after a frame has run, unlike the
    // panels that OpenShop switches during the call.
    home->objDialogGetCoin->SetActive(true);
    home->OpenShop(false);
    EXPECT_TRUE(Shown(home->objButtonMain));
    EXPECT_FALSE(Shown(home->objTextFloating));
    Frames(1);
    EXPECT_FALSE(Shown(home->objDialogGetCoin));  // it lives only while the shop is open
}

TEST_F(MainMenuTest, SoundAndMusicSwitchesAndTheCoinCounters) {
    Build();
    // The starting state is read and not assumed, so one switch must simply give the opposite.
    const bool sound = GlobalValue::isSound();
    home->TurnSound();
    EXPECT_NE(GlobalValue::isSound(), sound);
    // Two switches must end where they began. Expecting true afterwards therefore also relies on
    // music being on at the start.
    home->TurnMusic();
    home->TurnMusic();
    EXPECT_TRUE(GlobalValue::isMusic());
    // The scene is not told about the change. The counter has to pick up the saved value in the
    // next frame.
    GlobalValue::SetSavedCoins(4321);
    Frames(1);
    EXPECT_EQ(coins->text, "4321");
}

TEST_F(MainMenuTest, LoadSceneShowsTheLoadingPanelAndLoadsOnceAndAnUnknownSceneDoesNothing) {
    // Counts how often the scene's builder runs, which shows a double load that the active scene's
    // name would hide.
    int built = 0;
    rt->RegisterScene("7", [&built](Scene&) { ++built; });
    Build();
    home->LoadScene("no such scene");
    Frames(2);
    EXPECT_FALSE(Shown(home->Loading));
    home->LoadScene("7");
    // Asked again before a frame has run, as a double press would. A second load would bring built
    // to 2.
    home->LoadScene("7");
    EXPECT_TRUE(Shown(home->Loading));
    Frames(10);
    EXPECT_EQ(rt->ActiveSceneName(), "7");
    EXPECT_EQ(built, 1);
}

TEST_F(MainMenuTest, QuitAndThePremiumPageGoThroughThePlatform) {
    std::string opened;
    // Stands in for the platform's browser: it keeps the address and reports success, so nothing
    // is opened.
    rt->app().urlOpener = [&opened](const std::string& url) {
        opened = url;
        return true;
    };
    Build();
    home->premiumUrl = "https://example.org/premium?hl={hl}";
    home->GoToVersionPremium();
    EXPECT_EQ(opened, "https://example.org/premium?hl=en-US");
    // Changed after Build, so the {hl} placeholder must be filled in at each call. The first call
    // gave en-US, this one gives pt-BR.
    rt->app().systemLanguage = SystemLanguage::Portuguese;
    home->GoToVersionPremium();
    EXPECT_EQ(opened, "https://example.org/premium?hl=pt-BR");
    EXPECT_FALSE(rt->app().quitRequested);
    // Quitting raises a request flag on the app, which lets the test go on and read it.
    home->QuitYes();
    EXPECT_TRUE(rt->app().quitRequested);
}

}  // namespace
}  // namespace bowhold::test
