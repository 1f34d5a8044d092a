/*
 * Tests the player's archers and cannons from target tracking to the arrow in flight. The first
 * part runs the BallisticAim search alone; the rest builds units in a scene, lets them pick a
 * target over some frames, requests a shot and inspects the arrows, the pose and the reload state.
 * Expected launch angles are not written down but computed by running the same search again with
 * the unit's own settings. Preferences have to be set before a unit is made, since it takes its
 * damage and force from them when it starts.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Skeleton.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/GlobalValue.h"
#include "game/defence/ArrowProjectile.h"
#include "game/defence/BallisticAim.h"
#include "game/defence/PlayerSetIKPosition.h"
#include "game/defence/Player_Archer.h"
#include "game/defence/Player_Cannon.h"
#include "game/enemies/CharacterBodyPart.h"
#include "game/enemies/SmartEnemyGrounded.h"
#include "tests/support/game/EnemyTestScene.h"

using namespace bowhold;
using namespace bowhold::test;

namespace {

constexpr int kPartLayer = 11;  // arrows hit body parts only, never an enemy as a whole
constexpr float kFrame = 1.0f / 60;
const Vector2 kWall{-9, 7};  // where the units stand, on top of the fortress

// Degrees in the range -180 to 180, counter-clockwise from +x. A zero vector gives 0, which the
// tie test relies on for its starting angle.
float AngleOf(Vector2 v) { return std::atan2(v.y, v.x) * Mathf::Rad2Deg; }

// Builds units on the fortress and enemies that the arrows can hit. It holds the arrow template as
// a member, so units made after a Rebuild() can point at the same one.
class UnitScene : public EnemyTestScene {
protected:
    UnitScene() : arrowTemplate("[PLAYER] Arrow", [] { return BuildArrow("[PLAYER] Arrow"); }) {}

    static GameObject* BuildArrow(const std::string& name) {
        GameObject* g = GameObject::Create(name);
        auto* arrow = g->AddComponent<ArrowProjectile>();
        arrow->rig = g->AddComponent<Rigidbody2D>();
        // LayerCollision is a bit mask, not a layer number, hence the shift; Foe() puts the body
        // parts on the matching layer.
        arrow->LayerCollision = 1u << kPartLayer;
        GameObject::Create("head", g)->transform().localPosition = {0.4f, 0, 0};
        return g;
    }

    static BoneData MakeBone(const char* name, const char* parent, Vector2 at) {
        BoneData b;
        b.name = name;
        b.parent = parent;
        b.position = at;
        return b;
    }

    // Holds the parameters the tests read back or set on an archer, isLoading and victory, next to
    // the shoot trigger and a single state.
    static std::shared_ptr<AnimatorController> ArcherController() {
        auto c = AnimatorController::Make("Archer");
        c->AddTrigger("shoot");
        c->AddBool("isLoading");
        c->AddBool("victory");
        c->AddState("Idle", AnimationClip::Make("Idle", 1, true));
        return c;
    }

    // An archer whose arrows leave from its "fire" bone, 0.3 ahead and 0.5 above its origin.
    Player_Archer* MakeArcher(Vector2 at = kWall, bool facingRight = true) {
        GameObject* g = Make("Archer");
        g->transform().SetPosition(at);
        // Facing right is a half turn about y, which mirrors local x. The fire bone at local (0.3,
        // 0.5) then lies at world (-9.3, 7.5) for a unit at (-9, 7), the origin the shot tests
        // use.
        if (facingRight) g->transform().localEulerAngles = {0, 180, 0};
        auto data = SkeletonData::Make();
        data->AddBone(MakeBone("hip", "", {0, 0}));
        data->AddBone(MakeBone("fire", "hip", {0.3f, 0.5f}));
        // The aim bone has no parent, so moving it for the pose does not carry the fire bone along
        // and the launch point stays put.
        data->AddBone(MakeBone("aim", "", {1, 0}));
        auto* rig = g->AddComponent<Skeleton>();
        rig->SetSkeletonData(data);
        auto* ik = g->AddComponent<PlayerSetIKPosition>();
        ik->boneName = "aim";
        ik->skeletonAnimation = rig;
        auto* anim = g->AddComponent<Animator>();
        anim->SetController(ArcherController());
        auto* archer = g->AddComponent<Player_Archer>();
        archer->skeleton = rig;
        archer->playerSetIKPosition = ik;
        archer->fireBone = "fire";
        archer->arrow = &arrowTemplate;
        archer->anim = anim;
        return archer;
    }

    // Leaves firePoint unset; the barrel test adds a muzzle of its own because it needs a known
    // launch point.
    Player_Cannon* MakeCannon() {
        GameObject* g = Make("Cannon");
        g->transform().SetPosition(kWall);
        g->transform().localEulerAngles = {0, 180, 0};
        auto* cannon = g->AddComponent<Player_Cannon>();
        cannon->cannonBody = Make("Barrel", g);
        cannon->arrow = &arrowTemplate;
        return cannon;
    }

    // An enemy whose body parts only the arrows see.
    TestEnemy Foe(const std::string& name, float x, const Configure& configure = {}) {
        TestEnemy t = Spawn(name, x, configure);
        t.body->gameObject()->layer = kPartLayer;
        t.head->gameObject()->layer = kPartLayer;
        return t;
    }

    // Returns the arrows in the scene's object order, which the offset test takes as the order of
    // launch.
    std::vector<ArrowProjectile*> Arrows() const {
        std::vector<ArrowProjectile*> out;
        for (GameObject* o : rt->activeScene().Objects())
            if (o->name == "[PLAYER] Arrow(Clone)")
                if (auto* a = o->GetComponent<ArrowProjectile>()) out.push_back(a);
        return out;
    }

    // The search the unit runs, from the same origin and aim.
    static BallisticAim::Result Expected(const PlayerShooter& unit, Vector2 origin, Vector2 aim) {
        BallisticAim::Shot s;
        s.origin = origin;
        s.aim = aim;
        s.force = unit.force;
        s.gravityY = Physics2D::gravity().y;
        s.gravityScale = unit.gravityScale;
        s.stepCheck = unit.stepCheck;
        s.stepAngle = unit.stepAngle;
        // The side is judged from the unit's position, not from the launch origin, which may lie
        // 0.3 to one side of it.
        s.targetRight = aim.x > unit.transform()->position().x;
        return BallisticAim::Search(s);
    }

    // Runs frames until the unit has a target, at most a second.
    static bool WaitForTarget(Runtime& r, const PlayerShooter& unit) {
        // Stops at the first frame with a target, so a walking enemy has moved as little as
        // possible, and gives up after 60 frames so that a failed search ends in a false result
        // instead of a hang.
        for (int i = 0; i < 60 && !unit.target; ++i) r.RunFrames(1);
        return static_cast<bool>(unit.target);
    }

    Prefab arrowTemplate;
};

// --- the aim search on its own

BallisticAim::Shot ShotAt(Vector2 aim) {
    BallisticAim::Shot s;
    s.origin = {0, 0};
    s.aim = aim;
    // An aim straight above or at the origin counts as left; fields not set here keep the defaults
    // of Shot.
    s.targetRight = aim.x > 0;
    return s;
}

TEST(BallisticAim, StopsAtTheFirstAngleThatDoesNotImprove) {
    const std::vector<Vector2> aims{{10, -6}, {6, 0}, {14, 2}, {-10, -6}, {-5, 1}, {3, -8}};
    for (Vector2 aim : aims) {
        const BallisticAim::Shot shot = ShotAt(aim);
        const BallisticAim::Result r = BallisticAim::Search(shot);
        // Angles step upward for a target on the right and downward for one on the left. As the
        // search returns the angle that failed to improve, going back by one signed step gives the
        // best one.
        const float s = shot.targetRight ? shot.stepAngle : -shot.stepAngle;
        Vector2 end;
        const float atBest = BallisticAim::ClosestApproach(shot, r.angle - s, end);
        const float atFinal = BallisticAim::ClosestApproach(shot, r.angle, end);
        EXPECT_FLOAT_EQ(r.best, atBest) << aim.x << "," << aim.y;
        EXPECT_GE(atFinal, atBest) << "the final angle is one step past the best";
        // Two to the power of 31, far beyond any distance in these shots, so the first angle
        // passes as an improvement.
        float previous = 2147483648.0f;
        // With N steps the tried angles are start + s * 0 up to start + s * (N - 1). The last of
        // these is the one that did not improve, so the loop stops at N - 2.
        for (int k = 0; k + 1 < r.angleSteps; ++k) {
            const float h = BallisticAim::ClosestApproach(shot, AngleOf(aim) + s * static_cast<float>(k), end);
            EXPECT_LT(h, previous) << "every step before the last improved";
            previous = h;
        }
        EXPECT_LT(r.lastPoint.y, aim.y) << "the walk ends below the aim point";
    }
}

TEST(BallisticAim, ATieIsNotAnImprovement) {
    // Aiming at the origin itself: every path starts at distance 0, so the second angle ties.
    BallisticAim::Shot shot = ShotAt({0, 0});
    shot.targetRight = false;
    shot.stepAngle = 2;
    // The start angle is 0 with distance 0. The next, 0 - 2 = -2, also has distance 0, which is
    // not smaller, so the search ends there after two steps.
    const BallisticAim::Result r = BallisticAim::Search(shot);
    EXPECT_FLOAT_EQ(r.angle, -2);
    EXPECT_EQ(r.angleSteps, 2);
    EXPECT_FLOAT_EQ(r.best, 0);
}

// Without gravity a path never comes back down, and with a zero time step it never leaves the
// origin, so neither is sure to end by itself. Only a bounded step count and a finite angle are
// asked for, not a useful aim.
TEST(BallisticAim, DegenerateShotsEndWithinTheirBounds) {
    BallisticAim::Shot noGravity = ShotAt({10, 5});
    noGravity.gravityScale = 0;
    BallisticAim::Shot frozenTime = ShotAt({10, 5});
    frozenTime.stepCheck = 0;
    for (const BallisticAim::Shot& s : {noGravity, frozenTime}) {
        const BallisticAim::Result r = BallisticAim::Search(s);
        EXPECT_LE(r.angleSteps, BallisticAim::kMaxAngleSteps);
        EXPECT_TRUE(std::isfinite(r.angle));
    }
}

TEST(BallisticAim, AngleConversions) {
    EXPECT_FLOAT_EQ(PlayerShooter::Vector2ToAngle({0, 2}), 90);
    EXPECT_FLOAT_EQ(PlayerShooter::Vector2ToAngle({-1, 0}), 180);
    EXPECT_NEAR(PlayerShooter::AngleToVector2(60).x, 0.5f, 1e-6f);
    EXPECT_NEAR(PlayerShooter::AngleToVector2(-90).y, -1, 1e-6f);
}

// --- lift table

TEST(TargetLift, ByUnitAndTargetName) {
    // The lift is the height added to the target's position when aiming. Names must match in full,
    // with the "(Clone)" suffix: "[Enemy] Flying One Eye(Clone)" gives 0.5, the same name without
    // it gives 0, as does a name not in the table.
    struct Case {
        const char* name;
        float archer, cannon;
    };
    const std::vector<Case> cases{
        {"[Enemy] Flying One Eye(Clone)", 0.5f, 0.5f},   {"[Enemy] Flying One Eye 1(Clone)", 0.5f, 0.5f},
        {"[BOSS] BOSS M18(Clone)", 0.5f, 0.5f},          {"[BOSS] BOSS 7(Clone)", 0.5f, 0.5f},
        {"[BOSS] BOSS 7 (24)(Clone)", 0.5f, 0.5f},       {"[Enemy] Throw Bomber 1(Clone)", 0.5f, 0.5f},
        {"[BOSS] BOSS M5 Nightmare Rider(Clone)", 0.5f, 0}, {"[Enemy] Robot 2(Clone)", 0.5f, 0},
        {"[Enemy] Robot 5(Clone)", 0.5f, 0},             {"[Enemy] Robot 9(Clone)", 0.5f, 0},
        {"[BOSS] BOSS 6(Clone)", 1, 0.5f},               {"[BOSS] BOSS 23(Clone)", 1, 0.5f},
        {"[Enemy] Robot 3(Clone)", 1, 0},                {"[Enemy] Robot 10(Clone)", 1, 0},
        {"[Enemy] Robot 1(Clone)", 0, 0},                {"[Enemy] Flying One Eye", 0, 0},
        {"", 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(Player_Archer::TargetLift(c.name), c.archer) << c.name;
        EXPECT_FLOAT_EQ(Player_Cannon::TargetLift(c.name), c.cannon) << c.name;
    }
}

TEST_F(UnitScene, TheWitchIsAimedAtARandomHeightEachFrameByArchersOnly) {
    std::vector<float> lifts;
    // Each call draws anew, so calling it repeatedly stands for successive frames of tracking.
    for (int i = 0; i < 20; ++i) lifts.push_back(Player_Archer::TargetLift("[BOSS] WITCH(Clone)"));
    for (float l : lifts) {
        EXPECT_GE(l, 0.5f);
        EXPECT_LE(l, 0.75f);
    }
    EXPECT_NE(lifts.front(), lifts.back());
    EXPECT_FLOAT_EQ(Player_Cannon::TargetLift("[BOSS] WITCH(Clone)"), 0);
}

// --- tracking

TEST_F(UnitScene, TracksTheNearestEnemyAboveItsLiftAndKeepsItUntilItDies) {
    Player_Archer* archer = MakeArcher();
    // The unit stands at x = -9, so this enemy is 12 away across and the next one 7. It does not
    // walk, so its position read after the frames is still the one that was aimed at.
    TestEnemy far = Foe("[Enemy] Robot 3", 3, [](SmartEnemyGrounded& e) { e.walkSpeed = 0; });
    TestEnemy near = Foe("Skeleton", -2);
    ASSERT_TRUE(WaitForTarget(*rt, *archer));
    EXPECT_EQ(archer->target.get(), near.enemy);
    EXPECT_TRUE(archer->ThereIsEnemy);

    near.enemy->CheckDamagePerFrame(1000);
    Frames(2);
    ASSERT_EQ(archer->target.get(), far.enemy);
    const Vector3 p = far.object()->transform().position();
    EXPECT_FLOAT_EQ(archer->autoShootPoint.x, p.x);
    // The lift for this name is 1 for an archer, so the aim point lies one unit above the enemy's
    // position.
    EXPECT_NEAR(archer->autoShootPoint.y, p.y + 1, 1e-5f);

    // A newcomer closer than the target does not take its place.
    TestEnemy closer = Foe("Skeleton", -6);
    Frames(3);
    EXPECT_EQ(archer->target.get(), far.enemy);
    // Both enemies have to go: the current target, and the newcomer too, which the tracker would
    // otherwise pick next.
    far.enemy->currentHealth = -5;
    far.object()->SetActive(false);
    closer.object()->SetActive(false);
    Frames(2);
    EXPECT_FALSE(archer->target);
    EXPECT_FALSE(archer->ThereIsEnemy);
}

TEST_F(UnitScene, ATieInDistanceKeepsTheFirstEnemyTheOverlapTestReturns) {
    Player_Archer* archer = MakeArcher({0, 7});
    const auto standing = [](SmartEnemyGrounded& e) { e.walkSpeed = 0; };
    Foe("Skeleton", -4, standing);
    Foe("Skeleton", 4, standing);
    ASSERT_TRUE(WaitForTarget(*rt, *archer));
    SmartEnemyGrounded* first = nullptr;
    // The order of the overlap results is not fixed by the test, so the expected winner is read
    // from the same query: the first collider whose object carries the enemy component.
    for (Collider2D* c : Physics2D::OverlapCircleAll({0, 7}, PlayerShooter::kTrackRadius))
        if ((first = c->gameObject()->GetComponent<SmartEnemyGrounded>())) break;
    EXPECT_EQ(archer->target.get(), first);
}

// --- shot requests

TEST_F(UnitScene, RequestsWithoutATargetOrBehindAnArcherAreIgnored) {
    // Goes through the refusals first and then lifts them one by one. The countShootToTired
    // preference serves as a second witness: it must stay at 0 for refused requests and rise by
    // one with the accepted shot.
    Player_Archer* archer = MakeArcher();
    Frames(3);
    archer->Shoot(true, {5, 0}, ARCHER_FIRE_ARROWS::ONE, ARCHER_ABILITY::NONE);
    Frames(3);
    EXPECT_TRUE(Arrows().empty()) << "no target tracked, even with a given point";

    Foe("Skeleton", 2);
    ASSERT_TRUE(WaitForTarget(*rt, *archer));
    archer->Shoot(true, {-20, 0}, ARCHER_FIRE_ARROWS::ONE, ARCHER_ABILITY::NONE);
    Frames(3);
    EXPECT_TRUE(Arrows().empty()) << "the point is behind an archer facing right";
    EXPECT_EQ(PlayerPrefs::GetInt("countShootToTired", 0), 0);

    archer->onlyShootTargetInFront = false;
    archer->Shoot(true, {-20, 0}, ARCHER_FIRE_ARROWS::ONE, ARCHER_ABILITY::NONE);
    Frames(3);
    EXPECT_EQ(Arrows().size(), 1u);
    EXPECT_EQ(PlayerPrefs::GetInt("countShootToTired", 0), 1);
}

TEST_F(UnitScene, ACannonFiresBehindItself) {
    Player_Cannon* cannon = MakeCannon();
    Foe("Skeleton", 2);
    ASSERT_TRUE(WaitForTarget(*rt, *cannon));
    // The point at x = -20 lies behind a cannon at -9 that faces right, yet it fires. TRIPLE and
    // FREEZE have no effect on it either: one ball leaves, with the normal effect, and the shot is
    // not counted.
    cannon->Shoot(true, {-20, 0}, ARCHER_FIRE_ARROWS::TRIPLE, ARCHER_ABILITY::FREEZE);
    Frames(2);
    ASSERT_EQ(Arrows().size(), 1u);
    EXPECT_EQ(cannon->weaponEffect->effectType, WEAPON_EFFECT::NORMAL);
    EXPECT_EQ(PlayerPrefs::GetInt("countShootToTired", 0), 0);
}

TEST_F(UnitScene, ArrowsLeaveAtTheFinalAngleWithTheirOffsetsInOrder) {
    // The offsets are degrees above the final search angle. The highest arrow leaves first, the
    // following ones 2 degrees lower each, and the last always at 1.5, so a single arrow uses that
    // one alone.
    struct Case {
        ARCHER_FIRE_ARROWS n;
        ARCHER_ABILITY ability;
        std::vector<float> offsets;
        WEAPON_EFFECT effect;
    };
    const std::vector<Case> cases{
        {ARCHER_FIRE_ARROWS::TRIPLE, ARCHER_ABILITY::POSION, {5.5f, 3.5f, 1.5f}, WEAPON_EFFECT::POISON},
        {ARCHER_FIRE_ARROWS::DOUBLE, ARCHER_ABILITY::FREEZE, {3.5f, 1.5f}, WEAPON_EFFECT::FREEZE},
        {ARCHER_FIRE_ARROWS::ONE, ARCHER_ABILITY::NONE, {1.5f}, WEAPON_EFFECT::NORMAL},
    };
    for (const Case& c : cases) {
        // A fresh scene for each row, so the arrows of the row before are not counted again.
        Rebuild();
        Player_Archer* archer = MakeArcher();
        Foe("Skeleton", 1);
        ASSERT_TRUE(WaitForTarget(*rt, *archer));
        // Copied before the shot, because the tracker goes on moving autoShootPoint with the
        // walking enemy while the shot keeps the point it was asked for.
        const Vector2 aim = archer->autoShootPoint;
        archer->Shoot(false, {}, c.n, c.ability);
        Frames(2);
        const std::vector<ArrowProjectile*> arrows = Arrows();
        ASSERT_EQ(arrows.size(), c.offsets.size());
        const Vector2 origin{kWall.x - 0.3f, kWall.y + 0.5f};  // the fire bone, mirrored
        const float final = Expected(*archer, origin, aim).angle;
        for (size_t i = 0; i < arrows.size(); ++i) {
            const Vector2 v = arrows[i]->rig->velocity();
            EXPECT_NEAR(AngleOf(v), final + c.offsets[i], 1e-3f) << "arrow " << i;
            EXPECT_NEAR(v.magnitude(), archer->force, 1e-3f);
            EXPECT_NEAR(arrows[i]->transform()->position().x, origin.x, 1e-4f);
            EXPECT_EQ(arrows[i]->weaponEffect.get(), archer->weaponEffect.get()) << "shared, not copied";
        }
        EXPECT_EQ(archer->weaponEffect->effectType, c.effect);
    }
}

TEST_F(UnitScene, TheIKFollowsTheAimThenTheFinalDirectionMirroredWhenFacingRight) {
    Player_Archer* archer = MakeArcher();
    Foe("Skeleton", 1);
    ASSERT_TRUE(WaitForTarget(*rt, *archer));
    const Vector2 aim = archer->autoShootPoint;
    archer->Shoot(false, {}, ARCHER_FIRE_ARROWS::ONE, ARCHER_ABILITY::NONE);
    Transform& bone = archer->skeleton->FindBone("aim")->object->transform();
    // Set by Shoot() itself, before any frame runs. The target is relative to the unit, and since
    // a unit facing right is turned about y, its x has the opposite sign of the world offset.
    EXPECT_NEAR(archer->playerSetIKPosition->targetPosition.x, -(aim.x - kWall.x), 1e-4f);
    EXPECT_NEAR(archer->playerSetIKPosition->targetPosition.y, aim.y - kWall.y, 1e-4f);

    Frames(1);  // the search; the skeleton poses before it runs
    const float final = Expected(*archer, {kWall.x - 0.3f, kWall.y + 0.5f}, aim).angle;
    EXPECT_NEAR(bone.localPosition.x, -(aim.x - kWall.x), 1e-4f);
    Frames(1);
    // The pose now shows a direction rather than a point: 10 units along the final angle, with x
    // mirrored. An angle of 30 degrees would give about (-8.66, 5).
    EXPECT_NEAR(bone.localPosition.x, -10 * std::cos(final * Mathf::Deg2Rad), 1e-3f);
    EXPECT_NEAR(bone.localPosition.y, 10 * std::sin(final * Mathf::Deg2Rad), 1e-3f);
    EXPECT_FLOAT_EQ(archer->x1, Expected(*archer, {kWall.x - 0.3f, kWall.y + 0.5f}, aim).lastPoint.x);
}

TEST_F(UnitScene, TheCannonBarrelTurnsToTheFinalAngleAndTheBallLeaves3DegreesAbove) {
    Player_Cannon* cannon = MakeCannon();
    // The muzzle hangs on the cannon and not on the barrel, so turning the barrel does not move
    // the launch point. With the half turn its world position is (-9.5, 7.2).
    GameObject* muzzle = Make("Muzzle", cannon->gameObject());
    muzzle->transform().localPosition = {0.5f, 0.2f, 0};
    cannon->firePoint = muzzle;
    Foe("Skeleton", 1);
    ASSERT_TRUE(WaitForTarget(*rt, *cannon));
    const Vector2 aim = cannon->autoShootPoint;
    cannon->Shoot(false, {}, ARCHER_FIRE_ARROWS::ONE, ARCHER_ABILITY::NONE);
    Frames(2);
    const Vector3 m = muzzle->transform().position();
    const float final = Expected(*cannon, {m.x, m.y}, aim).angle;
    // Compared as a difference of angles because the same direction may be written in two ways:
    // 330 read from the transform equals a final angle of -30.
    EXPECT_NEAR(Mathf::DeltaAngle(cannon->cannonBody->transform().eulerAngles().z, final), 0, 1e-3f);
    ASSERT_EQ(Arrows().size(), 1u);
    EXPECT_NEAR(AngleOf(Arrows()[0]->rig->velocity()), final + 3, 1e-3f);
}

TEST_F(UnitScene, TheAimedArrowReachesAWalkingAndAFlyingTarget) {
    struct Case {
        const char* name;
        float x, height;
    };
    const std::vector<Case> cases{{"Skeleton", 2, 0}, {"[Enemy] Flying One Eye", -1, 4}, {"Skeleton", -5, 0}};
    for (const Case& c : cases) {
        Rebuild();
        Player_Archer* archer = MakeArcher();
        TestEnemy e = Foe(c.name, c.x, [&c](SmartEnemyGrounded& s) {
            // Without this the raised enemy would fall from its height while the arrow is on its
            // way.
            if (c.height > 0) s.gravity = 0;
        });
        if (c.height > 0) e.object()->transform().SetPosition({c.x, c.height, 0});
        ASSERT_TRUE(WaitForTarget(*rt, *archer)) << c.name;
        archer->Shoot(false, {}, ARCHER_FIRE_ARROWS::ONE, ARCHER_ABILITY::NONE);
        // Ends at the first change of health, or after 120 frames, so the check below sees the
        // effect of the first hit: 100 - 15 = 85.
        for (int i = 0; i < 120 && e.enemy->currentHealth == 100; ++i) Frames(1);
        EXPECT_EQ(e.enemy->currentHealth, 100 - 3 * 5) << c.name << " at " << c.x << ": one arrow of 5 on a body part";
    }
}

// --- reload

TEST_F(UnitScene, ReloadTakesTheShootRatePlusAPauseAndNeverLessThanTwoPauses) {
    // The expected time is the larger of shootRate + 0.1 and 0.2: 0.5 gives 0.6, 1.2 gives 1.3,
    // and 0 gives 0.2 instead of 0.1.
    struct Case {
        float shootRate, expected;
    };
    for (const Case& c : std::vector<Case>{{0.5f, 0.6f}, {1.2f, 1.3f}, {0, 0.2f}}) {
        Rebuild();
        Player_Archer* archer = MakeArcher();
        archer->shootRate = c.shootRate;
        Foe("Skeleton", 2, [](SmartEnemyGrounded& s) { s.walkSpeed = 0; });
        ASSERT_TRUE(WaitForTarget(*rt, *archer));
        archer->Shoot(false, {}, ARCHER_FIRE_ARROWS::ONE, ARCHER_ABILITY::NONE);
        Frames(2);
        ASSERT_FALSE(archer->isAvailable);
        const double shot = rt->time().time;
        EXPECT_FLOAT_EQ(archer->lastShoot, static_cast<float>(shot));
        bool loadingSeen = false;
        // The limit of 3 seconds past the shot keeps a unit that never reloads from hanging the
        // test.
        while (!archer->isAvailable && rt->time().time < shot + 3) {
            Frames(1);
            loadingSeen = loadingSeen || archer->anim->GetBool("isLoading");
        }
        // The end of the reload is noticed only at a frame boundary, so the tolerance is one and a
        // half frames, 0.025 s.
        EXPECT_NEAR(rt->time().time - shot, c.expected, 1.5 * kFrame) << "shootRate " << c.shootRate;
        // The loading flag is expected only if the rate outlasts the first pause of 0.1 by more
        // than a frame, about 0.117. That holds for 0.5 and 1.2 but not for 0, where no frame may
        // show it.
        EXPECT_EQ(loadingSeen, c.shootRate > 0.1f + kFrame) << "shootRate " << c.shootRate;
        EXPECT_FALSE(archer->anim->GetBool("isLoading"));
    }
}

// The unit stays available until its arrow leaves. The second request comes one frame after the
// first, still during the aim, so both fire; the third comes after the release and is dropped.
TEST_F(UnitScene, RequestsDuringTheAimStartFurtherShots) {
    Player_Archer* archer = MakeArcher();
    Foe("Skeleton", 2);
    ASSERT_TRUE(WaitForTarget(*rt, *archer));
    archer->Shoot(false, {}, ARCHER_FIRE_ARROWS::ONE, ARCHER_ABILITY::NONE);
    Frames(1);
    archer->Shoot(false, {}, ARCHER_FIRE_ARROWS::ONE, ARCHER_ABILITY::NONE);
    Frames(2);
    EXPECT_EQ(Arrows().size(), 2u);
    archer->Shoot(false, {}, ARCHER_FIRE_ARROWS::ONE, ARCHER_ABILITY::NONE);
    Frames(3);
    EXPECT_EQ(Arrows().size(), 2u) << "reloading";
}

// --- damage set-up and start

TEST_F(UnitScene, ArcherDamageFollowsArrowPowerThenTheShopMultipliers) {
    // Rows with a positive IncreaseArrow end at that value plus 5 for both limits: 12 gives 17, 60
    // gives 65. The others start from 30 to 50 and poison 80, and the multipliers count only in
    // story mode outside a premium level: 3 and 2 make 90 to 150 and 160 in the second row, and
    // change nothing in the third and fourth.
    struct Case {
        int levelPass, increaseArrow, archersX, poisonX;
        bool story, premium;
        float min, max, poison;
    };
    const std::vector<Case> cases{
        {2, 12, 1, 1, false, false, 17, 17, 80},
        {1, 0, 3, 2, true, false, 90, 150, 160},
        {1, 0, 3, 1, true, true, 30, 50, 80},
        {1, 0, 3, 2, false, false, 30, 50, 80},
        {2, 60, 1, 1, false, false, 65, 65, 80},
    };
    // Declared outside the loop because the checks after it use the archer of the last row. That
    // row's power is already past 50, so it has to remain last.
    Player_Archer* archer = nullptr;
    for (const Case& c : cases) {
        Rebuild();
        GlobalValue::SetLevelPass(c.levelPass);
        SetPref("IncreaseArrow", c.increaseArrow);
        GlobalValue::SetisIncreasesArchers(c.archersX);
        GlobalValue::SetisIncreasesBoostPoison(c.poisonX);
        SetPref("isLevelHistoryMode", c.story ? 1 : 0);
        SetPref("isPremiumLevel", c.premium ? 1 : 0);
        archer = MakeArcher();
        Frames(3);
        const WeaponEffect& w = *archer->weaponEffect;
        EXPECT_FLOAT_EQ(w.normalDamageMin, c.min) << "row " << (&c - cases.data());
        EXPECT_FLOAT_EQ(w.normalDamageMax, c.max) << "row " << (&c - cases.data());
        EXPECT_FLOAT_EQ(w.poisonDamagePerSec, c.poison) << "row " << (&c - cases.data());
    }
    // Once at 50 or more it no longer follows the key.
    SetPref("IncreaseArrow", 3);
    Frames(2);
    EXPECT_FLOAT_EQ(archer->weaponEffect->normalDamageMin, 65);
    EXPECT_FALSE(archer->isCanIncreaseArrow);
}

TEST_F(UnitScene, ForceAndCannonDamageRaisesAndTrackingAfterBeingShownAgain) {
    // An extra of 0.5 means a factor of 1.5 on the force. Each enabling applies it to the cannon
    // again, 21 * 1.5 = 31.5, while the archer keeps its 24 and the cannon's damage stays at 60
    // instead of doubling to 120.
    GlobalValue::SetLongShootExtra(0.5f);
    SetPref("isDiscoveredLevel2", 1);
    GlobalValue::SetisIncreasesCannon(2);
    Player_Cannon* cannon = MakeCannon();
    Player_Archer* archer = MakeArcher();
    Frames(2);
    EXPECT_FLOAT_EQ(cannon->weaponEffect->normalDamageMin, 60);
    EXPECT_FLOAT_EQ(cannon->weaponEffect->normalDamageMax, 100);
    EXPECT_FLOAT_EQ(cannon->force, 21);
    EXPECT_FLOAT_EQ(archer->force, 24);
    archer->gameObject()->SetActive(false);
    cannon->gameObject()->SetActive(false);
    Frames(1);
    archer->gameObject()->SetActive(true);
    cannon->gameObject()->SetActive(true);
    Frames(1);
    EXPECT_FLOAT_EQ(cannon->force, 31.5f) << "raised again on each enabling";
    EXPECT_FLOAT_EQ(archer->force, 24) << "raised once";
    EXPECT_FLOAT_EQ(cannon->weaponEffect->normalDamageMin, 60) << "multiplied once";
    // Spawned only after the units were hidden and shown, so a target can come only from tracking
    // that started again.
    Foe("Skeleton", 2);
    EXPECT_TRUE(WaitForTarget(*rt, *archer)) << "shown again, it tracks again";
}

// --- end of level

TEST_F(UnitScene, EndOfLevelPosesByMode) {
    // In normal play both outcomes stop the unit and only a victory poses it. In the dodge and
    // epic modes a victory stops it without the pose, while a failure poses it and lets it go on
    // tracking.
    struct Case {
        bool victory;
        int dodge, epic;
        bool pose, stopped;
    };
    const std::vector<Case> cases{
        {true, 0, 0, true, true},   {true, 1, 0, false, true}, {true, 0, 1, false, true},
        {false, 0, 0, false, true}, {false, 1, 0, true, false}, {false, 0, 1, true, false},
    };
    for (const Case& c : cases) {
        Rebuild();
        SetPref("isMinigameDodge", c.dodge);
        SetPref("isPlayEpicGameMode", c.epic);
        Player_Archer* archer = MakeArcher();
        Frames(2);
        // Serves as a marker: an animator that is reset loses the flag, one left alone keeps it.
        archer->anim->SetBool("isLoading", true);
        c.victory ? archer->Victory() : archer->Fail();
        const int row = static_cast<int>(&c - cases.data());
        EXPECT_EQ(archer->anim->GetBool("victory"), c.pose) << "row " << row;
        EXPECT_EQ(archer->anim->GetBool("isLoading"), !c.stopped) << "row " << row << ": animator reset";
        // The enemy appears only after the level has ended, so a target found now proves that the
        // tracker is still running.
        Foe("Skeleton", 2);
        Frames(3);
        EXPECT_EQ(static_cast<bool>(archer->target), !c.stopped) << "row " << row << ": tracker stopped";
    }
}

}  // namespace
