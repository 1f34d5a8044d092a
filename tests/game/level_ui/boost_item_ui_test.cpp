/*
 * Checks the boost panel and its four timed items against the stock, the archers and the game's
 * time scale. Build stocks the items, wires a BoostItemUI to plain widgets and usually runs one
 * frame so that it starts. The tests then call the same methods the buttons would, move time on,
 * and read back the stock, the archers' arrow count or ability, the icons and the buttons. Double
 * and triple arrows share one slot, poison and freeze the other, and the countdowns run in game
 * time, so an open panel slows them too.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/PlayerPrefs.h"
#include "engine/Time.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/GlobalValue.h"
#include "game/defence/ArcherManager.h"
#include "game/level_ui/BoostItemUI.h"
#include "tests/support/game/RuntimeFixture.h"

using namespace bowhold;
using namespace bowhold::test;

namespace {

class BoostItemUITest : public RuntimeFixture {
protected:
    // The stock is set before the component exists, so its first frame already sees it. Passing
    // false for start leaves that frame to the test, which can then change single stocks first.
    void Build(int stock, bool start = true) {
        GlobalValue::SetItemDoubleArrow(stock);
        GlobalValue::SetItemTripleArrow(stock);
        GlobalValue::SetItemPoison(stock);
        GlobalValue::SetItemFreeze(stock);
        archers = Add<ArcherManager>("ArcherManager");
        ui = Add<BoostItemUI>("BoostItemUI");
        GameObject* panel = Make("boostItemAnim");
        // A controller with just the "show" flag and one state without a clip gives the panel's
        // animator something to run on.
        auto controller = AnimatorController::Make("panel");
        controller->AddBool("show");
        controller->AddState("Still", nullptr);
        ui->boostItemAnim = panel->AddComponent<Animator>();
        ui->boostItemAnim->SetController(controller);
        panel->SetActive(false);
        Item(ui->DA_Button, ui->DA_remainTxt, ui->DA_Icon, ui->DA_timerTxt, "DA");
        Item(ui->TA_Button, ui->TA_remainTxt, ui->TA_Icon, ui->TA_timerTxt, "TA");
        Item(ui->PA_Button, ui->PA_remainTxt, ui->PA_Icon, ui->PA_timerTxt, "PA");
        Item(ui->FA_Button, ui->FA_remainTxt, ui->FA_Icon, ui->FA_timerTxt, "FA");
        ui->activeIcons = Make("activeIcons");
        // The icons become children of one holder, which the component shows or hides as a whole.
        for (const Ref<GameObject>* icon : {&ui->DA_Icon, &ui->TA_Icon, &ui->PA_Icon, &ui->FA_Icon})
            (*icon)->transform().SetParent(&ui->activeIcons->transform());
        ui->objMenuPause = Make("PauseUI");
        ui->objMenuPause->SetActive(false);
        if (start) Frames(1);
    }

    // Fills the four fields passed by reference, so one call wires a whole item and the prefix
    // keeps the object names distinct.
    void Item(Ref<Button>& button, Ref<Text>& remain, Ref<GameObject>& icon, Ref<Text>& timer, const std::string& p) {
        button = Add<Button>(p + "_Button");
        remain = Add<Text>(p + "_remainTxt");
        icon = Make(p + "_Icon");
        timer = Add<Text>(p + "_timerTxt");
    }

    // Seconds of game time, at the time scale in force.
    void Game(double seconds) { Advance(seconds / Time::timeScale()); }
    // Reads the object's own flag and not its parents', so an icon's state can be checked even
    // while the holder above it is hidden.
    static bool On(const Ref<GameObject>& obj) { return obj->activeSelf(); }

    ArcherManager* archers = nullptr;
    BoostItemUI* ui = nullptr;
};

TEST_F(BoostItemUITest, StartShowsTheStocksAndLetsOnlyOwnedItemsBeChosen) {
    Build(3, false);
    // Only poison is emptied, after Build gave each item 3, so the same first frame shows both an
    // empty and an owned item.
    GlobalValue::SetItemPoison(0);
    Frames(1);
    EXPECT_EQ(ui->PA_remainTxt->text, "0");
    EXPECT_FALSE(ui->PA_Button->interactable);
    EXPECT_EQ(ui->FA_remainTxt->text, "3");
    EXPECT_TRUE(ui->FA_Button->interactable);
    EXPECT_FALSE(On(ui->FA_Icon));
    EXPECT_FALSE(On(ui->activeIcons));
}

TEST_F(BoostItemUITest, PanelSlowsTheGameAndClosingRestoresIt) {
    Build(2);
    ui->BoostItem();
    EXPECT_TRUE(ui->IsOpen());
    EXPECT_TRUE(ui->boostItemAnim->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(Time::timeScale(), BoostItemUI::kPanelTimeScale);
    ui->BoostItem();
    EXPECT_FALSE(ui->IsOpen());
    EXPECT_FALSE(ui->boostItemAnim->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
    // The fallback is 0, so a 1 here shows that the panel stored the key.
    EXPECT_EQ(PlayerPrefs::GetInt("isChangeSpeed", 0), 1);
    ui->BoostItem();
    rt->input().QueueKey(KeyCode::Escape);  // the back key closes it too
    Frames(1);
    EXPECT_FALSE(ui->IsOpen());
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);

    // With time already stopped by something else, opening must be refused: a panel that opened
    // and closed here would set the scale back to 1 and release the hold.
    Time::SetTimeScale(0);  // a shop panel or a tutorial holds the game
    ui->BoostItem();
    EXPECT_FALSE(ui->IsOpen());
    EXPECT_FLOAT_EQ(Time::timeScale(), 0);
    ui->objMenuPause->SetActive(true);  // the pause menu is open: the panel stays shut
    // Time runs normally again, so the open pause menu is the only one of the two obstacles left
    // to explain the refusal.
    Time::SetTimeScale(1);
    ui->BoostItem();
    EXPECT_FALSE(ui->IsOpen());
    Time::SetTimeScale(0);
    // Closing a panel that is not open must not start a paused game again.
    ui->HideBoostPanel();
    EXPECT_FLOAT_EQ(Time::timeScale(), 0);
}

TEST_F(BoostItemUITest, DoubleArrowsSpendTheLastItemAndEndAfterTheirTime) {
    Build(1);
    ui->BoostItem();
    // Choosing an item closes the panel and brings the time scale back to 1, so the waits below
    // run at full speed.
    ui->ActiveDoubleArror();
    EXPECT_EQ(GlobalValue::ItemDoubleArrow(), 0);
    EXPECT_EQ(ui->DA_remainTxt->text, "0");
    EXPECT_FALSE(ui->IsOpen());
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(archers->numberArrow, ARCHER_FIRE_ARROWS::DOUBLE);
    // The icons follow on the next frame, while the stock, its text and the archers have changed
    // within the call itself.
    Frames(1);
    EXPECT_TRUE(On(ui->DA_Icon));
    EXPECT_TRUE(On(ui->activeIcons));
    EXPECT_FALSE(ui->DA_Button->interactable);
    // About half a second is left here and the text already reads "0", so the display rounds down
    // and the effect outlasts it. Game divides by the time scale, so it needs a scale above 0.
    Game(24.5);
    EXPECT_EQ(ui->DA_timerTxt->text, "0");
    EXPECT_EQ(archers->numberArrow, ARCHER_FIRE_ARROWS::DOUBLE);
    Game(1);
    EXPECT_EQ(archers->numberArrow, ARCHER_FIRE_ARROWS::ONE);
    EXPECT_FALSE(On(ui->DA_Icon));
    EXPECT_FALSE(ui->DA_Button->interactable);  // no stock left
    // The item's own icon goes when its time ends; the holder around the icons needs one more
    // frame to notice that none is left.
    Frames(1);
    EXPECT_FALSE(On(ui->activeIcons));
    ui->ActiveDoubleArror();  // a call that bypasses the button cannot spend below 0
    EXPECT_EQ(GlobalValue::ItemDoubleArrow(), 0);
    EXPECT_EQ(archers->numberArrow, ARCHER_FIRE_ARROWS::ONE);
}

TEST_F(BoostItemUITest, TripleArrowsTakeOverFromDoubleArrows) {
    Build(2);
    ui->ActiveDoubleArror();
    Game(10);
    // Triple arrows stay available while double arrows run, unlike poison and freeze, which block
    // each other.
    EXPECT_TRUE(ui->TA_Button->interactable);
    ui->ActiveTripleArrow();
    Frames(1);
    EXPECT_EQ(archers->numberArrow, ARCHER_FIRE_ARROWS::TRIPLE);
    EXPECT_FALSE(On(ui->DA_Icon));
    EXPECT_TRUE(On(ui->TA_Icon));
    EXPECT_FALSE(ui->DA_Button->interactable);
    // This makes 26 seconds since the double arrows began. Had their countdown gone on, its end
    // would have set the archers back to single arrows in the middle of the triple ones.
    Game(16);  // past the double arrows' own end: their countdown no longer runs
    EXPECT_EQ(archers->numberArrow, ARCHER_FIRE_ARROWS::TRIPLE);
    // Now 20.5 seconds into the triple arrows, so they have ended and both buttons are free again,
    // each with one of its two items left.
    Game(4.5);
    EXPECT_EQ(archers->numberArrow, ARCHER_FIRE_ARROWS::ONE);
    EXPECT_TRUE(ui->DA_Button->interactable);
    EXPECT_TRUE(ui->TA_Button->interactable);
    EXPECT_EQ(GlobalValue::ItemDoubleArrow(), 1);
    EXPECT_EQ(GlobalValue::ItemTripleArrow(), 1);
}

TEST_F(BoostItemUITest, PoisonAndFreezeShareOneSlot) {
    Build(2);
    ui->ActivePoisonArrow();
    EXPECT_EQ(archers->ability, ARCHER_ABILITY::POSION);
    EXPECT_FALSE(ui->PA_Button->interactable);
    EXPECT_FALSE(ui->FA_Button->interactable);
    ui->ActiveFrezzeArrow();  // refused while poison runs
    EXPECT_EQ(archers->ability, ARCHER_ABILITY::POSION);
    // Still 2: a refused activation must not cost an item.
    EXPECT_EQ(GlobalValue::ItemFreeze(), 2);
    ui->ActiveDoubleArror();  // the other slot is free
    EXPECT_EQ(archers->numberArrow, ARCHER_FIRE_ARROWS::DOUBLE);
    Game(35.5);
    EXPECT_EQ(archers->ability, ARCHER_ABILITY::NONE);
    EXPECT_TRUE(ui->PA_Button->interactable);
    EXPECT_TRUE(ui->FA_Button->interactable);
    ui->ActiveFrezzeArrow();
    EXPECT_EQ(archers->ability, ARCHER_ABILITY::FREEZE);
    Game(30.5);
    EXPECT_EQ(archers->ability, ARCHER_ABILITY::NONE);
    // Two activations were asked for but one was refused, so the stock fell from 2 to 1.
    EXPECT_EQ(GlobalValue::ItemFreeze(), 1);
}

TEST_F(BoostItemUITest, CountdownRunsInScaledTime) {
    Build(2);
    ui->ActiveFrezzeArrow();
    Game(5);
    ui->BoostItem();  // open: a quarter of the speed
    Advance(8);       // 8 real seconds are 2 of game time
    // Freeze runs for 30 seconds: 5 passed at full speed and 8 × 0.25 = 2 with the panel open,
    // leaving about 23. The text reads "22" because the remainder is just under 23 and is rounded
    // down.
    EXPECT_NEAR(ui->FA_TimeCounter, 23, 0.1);
    EXPECT_EQ(ui->FA_timerTxt->text, "22");
}

}  // namespace
