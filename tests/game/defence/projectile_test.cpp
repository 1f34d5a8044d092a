/*
 * Exercises SimpleProjectile on a small battlefield built by hand: flight, contacts, lifetime,
 * being shot down and the set-up at start. The fixture preloads pooled templates, and Fire takes a
 * bullet from the pool, initialises it and then shows it. From there a test either lets time run
 * until the bullet meets something, or calls OnTriggerEnter2D and TakeDamage itself to pick the
 * event. Results are read from the recorders' hit lists, from whether the bullet is still active
 * and from the Impact copies on show.
 */
#include <gtest/gtest.h>

#include <deque>
#include <limits>
#include <string>
#include <vector>

#include "engine/Prefab.h"
#include "engine/physics/CircleCollider2D.h"
#include "game/core/GameManager.h"
#include "game/defence/SimpleProjectile.h"
#include "tests/game/defence/ProjectileTestSupport.h"

using namespace bowhold;
using namespace bowhold::test;

namespace {

class SimpleProjectileTest : public BattlefieldFixture {
protected:
    SimpleProjectileTest() {
        SpawnSystemHelper::PreloadObject(&effect, 2);
        // Twelve bullets cover RoutesEachKindOfContact, which asks for ten: two standing bullets
        // and one for each of its eight rows.
        SpawnSystemHelper::PreloadObject(&bullet, 12);
        SpawnSystemHelper::PreloadObject(&fireball, 1);
    }

    // Both templates get the same components and settings, so when a bullet and a fireball behave
    // differently only the name can be the cause.
    const Prefab& BulletTemplate(const std::string& name) {
        return prefabs.emplace_back(name, [this, name] {
            GameObject* g = GameObject::Create(name);
            auto* c = g->AddComponent<CircleCollider2D>();
            c->isTrigger = true;
            c->radius = 0.2f;
            auto* p = g->AddComponent<SimpleProjectile>();
            p->LayerCollision = (1u << kFortressLayer) | (1u << kGroundLayer);
            p->DestroyEffect = &effect;
            return g;
        });
    }
    // A pooled bullet placed, initialised and shown as the range attack does.
    SimpleProjectile* Fire(const Prefab& tpl, Vector2 at, Vector2 direction, GameObject* owner = nullptr,
                           Vector2 initialVelocity = {}) {
        GameObject* g = SpawnSystemHelper::GetNextObject(&tpl, false);
        g->transform().SetPosition(at);
        auto* p = g->GetComponent<SimpleProjectile>();
        p->Initialize(owner, direction, initialVelocity, false, 30, 30, 0, {});
        g->SetActive(true);
        return p;
    }
    // Looks for a shown copy by its object name, the template name plus (Clone). Hidden pooled
    // copies are skipped, and null means that no effect is on show.
    GameObject* ShownEffect() const {
        for (GameObject* o : rt->activeScene().Objects())
            if (o->name == "Impact(Clone)" && o->activeInHierarchy()) return o;
        return nullptr;
    }

    // A deque, because emplace_back leaves references to its earlier elements valid and the
    // members below hold such references. It stands ahead of bullet and fireball since members are
    // built in declaration order and BulletTemplate adds to it.
    std::deque<Prefab> prefabs;
    const Prefab& effect = MakePrefab("Impact");
    const Prefab& bullet = BulletTemplate("[ENEMY] Bullet");
    const Prefab& fireball = BulletTemplate("[ENEMY] Fireball");
};

TEST_F(SimpleProjectileTest, FliesAlongItsDirectionWithOnlyTheXOfTheInitialVelocity) {
    struct Case {
        Vector2 direction, initialVelocity, expectedShift;
    };
    // Without an initial velocity the bullet covers 3 units in one second. In the second row x = 1
    // doubles that to 6, while y = 5 must leave the height at 10.
    const std::vector<Case> cases = {
        {{-1, 0}, {0, 0}, {-3, 0}},
        {{1, 0}, {1, 5}, {6, 0}},
        {{0, 1}, {0, 0}, {0, 3}},
    };
    for (const Case& c : cases) {
        SimpleProjectile* p = Fire(bullet, {0, 10}, c.direction, nullptr, c.initialVelocity);
        Advance(1.0);
        const Vector3 at = p->transform()->position();
        EXPECT_NEAR(at.x, c.expectedShift.x, 0.06f);
        EXPECT_NEAR(at.y, 10 + c.expectedShift.y, 0.06f);
        p->gameObject()->SetActive(false);
    }
}

TEST_F(SimpleProjectileTest, HitsTheFortressOnceWithItsOwnDamageAndDisappearsWithItsEffect) {
    DamageRecorder* wall = Wall(-3);
    GameObject* owner = Make("Shooter");
    SimpleProjectile* p = Fire(bullet, {0, 1}, {-1, 0}, owner);
    // Set after Initialize: the hit must carry the value the field has at contact, 45, and not a
    // number handed over earlier.
    p->Damage = 45;

    // At 3 units a second the bullet is near x = -1.5 here, short of the wall at -3. Another
    // second would take it to -4.5, so the contact falls within the second wait.
    Advance(0.5);
    EXPECT_TRUE(wall->hits.empty());
    EXPECT_TRUE(p->gameObject()->activeSelf());

    Advance(1.0);
    ASSERT_EQ(wall->hits.size(), 1u);
    EXPECT_EQ(wall->hits[0].damage, 45);
    EXPECT_EQ(wall->hits[0].instigator, owner);
    EXPECT_FALSE(p->gameObject()->activeSelf());
    GameObject* fx = ShownEffect();
    ASSERT_NE(fx, nullptr);
    // The effect sits 0.1 above the flight height of 1, at the x of the recorded hit point.
    EXPECT_NEAR(fx->transform().position().y, 1.1f, 1e-4f);
    EXPECT_NEAR(fx->transform().position().x, wall->hits[0].hitPoint.x, 1e-4f);
}

TEST_F(SimpleProjectileTest, DisappearsAfterItsTimeToLive) {
    SimpleProjectile* p = Fire(bullet, {0, 10}, {1, 0});
    // Brackets the lifetime between 2.9 and 3.1 seconds. The test puts nothing in the way, so time
    // alone must hide the bullet, and the effect still appears.
    Advance(2.9);
    EXPECT_TRUE(p->gameObject()->activeSelf());
    Advance(0.2);
    EXPECT_FALSE(p->gameObject()->activeSelf());
    EXPECT_NE(ShownEffect(), nullptr);
}

TEST_F(SimpleProjectileTest, RoutesEachKindOfContact) {
    GameObject* owner = Box("Shooter", {0, 0}, {1, 1}, kFortressLayer);
    owner->AddComponent<DamageRecorder>();
    GameObject* wallRoot = Make("Fortress root");
    auto* rootRecorder = wallRoot->AddComponent<DamageRecorder>();
    GameObject* part = Box("body", {0, 0}, {1, 1}, kFortressLayer);
    part->AddComponent<BodyPartRecorder>();
    GameObject* outOfMask = Box("Enemy wall", {0, 0}, {1, 1}, kEnemyLayer);
    outOfMask->AddComponent<DamageRecorder>();

    struct Case {
        const char* what;
        Collider2D* other;
        bool hidden;
    };
    // Both bullets are moved to the fortress layer to pass LayerCollision, which leaves the owner
    // as the only difference between their two rows.
    SimpleProjectile* sameOwner = Fire(bullet, {0, 20}, {}, owner);
    SimpleProjectile* otherOwner = Fire(bullet, {0, 20}, {}, nullptr);
    sameOwner->gameObject()->layer = otherOwner->gameObject()->layer = kFortressLayer;
    // The owner and the body part are on the fortress layer too, so it is not the mask that spares
    // them. The child wall has no recorder of its own: its hit must reach the one on the root.
    const std::vector<Case> cases = {
        {"the fortress", Wall(0)->GetComponent<Collider2D>(), true},
        {"a fortress collider on a child", Box("Wall", {0, 0}, {1, 1}, kFortressLayer, wallRoot)->GetComponent<Collider2D>(), true},
        {"a layer outside LayerCollision", outOfMask->GetComponent<Collider2D>(), false},
        {"its owner", owner->GetComponent<Collider2D>(), false},
        {"an enemy body part", part->GetComponent<Collider2D>(), false},
        {"the ground", Box("Rock", {0, 0}, {1, 1}, kGroundLayer)->GetComponent<Collider2D>(), true},
        {"a bullet of the same owner", sameOwner->GetComponent<Collider2D>(), false},
        {"a bullet of another owner", otherOwner->GetComponent<Collider2D>(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // With no direction and no time advanced, the contact passed by hand is the only one this
        // bullet gets.
        SimpleProjectile* p = Fire(bullet, {0, 20}, {}, owner);
        p->OnTriggerEnter2D(c.other);
        EXPECT_EQ(!p->gameObject()->activeSelf(), c.hidden);
        p->gameObject()->SetActive(false);
    }
    EXPECT_EQ(rootRecorder->hits.size(), 1u);
    EXPECT_TRUE(owner->GetComponent<DamageRecorder>()->hits.empty());
    EXPECT_TRUE(outOfMask->GetComponent<DamageRecorder>()->hits.empty());
    EXPECT_EQ(part->GetComponent<BodyPartRecorder>()->hits, 0);
}

TEST_F(SimpleProjectileTest, DisappearsOnceWhenTwoContactsComeInOneStep) {
    DamageRecorder* wall = Wall(0);
    GameObject* rock = Box("Rock", {0, 0}, {1, 1}, kGroundLayer);
    SimpleProjectile* p = Fire(bullet, {0, 20}, {});
    p->OnTriggerEnter2D(wall->GetComponent<Collider2D>());
    p->OnTriggerEnter2D(rock->GetComponent<Collider2D>());
    // The wall contact has already hidden the bullet, so neither the rock nor this damage may
    // bring up a second Impact.
    p->TakeDamage(1, {}, {}, nullptr);
    EXPECT_EQ(wall->hits.size(), 1u);
    EXPECT_EQ(Shown("Impact(Clone)"), 1);
}

TEST_F(SimpleProjectileTest, OnlyTheSevenHardenedTemplatesSurviveBeingShotDown) {
    // The whole object name is matched, ending included: [ENEMY] Fireball without (Clone) is not
    // hardened. Of the robot bullets, 7 still is and 8 is not.
    for (const char* name : {"Cannon Skeleton(Clone)", "[ENEMY] Fireball(Clone)", "[ENEMY] Special Fireball(Clone)",
                             "[ENEMY] Robot Bullet 1(Clone)", "[ENEMY] Robot Bullet 4(Clone)",
                             "[ENEMY] Robot Bullet 7(Clone)"})
        EXPECT_TRUE(SimpleProjectile::IsHardened(name)) << name;
    for (const char* name : {"[ENEMY] Robot Bullet 8(Clone)", "[ENEMY] Fireball", "[ENEMY] Bullet(Clone)"})
        EXPECT_FALSE(SimpleProjectile::IsHardened(name)) << name;

    SimpleProjectile* plain = Fire(bullet, {0, 10}, {1, 0});
    SimpleProjectile* hard = Fire(fireball, {0, 12}, {1, 0});
    // The largest finite float shows that the fireball ignores damage and does not merely have a
    // lot of health.
    const float biggest = std::numeric_limits<float>::max();
    plain->TakeDamage(biggest, {}, {}, nullptr);
    hard->TakeDamage(biggest, {}, {}, nullptr);
    EXPECT_FALSE(plain->gameObject()->activeSelf());
    EXPECT_TRUE(hard->gameObject()->activeSelf());
    EXPECT_NE(ShownEffect(), nullptr);
}

TEST_F(SimpleProjectileTest, AppendsItselfToTheListenersAtStartWithoutTheDuplicateCheck) {
    SimpleProjectile* p = Fire(bullet, {0, 10}, {1, 0});
    // The bullet joins the listeners in its start, which runs in this frame.
    Frames(1);
    auto count = [&] {
        int n = 0;
        for (const auto& l : gm->listeners) n += l.get() == static_cast<IListener*>(p) ? 1 : 0;
        return n;
    };
    EXPECT_EQ(count(), 1);
    gm->StartGame();  // collects every shown listener again
    EXPECT_EQ(count(), 2);
    p->gameObject()->SetActive(false);
    p->gameObject()->SetActive(true);
    Frames(1);
    EXPECT_EQ(count(), 2);  // start runs once per object
}

TEST_F(SimpleProjectileTest, ExplosionPicksTheVisualAtStart) {
    for (bool explosion : {false, true}) {
        // The visual is chosen in start, which runs once per object, so each round needs a bullet
        // that has not started yet.
        GameObject* g = SpawnSystemHelper::GetNextObject(&bullet, false);
        auto* p = g->GetComponent<SimpleProjectile>();
        GameObject* normal = Make("Normal", g);
        GameObject* dart = Make("Dart", g);
        p->NormalFX = normal;
        p->DartFX = dart;
        p->Initialize(nullptr, {1, 0}, {}, explosion);
        g->SetActive(true);
        Frames(1);
        EXPECT_EQ(normal->activeSelf(), !explosion);
        EXPECT_EQ(dart->activeSelf(), explosion);
    }
}

}  // namespace
