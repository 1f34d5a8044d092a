/*
 * Starts freeze, poison, burning and shock on a motionless enemy and checks which status wins, how
 * long it lasts and what it costs in health. An enemy shows one status at a time in enemyEffect,
 * but poison ticks run on their own timer and can outlive the status. The table test covers how a
 * new status meets the one in force; the others let frames pass and measure ticks, durations and
 * losses. Health is 1000, enough for an enemy to live through each of them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "game/enemies/SmartEnemyGrounded.h"
#include "tests/support/game/EnemyTestScene.h"

using namespace bowhold;
using test::TestEnemy;

namespace {

enum class Op { Freeze, Poison, Burning, Shoking };

void Call(Enemy& e, Op op) {
    switch (op) {
        // Ten seconds for freeze and poison, and no damage for burning and shock, so a rule can be
        // checked without a timeout or a death getting in the way.
        case Op::Freeze: e.Freeze(10); break;
        case Op::Poison: e.Poison(1, 10); break;
        case Op::Burning: e.Burning(0); break;
        case Op::Shoking: e.Shoking(0); break;
    }
}

class EnemyEffectsTest : public test::EnemyTestScene {
protected:
    // Stands still with plenty of health.
    TestEnemy Dummy(float poisonSlow = 0) {
        TestEnemy t = Spawn("[Enemy] Dummy", 0, [=](SmartEnemyGrounded& e) {
            e.health = 1000;
            e.walkSpeed = 0;
            e.checkTarget = nullptr;
            // The share of speed that poison takes away: 0.4 leaves a multiplier of 0.6, and the
            // default 0 leaves it at 1.
            e.poisonSlowSpeed = poisonSlow;
        });
        Frames(1);
        return t;
    }
};

TEST_F(EnemyEffectsTest, EntryRulesDependOnTheEffectInForce) {
    struct Case { ENEMYEFFECT inForce; Op call; ENEMYEFFECT after; bool capable = true; };
    using E = ENEMYEFFECT;
    // Freeze, burning and shock take over from whatever is in force. Poison is the exception: it
    // leaves burning in place, and on a frozen enemy it ends the freeze without starting itself.
    const Case cases[] = {
        {E::NONE, Op::Freeze, E::FREEZE},       {E::EXPLOSION, Op::Freeze, E::FREEZE},
        {E::BURNING, Op::Freeze, E::FREEZE},    {E::FREEZE, Op::Freeze, E::FREEZE},
        {E::SHOKING, Op::Freeze, E::FREEZE},    {E::POISON, Op::Freeze, E::FREEZE},
        {E::NONE, Op::Poison, E::POISON},       {E::EXPLOSION, Op::Poison, E::POISON},
        {E::BURNING, Op::Poison, E::BURNING},   {E::FREEZE, Op::Poison, E::NONE},
        {E::SHOKING, Op::Poison, E::POISON},    {E::POISON, Op::Poison, E::POISON},
        {E::NONE, Op::Burning, E::BURNING},     {E::BURNING, Op::Burning, E::BURNING},
        {E::FREEZE, Op::Burning, E::BURNING},   {E::SHOKING, Op::Burning, E::BURNING},
        {E::POISON, Op::Burning, E::BURNING},   {E::NONE, Op::Shoking, E::SHOKING},
        {E::BURNING, Op::Shoking, E::SHOKING},  {E::FREEZE, Op::Shoking, E::SHOKING},
        {E::SHOKING, Op::Shoking, E::SHOKING},  {E::POISON, Op::Shoking, E::SHOKING},
        // Without the capability the effect in force is still cleared, or ended, but nothing starts.
        {E::BURNING, Op::Freeze, E::NONE, false}, {E::NONE, Op::Poison, E::NONE, false},
        {E::FREEZE, Op::Burning, E::NONE, false}, {E::POISON, Op::Shoking, E::POISON, false},
    };
    for (const Case& c : cases) {
        Rebuild();
        TestEnemy t = Dummy();
        Enemy& e = *t.enemy;
        switch (c.inForce) {
            case E::FREEZE: Call(e, Op::Freeze); break;
            case E::POISON: Call(e, Op::Poison); break;
            case E::BURNING: Call(e, Op::Burning); break;
            case E::SHOKING: Call(e, Op::Shoking); break;
            // NONE and EXPLOSION have no call in Op, so they are written directly.
            default: e.SetEnemyEffect(c.inForce); break;
        }
        // If the first status had not started, the row would be testing a different transition.
        ASSERT_EQ(e.enemyEffect, c.inForce);
        // Turned off only now, since without the capability the first status could not have been
        // started.
        e.canBeFreeze = e.canBePoison = e.canBeBurn = e.canBeShock = c.capable;
        Call(e, c.call);
        EXPECT_EQ(e.enemyEffect, c.after) << "in force " << static_cast<int>(c.inForce) << ", call "
                                           << static_cast<int>(c.call) << (c.capable ? "" : ", incapable");
        if (c.inForce == E::FREEZE && c.after != E::FREEZE) {
            // Leaving a freeze must also release its animation flag, whatever comes next.
            EXPECT_FALSE(t.anim->GetBool("isFreezing"));
        }
    }
}

TEST_F(EnemyEffectsTest, PoisonTicksOncePerWholeSecondThenEnds) {
    struct Case { float time; int elixir; std::vector<int> losses; };
    // Only whole seconds count: 3.7 gives ticks at 1, 2 and 3 s, and 0.9 gives none. With the
    // elixir at 2 each tick costs 7 * 2 = 14; multiplying again on every tick would give 28 and
    // more.
    const Case cases[] = {
        {3.7f, 1, {7, 7, 7}},
        {0.9f, 1, {}},
        {3.0f, 2, {14, 14, 14}},  // the elixir multiplies the poison once
    };
    for (const Case& c : cases) {
        Rebuild();
        SetPref("isIncreasesPoisonElixir", c.elixir);
        TestEnemy t = Dummy(0.4f);
        t.enemy->Poison(7, c.time);
        if (!c.losses.empty()) {
            EXPECT_EQ(t.enemy->enemyEffect, ENEMYEFFECT::POISON);
            EXPECT_FLOAT_EQ(t.enemy->multipleSpeed, 0.6f);
            EXPECT_TRUE(t.anim->GetBool("isPoisoning"));
        }
        std::vector<int> losses;
        std::vector<double> at;
        int last = t.enemy->currentHealth;
        // 300 frames are 5 s, longer than the longest poison, so a surplus tick would be caught
        // too.
        for (int f = 0; f < 5 * 60; ++f) {
            Frames(1);
            if (t.enemy->currentHealth != last) {
                // Health is compared frame by frame, which yields the size and the time of each
                // loss.
                losses.push_back(last - t.enemy->currentHealth);
                at.push_back(f / 60.0);
            }
            last = t.enemy->currentHealth;
        }
        EXPECT_EQ(losses, c.losses) << c.time;
        for (size_t i = 0; i < at.size(); ++i) EXPECT_NEAR(at[i], static_cast<double>(i + 1), 0.05) << c.time;
        EXPECT_EQ(t.enemy->enemyEffect, ENEMYEFFECT::NONE) << c.time;
        EXPECT_FLOAT_EQ(t.enemy->multipleSpeed, 1) << c.time;
        EXPECT_FALSE(t.anim->GetBool("isPoisoning")) << c.time;
        EXPECT_EQ(texts->texts.size(), c.losses.size()) << c.time;
    }
    ASSERT_FALSE(texts->texts.empty());
    // The list still belongs to the last row, whose ticks are 14.
    const test::ShownText& tick = texts->texts.back();
    EXPECT_EQ(tick.message, "14");
    EXPECT_EQ(tick.fontSize, 26);
    EXPECT_FLOAT_EQ(tick.color.g, 1);
    EXPECT_FLOAT_EQ(tick.color.r, 0);
    EXPECT_FLOAT_EQ(tick.localOffset.y, 0.9f * 1.5f);
}

TEST_F(EnemyEffectsTest, ASecondPoisonNeitherAddsTicksNorChangesTheDamage) {
    TestEnemy t = Dummy();
    t.enemy->Poison(7, 3.7f);
    Advance(0.5);
    // Had this call been accepted, ticks of 50 would show up in the total; only the three ticks of
    // 7 are taken.
    t.enemy->Poison(50, 10);
    Advance(5);
    EXPECT_EQ(t.enemy->currentHealth, 1000 - 21);
}

TEST_F(EnemyEffectsTest, FreezingAPoisonedEnemyLetsTheTicksGoOnAndKeepsItSlow) {
    TestEnemy t = Dummy(0.4f);
    t.enemy->Poison(7, 3.7f);
    Advance(0.5);
    t.enemy->Freeze(1.5f);
    EXPECT_EQ(t.enemy->enemyEffect, ENEMYEFFECT::FREEZE);
    // The freeze is over after 1.5 s and the last tick falls at 3 s, so both have ended by now.
    Advance(5);
    EXPECT_EQ(t.enemy->currentHealth, 1000 - 21);
    EXPECT_EQ(t.enemy->enemyEffect, ENEMYEFFECT::NONE);
    // The freeze took the place of the poison status, and the slowdown stays even after the last
    // tick.
    EXPECT_FLOAT_EQ(t.enemy->multipleSpeed, 0.6f);
}

TEST_F(EnemyEffectsTest, PoisoningAFrozenEnemyOnlyEndsTheFreeze) {
    TestEnemy t = Dummy();
    t.enemy->Freeze(5);
    t.enemy->Poison(7, 3);
    EXPECT_EQ(t.enemy->enemyEffect, ENEMYEFFECT::NONE);
    EXPECT_FALSE(t.anim->GetBool("isFreezing"));
    // Longer than the 3 s of the refused poison, so a tick started in spite of the freeze would
    // have cost health.
    Advance(4);
    EXPECT_EQ(t.enemy->currentHealth, 1000);
}

TEST_F(EnemyEffectsTest, TimedEffectsLastTheirTimeAndBurnAndShockHurtEveryFrame) {
    struct Case { Op op; double lasts; int lossPerFrame; };
    // Freeze takes its duration from the call, burning lasts 1 s, and shock uses timeShocking. The
    // arguments of Burning and Shoking are the health lost per frame.
    const Case cases[] = {
        {Op::Freeze, 1.5, 0},
        {Op::Burning, 1.0, 2},
        {Op::Shoking, 2.0, 3},  // timeShocking
    };
    for (const Case& c : cases) {
        Rebuild();
        TestEnemy t = Dummy();
        t.enemy->timeShocking = 2;
        switch (c.op) {
            case Op::Freeze: t.enemy->Freeze(1.5f); break;
            case Op::Burning: t.enemy->Burning(2); break;
            case Op::Shoking: t.enemy->Shoking(3); break;
            default: break;
        }
        // Read after the call, so the wait below ends when this status gives way to any other.
        const ENEMYEFFECT effect = t.enemy->enemyEffect;
        const double lasted = FramesUntil([&] { return t.enemy->enemyEffect != effect; }, 5);
        EXPECT_NEAR(lasted, c.lasts, 0.05) << static_cast<int>(c.op);
        const int frames = static_cast<int>(lasted * 60 + 0.5);
        // Burning for 1 s is 60 frames at 2, so 120 health; the tolerance covers two frames, or 4.
        // For freeze it is 0, so not a single point may be lost.
        EXPECT_NEAR(1000 - t.enemy->currentHealth, c.lossPerFrame * frames, 2 * c.lossPerFrame) << static_cast<int>(c.op);
        if (c.op == Op::Freeze) {
            EXPECT_FALSE(t.anim->GetBool("isFreezing"));
        }
    }
}

}  // namespace
