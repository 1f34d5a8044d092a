/*
 * Switches boosters and other global prefs on and off and checks what enemies do on the frames
 * that follow. Enemies notice a pref while frames run, so a test sets it, advances at least one
 * frame and then looks at health, speed or animation. Several effects depend on the change of a
 * pref and not just its value, which makes the order of the writes and the frames between them
 * part of each test.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "game/core/GlobalValue.h"
#include "game/defence/ArcherManager.h"
#include "game/enemies/SmartEnemyGrounded.h"
#include "tests/support/game/EnemyTestScene.h"

using namespace bowhold;
using test::TestEnemy;

namespace {

class EnemyBoostersTest : public test::EnemyTestScene {
protected:
    TestEnemy Sturdy(const std::string& name = "[Enemy] Dummy", float x = 0) {
        TestEnemy t = Spawn(name, x, [](SmartEnemyGrounded& e) {
            // High enough to survive strikes of 1000 to 3000, so the exact loss can be read off.
            e.health = 10000;
            e.checkTarget = nullptr;
        });
        // The enemy takes in the prefs of the moment on this frame, so a pref meant to hold from
        // the start must be set before this call.
        Frames(1);
        return t;
    }
    float X(const TestEnemy& t) const { return t.object()->transform().position().x; }
};

TEST_F(EnemyBoostersTest, EachActivationOfTheDamageBoosterStrikesEveryLivingEnemyOnce) {
    TestEnemy plain = Sturdy();
    TestEnemy witch = Sturdy("[BOSS] WITCH", 5);
    TestEnemy dead = Sturdy("[Enemy] Dummy", 10);
    dead.enemy->CheckDamagePerFrame(20000);
    SetPref("isDamageBoosterEnabled", 1);
    // Ten frames with the booster on still cost only 1000.
    Frames(10);
    SetPref("isDamageBoosterEnabled", 0);
    // Enemies must see the booster off for a frame; otherwise the next write would look like the
    // same activation.
    Frames(1);
    SetPref("isDamageBoosterEnabled", 1);
    Frames(10);
    EXPECT_EQ(plain.enemy->currentHealth, 8000);
    EXPECT_EQ(witch.enemy->currentHealth, 8000);
    EXPECT_EQ(dead.enemy->currentHealth, -10000);
    EXPECT_TRUE(plain.anim->GetBool("hit"));
    EXPECT_FALSE(witch.anim->GetBool("hit"));  // some templates never flinch at it
    // Two living enemies times two activations; the dead one gets neither damage nor text.
    ASSERT_EQ(texts->texts.size(), 4u);
    EXPECT_EQ(texts->texts[0].message, "1000");
    EXPECT_EQ(texts->texts[0].fontSize, 26);
    EXPECT_EQ(texts->texts[0].localOffset, plain.enemy->healthBarOffset);
}

TEST_F(EnemyBoostersTest, TheDamageBoosterIsMultipliedWhereUpgradesApply) {
    struct Case { const char* flag; int level; int damage; };
    const Case cases[] = {
        {nullptr, 1, 1000},
        {"isLevelHistoryMode", 1, 3000},
        {"isDiscoveredLevel2", 1, 3000},
        {nullptr, 202, 3000},
    };
    for (const Case& c : cases) {
        Rebuild();
        // The factor 3 is set in every row, yet the first row stays at 1000: it applies only with
        // one of the flags or at level 202.
        GlobalValue::SetisIncreasesSpecial(3);
        if (c.flag) SetPref(c.flag, 1);
        Add<ArcherManager>("ArcherManager")->currentLevel = c.level;
        TestEnemy t = Sturdy();
        SetPref("isDamageBoosterEnabled", 1);
        Frames(1);
        EXPECT_EQ(10000 - t.enemy->currentHealth, c.damage) << (c.flag ? c.flag : "") << " " << c.level;
    }
}

TEST_F(EnemyBoostersTest, TheSlowBoosterHoldsGroundedEnemiesUntilItEnds) {
    TestEnemy t = Sturdy();
    Advance(0.5);
    SetPref("isSlowBoosterEnabled", 1);
    Frames(1);
    EXPECT_TRUE(t.enemy->isBackSpeed);
    EXPECT_EQ(t.enemy->multipleSpeed, 0);
    // Taken after the hold has begun, so that the following second must add no movement at all.
    const float x = X(t);
    Advance(1);
    EXPECT_FLOAT_EQ(X(t), x);
    EXPECT_EQ(t.anim->GetFloat("speed"), 0);
    SetPref("isSlowBoosterEnabled", 0);
    Frames(1);
    EXPECT_FALSE(t.enemy->isBackSpeed);
    EXPECT_EQ(t.enemy->multipleSpeed, 1);
    EXPECT_FALSE(t.anim->GetBool("hit"));
    Advance(0.5);
    // Enemies walk towards smaller x, so released movement lowers it.
    EXPECT_LT(X(t), x - 0.5f);
}

TEST_F(EnemyBoostersTest, TheSpecialSlowLatchesAreSpentOnceForLife) {
    // On from the start: half speed, back to normal when it ends, never slowed again.
    SetPref("isSpecialSlow", 1);
    TestEnemy early = Sturdy();
    EXPECT_FLOAT_EQ(early.anim->speed, 0.5f);
    SetPref("isSpecialSlow", 0);
    Frames(1);
    EXPECT_FLOAT_EQ(early.anim->speed, 1);
    SetPref("isSpecialSlow", 1);
    Frames(1);
    EXPECT_FLOAT_EQ(early.anim->speed, 1);

    // Off at the start: a later special slow lasts until death.
    SetPref("isSpecialSlow", 0);
    // Its first frame runs with the pref off, which is what separates this enemy from the early
    // one.
    TestEnemy late = Sturdy();
    SetPref("isSpecialSlow", 1);
    Frames(1);
    EXPECT_FLOAT_EQ(late.anim->speed, 0.5f);
    SetPref("isSpecialSlow", 0);
    Frames(1);
    EXPECT_FLOAT_EQ(late.anim->speed, 0.5f);
    late.enemy->CheckDamagePerFrame(20000);
    EXPECT_FLOAT_EQ(late.anim->speed, 1);
}

TEST_F(EnemyBoostersTest, AfterTheDodgeGameIsWonEnemiesStopAndHitsRemoveNoHealth) {
    TestEnemy t = Sturdy();
    SetPref("isMiniGameWin", 1);
    Frames(1);
    const float x = X(t);
    Advance(0.5);
    EXPECT_FLOAT_EQ(X(t), x);
    EXPECT_EQ(t.anim->GetFloat("speed"), 0);

    WeaponEffect freeze;
    freeze.effectType = WEAPON_EFFECT::FREEZE;
    // The win cancels only the health loss of TakeDamage; the freeze and the text still come.
    t.enemy->TakeDamage(300, {}, {}, nullptr, BODYPART::BODY, &freeze);
    EXPECT_EQ(t.enemy->currentHealth, 10000);
    EXPECT_EQ(t.enemy->enemyEffect, ENEMYEFFECT::FREEZE);
    EXPECT_EQ(texts->texts.size(), 1u);
    // This path ignores the win and takes its 300.
    t.enemy->CheckDamagePerFrame(300);
    EXPECT_EQ(t.enemy->currentHealth, 9700);
}

TEST_F(EnemyBoostersTest, BossM17IsRestoredToFullHealthOnceAsked) {
    TestEnemy boss = Sturdy("[BOSS] BOSS M17");
    TestEnemy other = Sturdy();
    boss.enemy->CheckDamagePerFrame(5000);
    other.enemy->CheckDamagePerFrame(5000);
    SetPref("isAttackEnemyBossM17", 1);
    Frames(1);
    EXPECT_EQ(boss.enemy->currentHealth, 10000);
    EXPECT_EQ(other.enemy->currentHealth, 5000);
    // The boss clears the request after healing, so it is served once.
    EXPECT_EQ(Pref("isAttackEnemyBossM17"), 0);
}

}  // namespace
