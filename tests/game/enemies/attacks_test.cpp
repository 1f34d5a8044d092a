/*
 * Exercises the enemies' melee, range, throw and minion-calling attacks, mostly against a fortress
 * that logs the damage it receives. Some tests spawn a whole enemy that walks up, plays attack
 * clips and strikes through the clips' events; others place one attack component alone in the
 * scene and call its methods directly. Attacks find the fortress through layer masks, so a rig
 * that should detect or hit it has to be given fortressMask. Bullets, bombs and effects are built
 * from templates that must outlive the components pointing to them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Time.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/defence/GiveDamageToTarget.h"
#include "game/defence/SimpleProjectile.h"
#include "game/enemies/AttackEventNew.h"
#include "game/enemies/Controller2D.h"
#include "game/enemies/EnemyCallMinion.h"
#include "game/enemies/EnemyMeleeAttack.h"
#include "game/enemies/EnemyRangeAttack.h"
#include "game/enemies/EnemyThrowAttack.h"
#include "game/enemies/SmartEnemyGrounded.h"
#include "tests/game/defence/ProjectileTestSupport.h"

using namespace bowhold;
using namespace bowhold::test;

namespace {

class EnemyAttackTest : public BattlefieldFixture {
protected:
    // The test rig's controller plus one attack state per kind, whose clips call the attack hooks.
    static std::shared_ptr<AnimatorController> AttackController() {
        auto c = EnemyController();
        auto melee = AnimationClip::Make("Melee", 0.5f);
        // Events call methods by name, so these strings must match the hooks exactly. The start
        // and end events bracket 0.15 s of the 0.5 s clip.
        melee->AddEvent(0.2f, "AnimMeleeAttackStart").AddEvent(0.35f, "AnimMeleeAttackEnd");
        auto shoot = AnimationClip::Make("Shoot", 0.4f);
        shoot->AddEvent(0.1f, "AnimShoot");
        auto toss = AnimationClip::Make("Throw", 0.4f);
        toss->AddEvent(0.1f, "AnimThrow");
        const std::vector<std::pair<const char*, ClipPtr>> states{{"melee", melee}, {"shoot", shoot}, {"throw", toss}};
        for (const auto& [trigger, clip] : states) {
            c->AddState(clip->name, clip);
            c->AddAnyStateTransition(clip->name).When(trigger);
            c->AddTransition(clip->name, "Idle").ExitTime(1);
        }
        return c;
    }
    // Registers a projectile template and returns a reference into prefabs. The builder runs after
    // this function has returned, so [=] copies what it needs; mask is a local because naming the
    // fixture's members inside the lambda would capture this instead of their values.
    const Prefab& BulletTemplate(const std::string& name, int bulletDamage, float speed = 6) {
        const uint32_t mask = fortressMask | groundMask;
        return prefabs.emplace_back(name, [=] {
            GameObject* g = GameObject::Create(name);
            auto* c = g->AddComponent<CircleCollider2D>();
            c->isTrigger = true;
            c->radius = 0.15f;
            auto* p = g->AddComponent<SimpleProjectile>();
            p->LayerCollision = mask;
            p->Damage = bulletDamage;
            p->Speed = speed;
            return g;
        });
    }
    // A bomb: a falling body that bursts on the fortress or the ground.
    const Prefab& BombTemplate(int bombDamage) {
        // Speed 0 leaves the movement to the Rigidbody2D. The plain builder is copied and wrapped;
        // both templates stay in prefabs under the same name, and the caller gets the wrapped one.
        const Prefab& bomb = BulletTemplate("[Enemy] Bomb", bombDamage, 0);
        const std::function<GameObject*()> plain = bomb.build;
        return prefabs.emplace_back("[Enemy] Bomb", [plain] {
            GameObject* g = plain();
            g->AddComponent<Rigidbody2D>();
            return g;
        });
    }
    GameObject* Child(GameObject* parent, const char* name, Vector2 local) {
        GameObject* g = GameObject::Create(name, parent);
        g->transform().localPosition = Vector3(local);
        return g;
    }
    // An enemy of `type` that stands at the wall (the mover also stops at the fortress).
    TestEnemy SpawnAttacker(const std::string& name, float x, ATTACKTYPE type,
                            const std::function<void(SmartEnemyGrounded&)>& attach) {
        const uint32_t wall = fortressMask;
        return Spawn(name, x, [=](SmartEnemyGrounded& e) {
            e.attackType = type;
            e.controller->collisionMask |= wall;
            e.anim->SetController(AttackController());
            attach(e);
        });
    }
    // The fortress lies to the left, so the damage zone sits at x -0.8: with a width of 1 it
    // covers -1.3 to -0.3 from the enemy's root. It starts inactive and is switched on for the
    // length of a blow, so merely standing at the wall deals no damage.
    EnemyMeleeAttack* AddMelee(SmartEnemyGrounded& e) {
        GameObject* root = e.gameObject();
        auto* melee = root->AddComponent<EnemyMeleeAttack>();
        melee->targetPlayer = fortressMask;
        melee->checkPoint = &Child(root, "checkPoint", {0, 1})->transform();
        GameObject* zone = Child(root, "MeleeDamage", {-0.8f, 1});
        auto* box = zone->AddComponent<BoxCollider2D>();
        box->isTrigger = true;
        box->size = {1, 1};
        zone->AddComponent<GiveDamageToTarget>()->targetLayer = fortressMask;
        zone->SetActive(false);
        melee->meleeDamageObj = zone;
        e.meleeAttack = melee;
        return melee;
    }
    // Puts one attack component on a new object, with no enemy around it, so a test can call its
    // methods and read its state directly.
    template <class T>
    T* Component(const std::string& name, Vector2 at) {
        GameObject* g = Make(name);
        g->transform().SetPosition(at);
        return g->AddComponent<T>();
    }

    // Tests hold references and pointers to earlier templates while adding more. Adding at the end
    // of a deque leaves those valid; a vector could move its elements and break them.
    std::deque<Prefab> prefabs;
};

// --- melee

TEST_F(EnemyAttackTest, MeleeEnemyHurtsTheFortressOncePerBlowAtItsRate) {
    TestEnemy t = SpawnAttacker("[Enemy] Brute", -3, ATTACKTYPE::MELEE, [this](SmartEnemyGrounded& e) { AddMelee(e); });
    // Time to walk from x -3 to the wall and land the first blow. Counting starts afterwards, so
    // the walk does not distort the rate.
    Advance(4);
    ASSERT_FALSE(fortress->hits.empty());
    const size_t before = fortress->hits.size();
    Advance(5);
    const size_t blows = fortress->hits.size() - before;
    EXPECT_GE(blows, 4u);  // a blow every meleeRate (1 s) and a frame
    EXPECT_LE(blows, 5u);
    for (float h : fortress->hits) EXPECT_EQ(h, 20);
    EXPECT_EQ(Pref("useAutoShieldBoost"), 1);
    EXPECT_FALSE(t.enemy->meleeAttack->meleeDamageObj->activeSelf());
}

TEST_F(EnemyAttackTest, MeleeBlowWindowAndItsEnd) {
    const Prefab& spark = MakePrefab("Spark");
    SpawnSystemHelper::PreloadObject(&spark, 1);
    // The name chooses the effect's offset: for an object at (3, 0), a spark at (1, 1.3) means an
    // offset of (-2, 1.3).
    auto* melee = Component<EnemyMeleeAttack>("[Enemy] M2 Barbarian(Clone)", {3, 0});
    GameObject* zone = Make("Zone");
    zone->SetActive(false);
    melee->meleeDamageObj = zone;
    melee->DestroyEffect = &spark;
    // Set by hand because Action is not called here. EndCheck4Hit leads to its being cleared about
    // 1 s later: still true at 0.9 s, false at 1.1 s.
    melee->isAttacking = true;

    melee->Check4Hit();
    EXPECT_TRUE(zone->activeSelf());
    GameObject* fx = GameObject::Find("Spark(Clone)");
    ASSERT_NE(fx, nullptr);
    EXPECT_EQ(fx->transform().position(), Vector3(1, 1.3f, 0));

    melee->EndCheck4Hit();
    EXPECT_FALSE(zone->activeSelf());
    Advance(0.9);
    EXPECT_TRUE(melee->isAttacking);
    Advance(0.2);
    EXPECT_FALSE(melee->isAttacking);
    EXPECT_EQ(Pref("isAttackEnemyBossM17"), 0);

    // The name is read at the time of the blow, so renaming the object is enough for the key to be
    // set.
    melee->gameObject()->name = "[BOSS] BOSS M17(Clone)";
    melee->Check4Hit();
    EXPECT_EQ(Pref("isAttackEnemyBossM17"), 1);
}

TEST_F(EnemyAttackTest, ImpactEffectOffsetsByEnemyName) {
    // A shared beginning is not enough to choose an offset: "BOSS 1", "BOSS 11" and "BOSS 1
    // (mega)" each have their own. x is negative in every row, towards the fortress. The last row
    // lacks "(Clone)" and gets {-0.75, 0.5}.
    const std::vector<std::pair<std::string, Vector2>> cases = {
        {"[BOSS] BOSS 1(Clone)", {-1.25f, 1.3f}},
        {"[BOSS] BOSS 11(Clone)", {-1.35f, 1.75f}},
        {"[BOSS] BOSS 21(Clone)", {-1.9f, 1.25f}},
        {"[BOSS] BOSS 1 (mega)(Clone)", {-2.5f, 1.75f}},
        {"[Enemy] Giant hand(Clone)", {-3, 1}},
        {"[BOSS] BOSS 7 (24)(Clone)", {-3.85f, 1.75f}},
        {"[Enemy] M8 Mysterious Mage(Clone)", {-1.25f, 0.5f}},
        {"[Enemy] Mini Warrior(Clone)", {-0.45f, 0.2f}},
        {"[BOSS] BOSS M10 The Grim Reaper(Clone)", {-2.5f, 0.75f}},
        {"[BOSS] BOSS M18(Clone)", {-5.5f, 1.5f}},
        {"[BOSS] BOSS 7", {-0.75f, 0.5f}},
    };
    for (const auto& [name, offset] : cases) EXPECT_EQ(EnemyMeleeAttack::DestroyEffectOffset(name), offset) << name;
}

// --- reach and cool-downs

TEST_F(EnemyAttackTest, ReachTests) {
    // Gaps are counted from the wall's face. The rows place the end of melee reach between 0.9 and
    // 1.2, and that of range and throw between 4.5 and 5.5.
    const float face = kFortressFaceX;
    struct Case {
        const char* what;
        std::function<bool()> check;
        bool expected;
    };
    auto melee = [&](float gap, bool facingRight) {
        auto* m = Component<EnemyMeleeAttack>("Melee", {face + gap, 1});
        m->targetPlayer = fortressMask;
        return m->CheckPlayer(facingRight);
    };
    auto range = [&](float gap) {
        auto* r = Component<EnemyRangeAttack>("Range", {face + gap, 1});
        r->enemyLayer = fortressMask;
        return r->CheckPlayer(false);
    };
    auto toss = [&](float gap) {
        auto* r = Component<EnemyThrowAttack>("Throw", {face + gap, 1});
        r->targetPlayer = fortressMask;
        return r->CheckPlayer();
    };
    const std::vector<Case> cases = {
        {"melee at 0.9", [&] { return melee(0.9f, false); }, true},
        {"melee at 1.2", [&] { return melee(1.2f, false); }, false},
        {"melee facing away", [&] { return melee(0.9f, true); }, false},
        {"range at 4.5", [&] { return range(4.5f); }, true},
        {"range at 5.5", [&] { return range(5.5f); }, false},
        {"throw circle at 4.5", [&] { return toss(4.5f); }, true},
        {"throw circle at 5.5", [&] { return toss(5.5f); }, false},
    };
    for (const Case& c : cases) EXPECT_EQ(c.check(), c.expected) << c.what;

    auto* r = Component<EnemyRangeAttack>("Range", {0, 1});
    r->CheckPlayer(true);
    EXPECT_EQ(r->dir, Vector3(1, 0, 0));
}

TEST_F(EnemyAttackTest, CoolDowns) {
    auto* melee = Component<EnemyMeleeAttack>("Melee", {0, 1});
    auto* range = Component<EnemyRangeAttack>("Range", {0, 1});
    auto* toss = Component<EnemyThrowAttack>("Throw", {0, 1});
    // The timing row needs a template: Action without one records no attack time, so the next
    // throw would be allowed at once.
    toss->_Grenade = &MakePrefab("Grenade");
    EXPECT_TRUE(melee->AllowAction());  // the first blow may come at once
    EXPECT_FALSE(range->AllowAction());
    Advance(1.1);
    struct Case {
        const char* what;
        std::function<void()> action;
        std::function<bool()> allowed;
        double rate;
    };
    // Rows run in order and share their components: shootSpecialBullet, set in the third, is still
    // on in the last. Special fire cuts the 1 s rate to a third, and with a factor of 0 the full
    // second applies again.
    const std::vector<Case> cases = {
        {"melee", [&] { melee->Action(); }, [&] { return melee->AllowAction(); }, 1},
        {"range", [&] { range->Action(); }, [&] { return range->AllowAction(); }, 1},
        {"range, special fire", [&] { range->shootSpecialBullet = true; range->Action(); },
         [&] { return range->AllowAction(); }, 1.0 / 3},
        {"throw", [&] { toss->Action(); }, [&] { return toss->AllowAction(); }, 0.5},
        {"special fire without a speed factor", [&] { range->multipleSpeed = 0; range->Action(); },
         [&] { return range->AllowAction(); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.action();
        Advance(c.rate - 0.05);
        EXPECT_FALSE(c.allowed());
        Advance(0.1);
        EXPECT_TRUE(c.allowed());
    }
    EXPECT_TRUE(range->isAttacking);

    auto* empty = Component<EnemyThrowAttack>("Empty thrower", {0, 1});
    empty->Action();  // without a template no attack time is recorded
    EXPECT_TRUE(empty->AllowAction());
}

// --- range

TEST_F(EnemyAttackTest, RangeEnemyFiresAtItsRateAndTheBulletsDamageReachesTheFortress) {
    const Prefab& bullet = BulletTemplate("[ENEMY] Arrow", 35);
    SpawnSystemHelper::PreloadObject(&bullet, 6);
    SpawnAttacker("[Enemy] Archer", 0, ATTACKTYPE::RANGE, [&](SmartEnemyGrounded& e) {
        auto* range = e.gameObject()->AddComponent<EnemyRangeAttack>();
        range->enemyLayer = fortressMask;
        range->checkPoint = &Child(e.gameObject(), "checkPoint", {0, 1})->transform();
        range->shootingPoint = &Child(e.gameObject(), "muzzle", {-0.6f, 1})->transform();
        range->bullet = &bullet;
        range->damage = 99;  // handed to the bullet, which deals its own
        e.rangeAttack = range;
    });
    // Lets the archer settle into its attack and the first arrows, at speed 6, cross to the wall,
    // so that the 7 s window below sees a steady rate.
    Advance(12);
    ASSERT_GE(fortress->hits.size(), 3u);
    const size_t before = fortress->hits.size();
    Advance(7);
    // A new attack starts once the cool-down (1 s) is over, even while the last one holds ATTACK.
    EXPECT_GE(fortress->hits.size() - before, 6u);
    EXPECT_LE(fortress->hits.size() - before, 7u);
    for (float h : fortress->hits) EXPECT_EQ(h, 35);
}

TEST_F(EnemyAttackTest, VolleysFromEveryMuzzleThenEndAttackAfterTheLastPause) {
    const Prefab& bullet = BulletTemplate("[ENEMY] Bolt", 30);
    const Prefab& special = BulletTemplate("[ENEMY] Special Fireball", 30);
    SpawnSystemHelper::PreloadObject(&bullet, 12);
    SpawnSystemHelper::PreloadObject(&special, 2);
    auto* range = Component<EnemyRangeAttack>("Shooter", {20, 5});
    range->bullet = &bullet;
    range->multiShoot = 3;
    range->shootingPoint = &Child(range->gameObject(), "muzzle", {0, 0})->transform();
    // With the main muzzle these make three, so a volley is three bolts and multiShoot 3 gives 9
    // in all; the pool holds 12.
    for (float y : {1.0f, 2.0f}) range->shootingPointTogether.push_back(&Child(range->gameObject(), "extra", {0, y})->transform());
    range->Action();

    range->Shoot(true);
    EXPECT_EQ(Shown("[ENEMY] Bolt(Clone)"), 3);
    // Volleys leave 0.2 s apart: 3 bolts at 0.19 s, 6 at 0.21 s, 9 at 0.41 s. isAttacking falls
    // between 1.55 and 1.65 s, which fits three pauses of 0.2 s plus 1 s.
    Advance(0.19);
    EXPECT_EQ(Shown("[ENEMY] Bolt(Clone)"), 3);
    Advance(0.02);
    EXPECT_EQ(Shown("[ENEMY] Bolt(Clone)"), 6);
    Advance(0.2);
    EXPECT_EQ(Shown("[ENEMY] Bolt(Clone)"), 9);
    Advance(1.14);  // 1.55 s after the shot hook
    EXPECT_TRUE(range->isAttacking);
    Advance(0.1);
    EXPECT_FALSE(range->isAttacking);

    GameObject* one = GameObject::Find("[ENEMY] Bolt(Clone)");
    ASSERT_NE(one, nullptr);
    auto* p = one->GetComponent<SimpleProjectile>();
    EXPECT_EQ(p->Owner.get(), range->gameObject());
    EXPECT_EQ(p->Direction, Vector2(1, 0));

    range->multiShoot = 1;
    range->shootingPointTogether.clear();
    range->shootSpecialBullet = true;
    range->specialBullet = &special;
    range->Shoot(false);
    GameObject* fire = GameObject::Find("[ENEMY] Special Fireball(Clone)");
    ASSERT_NE(fire, nullptr);
    EXPECT_EQ(fire->GetComponent<SimpleProjectile>()->Direction, Vector2(-1, 0));
    EXPECT_EQ(fire->transform().eulerAngles().z, 180);
}

// --- throw

TEST_F(EnemyAttackTest, ThrowsAtItsAngleByFacing) {
    const Prefab& bomb = BombTemplate(40);
    // Facing chooses the throwing angle: 60 degrees to the right, 170 to the left.
    for (bool right : {true, false}) {
        auto* toss = Component<EnemyThrowAttack>("Thrower", {20, 3});
        toss->_Grenade = &bomb;
        GameObject* copy = toss->Throw(right);
        ASSERT_NE(copy, nullptr);
        const float expected = right ? 60.0f : 170.0f;
        EXPECT_NEAR(copy->transform().eulerAngles().z, expected, 1e-3f);
        Frames(2);  // the first physics step
        const Vector2 v = copy->GetComponent<Rigidbody2D>()->velocity();
        // Gravity may already have bent the path by the first physics step, hence 4 degrees of
        // slack, against 0.001 for the copy's rotation.
        EXPECT_NEAR(std::atan2(v.y, v.x) * Mathf::Rad2Deg, expected, 4.0f);
        // A force of 290 over 0.02 s gives a unit mass a speed of 5.8, so a bound of 4 leaves room
        // for gravity's pull.
        EXPECT_GT(v.magnitude(), 4.0f);  // about 290..320 force units over one 0.02 s step
        Destroy(copy);
    }
}

TEST_F(EnemyAttackTest, ThrownBombLandsOnTheFortressAndHurtsIt) {
    const Prefab& bomb = BombTemplate(40);
    TestEnemy t = SpawnAttacker("[Enemy] Bomber", -2, ATTACKTYPE::THROW, [&](SmartEnemyGrounded& e) {
        auto* toss = e.gameObject()->AddComponent<EnemyThrowAttack>();
        toss->targetPlayer = fortressMask;
        toss->checkPoint = &Child(e.gameObject(), "checkPoint", {0, 1})->transform();
        toss->throwPosition = &Child(e.gameObject(), "hand", {-0.6f, 1.5f})->transform();
        toss->radiusDetectPlayer = 3;
        toss->throwRate = 2;
        toss->_Grenade = &bomb;
        e.throwAttack = toss;
    });
    Advance(5);
    ASSERT_FALSE(fortress->hits.empty());
    for (float h : fortress->hits) EXPECT_EQ(h, 40);
    EXPECT_EQ(t.enemy->enemyState, ENEMYSTATE::ATTACK);
    // A Ref, not a raw pointer: it turns empty when the object is released, which is what the last
    // check looks for.
    Ref<GameObject> early;
    for (GameObject* o : rt->activeScene().Objects())
        if (!early && o->name == "[Enemy] Bomb(Clone)") early = o;
    ASSERT_TRUE(early);
    EXPECT_FALSE(early->activeSelf());  // burst on the wall
    Advance(10.5);  // thrown copies are not pooled: each is released after its life time
    EXPECT_FALSE(early);
}

// --- relay

TEST_F(EnemyAttackTest, AttackEventsReachTheEnemyOnceFromTheSkeletonOrItsOwnObject) {
    const Prefab& bullet = BulletTemplate("[ENEMY] Dart", 30);
    SpawnSystemHelper::PreloadObject(&bullet, 4);
    TestEnemy t = Spawn("[Enemy] Archer", 20, [&](SmartEnemyGrounded& e) {
        auto* range = e.gameObject()->AddComponent<EnemyRangeAttack>();
        range->bullet = &bullet;
        e.rangeAttack = range;
        // Two relays serve one enemy, one on the child and one on the root. Each message must add
        // a single dart, 1 and then 2; if both relays passed the same one on, the count would jump
        // by two.
        Child(e.gameObject(), "skeleton", {0, 0})->AddComponent<AttackEventNew>();
        e.gameObject()->AddComponent<AttackEventNew>();
    });
    Frames(1);
    t.object()->transform().Find("skeleton")->gameObject()->SendMessage("AnimShoot");
    EXPECT_EQ(Shown("[ENEMY] Dart(Clone)"), 1);
    t.object()->SendMessage("AnimShoot");
    EXPECT_EQ(Shown("[ENEMY] Dart(Clone)"), 2);
}

// --- minions

TEST_F(EnemyAttackTest, CallsAMinionOnTheGroundInFront) {
    const Prefab& minion = MakePrefab("Minion");
    auto* caller = Component<EnemyCallMinion>("Summoner", {0, 0.5f});
    caller->minion = &minion;
    caller->layerAsGround = groundMask;
    // delaySpawn is drawn between 3 and 6 s once the component has started, hence the frame before
    // it is read.
    Frames(1);
    EXPECT_GE(caller->delaySpawn, 3);
    EXPECT_LE(caller->delaySpawn, 6);
    EXPECT_FALSE(caller->CanCallMinion());
    Advance(caller->delaySpawn);
    ASSERT_TRUE(caller->CanCallMinion());

    for (float s : {1.0f, -1.0f}) {
        // The second call follows with no wait in between: CallMinion does not hold back for the
        // delay, which is CanCallMinion's concern.
        caller->CallMinion(s > 0);
        ASSERT_FALSE(caller->listEnemy.empty());
        const Vector3 at = caller->listEnemy.back()->transform().position();
        // Multiplying by s mirrors the left side, so one range of 1 to 3 units in front serves
        // both directions.
        EXPECT_GE(at.x * s, 1);
        EXPECT_LE(at.x * s, 3);
        EXPECT_NEAR(at.y, 0.1f, 1e-4f);
    }
    EXPECT_FALSE(caller->isSpawning);
    EXPECT_EQ(caller->lastCallTime, static_cast<float>(Time::time()));
}

TEST_F(EnemyAttackTest, MinionCallRetriesUntilItFindsGround) {
    const Prefab& minion = MakePrefab("Minion");
    auto* caller = Component<EnemyCallMinion>("Summoner", {0, 30});  // far above the ground's reach
    caller->minion = &minion;
    caller->layerAsGround = groundMask;
    // Finding no ground, the call stays pending: isSpawning remains true and CanCallMinion refuses
    // another.
    caller->CallMinion(true);
    EXPECT_TRUE(caller->isSpawning);
    EXPECT_FALSE(caller->CanCallMinion());
    Advance(0.5);
    EXPECT_TRUE(caller->listEnemy.empty());
    caller->transform()->SetPosition({0, 0.5f, 0});
    // No new CallMinion is made; the pending one keeps trying and must find the ground within 0.12
    // s of the move.
    Advance(0.12);
    EXPECT_EQ(caller->listEnemy.size(), 1u);
    EXPECT_FALSE(caller->isSpawning);
}

TEST_F(EnemyAttackTest, NoMoreMinionsThanTheMostShownAtOnce) {
    const Prefab& minion = MakePrefab("Minion");
    auto* caller = Component<EnemyCallMinion>("Summoner", {0, 0.5f});
    caller->minion = &minion;
    caller->layerAsGround = groundMask;
    // With no delay to wait for, the number of minions alone decides whether another may be
    // called.
    caller->delayCallMin = caller->delayCallMax = 0;
    for (int i = 0; i < 3; ++i) caller->CallMinion(true);
    Advance(1);
    EXPECT_FALSE(caller->CanCallMinion());
    // The limit counts minions that are active, so hiding one of the three frees a place.
    caller->listEnemy[1]->SetActive(false);
    EXPECT_TRUE(caller->CanCallMinion());
}

}  // namespace
