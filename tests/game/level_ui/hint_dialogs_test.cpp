/*
 * Checks when the hints of a level appear and when they go: the tutorial card, the timed dialogs,
 * the bomb hint, the beginner-only parts and the extra buttons of the victory screen. Each test
 * stores the player's progress first, builds the component with its objects by hand, and then runs
 * frames, so the first frame already sees the finished setup. Later steps change the time scale, a
 * preference or another object and run more frames to see the reaction. Tests with several
 * scenarios call Restart between them and build everything again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Time.h"
#include "engine/animation/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/core/GlobalValue.h"
#include "game/level_ui/CloseTutorial.h"
#include "game/level_ui/DisableDialog.h"
#include "game/level_ui/DisableSomeButtonsVictory.h"
#include "game/level_ui/DisableTutorialBomb.h"
#include "game/level_ui/Tutorial.h"
#include "tests/support/game/RuntimeFixture.h"

using namespace bowhold;
using namespace bowhold::test;

namespace {

class HintDialogsTest : public RuntimeFixture {
protected:
    // Starts inactive, so a later check that finds the object active proves that the component
    // under test turned it on.
    GameObject* Hidden(const std::string& name) {
        GameObject* g = Make(name);
        g->SetActive(false);
        return g;
    }

    // The list objOtherPanels stays empty here, so nothing holds the card back unless a test adds
    // a panel itself.
    Tutorial* Card() {
        auto* tutorial = Add<Tutorial>("Tutorial");
        tutorial->objTutorial = Hidden("objTutorial");
        tutorial->canvasG = tutorial->objTutorial->AddComponent<CanvasGroup>();
        tutorial->objButtonImpulse = Hidden("objButtonImpulse");
        return tutorial;
    }

    // A dialog that waits for its first frame, so its fields can be set first.
    DisableDialog* Dialog(int level, bool disabledForPassed) {
        GameObject* g = Make("DialogHint");
        auto* dialog = g->AddComponent<DisableDialog>();
        dialog->myCurrentLevel = level;
        dialog->isDisabledDialog = disabledForPassed;
        return dialog;
    }
};

// Seven is the last progress value that still gets the card; a later test uses 8 for the other
// side. The two advances bracket the delay: hidden 11.9 seconds after the first frame, shown at
// 12.1.
TEST_F(HintDialogsTest, TheCardHoldsTheGameForPlayersUpToLevelSeven) {
    GlobalValue::SetLevelPass(7);
    Tutorial* card = Card();
    Frames(1);
    EXPECT_FLOAT_EQ(card->canvasG->alpha, 0);
    Advance(11.9);
    EXPECT_FALSE(card->objTutorial->activeSelf());
    Advance(0.2);
    EXPECT_TRUE(card->objTutorial->activeSelf());
    EXPECT_TRUE(card->objButtonImpulse->activeSelf());
    EXPECT_FLOAT_EQ(card->canvasG->alpha, 1);
    // Showing the card stops game time, and HideTutorial has to start it again, or the level would
    // stay frozen.
    EXPECT_FLOAT_EQ(Time::timeScale(), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("isChangeSpeed", 0), 1);
    card->HideTutorial();
    EXPECT_FALSE(card->objTutorial->activeSelf());
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
}

// An open panel delays the card without cancelling it. At 12.5 seconds the card is overdue but
// still hidden; once the panel closes, 0.6 seconds are enough, so the full wait does not start
// over.
TEST_F(HintDialogsTest, TheCardWaitsForAnotherPanelToClose) {
    GlobalValue::SetLevelPass(2);
    Tutorial* card = Card();
    GameObject* items = Make("boostItemAnim");  // the arrow-item panel, open
    card->objOtherPanels.emplace_back(items);
    Frames(1);
    Advance(12.5);
    EXPECT_FALSE(card->objTutorial->activeSelf());
    items->SetActive(false);
    Advance(0.6);
    EXPECT_TRUE(card->objTutorial->activeSelf());
}

TEST_F(HintDialogsTest, LaterPlayersGetOnlyTheImpulseButtonAndNoCardAfterTheEnd) {
    GlobalValue::SetLevelPass(8);
    Tutorial* card = Card();
    Frames(1);
    // Above level 7 the button is there from the first frame instead of arriving together with the
    // card.
    EXPECT_TRUE(card->objButtonImpulse->activeSelf());
    Advance(13);
    EXPECT_FALSE(card->objTutorial->activeSelf());

    Restart();
    // Progress 3 would normally earn the card, so only the isGameEnd flag can keep it away in this
    // half. Time must also keep running, as a card that froze it now would stop the end of the
    // run.
    GlobalValue::SetLevelPass(3);
    card = Card();
    Frames(1);
    PlayerPrefs::SetInt("isGameEnd", 1);  // the run ended before the card came due
    Advance(13);
    EXPECT_FALSE(card->objTutorial->activeSelf());
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
}

// With the flag set, the dialog goes on the first frame once progress equals its level: 5 against
// 5 hides it, 4 against 5 keeps it.
TEST_F(HintDialogsTest, ADialogIsForPlayersWhoHaveNotReachedItsLevel) {
    GlobalValue::SetLevelPass(5);
    DisableDialog* seen = Dialog(5, true);
    Frames(1);
    EXPECT_FALSE(seen->gameObject()->activeSelf());

    Restart();
    GlobalValue::SetLevelPass(4);
    // Held through a Ref because the dialog's object is destroyed when its time is up. The Ref
    // then tests false, while a raw pointer would dangle.
    Ref<GameObject> fresh = Dialog(5, true)->gameObject();
    Frames(1);
    EXPECT_TRUE(fresh->activeSelf());
    // The lifetime lies between 6.9 and 7.1 seconds.
    Advance(6.9);
    EXPECT_TRUE(fresh);
    Advance(0.2);
    EXPECT_FALSE(fresh);
}

// Progress 5 is below both dialog levels, so neither goes because of progress. They differ only in
// their level, and each reacts to its own signal: a time scale of 1.25 removes the one for level
// 7, the IsTutorialExtraPower preference the one for level 6.
TEST_F(HintDialogsTest, HintsGoWhenThePlayerDoesWhatTheySay) {
    GlobalValue::SetLevelPass(5);
    DisableDialog* speed = Dialog(7, true);
    DisableDialog* boost = Dialog(6, true);
    Frames(1);
    Time::SetTimeScale(1.25f);
    Frames(1);
    EXPECT_FALSE(speed->gameObject()->activeSelf());
    EXPECT_TRUE(boost->gameObject()->activeSelf());
    PlayerPrefs::SetInt("IsTutorialExtraPower", 1);
    Frames(1);
    EXPECT_FALSE(boost->gameObject()->activeSelf());

    Restart();
    // Here the colour of the bar decides: the dialog stays while the bar is black and is destroyed
    // once it turns white.
    DisableDialog* taps = Dialog(1, false);
    taps->imageBarArrow = Add<Image>("Bar");
    taps->imageBarArrow->color = Color::black();
    Ref<GameObject> tapsObject = taps->gameObject();
    Frames(2);
    EXPECT_TRUE(tapsObject);
    taps->imageBarArrow->color = Color::white();
    Frames(2);
    EXPECT_FALSE(tapsObject);
}

// Progress 7 is below the dialog's level 8, so the dialog stays alive long enough to open both
// item objects, between 3.4 and 3.6 seconds in.
TEST_F(HintDialogsTest, ItemDialogsFollowAfterAWhile) {
    GlobalValue::SetLevelPass(7);
    DisableDialog* dialog = Dialog(8, true);
    dialog->isSpecialEnable = true;
    dialog->objItensDialog = Hidden("Item1");
    dialog->objItensDialog2 = Hidden("Item2");
    Frames(1);
    Advance(3.4);
    EXPECT_FALSE(dialog->objItensDialog->activeSelf());
    Advance(0.2);
    EXPECT_TRUE(dialog->objItensDialog->activeSelf());
    EXPECT_TRUE(dialog->objItensDialog2->activeSelf());
}

TEST_F(HintDialogsTest, TheBombHintHidesBehindThePauseMenuUntilTheEnd) {
    // The component sits on its own object, not on the holder it switches, so hiding the holder
    // does not stop the component from bringing it back.
    auto* keeper = Add<DisableTutorialBomb>("DisableTutorialBomb");
    keeper->objTutorialBomb = Make("TutorialBombHolder");
    keeper->objMenuPase = Hidden("PauseUI");
    Frames(1);
    EXPECT_TRUE(keeper->objTutorialBomb->activeSelf());
    keeper->objMenuPase->SetActive(true);
    Frames(1);
    EXPECT_FALSE(keeper->objTutorialBomb->activeSelf());
    keeper->objMenuPase->SetActive(false);
    Frames(1);
    EXPECT_TRUE(keeper->objTutorialBomb->activeSelf());
    // The pause menu is closed at this point, so the end of the run alone must hide the hint.
    PlayerPrefs::SetInt("isGameEnd", 1);
    Frames(1);
    EXPECT_FALSE(keeper->objTutorialBomb->activeSelf());
}

TEST_F(HintDialogsTest, BeginnersOnlyPartsAndTheVictoryExtras) {
    for (int pass : {2, 3}) {
        SCOPED_TRACE(pass);
        Restart();
        GlobalValue::SetLevelPass(pass);
        GameObject* nudge = Make("CloseTutorial");
        nudge->AddComponent<CloseTutorial>();
        Frames(1);
        EXPECT_EQ(nudge->activeSelf(), pass <= 2);
    }

    // The button needs two things at once: a stored value of -1 and enough progress, as 9 against
    // level 5 has and 4 has not.
    struct Case {
        const char* what;
        int key;  // 1: absent
        int levelPass;
        bool shown;
    };
    for (const Case& c : {Case{"key absent", 1, 9, false}, Case{"tutorial closed", -1, 9, true},
                          Case{"tutorial open", 0, 9, false}, Case{"too early", -1, 4, false}}) {
        SCOPED_TRACE(c.what);
        Restart();
        GlobalValue::SetLevelPass(c.levelPass);
        // A key of 1 is never written, so the component meets a missing preference, which must
        // hide the button just as 0 does.
        if (c.key != 1) PlayerPrefs::SetInt("isTutorialChallenge", c.key);
        auto* victory = Add<DisableSomeButtonsVictory>("VictoryUI");
        victory->myCurrentLevel = 5;
        victory->isDisabledButtons = true;
        victory->tutorialGameMode = "isTutorialChallenge";
        victory->button1 = Hidden("Button1");
        victory->animButtonHome = Add<Animator>("ButtonHome");
        Frames(1);
        EXPECT_EQ(victory->button1->activeSelf(), c.shown);
        // The home button's animator is the exact opposite of the extra button: it runs only in
        // the cases where that button stays hidden.
        EXPECT_EQ(victory->animButtonHome->enabled(), !c.shown);
    }
}

}  // namespace
