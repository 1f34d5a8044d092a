/*
 * Checks the HUD of a running level: life and wave bars, their labels, the coin count, the time
 * scale, the result screens and the stronger castle. Preferences and progress that shape a level
 * are set before LoadLevel, and loops over several cases call Reload first so that each starts
 * from a new level. A call on the menu or game manager changes target values and labels at once,
 * while the sliders only follow over later frames. Checks on targets therefore come straight after
 * the call, and checks on sliders after time has passed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/PlayerPrefs.h"
#include "engine/Runtime.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/GlobalValue.h"
#include "game/defence/TheFortrest.h"
#include "game/level_ui/MenuManager.h"
#include "game/level_ui/UI_UI.h"
#include "tests/game/level_ui/LevelSceneFixture.h"

using namespace bowhold;

namespace {

class HudTest : public test::LevelSceneFixture {};

TEST_F(HudTest, StartFillsTheBarsAndTitlesTheLevel) {
    GlobalValue::levelPlaying = 7;
    // The callback puts the slider at 0.3, so a reading of 1 afterwards shows that the start
    // filled the bar.
    LoadLevel("7", [this] { healthBar->SetValue(0.3f); });
    EXPECT_EQ(levelName->text, "LEVEL 7");
    EXPECT_EQ(lifeBar->sprite, hud->spriteFillLife);
    EXPECT_FLOAT_EQ(hud->healthValue, 1);  // the fortress showed its full gray life
    EXPECT_NEAR(healthBar->value(), 1, 1e-6);
    EXPECT_FLOAT_EQ(waveBar->value(), 0);

    // Any one of these flags is enough to keep the scene's own title; only a run without them gets
    // the level number.
    for (const char* mode : {"isDiscoveredLevel1", "isDiscoveredLevel2", "GameModeChallenge", "isPlayEpicGameMode",
                             "isPlayLegendaryGameMode"}) {
        SCOPED_TRACE(mode);
        Reload();
        SetPref(mode, 1);
        LoadLevel("7");
        EXPECT_EQ(levelName->text, "Scene title");
    }
}

// The target is current life over maximum, held between 0 and 1: 1500/2000 gives 0.75, -50/208
// gives 0 and 12.5/10 gives 1. With a maximum of zero, 5/0 counts as full and 0/0 as empty, so no
// NaN reaches the bar. The label shows the raw numbers without that limit, and large floats in
// exponent form with at most seven digits.
TEST_F(HudTest, HealthbarTargetAndLabel) {
    struct Case {
        float current, max;
        int lifeSteal;
        float target;
        const char* label;
    };
    const std::vector<Case> cases = {
        {1500, 2000, 3, 0.75f, "1500/2000(3X)"},
        {-50, 208, 1, 0, "-50/208(1X)"},
        {12.5f, 10, 5, 1, "12.5/10(5X)"},
        {5, 0, 1, 1, "5/0(1X)"},
        {0, 0, 1, 0, "0/0(1X)"},
        {2147483648.0f, 1e7f, 1, 1, "2.147484E+09/1E+07(1X)"},
    };
    LoadLevel();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        SetPref("lifeStealX", c.lifeSteal);
        menu->UpdateHealthbar(c.current, c.max);
        EXPECT_FLOAT_EQ(hud->healthValue, c.target);
        EXPECT_EQ(healthText->text, c.label);
    }
}

TEST_F(HudTest, BarsEaseTowardsTheirTargetsAndHoldWhilePaused) {
    LoadLevel();
    menu->UpdateHealthbar(250, 1000);
    menu->UpdateEnemyWavePercent(3, 12);
    // Both targets are 0.25, from 250/1000 and 3/12, and are set before any frame runs.
    EXPECT_FLOAT_EQ(hud->healthValue, 0.25f);
    EXPECT_FLOAT_EQ(hud->enemyWaveValue, 0.25f);
    Frames(1);
    const float health = healthBar->value(), wave = waveBar->value();
    EXPECT_LT(health, 1);
    EXPECT_GT(health, 0.25f);
    EXPECT_GT(wave, 0);

    // The easing depends on game time, so thirty frames at scale 0 must leave both sliders exactly
    // where they were.
    rt->SetTimeScale(0);
    Frames(30);
    EXPECT_FLOAT_EQ(healthBar->value(), health);
    EXPECT_FLOAT_EQ(waveBar->value(), wave);

    rt->SetTimeScale(1);
    Advance(10);
    EXPECT_NEAR(healthBar->value(), 0.25f, 1e-3);
    EXPECT_NEAR(waveBar->value(), 0.25f, 1e-3);

    // 20 of 12 would be about 1.67, so the wave target is capped at 1.
    menu->UpdateEnemyWavePercent(20, 12);
    EXPECT_FLOAT_EQ(hud->enemyWaveValue, 1);
}

TEST_F(HudTest, CoinsOfTheRunAreShownExceptInTheDodgeGame) {
    LoadLevel();
    gm->CoinBattle = 125;
    Frames(1);
    EXPECT_EQ(pointTxt->text, "125");

    Reload();
    SetPref("isMinigameDodge", 1);
    LoadLevel();
    // A marker text: if the coin count were written in this mode, it would replace the word.
    pointTxt->text = "timer";
    gm->CoinBattle = 125;
    Frames(1);
    EXPECT_EQ(pointTxt->text, "timer");
}

// Only -2 means the speed-up is in force; -1, 0 and 1 all give normal speed. The scale is set to 0
// before each call, so a case passes only if the call really writes a new one.
TEST_F(HudTest, SetTimeScaleKeepsTheSpeedUpOnlyWhileInForce) {
    LoadLevel();
    for (const auto& [speed, scale] : std::vector<std::pair<int, float>>{{-2, 1.25f}, {-1, 1}, {0, 1}, {1, 1}}) {
        SCOPED_TRACE(speed);
        rt->SetTimeScale(0);
        SetPref("isChangeSpeed", speed);
        menu->SetTimeScale();
        EXPECT_FLOAT_EQ(rt->time().timeScale, scale);
    }
}

TEST_F(HudTest, ResultScreensFollowTheRunsEnd) {
    struct Case {
        const char* what;
        const char* flag;
        bool won;
        double delay;  // seconds until the screen shows; 0 = never
    };
    const std::vector<Case> cases = {
        {"victory", nullptr, true, 2},
        {"dodge victory has its own screen", "isMinigameDodge", true, 0},
        {"epic victory comes from the fortress", "isPlayEpicGameMode", true, 0},
        {"loss", nullptr, false, 1.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reload();
        if (c.flag) SetPref(c.flag, 1);
        LoadLevel();
        gm->StartGame();
        // Taken before the run ends, so both waits count from the same moment. A victory is
        // checked at 1.9 seconds, still hidden, and at 2.05, shown. Cases with delay 0 wait 3
        // seconds, longer than either real delay.
        const double t0 = rt->time().time;
        c.won ? gm->Victory() : gm->GameOver();
        GameObject* screen = c.won ? victoryUI : failUI;
        AdvanceTo(t0, c.delay > 0 ? c.delay - 0.1 : 3);
        EXPECT_FALSE(Shown(screen));
        if (c.delay == 0) continue;
        // The HUD is already gone before the result screen arrives.
        EXPECT_FALSE(Shown(hudRoot));
        AdvanceTo(t0, c.delay + 0.05);
        EXPECT_TRUE(Shown(screen));
        EXPECT_FALSE(Shown(c.won ? failUI : victoryUI));
    }
}

TEST_F(HudTest, StrongerCastleSwitchesToRealLife) {
    struct Case {
        const char* what;
        bool story;
        int levelPass;
        float maxHealth;  // 500 at start, +500, then the upgrades
    };
    // StrongWallExtra 0.5 and isIncreasesLife 200 throughout.
    const std::vector<Case> cases = {
        {"outside the story only the wall counts", false, 250, 1500},
        {"story adds the life upgrade", true, 150, 1700},
        {"story veteran", true, 199, 6700},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reload();
        GlobalValue::SetLevelPass(c.levelPass);
        GlobalValue::SetStrongWallExtra(0.5f);
        GlobalValue::SetisIncreasesLife(200);
        SetPref("isLevelHistoryMode", c.story ? 1 : 0);
        LoadLevel();
        EXPECT_FALSE(menu->isRealLife());
        // Drops the sounds of loading, so the count of one below covers this call alone.
        rec->Clear();
        menu->MyStrongerCastle();
        EXPECT_TRUE(menu->isRealLife());
        EXPECT_FLOAT_EQ(fortress->maxHealth, c.maxHealth);
        EXPECT_FLOAT_EQ(fortress->currentHealth, c.maxHealth);
        // Holds what lies above the base 1000: 500, 700 and 5700 in the three cases.
        EXPECT_FLOAT_EQ(fortress->extraHealth, c.maxHealth - 1000);
        EXPECT_EQ(healthText->text, UI_UI::FormatHealth(c.maxHealth) + "/" + UI_UI::FormatHealth(c.maxHealth) + "(1X)");
        EXPECT_FALSE(Shown(strongerButton));
        EXPECT_TRUE(Shown(pauseButton));
        EXPECT_FALSE(increaseLifeGray->enabled());
        EXPECT_EQ(rec->Starts("BTsoundUseBoost"), 1);
    }
}

TEST_F(HudTest, StrongerCastleEndsTheTutorialPauseEarlyInTheStory) {
    // At progress 2 the call sets time running again; at 3 it leaves the scale at 0.
    for (const auto& [levelPass, scale] : std::vector<std::pair<int, float>>{{2, 1}, {3, 0}}) {
        SCOPED_TRACE(levelPass);
        Reload();
        GlobalValue::SetLevelPass(levelPass);
        LoadLevel();
        rt->SetTimeScale(0);
        // Called by name, so the string has to match the method's name.
        menu->gameObject()->SendMessage("MyStrongerCastle");
        EXPECT_FLOAT_EQ(rt->time().timeScale, scale);
    }
}

// After strengthening, a hit comes off the real life: 1000 - 100 = 900, which puts the bar at 0.9.
// The gray life keeps its 208.
TEST_F(HudTest, RealLifeHitsReachTheFortressOnceStrengthened) {
    LoadLevel();
    menu->MyStrongerCastle();
    fortress->TakeDamage(100, {}, {}, nullptr);
    EXPECT_FLOAT_EQ(fortress->currentHealth, 900);
    EXPECT_FLOAT_EQ(fortress->currentLifeGray, 208);
    EXPECT_FLOAT_EQ(hud->healthValue, 0.9f);
}

}  // namespace
