/*
 * Checks the castle's two life pools, gray and real, from their values at level start to the end
 * of the run. Hit sends damage through TakeDamage, which lowers the gray pool until UseRealLife
 * switches the fixture to the real one. The tests then read the pools, the game state, the menus
 * and the castle's position. Preferences and scene names select the mode and must be set before
 * LoadLevel, because the pools are worked out at start.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/GlobalValue.h"
#include "game/defence/TheFortrest.h"
#include "game/level_ui/MenuManager.h"
#include "tests/game/level_ui/LevelSceneFixture.h"

using namespace bowhold;

namespace {

class FortressTest : public test::LevelSceneFixture {
protected:
    void Hit(float damage) { fortress->TakeDamage(damage, {}, {}, nullptr); }
    Vector2 CastleAt() const { return fortress->transform()->position(); }
    // The handle alone is not enough: it can outlive the coroutine, so the scheduler is asked too.
    bool Shaking() const { return fortress->ShakeCoDo && rt->scheduler().IsRunning(fortress->ShakeCoDo); }
};

TEST_F(FortressTest, PoolsAtStartFollowTheModeAndTheSceneName) {
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, int>> flags;
        const char* scene;
        int levelPass;
        float gray, real;
        const char* bar;  // the health bar's label once set up
    };
    // maxHealth 1000 and StrongWallExtra 0.5 throughout: the upgrades only survive in the dodge game.
    const std::vector<Case> cases = {
        {"story start", {}, "3", 2, 208, 500, "208/208(1X)"},
        {"gray life below its cap", {}, "3", 199, 996, 500, "996/996(1X)"},
        {"gray life capped", {}, "3", 200, 1000, 500, "1000/1000(1X)"},
        {"dodge keeps upgrades, no gray life", {{"isMinigameDodge", 1}}, "3", 2, 0, 1500, ""},
        {"dodge, discovered level 2 veteran",
         {{"isMinigameDodge", 1}, {"isDiscoveredLevel2", 1}, {"isIncreasesLife", 300}}, "3", 199, 0, 6800, ""},
        {"dodge, discovered level 2 below 199",
         {{"isMinigameDodge", 1}, {"isDiscoveredLevel2", 1}, {"isIncreasesLife", 300}}, "3", 198, 0, 1800, ""},
        {"switch level", {{"isSwitchLevel", 1}}, "3", 2, 208, 1000, "1000/1000(1X)"},
        {"premium level", {{"isPremiumLevel", 1}}, "3", 2, 208, 1000, "1000/1000(1X)"},
        {"discovered level 1", {{"isDiscoveredLevel1", 1}, {"isSwitchLevel", 1}}, "3", 2, 208, 1, "1/1(1X)"},
        {"epic 501", {}, "501", 2, 208, 3000, "3000/3000(1X)"},
        {"epic 503", {}, "503", 2, 208, 2000, "2000/2000(1X)"},
        {"epic 511 beats discovered level 1", {{"isDiscoveredLevel1", 1}}, "511", 2, 208, 8000, "8000/8000(1X)"},
        {"legendary 521", {}, "521", 2, 208, 2000, "2000/2000(1X)"},
        {"an even scene sets nothing", {}, "502", 2, 208, 500, "208/208(1X)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reload();
        GlobalValue::SetLevelPass(c.levelPass);
        GlobalValue::SetStrongWallExtra(0.5f);
        for (const auto& [key, value] : c.flags) SetPref(key, value);
        // The callback sets maxHealth ahead of the castle's start, which derives both pools from
        // it.
        LoadLevel(c.scene, [this] { fortress->maxHealth = 1000; });
        EXPECT_FLOAT_EQ(fortress->currentLifeGray, c.gray);
        EXPECT_FLOAT_EQ(fortress->maxLifeGray, c.gray);
        EXPECT_FLOAT_EQ(fortress->currentHealth, c.real);
        EXPECT_FLOAT_EQ(fortress->maxHealth, c.real);
        EXPECT_EQ(healthText->text, c.bar);
    }
}

TEST_F(FortressTest, ShieldIgnoresEveryHit) {
    LoadLevel();
    SetPref("isShieldBoosterEnabled", 1);
    const Vector2 rest = CastleAt();
    // A single one of these hits exceeds the 208 gray life, and the 5000 below exceeds the 500
    // real life, so one unshielded hit would end the run.
    for (int i = 0; i < 5; ++i) Hit(500);
    UseRealLife();
    Hit(5000);
    // Gives a shake, if one had been started, time to move the castle.
    Frames(3);
    EXPECT_FLOAT_EQ(fortress->currentLifeGray, 208);
    EXPECT_FLOAT_EQ(fortress->currentHealth, 500);
    EXPECT_EQ(CastleAt(), rest);
    EXPECT_EQ(Pref("isGameEnd"), 0);
}

TEST_F(FortressTest, DamageIsTruncatedAndSaturates) {
    struct Case {
        float damage;
        float loss;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Fractions are cut towards zero, so -3.7 becomes -3 and raises the pool from 208 to 211. NaN
    // counts as 0, and 1e20 and infinity stop at the largest int; C++ leaves a plain cast to int
    // undefined for these three, so they need handling of their own.
    const std::vector<Case> cases = {
        {10.9f, 10}, {0.99f, 0}, {-3.7f, -3}, {nan, 0}, {1e20f, 2147483647.0f}, {inf, 2147483647.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.damage);
        Reload();
        // A fresh level per row gives both pools their starting values, gray for the first hit and
        // real for the second.
        LoadLevel();
        Hit(c.damage);
        EXPECT_FLOAT_EQ(fortress->currentLifeGray, 208 - c.loss);
        UseRealLife();
        Hit(c.damage);
        EXPECT_FLOAT_EQ(fortress->currentHealth, 500 - c.loss);
    }
}

TEST_F(FortressTest, GrayLifeAtZeroLosesTheRunAndHealthGoesOnFalling) {
    LoadLevel();
    gm->StartGame();
    Hit(208);  // exactly 0
    EXPECT_EQ(gm->State, GameState::GameOver);
    EXPECT_EQ(Pref("isGameEnd"), 1);
    // The hit that ends the run starts no shake.
    EXPECT_FALSE(Shaking());
    Hit(50);
    // Life is not held at 0: a hit after the end still subtracts, and the label shows the negative
    // value.
    EXPECT_FLOAT_EQ(fortress->currentLifeGray, -50);
    EXPECT_EQ(healthText->text, "-50/208(1X)");
    Advance(1.6);
    EXPECT_TRUE(Shown(failUI));
    EXPECT_FALSE(Shown(victoryUI));
}

TEST_F(FortressTest, RealLifeAtZeroLosesTheRun) {
    // This mode starts with 1 real life, so the smallest whole hit decides the run.
    SetPref("isDiscoveredLevel1", 1);
    LoadLevel();
    gm->StartGame();
    UseRealLife();
    // Truncated to 0, so it costs nothing and the game goes on.
    Hit(0.9f);
    EXPECT_EQ(gm->State, GameState::Playing);
    Hit(1);
    EXPECT_FLOAT_EQ(fortress->currentHealth, 0);
    // The untouched gray pool does not save the run once real life is in use.
    EXPECT_FLOAT_EQ(fortress->currentLifeGray, 208);
    EXPECT_EQ(gm->State, GameState::GameOver);
}

TEST_F(FortressTest, EpicModeFallingCastleIsAVictoryWithoutCoins) {
    SetPref("isPlayEpicGameMode", 1);
    GlobalValue::SetSavedCoins(100);
    LoadLevel("501");
    gm->StartGame();
    gm->CoinBattle = 40;
    UseRealLife();
    // An unusual speed, so that the 1 checked below must come from the castle's fall.
    rt->SetTimeScale(1.25f);
    const double t0 = rt->time().time;
    Hit(3000);
    EXPECT_EQ(gm->State, GameState::Success);
    EXPECT_EQ(gm->CoinBattle, 0);
    EXPECT_FLOAT_EQ(rt->time().timeScale, 1);
    EXPECT_FALSE(Shown(hudRoot));
    // The victory menu is delayed by about 2 s: hidden at 1.9 s, shown at 2.05 s.
    AdvanceTo(t0, 1.9);
    EXPECT_FALSE(Shown(victoryUI));
    AdvanceTo(t0, 2.05);
    EXPECT_TRUE(Shown(victoryUI));
    EXPECT_EQ(GlobalValue::SavedCoins(), 100);
}

TEST_F(FortressTest, EpicModeGrayLifeAtZeroIsStillALoss) {
    SetPref("isPlayEpicGameMode", 1);
    LoadLevel("501");
    gm->StartGame();
    // Emptying the gray pool loses the run even in epic mode; it is the real life running out that
    // counts as a victory there.
    Hit(208);
    EXPECT_EQ(gm->State, GameState::GameOver);
}

TEST_F(FortressTest, EpicCastleFallingAfterTheRunEndedShowsNoVictory) {
    SetPref("isPlayEpicGameMode", 1);
    LoadLevel("501");
    gm->StartGame();
    gm->GameOver();  // the attackers ran out first
    UseRealLife();
    Hit(5000);
    // Beyond the 2 s delay of the victory menu, so one wrongly scheduled would be visible by now.
    Advance(2.5);
    EXPECT_EQ(gm->State, GameState::GameOver);
    EXPECT_TRUE(Shown(failUI));
    EXPECT_FALSE(Shown(victoryUI));
}

TEST_F(FortressTest, HitsShakeTheCastleUntilShakeTimeAfterTheLast) {
    LoadLevel("3", [this] {
        fortress->shakeX = true;
        fortress->shakeTime = 0.3f;
    });
    const Vector2 rest = fortress->startingPos;
    EXPECT_EQ(rest, Vector2(-6, 1.5f));
    const double t0 = rt->time().time;
    Hit(1);
    bool movedAlongX = false;
    // The tiny margin absorbs rounding in the summed frame times, which could otherwise add a
    // frame.
    while (rt->time().time - t0 < 0.2 - 1e-9) {
        Frames(1);
        // Collected over the frames, because a single random offset may be too small to see or
        // point either way.
        movedAlongX |= CastleAt().x != rest.x;
        EXPECT_FLOAT_EQ(CastleAt().y, rest.y);
    }
    EXPECT_TRUE(movedAlongX);
    Hit(1);
    // The second hit came at 0.2 s, so shaking lasts until 0.5 s; without a restart it would have
    // ended at 0.3 s.
    AdvanceTo(t0, 0.45);
    EXPECT_TRUE(Shaking());
    AdvanceTo(t0, 0.55);
    EXPECT_FALSE(Shaking());
    EXPECT_EQ(CastleAt(), rest);
    // Checked apart, since CastleAt returns two coordinates and would hide a change in depth.
    EXPECT_EQ(fortress->transform()->position().z, 0);
}

}  // namespace
