/*
 * Drives ArcherManager with queued presses and releases and with time advanced in small amounts,
 * to check volleys, tiredness, arrow power taps and swipes. The units are kept passive: their
 * component is disabled and their target is set by hand, so a shot follows from a request of the
 * manager. Much of the state passes through PlayerPrefs keys, which the tests write as conditions
 * and read as results. The time scale matters throughout, since volleys and the swipe warning run
 * in game time and the double tap in real time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Time.h"
#include "engine/physics/Physics2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/core/GlobalValue.h"
#include "game/core/LevelEnemyManager.h"
#include "game/defence/ArcherManager.h"
#include "game/defence/Player_Archer.h"
#include "game/defence/Player_Cannon.h"
#include "game/defence/SpecialBoosters.h"
#include "game/core/SwipeGesture.h"
#include "game/defence/TheFortrest.h"
#include "game/enemies/SmartEnemyGrounded.h"
#include "game/level_ui/MenuManager.h"
#include "tests/support/game/RuntimeFixture.h"

using namespace bowhold;
using namespace bowhold::test;

namespace {

const Vector2 kField{640, 150};   // a point of the battlefield, away from any widget
const Vector2 kButton{640, 360};  // the centre of the screen, where the UI test puts a widget

class ShootingTest : public RuntimeFixture {
protected:
    ShootingTest() {
        Physics2D::EnsureWorld(*rt);
        // Stands in for a tracked enemy: the units only need one to accept a request.
        GameObject* foeObject = Make("Foe");
        // Hidden before the component is added, so the enemy is there to be pointed at but does
        // not come to life.
        foeObject->SetActive(false);
        foe = foeObject->AddComponent<SmartEnemyGrounded>();
        manager = Add<ArcherManager>("ArcherManager");
        for (int i = 0; i < 2; ++i) manager->archers.push_back(Unit<Player_Archer>("Archer"));
        Frames(1);
    }

    // A unit that never tracks by itself: tests choose whether it has a target.
    template <class U>
    U* Unit(const std::string& name, bool tracking = true) {
        GameObject* g = Make(name);
        g->SetActive(false);  // never enabled: no tracker of its own
        U* u = g->AddComponent<U>();
        u->SetEnabled(false);
        // The object has to be active although its component is disabled, because the manager
        // passes over hidden archers.
        g->SetActive(true);
        u->onlyShootTargetInFront = false;
        if (tracking) u->target = foe;
        return u;
    }
    Player_Archer* Archer(size_t i) const { return manager->archers[i].get(); }
    void EnemyInRange(bool on) const { Archer(0)->ThereIsEnemy = on; }

    // The frame run here lets the manager see the press before a release is queued, so the two
    // fall in different frames.
    void Press(Vector2 at) {
        rt->input().QueuePress(at);
        Frames(1);
    }
    void Release(Vector2 at) {
        rt->input().QueueRelease(at);
        Frames(1);
    }
    // Takes two frames, 2/60 s. Tests that need an exact gap between two presses subtract that
    // from the time they advance.
    void Tap(Vector2 at = kField) {
        Press(at);
        Release(at);
    }
    void Swipe(Vector2 from, Vector2 to) {
        Press(from);
        Release(to);
    }
    // A widget that takes the pointer, centred on the screen (200 x 200 unless told).
    GameObject* WidgetAtCentre(Vector2 size = {200, 200}) {
        GameObject* canvas = Make("Canvas");
        canvas->AddComponent<Canvas>();
        GameObject* panel = Make("Panel", canvas);
        RectTransform::Of(*panel)->sizeDelta = size;
        panel->AddComponent<Image>();
        return panel;
    }

    // An unset key reads as 0, so an expected 0 also holds for a key that nobody has written.
    static int Pref(const char* key) { return PlayerPrefs::GetInt(key, 0); }
    static void SetPref(const char* key, int v) { PlayerPrefs::SetInt(key, v); }

    SmartEnemyGrounded* foe = nullptr;
    ArcherManager* manager = nullptr;
};

// --- archer volleys

TEST_F(ShootingTest, AVolleyGoesToTheFirstReadyArcherAtMostOncePerShootRate) {
    // The waits add up to 0.13, 0.28, 0.36 and 0.48 s, where the count must be 0, 1, 1 and 2. The
    // second volley goes to the other archer, as the first is still reloading.
    Advance(0.13);
    EXPECT_EQ(Pref("countShootToTired"), 0);  // the first volley waits one shootRate
    Advance(0.15);
    EXPECT_EQ(Pref("countShootToTired"), 1);
    EXPECT_FALSE(Archer(0)->isAvailable);  // reloading after its shot
    EXPECT_TRUE(Archer(1)->isAvailable);
    Advance(0.08);
    EXPECT_EQ(Pref("countShootToTired"), 1);
    Advance(0.12);
    EXPECT_EQ(Pref("countShootToTired"), 2);
    EXPECT_FALSE(Archer(1)->isAvailable);
}

TEST_F(ShootingTest, ARefusedRequestStillCountsAsTheVolley) {
    Archer(0)->target = nullptr;  // ready, but it refuses: nothing to shoot at
    // The refusing archer comes first in the row and is ready, so it is asked at each volley and
    // the second one gets no turn. The volley clock moves on all the same, which
    // lastTimeShootNormal shows.
    Advance(2);
    EXPECT_EQ(Pref("countShootToTired"), 0);
    EXPECT_GT(manager->lastTimeShootNormal, 1.7f);
    Archer(0)->gameObject()->SetActive(false);  // a hidden archer is passed over
    Advance(0.3);
    EXPECT_EQ(Pref("countShootToTired"), 1);
}

TEST_F(ShootingTest, NoArcherVolleyWhileTheRunIsOverTheArchersMayNotShootOrPlayIsSlowed) {
    struct Case { const char* key; float scale; };
    for (const Case c : {Case{"isGameEnd", 1}, Case{"IsPlayNoAttack", 1}, Case{nullptr, 0.25f}, Case{nullptr, 0}}) {
        // Each round clears both keys first, since one left over from the round before would stop
        // the volley by itself and hide what the time scale does.
        SetPref("isGameEnd", 0);
        SetPref("IsPlayNoAttack", 0);
        SetPref("countShootToTired", 0);
        if (c.key) SetPref(c.key, 1);
        Time::SetTimeScale(c.scale);
        Advance(1);
        EXPECT_EQ(Pref("countShootToTired"), 0) << (c.key ? c.key : "") << " " << c.scale;
    }
}

// --- weapon volleys

TEST_F(ShootingTest, WeaponsFireOnlyInAnIdleSettingOneOfEachKindPerVolley) {
    for (auto* list : {&manager->weapons, &manager->cannons, &manager->super_weapons})
        for (int i = 0; i < 2; ++i) list->push_back(Unit<Player_Cannon>("Weapon"));
    // A full second at normal speed gives the weapons ample time, so a lastShoot of 0 can only
    // come from the missing idle setting.
    Advance(1);
    for (auto* list : {&manager->weapons, &manager->cannons, &manager->super_weapons})
        for (const Ref<Player_Cannon>& unit : *list) EXPECT_EQ(unit->lastShoot, 0) << "fired without an idle setting";

    manager->is50Idle = true;
    Time::SetTimeScale(0.25f);  // slowed play still runs the weapons (not the archers)
    const float start = static_cast<float>(Time::time());
    // The archers have been firing during the second above. The count restarts from 0 to show that
    // they add nothing at quarter speed.
    SetPref("countShootToTired", 0);
    Advance(0.6);  // 0.15 s of game time: one volley
    // The first unit of each list has fired after start and the second not at all, so one volley
    // takes one unit from each of the three kinds.
    for (auto* list : {&manager->weapons, &manager->cannons, &manager->super_weapons}) {
        EXPECT_GT((*list)[0]->lastShoot, start);
        EXPECT_EQ((*list)[1]->lastShoot, 0);
    }
    EXPECT_EQ(Pref("countShootToTired"), 0);
}

TEST_F(ShootingTest, EachWeaponVolleyFillsTheBoostersFasterWhileTheArcherBoosterRuns) {
    Add<LevelEnemyManager>("LevelEnemyManager")->isStartEnemySpawn = true;
    auto* boosters = Add<SpecialBoosters>("SpecialBoosters");
    Image* bomb = Add<Image>("BombGauge");
    bomb->SetFillAmount(0);
    boosters->imageBoosterSkill = bomb;
    manager->is50Idle = true;
    const float perVolley = 0.8f * SpecialBoosters::kFillRate;  // the bomb's share of a volley of 1
    // No weapon has been added to the manager, so the gauge is filled by the volley itself and not
    // by a shot or a hit.
    Advance(0.3);
    EXPECT_NEAR(bomb->fillAmount(), perVolley, 1e-5f);
    manager->cooldownRate = 0.1f;
    Advance(0.2);
    // The second wait adds 1.8 shares to the one already there, which makes 2.8.
    EXPECT_NEAR(bomb->fillAmount(), perVolley * 2.8f, 1e-5f);
}

// --- tiredness and the double tap

TEST_F(ShootingTest, TiredArchersStopAfterTenShotsEachAndADoubleTapRestsThem) {
    GlobalValue::SetLevelPass(4);
    // Ten shots for each of two archers make 20, and the shot after that crosses the limit. Ten
    // seconds would allow many more, so the count has stopped.
    Advance(10);
    EXPECT_EQ(Pref("countShootToTired"), 21);  // the 21st shot tires a row of two

    Tap();
    // The tap above has used 2/60 s, so this wait puts the next press 0.3 s after the first one.
    Advance(0.3 - 2.0 / 60);
    Tap();  // 0.3 s after the first: too slow
    // Lets the late tap expire, otherwise it could pair up with the next one.
    Advance(1);
    EXPECT_EQ(Pref("countShootToTired"), 21);

    Tap();
    Advance(0.2 - 2.0 / 60);
    // Only a press, 0.2 s after the first: the rest is granted as the finger goes down, without
    // waiting for the release.
    Press(kField);
    EXPECT_EQ(Pref("countShootToTired"), 0);
    EXPECT_EQ(manager->clickCount, 0);
    Release(kField);
    Advance(1);
    EXPECT_GT(Pref("countShootToTired"), 0);  // firing again
}

TEST_F(ShootingTest, TheTirednessTutorialHoldsTheGameUntilADoubleTapInRealTime) {
    GlobalValue::SetLevelPass(10);
    manager->currentLevel = 5;
    SetPref("isLevelHistoryMode", 1);
    // Once shown, the panel lies over kField, so the taps below land on a widget. They must count
    // even so, unlike those in TapsOnAWidgetAreNotBattlefieldTaps.
    GameObject* tutorial = WidgetAtCentre({1280, 720});  // a panel over the whole field
    tutorial->SetActive(false);
    manager->objTutorialToTired = tutorial;
    // Written directly in place of firing 21 shots; the next frame has to notice it, show the
    // panel and stop the time.
    SetPref("countShootToTired", 21);
    Frames(1);
    EXPECT_TRUE(tutorial->activeSelf());
    EXPECT_EQ(Time::timeScale(), 0);

    Tap();
    Advance(0.3 - 2.0 / 60);  // the window is real time: it closes while the game is held
    Tap();
    EXPECT_EQ(Pref("countShootToTired"), 21);
    Advance(0.5);
    Tap();
    // Together with the two frames of the tap this is about 0.13 s, well inside the window.
    Advance(0.1);
    Tap();
    EXPECT_EQ(Pref("countShootToTired"), 0);
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_FALSE(tutorial->activeSelf());
    EXPECT_EQ(Pref("tutorialToTired"), 1);

    // Once the tutorial is done, taps on a paused game are not a double tap.
    SetPref("countShootToTired", 21);
    // Here the test stops the time and not the tutorial, so the same quick pair of taps must leave
    // both the count and clickCount alone.
    Time::SetTimeScale(0);
    Tap();
    Tap();
    EXPECT_EQ(Pref("countShootToTired"), 21);
    EXPECT_EQ(manager->clickCount, 0);
}

// An epic level on a store that never met the lesson: the archers tire and a double tap wakes them,
// but the game is not stopped and the story's lesson stays to come.
TEST_F(ShootingTest, AModeLevelNeverStopsForTheTirednessTutorial) {
    GlobalValue::SetLevelPass(141);
    manager->currentLevel = 501;
    // This key and the two level numbers are what differs from the tutorial test above; the panel,
    // the count of 21 and the single frame are the same.
    SetPref("isLevelHistoryMode", 0);
    GameObject* tutorial = WidgetAtCentre({1280, 720});
    tutorial->SetActive(false);
    manager->objTutorialToTired = tutorial;
    SetPref("countShootToTired", 21);
    Frames(1);
    EXPECT_FALSE(tutorial->activeSelf());
    EXPECT_EQ(Time::timeScale(), 1);
    Tap();
    Tap();
    EXPECT_EQ(Pref("countShootToTired"), 0);
    EXPECT_EQ(Pref("tutorialToTired"), 0);
}

TEST_F(ShootingTest, TapsOnAWidgetAreNotBattlefieldTaps) {
    GlobalValue::SetLevelPass(4);
    SetPref("countShootToTired", 21);
    // The widget spans 540 to 740 across and 260 to 460 up, so kButton is inside it and kField, at
    // a height of 150, is outside.
    WidgetAtCentre();
    Tap(kButton);
    Tap(kButton);
    EXPECT_EQ(Pref("countShootToTired"), 21);
    Tap(kField);
    Tap(kField);
    EXPECT_EQ(Pref("countShootToTired"), 0);
}

// --- arrow power taps

TEST_F(ShootingTest, ArrowPowerTapsRaiseTheBonusByTheRowsSizeUntilItIsFull) {
    struct Case { int archers, perTap; bool fills; };
    // Rows of two to five archers gain power with each tap. Rows of one and six still count their
    // taps but gain nothing and do not get the full colour.
    const Case cases[] = {{2, 6, true}, {3, 4, true}, {4, 3, true}, {5, 2, true}, {1, 0, false}, {6, 0, false}};
    for (const Case& c : cases) {
        // Every row of the table starts afresh, so the manager and archers made by the fixture are
        // not used from here on, only m.
        Restart();
        ArcherManager* m = Add<ArcherManager>("ArcherManager");
        m->archers.push_back(Add<Player_Archer>("Archer"));
        m->archers[0]->SetEnabled(false);
        m->archers[0]->ThereIsEnemy = true;
        // The row size comes from this field and not from the list, which holds a single archer in
        // every case.
        m->AvailableAchers = c.archers;
        m->MyIncreaseArrowSlider = Add<Slider>("ArrowPowerSlider");
        m->MyIncreaseArrowImage = Add<Image>("ArrowPowerImage");
        const int taps = 4 * c.archers;
        for (int i = 1; i < taps; ++i) Tap();
        // One tap short of full: with two archers that is 7 of 8 taps, so the bonus is 7 x 6 = 42
        // and the slider stands at 7/8.
        EXPECT_EQ(Pref("IncreaseArrow"), (taps - 1) * c.perTap) << c.archers;
        EXPECT_NEAR(m->MyIncreaseArrowSlider->value(), float(taps - 1) / float(taps), 1e-5f) << c.archers;
        Tap();
        Tap();  // no longer counted
        EXPECT_EQ(m->increaseArrow, taps) << c.archers;
        EXPECT_FALSE(m->isCanIncreaseArrow) << c.archers;
        // The last tap has to set the full value and not just add its share: 8 x 6 gives 48 but 20
        // x 2 gives 40, and both rows must end at the same constant.
        EXPECT_EQ(Pref("IncreaseArrow"), c.fills ? ArcherManager::kArrowPowerFull : 0) << c.archers;
        EXPECT_EQ(m->MyIncreaseArrowImage->color == m->colorIncreaseArrowFull, c.fills) << c.archers;
    }
}

TEST_F(ShootingTest, ArrowPowerTapsCountOnlyWithAnEnemyInRangeTheBarShownAndFullSpeed) {
    manager->MyIncreaseArrowSlider = Add<Slider>("ArrowPowerSlider");
    // True only when the tap adds exactly one. Each refusal below has a single cause, as the
    // condition before it is put back first.
    auto tapCounts = [this] {
        const int before = manager->increaseArrow;
        Tap();
        return manager->increaseArrow == before + 1;
    };
    EXPECT_FALSE(tapCounts());  // no enemy in range yet
    EnemyInRange(true);
    EXPECT_TRUE(tapCounts());
    manager->MyIncreaseArrowSlider->gameObject()->SetActive(false);
    EXPECT_FALSE(tapCounts());
    manager->MyIncreaseArrowSlider->gameObject()->SetActive(true);
    Time::SetTimeScale(0.25f);
    EXPECT_FALSE(tapCounts());
    Time::SetTimeScale(1);
    SetPref("isGameEnd", 1);
    EXPECT_FALSE(tapCounts());
    SetPref("isGameEnd", 0);
    WidgetAtCentre();
    Press(kButton);
    Release(kButton);
    // Of all the taps in this test one has counted, and it was worth 6, the share for a row of
    // two.
    EXPECT_EQ(manager->increaseArrow, 1);
    EXPECT_EQ(Pref("IncreaseArrow"), 6);
}

// --- swipes

class SwipeTest : public ShootingTest {
protected:
    SwipeTest() {
        fortress = Add<TheFortrest>("TheFortrest");
        menu = Add<MenuManager>("MenuManager");
        // The menu is present for its images and colours only; were it enabled, it could change
        // the warning key before a test reads it.
        menu->SetEnabled(false);  // the keys are read here as the controller wrote them
        menu->myImageLifeBar = Add<Image>("LifeBar");
        menu->imageIncreaseLifeGray = Add<Image>("LifeGrayHint");
        Frames(1);
        // Set after the frame, so the tests begin at 240 whatever the starts have written.
        fortress->maxLifeGray = fortress->currentLifeGray = 240;
        EnemyInRange(true);
    }
    // The finger also rises by 10, which lengthens the swipe a little: 99 pixels give 99.5, still
    // under the limit of 100, and 100 give 100.5.
    void SwipeRight(float pixels) { Swipe({300, 400}, {300 + pixels, 410}); }
    void SwipeDown() { Swipe({600, 500}, {610, 300}); }

    TheFortrest* fortress = nullptr;
    MenuManager* menu = nullptr;
};

TEST_F(SwipeTest, SwipesAreReadByLengthAndDirection) {
    using K = SwipeGesture::Kind;
    // The limit itself is long enough: 99 is no swipe and 100 is one. A long swipe that is neither
    // right nor down gives Other, be it left, up or diagonal.
    EXPECT_EQ(SwipeGesture::Classify({99, 0}, 100), K::None);
    EXPECT_EQ(SwipeGesture::Classify({100, 0}, 100), K::Right);
    EXPECT_EQ(SwipeGesture::Classify({100, 50}, 100), K::Right);  // y 0.447 of the direction
    // Here y is 0.707 of the direction, too steep for a swipe to the right.
    EXPECT_EQ(SwipeGesture::Classify({100, 100}, 100), K::Other);
    EXPECT_EQ(SwipeGesture::Classify({-40, -100}, 100), K::Down);
    EXPECT_EQ(SwipeGesture::Classify({-100, 0}, 100), K::Other);
    EXPECT_EQ(SwipeGesture::Classify({0, 150}, 100), K::Other);
    // A limit of 0 lets a swipe of no length through the length check, but it has no direction, so
    // the answer must still be None.
    EXPECT_EQ(SwipeGesture::Classify({0, 0}, 0), K::None);
    // The paged screens turn by the same reading, mirrored for a leftward swipe.
    EXPECT_EQ(SwipeGesture::Sideways({100, 50}, 100), 1);
    EXPECT_EQ(SwipeGesture::Sideways({-100, -50}, 100), -1);
    EXPECT_EQ(SwipeGesture::Sideways({-99, 0}, 100), 0);
    EXPECT_EQ(SwipeGesture::Sideways({-100, 100}, 100), 0);
    EXPECT_EQ(SwipeGesture::Sideways({-40, -100}, 100), 0);
}

TEST_F(SwipeTest, ARightSwipeGivesTheGrayLifeExtraPowerOncePerRun) {
    GlobalValue::SetLevelPass(10);
    SwipeRight(99);
    EXPECT_EQ(fortress->maxLifeGray, 240);
    // A swipe that is too short is ignored silently; the warning is for a proper swipe that gets
    // refused.
    EXPECT_EQ(Pref("isSwipeWarning"), 0);

    SwipeRight(100);
    EXPECT_EQ(fortress->maxLifeGray, 340);
    EXPECT_EQ(fortress->currentLifeGray, 340);
    // The flag is true while the extra power can still be had, so using it up turns it false.
    EXPECT_FALSE(manager->isUseExtraPower);
    EXPECT_EQ(Pref("isExtraPower"), 1);
    EXPECT_EQ(Pref("IsTutorialExtraPower"), 1);
    EXPECT_FALSE(menu->imageIncreaseLifeGray->enabled());
    EXPECT_EQ(Pref("isSwipeWarning"), 0);

    fortress->currentLifeGray = 100;
    SwipeRight(300);
    EXPECT_EQ(fortress->currentLifeGray, 100);
    EXPECT_EQ(Pref("isSwipeWarning"), 1);
    EXPECT_EQ(manager->swipeRefusal, SwipeRefusal::ExtraPowerUsed);
}

TEST_F(SwipeTest, ExtraPowerIsCappedAndNeedsTheStoryAndTheGrayLife) {
    GlobalValue::SetLevelPass(100);
    fortress->maxLifeGray = 1500;
    SwipeRight(200);
    EXPECT_EQ(fortress->maxLifeGray, 2000);
    // The current life was 240, so it is filled up to the new maximum; adding the same 500 as the
    // maximum gained would have given only 740.
    EXPECT_EQ(fortress->currentLifeGray, 2000);

    struct Case { int levelPass; bool realLife; SwipeRefusal why; };
    for (const Case c : {Case{4, false, SwipeRefusal::ExtraPowerLocked}, Case{10, true, SwipeRefusal::ExtraPowerAfterCastle}}) {
        // The swipe above has used up the power and a warning may still be running, so both flags
        // are set again to leave one reason for the refusal in each case.
        manager->isUseExtraPower = true;
        manager->isWaitToSwipeWarning = true;
        SetPref("isSwipeWarning", 0);
        GlobalValue::SetLevelPass(c.levelPass);
        // The colour of the life bar is what tells the manager that the gray life is gone, so it
        // is set to match the case.
        menu->myImageLifeBar->color = c.realLife ? menu->myColorLifeBar : Color::white();
        fortress->maxLifeGray = 240;
        SwipeRight(200);
        EXPECT_EQ(fortress->maxLifeGray, 240) << c.levelPass;
        EXPECT_EQ(Pref("isSwipeWarning"), 1) << c.levelPass;
        EXPECT_EQ(manager->swipeRefusal, c.why) << c.levelPass;
    }
}

TEST_F(SwipeTest, ADownSwipeTogglesTheSpeedOnlyInPlainPlayWithAnEnemyInRange) {
    GlobalValue::SetLevelPass(6);
    SwipeDown();
    EXPECT_FLOAT_EQ(Time::timeScale(), GlobalValue::timeSpeedScale);
    EXPECT_EQ(Pref("isChangeSpeed"), 1);
    // The same swipe switches back, so it must also be accepted while play is sped up.
    SwipeDown();
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(Pref("isSwipeWarning"), 0);

    using enum SwipeRefusal;
    struct Case { const char* key; int levelPass; bool enemy; float scale; SwipeRefusal why; };
    // Each row breaks a single condition of the swipe accepted above. Level pass 5 is refused
    // where 6 was enough.
    const Case refused[] = {{"isPlayEpicGameMode", 6, true, 1, SpeedNotInThisMode},
                            {"isMinigameDodge", 6, true, 1, SpeedNotInThisMode},
                            {"isSwitchLevel", 6, true, 1, SpeedNotInThisMode},
                            {"isPremiumLevel", 6, true, 1, SpeedNotInThisMode},
                            {nullptr, 5, true, 1, SpeedLocked},
                            {nullptr, 6, false, 1, SpeedNoEnemy},
                            {nullptr, 6, true, 0.25f, SpeedSlowed}};
    for (const Case& c : refused) {
        Advance(1.1);  // lets the previous warning end
        SetPref("isSwipeWarning", 0);
        for (const char* key : {"isPlayEpicGameMode", "isMinigameDodge", "isSwitchLevel", "isPremiumLevel"})
            SetPref(key, 0);
        if (c.key) SetPref(c.key, 1);
        GlobalValue::SetLevelPass(c.levelPass);
        EnemyInRange(c.enemy);
        Time::SetTimeScale(c.scale);
        SwipeDown();
        EXPECT_EQ(Time::timeScale(), c.scale) << (c.key ? c.key : "") << c.levelPass << c.enemy;
        EXPECT_EQ(Pref("isSwipeWarning"), 1) << (c.key ? c.key : "") << c.levelPass << c.enemy;
        EXPECT_EQ(manager->swipeRefusal, c.why) << (c.key ? c.key : "") << c.levelPass << c.enemy;
        // Back to full speed, because the warning runs in game time and the wait at the top of the
        // loop would otherwise be too short to end it.
        Time::SetTimeScale(1);
    }
}

TEST_F(SwipeTest, TheSwipeWarningLastsOneSecondOfGameTimeAndIsNotRestartedMeanwhile) {
    GlobalValue::SetLevelPass(6);
    EnemyInRange(false);
    SwipeDown();
    EXPECT_EQ(Pref("isSwipeWarning"), 1);
    Advance(0.5);
    // The value -1 stands apart from the 1 that a new warning writes, so a restart by the next
    // swipe would be noticed.
    SetPref("isSwipeWarning", -1);  // the HUD has shown it
    SwipeDown();
    EXPECT_EQ(Pref("isSwipeWarning"), -1);
    Time::SetTimeScale(0);
    Advance(1);
    EXPECT_EQ(Pref("isSwipeWarning"), -1);  // held by the pause
    Time::SetTimeScale(1);
    // With the 0.5 s before the pause this passes one second and ends the warning, shown by 2. Had
    // the second swipe restarted it, barely 0.6 s would have run by now.
    Advance(0.55);
    EXPECT_EQ(Pref("isSwipeWarning"), 2);
    SwipeDown();
    EXPECT_EQ(Pref("isSwipeWarning"), 1);
}

TEST_F(SwipeTest, NoSwipeIsReadAcrossAPauseOrFromAWidget) {
    GlobalValue::SetLevelPass(10);
    Press({300, 400});
    Time::SetTimeScale(0);
    // The release is 300 pixels away, far enough for a swipe, so the one paused frame in between
    // is what must cancel it.
    Frames(1);
    Time::SetTimeScale(1);
    Release({600, 400});
    EXPECT_EQ(fortress->maxLifeGray, 240);

    WidgetAtCentre();
    // Starts on the widget and ends at x = 940, beyond its right edge at 740: the place of the
    // press decides.
    Swipe(kButton, {kButton.x + 300, kButton.y});
    EXPECT_EQ(fortress->maxLifeGray, 240);
    // The reverse case: it starts at x = 300, clear of the widget, and ends over it at 600, and it
    // counts.
    SwipeRight(300);
    EXPECT_EQ(fortress->maxLifeGray, 340);
}

}  // namespace
