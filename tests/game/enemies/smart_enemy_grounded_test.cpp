/*
 * Runs grounded enemies frame by frame against a flat ground and a fortress on the left, and
 * checks how they walk, detect, attack, turn, fall and summon. Each test spawns an enemy with a
 * configure callback that attaches the attack it needs, then steps time and reads position, state
 * and attack times. Several rules are switched by preferences, and the moment of the switch
 * matters: some are read when an enemy is created, others while it lives. Positions are world
 * units, and walking towards the fortress means a falling x.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/LevelEnemyManager.h"
#include "game/enemies/Controller2D.h"
#include "game/enemies/EnemyCallMinion.h"
#include "game/enemies/EnemyMeleeAttack.h"
#include "game/enemies/EnemyThrowAttack.h"
#include "game/enemies/SmartEnemyGrounded.h"
#include "tests/support/game/EnemyTestScene.h"

using namespace bowhold;
using test::TestEnemy;

namespace {

class GroundedEnemyTest : public test::EnemyTestScene {
protected:
    float X(const TestEnemy& t) const { return t.object()->transform().position().x; }
    float Y(const TestEnemy& t) const { return t.object()->transform().position().y; }

    // A melee attacker whose reach starts at its own centre, 1 unit ahead.
    Configure Melee(float rate) {
        // Copied into a local so that the returned lambda holds the value itself and does not
        // capture this.
        const uint32_t target = fortressMask;
        return [target, rate](SmartEnemyGrounded& e) {
            e.attackType = ATTACKTYPE::MELEE;
            auto* melee = e.gameObject()->AddComponent<EnemyMeleeAttack>();
            melee->targetPlayer = target;
            // Relies on the "probe" child being there already when the configure callback runs.
            melee->checkPoint = e.transform()->Find("probe");
            melee->meleeRate = rate;
            melee->meleeDamageObj = GameObject::Create("zone", e.gameObject());
            // The damage zone starts hidden, so that standing near the fortress does no harm
            // before a blow.
            melee->meleeDamageObj->SetActive(false);
            e.meleeAttack = melee;
            e.controller->collisionMask |= target;  // the fortress is a wall
        };
    }
};

// The expected order is WALK, IDLE on detection, WALK again after the pause, then ATTACK once the
// fortress is in melee reach. With the face at -8, detection stops the enemy near x = -5 and the
// attack starts at x = -7 or closer.
TEST_F(GroundedEnemyTest, DetectsTheFortressPausesThenWalksUpAndStrikesAtItsRate) {
    TestEnemy t = Spawn("[Enemy] Walker", 0, Melee(1));
    ASSERT_GT(FramesUntil([&] { return t.enemy->isPlayerDetected; }, 5), 0);
    EXPECT_EQ(t.enemy->enemyState, ENEMYSTATE::IDLE);
    // The probe reaches 3 units past its origin; the fortress face is at -8.
    EXPECT_NEAR(X(t), test::kFortressFaceX + 3, 0.15f);
    const float stoppedAt = X(t);

    const double paused = FramesUntil([&] { return t.enemy->enemyState != ENEMYSTATE::IDLE; }, 3);
    EXPECT_NEAR(paused, t.enemy->delayChasePlayerWhenDetect, 0.05);
    EXPECT_NEAR(X(t), stoppedAt, 0.01f);
    EXPECT_EQ(t.enemy->enemyState, ENEMYSTATE::WALK);

    ASSERT_GT(FramesUntil([&] { return t.enemy->enemyState == ENEMYSTATE::ATTACK; }, 3), 0);
    EXPECT_LE(X(t) - test::kFortressFaceX, 1.0f);
    // lastShoot holds the time of the latest blow, so every change of it marks a new one. The
    // first blow has already happened when ATTACK is seen, and so it starts the list.
    std::vector<float> blows{t.enemy->meleeAttack.get()->lastShoot};
    // Four seconds at 60 frames each. At one blow per second that adds at least three to the
    // first, which gives the four asked for below.
    for (int i = 0; i < 4 * 60; ++i) {
        Frames(1);
        if (t.enemy->meleeAttack.get()->lastShoot != blows.back()) blows.push_back(t.enemy->meleeAttack.get()->lastShoot);
    }
    ASSERT_GE(blows.size(), 4u);
    for (size_t i = 1; i < blows.size(); ++i) {
        // A blow may not come early, apart from float rounding, and may be late by no more than
        // 0.05 s, which is three frames.
        EXPECT_GE(blows[i] - blows[i - 1], 1.0f - 1e-4f);
        EXPECT_LT(blows[i] - blows[i - 1], 1.05f);
    }
}

TEST_F(GroundedEnemyTest, AWallOnItsWalkingSideHoldsItStillInWalk) {
    const uint32_t wall = fortressMask;
    TestEnemy t = Spawn("[Enemy] Walker", 0, [wall](SmartEnemyGrounded& e) {
        // Without a target check the enemy never detects the fortress, which would stop it 3 units
        // away. It walks on until the collision itself holds it.
        e.checkTarget = nullptr;
        e.controller->collisionMask |= wall;
    });
    Advance(4);
    EXPECT_EQ(t.enemy->enemyState, ENEMYSTATE::WALK);
    // The centre rests half a unit from the face, at -8 + 0.5 = -7.5. The state stays WALK
    // although the speed is zero, so WALK alone does not mean that the enemy moves.
    EXPECT_NEAR(X(t), test::kFortressFaceX + 0.5f, 0.05f);
    EXPECT_EQ(t.enemy->velocity.x, 0);
    EXPECT_TRUE(t.enemy->controller->collisions.left);
}

TEST_F(GroundedEnemyTest, TheStartBehaviourSetsTheFacing) {
    // A y angle of 0 faces left and 180 faces right. WALK_LEFT and WALK_RIGHT override the angle
    // the enemy was placed with, while NONE keeps it.
    struct Case { float yAngle; STARTBEHAVIOR start; float endYAngle; float walkSign; };
    const Case cases[] = {
        {180, STARTBEHAVIOR::WALK_LEFT, 0, -1},
        {0, STARTBEHAVIOR::WALK_RIGHT, 180, +1},
        {180, STARTBEHAVIOR::NONE, 180, +1},
        {0, STARTBEHAVIOR::WALK_LEFT, 0, -1},
    };
    for (const Case& c : cases) {
        Rebuild();
        TestEnemy t = Spawn("[Enemy] Walker", 0, [&](SmartEnemyGrounded& e) {
            e.startBehavior = c.start;
            e.transform()->localEulerAngles.y = c.yAngle;
        });
        Advance(0.5);
        // DeltaAngle measures around the circle, so an angle of 360 would count as 0.
        EXPECT_NEAR(std::fabs(Mathf::DeltaAngle(t.object()->transform().localEulerAngles.y, c.endYAngle)), 0, 0.01f)
            << static_cast<int>(c.start);
        // Multiplying by the sign lets one check serve both directions: an x of -0.8 with sign -1
        // gives 0.8 and passes.
        EXPECT_GT(X(t) * c.walkSign, 0.5f) << static_cast<int>(c.start);
    }
}

// Freezing stops the walk but leaves gravity on, while a shock stops both. Both enemies are lifted
// to height 3 and given a second: the frozen one lands at 0 and the shocked one is still at 3.
TEST_F(GroundedEnemyTest, FrozenFallsWithoutWalkingAndShockedStopsDeadInTheAir) {
    TestEnemy frozen = Spawn("[Enemy] Walker", 0);
    TestEnemy shocked = Spawn("[Enemy] Walker", 5);
    Frames(2);
    frozen.enemy->Freeze(5);
    shocked.enemy->Shoking(0);
    Advance(0.5);  // the frozen one slows down smoothly
    frozen.object()->transform().SetPosition({0, 3, 0});
    shocked.object()->transform().SetPosition({5, 3, 0});
    Advance(1);
    EXPECT_NEAR(X(frozen), 0, 0.01f);
    EXPECT_NEAR(Y(frozen), 0, 0.05f);
    // Freezing does not change enemyState, so a frozen enemy still reports WALK.
    EXPECT_EQ(frozen.enemy->enemyState, ENEMYSTATE::WALK);
    EXPECT_NEAR(X(shocked), 5, 0.01f);
    EXPECT_NEAR(Y(shocked), 3, 0.01f);
    EXPECT_EQ(shocked.enemy->velocity.y, 0);
}

// A tap turns the facing and _direction together, for frozen enemies too. The two must agree, or
// an enemy would walk backwards.
TEST_F(GroundedEnemyTest, EveryTapOfTheDodgeGameTurnsEveryEnemyAround) {
    TestEnemy walker = Spawn("[Enemy] Walker", 0);
    TestEnemy frozen = Spawn("[Enemy] Walker", 5);
    Frames(2);
    frozen.enemy->Freeze(10);
    SetPref("isMinigameDodge", 1);
    rt->input().QueuePress({100, 100});
    Frames(1);
    EXPECT_TRUE(walker.enemy->isFacingRight());
    EXPECT_TRUE(frozen.enemy->isFacingRight());
    EXPECT_EQ(walker.enemy->_direction, Vector2(1, 0));
    // The release ends the first tap, so that the next press counts as a new one.
    rt->input().QueueRelease({100, 100});
    Frames(1);
    rt->input().QueuePress({100, 100});
    Frames(1);
    EXPECT_FALSE(walker.enemy->isFacingRight());
    const float x = X(walker);
    Advance(0.5);
    EXPECT_LT(X(walker), x);
}

// The force is taken up at creation: the enemy made before the switch keeps walking left, and the
// one made at x = 3 is driven right. The one at x = 20 is also made while it is on, yet walks
// left, so distance matters as well.
TEST_F(GroundedEnemyTest, TheSpecialForcePushesOnlyEnemiesCreatedWhileItIsOn) {
    TestEnemy before = Spawn("[Enemy] Walker", 0);
    Frames(2);
    SetPref("isSpecialForce", 1);
    TestEnemy during = Spawn("[Enemy] Walker", 3);
    TestEnemy farAway = Spawn("[Enemy] Walker", 20);
    Advance(0.5);
    EXPECT_LT(X(before), -1);
    EXPECT_GT(X(during), 4);
    EXPECT_LT(X(farAway), 19);

    SetPref("isSpecialForce", 0);
    // One frame with the force off is enough for the pushed enemy to lose it. Switching the force
    // on again does not bring it back for an enemy that already exists.
    Frames(1);
    SetPref("isSpecialForce", 1);
    const float x = X(during);
    Advance(0.5);
    EXPECT_LT(X(during), x);
}

// The king's own rate of 4 replaces the 1 given to Melee. With 100 health, 10 damage leaves
// exactly 90 and keeps the slow rate; 1 more leaves 89 and drops it to 0.
TEST_F(GroundedEnemyTest, TheSkeletonKingStrikesSlowlyUntilItFirstDropsBelowNinetyPercent) {
    TestEnemy t = Spawn("[BOSS] BOSS M11 The Skeleton King", 0, Melee(1));
    Frames(2);
    EXPECT_EQ(t.enemy->meleeAttack->meleeRate, 4);
    t.enemy->CheckDamagePerFrame(10);
    Frames(1);
    EXPECT_EQ(t.enemy->meleeAttack->meleeRate, 4);
    t.enemy->CheckDamagePerFrame(1);
    Frames(1);
    EXPECT_EQ(t.enemy->meleeAttack->meleeRate, 0);
    // Refilling the health shows that the change is one-way: the slow rate does not return above
    // the limit.
    t.enemy->currentHealth = t.enemy->health;
    Frames(1);
    EXPECT_EQ(t.enemy->meleeAttack->meleeRate, 0);
    EXPECT_FALSE(t.enemy->isStopKing);
}

TEST_F(GroundedEnemyTest, AThrowerThatMayNotAttackStandsInAttackWithoutThrowing) {
    Prefab grenade("grenade", [] {
        GameObject* g = GameObject::Create("grenade");
        g->AddComponent<Rigidbody2D>();
        return g;
    });
    for (int noAttack : {1, 0}) {
        Rebuild();
        SetPref("IsEnemyNoAttack", noAttack);
        const uint32_t target = fortressMask;
        TestEnemy t = Spawn("[Enemy] Thrower", -3, [&](SmartEnemyGrounded& e) {
            e.attackType = ATTACKTYPE::THROW;
            // No pause after detection, so the 1.5 s below is enough to reach ATTACK and throw.
            e.delayChasePlayerWhenDetect = 0;
            auto* thrower = e.gameObject()->AddComponent<EnemyThrowAttack>();
            thrower->targetPlayer = target;
            thrower->_Grenade = &grenade;
            e.throwAttack = thrower;
        });
        Advance(1.5);
        EXPECT_EQ(t.enemy->enemyState, ENEMYSTATE::ATTACK) << noAttack;
        // lastShoot stays at zero or below until something is thrown, so this tells a thrower that
        // merely stands in ATTACK from one that throws.
        EXPECT_EQ(t.enemy->throwAttack->lastShoot > 0, noAttack == 0) << noAttack;
        const float x = X(t);
        Advance(1);
        EXPECT_NEAR(X(t), x, 0.01f) << noAttack;
    }
}

TEST_F(GroundedEnemyTest, AnEnemyFallingOffTheWorldIsPutBackAtTheSpawnPoint) {
    TestEnemy t = Spawn("[Enemy] Walker", 80);
    Frames(2);
    // Damaged first, so that a rescue which also refilled the health would be noticed.
    t.enemy->CheckDamagePerFrame(30);
    const int health = t.enemy->currentHealth;
    // The enemy starts at x = 80, beyond the ground, so an x below 20 marks the jump to the spawn
    // point. It arrives at height 1 and then drops to the ground.
    ASSERT_GT(FramesUntil([&] { return X(t) < 20; }, 5), 0);
    EXPECT_NEAR(X(t), test::kSpawnX, 0.1f);
    EXPECT_NEAR(Y(t), 1, 0.1f);
    EXPECT_FALSE(t.enemy->isCanChangeToInitPosition);
    EXPECT_EQ(t.enemy->currentHealth, health);
    Advance(0.5);
    EXPECT_NEAR(Y(t), 0, 0.05f);
    EXPECT_EQ(t.enemy->enemyState, ENEMYSTATE::WALK);
}

TEST_F(GroundedEnemyTest, AMinionCallerSummonsWheneverItMayAndPausesItsAttackChecks) {
    Prefab minion("minion", [] { return GameObject::Create("minion"); });
    const uint32_t ground = groundMask;
    TestEnemy t = Spawn("[BOSS] Summoner", 30, [&](SmartEnemyGrounded& e) {
        auto* caller = e.gameObject()->AddComponent<EnemyCallMinion>();
        caller->minion = &minion;
        caller->layerAsGround = ground;
        // Equal bounds fix the delay at 1 s, which makes the number of calls predictable: none at
        // 0.9 s, and time for more than three by 4.4 s.
        caller->delayCallMin = caller->delayCallMax = 1;
    });
    auto* caller = t.object()->GetComponent<EnemyCallMinion>();
    Advance(0.9);
    EXPECT_TRUE(caller->listEnemy.empty());
    Advance(3.5);
    ASSERT_EQ(caller->listEnemy.size(), 3u);  // at most numberMinionMax shown
    for (const Ref<GameObject>& m : caller->listEnemy) EXPECT_LT(m->transform().position().x, 30.0f);  // in front
    EXPECT_LT(X(t), 30.0f);  // between calls it walks on towards the fortress it has not reached
    // Without a "CallMinion" clip to call it back, the checks are allowed again at once.
    EXPECT_TRUE(t.enemy->allowCheckAttack);
    // Hiding one minion makes room for another. The list keeps the hidden one and grows to 4, so
    // its size is not the number of minions on the field.
    caller->listEnemy[0]->SetActive(false);
    Advance(1.1);
    EXPECT_EQ(caller->listEnemy.size(), 4u);
}

// Animation clips call these hooks by their text names, so a renamed or unregistered method would
// fail at run time and not at compile time.
TEST_F(GroundedEnemyTest, TheClipHooksAreReachableByName) {
    TestEnemy t = Spawn("[Enemy] Walker", 0);
    Frames(1);
    EXPECT_EQ(t.object()->SendMessage("CallMinion"), SendResult::Ok);
    EXPECT_EQ(t.enemy->enemyState, ENEMYSTATE::ATTACK);
    EXPECT_FALSE(t.enemy->allowCheckAttack);
    EXPECT_EQ(t.object()->SendMessage("AllowCheckAttack"), SendResult::Ok);
    EXPECT_TRUE(t.enemy->allowCheckAttack);
    EXPECT_EQ(t.object()->SendMessage("Stun", 0.5f), SendResult::Ok);
    EXPECT_TRUE(t.enemy->isStunning);
    // Just past the 0.5 s passed to Stun, so the stun must have ended on its own.
    Advance(0.6);
    EXPECT_FALSE(t.enemy->isStunning);
    EXPECT_EQ(t.object()->SendMessage("AnimShoot"), SendResult::Ok);
    EXPECT_EQ(Pref("useAutoShieldBoost"), 1);
}

}  // namespace
