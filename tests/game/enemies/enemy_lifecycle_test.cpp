/*
 * Drives enemies from their first state to their death in a simulated scene and checks what each
 * death leaves behind: state, colliders, effects, points, coins and the state of the run. A test
 * gets its enemies from Dummy or Spawn, hurts them by a hit, a body part, direct damage, poison or
 * fire, then steps frames and reads the results. Settings reach the enemies through preferences
 * and managers, which the tests put in place before the death that reads them. The table-driven
 * scene tests call Rebuild before they set up a row, so managers and preferences must be set after
 * it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider2D.h"
#include "game/core/GameManager.h"
#include "game/core/SpawnSystemHelper.h"
#include "game/defence/ArcherManager.h"
#include "game/enemies/CharacterBodyPart.h"
#include "game/enemies/EnemyRewards.h"
#include "game/enemies/SmartEnemyGrounded.h"
#include "tests/support/game/EnemyTestScene.h"

using namespace bowhold;
using test::TestEnemy;

namespace {

class EnemyLifecycleTest : public test::EnemyTestScene {
protected:
    // Goes through TakeDamage, the path of a hit, and not through CheckDamagePerFrame; some deaths
    // depend on that difference. The 1000 is far above the 100 health of a dummy, and the death
    // has taken effect when the call returns, so callers check it without stepping a frame.
    static void Kill(Enemy& e) { e.TakeDamage(1000, {}, {}, nullptr); }
};

// Only PARACHUTE and BURROWUP begin outside WALK. The state is read without stepping a frame here,
// so it must already be chosen when Dummy returns.
TEST_F(EnemyLifecycleTest, TheStartBehaviourSetsTheFirstState) {
    struct Case { STARTBEHAVIOR start; ENEMYSTATE state; };
    const Case cases[] = {
        {STARTBEHAVIOR::NONE, ENEMYSTATE::WALK},      {STARTBEHAVIOR::WALK_LEFT, ENEMYSTATE::WALK},
        {STARTBEHAVIOR::WALK_RIGHT, ENEMYSTATE::WALK}, {STARTBEHAVIOR::PARACHUTE, ENEMYSTATE::IDLE},
        {STARTBEHAVIOR::BURROWUP, ENEMYSTATE::SPAWNING},
    };
    for (const Case& c : cases) {
        Rebuild();
        // The behaviour is set in the configure callback because the first state is already
        // decided once Dummy has returned.
        TestEnemy t = Dummy("[Enemy] Dummy", [&](SmartEnemyGrounded& e) { e.startBehavior = c.start; });
        EXPECT_EQ(t.enemy->enemyState, c.state) << static_cast<int>(c.start);
        EXPECT_EQ(t.enemy->currentHealth, t.enemy->health);
    }
}

TEST_F(EnemyLifecycleTest, ABurrowingEnemyWalksAfterItsSpawnDelayUnlessItDiedFirst) {
    auto burrow = [](SmartEnemyGrounded& e) {
        e.startBehavior = STARTBEHAVIOR::BURROWUP;
        e.spawnDelay = 1.5f;
    };
    TestEnemy t = Dummy("[Enemy] Dummy", burrow);
    // FramesUntil gives the seconds that passed until the condition held. The tolerance of 0.05 s
    // is three frames at 60 per second.
    EXPECT_NEAR(FramesUntil([&] { return t.enemy->enemyState == ENEMYSTATE::WALK; }, 3), 1.5, 0.05);

    TestEnemy dead = Dummy("[Enemy] Dummy", burrow);
    Kill(*dead.enemy);
    // Two seconds run past the 1.5 s spawn delay, so a switch to WALK that was still pending would
    // overwrite DEATH and show up here.
    Advance(2);
    EXPECT_EQ(dead.enemy->enemyState, ENEMYSTATE::DEATH);
}

TEST_F(EnemyLifecycleTest, DeathVariantsLeaveTheFieldTheirOwnWay) {
    // hiddenAfter is in seconds after the death: 0 means hidden at once, a negative value means
    // the body stays, and a positive value is the wait. An ordinary enemy waits for the clip and 2
    // s more, while the boss row waits for the clip alone.
    struct Case { std::string name; DIEBEHAVIOR die; bool byHit; double hiddenAfter; bool exploded; };
    const double clip = kDieClipLength;
    const Case cases[] = {
        {"[Enemy] Dummy", DIEBEHAVIOR::NORMAL, true, clip + 2, false},
        {"[BOSS] BOSS 3", DIEBEHAVIOR::NORMAL, true, clip, false},
        {"[Enemy] Dummy", DIEBEHAVIOR::DESTROY, true, 0, false},
        {"[Enemy] Dummy", DIEBEHAVIOR::BLOWUP, true, 0, true},
        // Direct damage never turns a death into an explosion.
        {"[Enemy] Dummy", DIEBEHAVIOR::BLOWUP, false, clip + 2, false},
        {"[Enemy] Dummy", DIEBEHAVIOR::RAGDOLL, true, -1, false},
    };
    for (const Case& c : cases) {
        Rebuild();
        TestEnemy t = Dummy(c.name, [&](SmartEnemyGrounded& e) { e.dieBehavior = c.die; });
        // The two BLOWUP rows differ only in this choice. The hit explodes and hides the enemy at
        // once; the direct damage falls back to the ordinary wait of clip + 2.
        if (c.byHit) Kill(*t.enemy);
        else t.enemy->CheckDamagePerFrame(1000);
        const std::string label = c.name + " " + std::to_string(static_cast<int>(c.die));
        EXPECT_EQ(t.enemy->enemyState, ENEMYSTATE::DEATH) << label;
        EXPECT_EQ(t.enemy->enemyEffect == ENEMYEFFECT::EXPLOSION, c.exploded) << label;
        EXPECT_FALSE(t.enemy->isPlaying) << label;
        // Checked before any frame runs, since even one step would let a delayed hiding pass as an
        // immediate one.
        if (c.hiddenAfter == 0) {
            EXPECT_FALSE(t.object()->activeInHierarchy()) << label;
        } else if (c.hiddenAfter < 0) {
            // Five seconds is the same limit the timed rows get, so a body still visible now has
            // outlasted all of their waits.
            Advance(5);
            EXPECT_TRUE(t.object()->activeInHierarchy()) << label;
        } else {
            EXPECT_NEAR(FramesUntil([&] { return !t.object()->activeInHierarchy(); }, 5), c.hiddenAfter, 0.05) << label;
        }
    }
}

TEST_F(EnemyLifecycleTest, AnEnemyThatDiesBurningIsHiddenWhenTheFireGoesOut) {
    TestEnemy t = Dummy();
    t.enemy->Burning(10);
    // The fire has taken all the health within these 20 frames but is still alight, so the body is
    // dead and visible at the same time.
    Frames(20);
    EXPECT_EQ(t.enemy->enemyState, ENEMYSTATE::DEATH);
    EXPECT_TRUE(t.object()->activeInHierarchy());
    // The fire lasts 1 s in all. Counting 21 frames as already burnt leaves 1.0 - 0.35 = 0.65 s
    // until the body is hidden.
    EXPECT_NEAR(FramesUntil([&] { return !t.object()->activeInHierarchy(); }, 3), 1.0 - 21 / 60.0, 0.05);
    // A death by fire leaves isDead false, so code that asks whether this enemy is dead must look
    // at enemyState.
    EXPECT_FALSE(t.enemy->isDead);
}

TEST_F(EnemyLifecycleTest, DeathDisablesEveryColliderAndLeavesTheListeners) {
    TestEnemy t = Dummy();
    // Without this check the empty list after the death would prove nothing, as the enemy might
    // never have registered.
    ASSERT_EQ(gm->listeners.size(), 1u);
    Kill(*t.enemy);
    for (Collider2D* c : t.object()->GetComponentsInChildren<Collider2D>(true)) EXPECT_FALSE(c->enabled());
    EXPECT_TRUE(gm->listeners.empty());
    EXPECT_TRUE(t.anim->GetBool("isDead"));
}

TEST_F(EnemyLifecycleTest, DeathClearsTheGunsSensorFlagsButKeepsTheBigBallInTheHalfIdleMode) {
    for (bool halfIdle : {false, true}) {
        Rebuild();
        // The mode is set before the enemy dies because the death reads it to decide about
        // BigBallCanExplode. GunAndSpecialExplode is cleared in both modes.
        Add<ArcherManager>("ArcherManager")->is50Idle = halfIdle;
        SetPref("BigBallCanExplode", 1);
        SetPref("GunAndSpecialExplode", 1);
        Kill(*Dummy().enemy);
        EXPECT_EQ(Pref("BigBallCanExplode"), halfIdle ? 1 : 0);
        EXPECT_EQ(Pref("GunAndSpecialExplode"), 0);
    }
}

TEST_F(EnemyLifecycleTest, TheDeathEffectAppearsBesideTheAnchorByName) {
    Prefab puff("puff", [] { return GameObject::Create("puff"); });
    // The offset is added to the anchor's world position and depends on the enemy's name. With the
    // anchor at x = 0, for example, the effect of "[Enemy] Pig 1" would appear at x = 2.
    struct Case { std::string name; Vector2 offset; };
    const Case cases[] = {
        {"[Enemy] Dummy", {0.75f, 0}},
        {"[Enemy] Pig 1", {2, 0}},
        {"[BOSS] BOSS 23", {2.5f, 0.5f}},
        {"[BOSS] WITCH", {0.5f, 1}},
    };
    for (const Case& c : cases) {
        Rebuild();
        // The pool gets its prefab and a count of 1 before the enemy exists, so the effect is
        // ready when the death asks for it.
        auto* pool = Add<SpawnSystemHelper>("Pool");
        pool->objectsToPreload = {&puff};
        pool->objectsToPreloadTimes = {1};
        TestEnemy t = Dummy(c.name, [&](SmartEnemyGrounded& e) {
            e.objFXEnemyDie = &puff;
            GameObject* anchor = GameObject::Create("anchor", e.gameObject());
            anchor->transform().localPosition = {0, 1, 0};
            e.spawnDisableFX = &anchor->transform();
        });
        // Taken before the kill, so the expected place does not depend on what the death does to
        // the enemy.
        const Vector3 anchor = t.enemy->spawnDisableFX->position();
        Kill(*t.enemy);
        Advance(3);
        GameObject* fx = GameObject::Find("puff(Clone)");
        ASSERT_NE(fx, nullptr) << c.name;
        EXPECT_NEAR(fx->transform().position().x, anchor.x + c.offset.x, 1e-4f) << c.name;
        EXPECT_NEAR(fx->transform().position().y, anchor.y + c.offset.y, 1e-4f) << c.name;
    }
}

TEST_F(EnemyLifecycleTest, AKillPaysPointsByTheLastHitAndABurstOfHitsKillsOnce) {
    SetPref("maxCoin", 1000);
    TestEnemy byHead = Dummy();
    // A single head hit of 40 is enough to kill the dummy and pays 20 points.
    byHead.head->TakeDamage(40, {}, {}, nullptr);
    EXPECT_EQ(gm->Point, 20);
    TestEnemy byBody = Dummy();
    // The third hit kills: 100 - 3 * 40 = -20. The last two hits and the direct 500 must change
    // neither the health nor the pay, so the points go from 20 to 25 and the coins from 50 to 100.
    for (int i = 0; i < 5; ++i) byBody.body->TakeDamage(40, {}, {}, nullptr);
    byBody.enemy->CheckDamagePerFrame(500);
    EXPECT_EQ(byBody.enemy->currentHealth, 100 - 120);
    EXPECT_EQ(gm->Point, 25);
    EXPECT_EQ(gm->CoinBattle, 100);

    // Poison ticks go on under a fire, and the fire's death must not be paid again by them.
    TestEnemy burnt = Dummy();
    // Both effects run together, and the one death adds 5 points and 50 coins: 25 + 5 = 30 and 100
    // + 50 = 150.
    burnt.enemy->Poison(150, 5);
    burnt.enemy->Burning(10);
    Advance(3);
    EXPECT_EQ(gm->Point, 30);
    EXPECT_EQ(gm->CoinBattle, 150);
}

TEST_F(EnemyLifecycleTest, BattleCoinsFollowTheRunsSettingsUpToTheirCap) {
    // Each kill adds its pay to before, and the sum is cut to the cap. With lessCoin at 1 the cap
    // is 50 whatever maxCoin says, so 48 + 5 = 53 becomes 50. Otherwise maxCoin is the cap, and a
    // negative getCoin50 sets small sums that hold for bosses too: -2 pays a boss 10, where 0 pays
    // it 1000.
    struct Case { int lessCoin, maxCoin, getCoin50; std::string name; int before, after; };
    const Case cases[] = {
        {1, 0, 0, "[Enemy] M1(Clone)", 0, 5},
        {1, 0, 1, "[Enemy] M1(Clone)", 0, 10},
        {1, 0, 0, "[BOSS] BOSS 3(Clone)", 20, 50},
        {1, 0, 0, "[Enemy] M1(Clone)", 48, 50},
        {1, 0, 0, "[Enemy] M1(Clone)", 70, 50},  // above the cap is brought down to it
        {0, 0, 0, "[Enemy] M1(Clone)", 0, 0},    // maxCoin left at 0 earns nothing
        {0, 500, -1, "[Enemy] M1(Clone)", 0, 5},
        {0, 500, -2, "[BOSS] BOSS 3(Clone)", 0, 10},
        {0, 500, -3, "[Enemy] M1(Clone)", 0, 20},
        {0, 5000, 0, "[BOSS] BOSS 3(Clone)", 0, 1000},
        {0, 5000, 1, "[Enemy] E4_2(Clone)", 0, 1000},
        {0, 5000, 2, "[Enemy] Throw Bomber_2(Clone)", 0, 1000},
        {0, 5000, 0, "[Enemy] Robot 7(Clone)", 0, 1000},
        {0, 5000, 1, "[Enemy] M1(Clone)", 0, 100},
        {0, 5000, 2, "[Enemy] M1(Clone)", 0, 200},
        {0, 5000, 0, "[Enemy] M1(Clone)", 0, 50},
        {0, 120, 0, "[Enemy] M1(Clone)", 100, 120},
        {0, 120, 0, "[Enemy] M1(Clone)", 130, 120},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EnemyRewards::CoinsAfterKill(c.before, c.name, {c.lessCoin, c.maxCoin, c.getCoin50}), c.after)
            << c.lessCoin << " " << c.maxCoin << " " << c.getCoin50 << " " << c.name << " " << c.before;

    // Through real deaths: 10, then capped at 15.
    SetPref("isGetCoin50", -2);
    // The cap is not a multiple of the 10 coins that -2 pays, so the second kill shows a partial
    // payment: 10 + 10 = 20 is cut to 15.
    SetPref("maxCoin", 15);
    Kill(*Dummy().enemy);
    EXPECT_EQ(gm->CoinBattle, 10);
    Kill(*Dummy().enemy);
    EXPECT_EQ(gm->CoinBattle, 15);
}

TEST_F(EnemyLifecycleTest, SomeTemplatesEndTheRunOrPayAFixedSumWhenTheyDie) {
    // coins is the whole balance after the death, not the amount added. Each run starts with 30,
    // so 1000 rather than 1030 shows that the fixed sum replaces what was earned, and 0 shows that
    // it was lost.
    struct Case { std::string name; int level; int coins; GameState state; };
    const Case cases[] = {
        {"[Enemy] E2_2", 1, 0, GameState::GameOver},
        {"[Enemy] Pig 1", 1, 1000, GameState::Playing},
        {"[Enemy] Throw Bomber 1", 1, 1000, GameState::Playing},
        {"[Enemy] Pig 1", 201, 0, GameState::Playing},
        {"[Enemy] Dummy", 202, 0, GameState::Playing},
    };
    for (const Case& c : cases) {
        Rebuild();
        // High enough that the cap cannot be what limits the fixed sum of 1000.
        SetPref("maxCoin", 5000);
        gm->CoinBattle = 30;
        Add<ArcherManager>("ArcherManager")->currentLevel = c.level;
        Kill(*Dummy(c.name).enemy);
        EXPECT_EQ(gm->CoinBattle, c.coins) << c.name << " " << c.level;
        EXPECT_EQ(gm->State, c.state) << c.name << " " << c.level;
    }
}

TEST_F(EnemyLifecycleTest, GameOverStopsAnEnemyInPlay) {
    TestEnemy t = Dummy();
    // The enemy is told during this call; no frame is needed before its state changes.
    gm->GameOver();
    EXPECT_FALSE(t.enemy->isPlaying);
    EXPECT_EQ(t.enemy->enemyState, ENEMYSTATE::IDLE);
}

TEST_F(EnemyLifecycleTest, TheWitchsDeathKillsEveryEnemyAndTakesHerCannonAway) {
    Prefab cannon("cannon", [] { return GameObject::Create("cannon"); });
    Prefab puff("summonPuff", [] { return GameObject::Create("summonPuff"); });
    TestEnemy witch = Dummy("[BOSS] WITCH", [&](SmartEnemyGrounded& e) {
        auto* skill = e.gameObject()->AddComponent<DarkWitchSkill>();
        skill->summonFX = &puff;
    });
    TestEnemy other = Dummy();
    witch.enemy->cannon = Instantiate(cannon);
    Kill(*witch.enemy);
    // The news travels through the isWitchDead preference. The first frame raises it, and by the
    // end of the second the other enemy has acted on it.
    Frames(1);
    EXPECT_EQ(Pref("isWitchDead"), 1);
    Frames(1);
    EXPECT_EQ(other.enemy->enemyState, ENEMYSTATE::DEATH);
    EXPECT_FALSE(witch.enemy->cannon);
    EXPECT_NE(GameObject::Find("summonPuff(Clone)"), nullptr);
    // The flag stays up, so an enemy that arrives after the witch's death dies within one frame as
    // well.
    TestEnemy later = Spawn("[Enemy] Dummy", 3);
    Frames(1);
    EXPECT_EQ(later.enemy->enemyState, ENEMYSTATE::DEATH);
}

TEST_F(EnemyLifecycleTest, TheWitchRestoresHealthAndFiresSpecialBulletsForAWhile) {
    TestEnemy witch = Dummy("[BOSS] WITCH", [](SmartEnemyGrounded& e) {
        auto* skill = e.gameObject()->AddComponent<DarkWitchSkill>();
        skill->rate = 2;
        skill->listSkills = {SKILL::Restore};
        e.rangeAttack = e.gameObject()->AddComponent<EnemyRangeAttack>();
        // Raised from the usual 100 so that one restore of 100 can be told apart from a refill to
        // the maximum.
        e.health = 1000;
    });
    witch.enemy->CheckDamagePerFrame(150);
    // With a rate of 2 the health is still 1000 - 150 = 850 at 2.1 s. The restore lands by 2.3 s
    // and gives 950; the next one would give 1050.
    Advance(2.1);
    EXPECT_EQ(witch.enemy->currentHealth, 850);
    Advance(0.2);
    EXPECT_EQ(witch.enemy->currentHealth, 950);
    EXPECT_TRUE(witch.enemy->rangeAttack->shootSpecialBullet);
    Advance(2.3);  // the next skill: capped at the maximum
    EXPECT_EQ(witch.enemy->currentHealth, 1000);
}

}  // namespace
