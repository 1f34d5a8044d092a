/*
 * Runs small scenes through the engine's 2D physics and checks where objects end up, what queries
 * return and which contact hooks fire. The fixture holds a Runtime with its physics world; a test
 * builds objects with Box and Ball, advances time with RunFrames, and reads transforms,
 * rigidbodies or a ContactLog. Six frames make 0.1 s and hold five steps of 0.02 s, so the
 * expected distances follow from the frame counts. Some tests run no frame and rely on a query to
 * bring changed colliders up to date.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/Prefab.h"
#include "engine/Runtime.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

using namespace bowhold;

namespace {

// Layer indices, not masks: a query mask needs 1u << kEnemy, while GameObject::layer and
// IgnoreLayerCollision take the index itself.
constexpr int kGround = 8;
constexpr int kEnemy = 9;
constexpr int kArrow = 10;

// Records the contact hooks its object receives, by the other object's name.
class ContactLog : public Behaviour {
public:
    // Names are copied as strings, so the record stays readable after a hook hides or destroys the
    // other object.
    std::vector<std::string> triggers;
    std::vector<std::string> collisions;
    // Filled in step with collisions: normals[i] belongs to collisions[i]. Only the first contact
    // point is kept.
    std::vector<Vector2> normals;
    // Optional extra work for one test; an empty function is skipped. It runs after the names are
    // recorded, so the entry exists even when the callback destroys an object.
    std::function<void(Collider2D*)> onTrigger;
    std::function<void(const Collision2D&)> onCollision;

    void OnTriggerEnter2D(Collider2D* other) override {
        triggers.push_back(other->gameObject()->name);
        if (onTrigger) onTrigger(other);
    }
    void OnCollisionEnter2D(const Collision2D& c) override {
        collisions.push_back(c.collider->gameObject()->name);
        normals.push_back(c.GetContact(0).normal);
        if (onCollision) onCollision(c);
    }
};

class PhysicsTest : public ::testing::Test {
protected:
    PhysicsTest() {
        rt.layers().Set(kGround, "Ground");
        rt.layers().Set(kEnemy, "Enemy");
        rt.layers().Set(kArrow, "Arrow");
        world = Physics2D::EnsureWorld(rt);
    }

    // Without a rigidbody the box stays where its transform puts it; a test adds a Rigidbody2D to
    // make it fall. The position is in world space even under a parent, while size is in local
    // units and still gets the transform's scale.
    static GameObject* Box(const std::string& name, Vector2 at, Vector2 size, int layer = 0, GameObject* parent = nullptr) {
        GameObject* g = GameObject::Create(name, parent);
        g->layer = layer;
        g->transform().SetPosition(at);
        g->AddComponent<BoxCollider2D>()->size = size;
        return g;
    }
    // Falls from the first step, because a new Rigidbody2D is dynamic and under gravity; tests
    // that need straight motion set the gravity scale to 0.
    static GameObject* Ball(const std::string& name, Vector2 at, float radius, int layer = 0) {
        GameObject* g = GameObject::Create(name);
        g->layer = layer;
        g->transform().SetPosition(at);
        g->AddComponent<CircleCollider2D>()->radius = radius;
        g->AddComponent<Rigidbody2D>();
        return g;
    }

    Runtime rt;
    PhysicsWorld* world = nullptr;
};

// The ground's top is at -0.5 + 0.5 = 0, so a crate of height 1 rests with its centre at 0.5. The
// first 30 frames catch it in mid-fall, the next 150 let it settle.
TEST_F(PhysicsTest, DynamicBoxFallsAndRestsOnStaticGround) {
    Box("ground", {0, -0.5f}, {20, 1}, kGround);
    GameObject* crate = Box("crate", {0.3f, 4}, {1, 1});
    auto* rb = crate->AddComponent<Rigidbody2D>();
    rt.RunFrames(30);  // 0.5 s: 25 steps
    EXPECT_LT(crate->transform().position().y, 4.0f);
    EXPECT_LT(rb->velocity().y, -1.0f);
    rt.RunFrames(150);
    EXPECT_NEAR(crate->transform().position().y, 0.5f, 0.03f);
    EXPECT_NEAR(crate->transform().position().x, 0.3f, 1e-3f);
    EXPECT_NEAR(rb->velocity().magnitude(), 0.0f, 0.05f);
    EXPECT_NEAR(crate->transform().eulerAngles().z, 0.0f, 0.01f);
    // Exact equality: 180 frames of 1/60 s must neither lose nor gain a step through rounding.
    EXPECT_EQ(world->stepCount(), 150);  // 3 s of 0.02 s steps
}

// The setters run while body() is still null, so velocity, impulse and gravity scale have to be
// held until the body is made. Five steps at 3 units/s then give x = 0.3.
TEST_F(PhysicsTest, ValuesSetBeforeTheBodyExistsApplyWhenItIsMade) {
    GameObject* arrow = Ball("arrow", {0, 0}, 0.1f);
    auto* rb = arrow->GetComponent<Rigidbody2D>();
    EXPECT_EQ(rb->body(), nullptr);  // made at the next step or query
    rb->SetGravityScale(0);
    rb->SetVelocity({3, 0});
    rb->AddForce({0, 50}, ForceMode2D::Impulse);  // mass 1: +50 units/s up
    rt.RunFrames(6);                               // 0.1 s: 5 steps
    ASSERT_NE(rb->body(), nullptr);
    EXPECT_NEAR(rb->velocity().x, 3.0f, 1e-4f);
    EXPECT_NEAR(rb->velocity().y, 50.0f, 1e-3f);
    EXPECT_NEAR(arrow->transform().position().x, 0.3f, 1e-3f);
    // Teleporting through the transform moves the body, and hiding keeps the velocity.
    arrow->transform().SetPosition({10, 10});
    arrow->SetActive(false);
    EXPECT_EQ(rb->body(), nullptr);
    arrow->SetActive(true);
    // Six frames have used 0.1 s, so two more reach 0.133 s and cross only the step at 0.12: x =
    // 10 + 3 * 0.02 = 10.06. Starting from 10 also shows that the position set just before hiding
    // was kept.
    rt.RunFrames(2);  // one step
    EXPECT_NEAR(arrow->transform().position().x, 10.06f, 1e-3f);
    EXPECT_NEAR(rb->velocity().y, 50.0f, 1e-3f);
}

// Gravity and angular drag are off so that the angle is plain speed times time: 90 * 0.6 = 54. The
// body's own angle starts at 180 for a ball facing right, so rotation() ends near 234.
TEST_F(PhysicsTest, DynamicBodyTurnsItsZAngleAndKeepsTheMirror) {
    GameObject* ball = Ball("ball", {0, 0}, 0.5f);
    ball->transform().localEulerAngles = {0, 180, 0};  // faces right
    auto* rb = ball->GetComponent<Rigidbody2D>();
    rb->SetGravityScale(0);
    rb->SetAngularDrag(0);
    rb->SetAngularVelocity(90);  // degrees per second, counter-clockwise on screen
    rt.RunFrames(36);            // 0.6 s: 54 degrees
    EXPECT_NEAR(rb->rotation() - 180.0f, 54.0f, 0.05f);
    // A step may change only the z angle; if y lost its 180, the object would face the other way.
    EXPECT_FLOAT_EQ(ball->transform().localEulerAngles.y, 180.0f);
    // With y = 180 the local z angle turns the other way on screen.
    EXPECT_NEAR(Mathf::DeltaAngle(0, ball->transform().localEulerAngles.z), -54.0f, 0.05f);
}

// The parent's scale turns the 1 x 1 box into 2 x 3 and the offset of 0.5 into 1. The half turn
// about y sends that offset left, so the centre is at 10 - 1 = 9 and the box spans x from 8 to 10.
TEST_F(PhysicsTest, CollidersScaleAndMirrorWithTheirTransform) {
    GameObject* parent = GameObject::Create("parent");
    parent->transform().localScale = {2, 3, 1};
    parent->transform().SetPosition({10, 0});
    GameObject* child = Box("child", {10, 0}, {1, 1}, 0, parent);
    child->GetComponent<BoxCollider2D>()->offset = {0.5f, 0};
    child->transform().localEulerAngles = {0, 180, 0};  // the offset goes to the left
    auto* box = child->GetComponent<BoxCollider2D>();
    Bounds b = box->bounds();
    EXPECT_NEAR(b.min().x, 8.0f, 1e-4f);
    EXPECT_NEAR(b.max().x, 10.0f, 1e-4f);
    EXPECT_NEAR(b.size.y, 3.0f, 1e-4f);
    // No frame has run yet, so the query itself has to bring the box in, and its left side must be
    // at the same 8 that bounds() gave.
    RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, box);
    EXPECT_NEAR(hit.distance, 8.0f, 1e-3f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-4f);
}

// The ground's top is y = 0; the trigger zone covers x 1.5 to 2.5 and the enemy x 4.5 to 5.5, both
// from y 0 to 2. The zone lies on the enemy layer too, so enemyMask selects both and a ray from
// the left meets the zone first.
TEST_F(PhysicsTest, QueriesFollowMasksTriggersAndShapes) {
    Box("ground", {0, -0.5f}, {40, 1}, kGround);
    Box("enemy", {5, 1}, {1, 2}, kEnemy);
    GameObject* zone = Box("zone", {2, 1}, {1, 2}, kEnemy);
    zone->GetComponent<BoxCollider2D>()->isTrigger = true;
    GameObject* ell = GameObject::Create("ell");  // an L: the notch at top right is empty
    ell->transform().SetPosition({-10, 0});
    ell->AddComponent<PolygonCollider2D>()->points = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    GameObject* wire = GameObject::Create("wire");
    wire->AddComponent<EdgeCollider2D>()->points = {{-20, 5}, {-15, 5}};
    const uint32_t enemyMask = 1u << kEnemy, groundMask = 1u << kGround;

    // A miss becomes "none", so each case compares plain names and a failure prints what was hit
    // instead.
    auto name = [](const RaycastHit2D& h) { return h ? h.collider->gameObject()->name : std::string("none"); };
    auto nameOf = [](Collider2D* c) { return c ? c->gameObject()->name : std::string("none"); };
    struct Case {
        const char* what;
        std::function<std::string()> run;
        std::string expected;
    };
    // The numbers sit close to an edge on purpose. The 1.4 ray ends 0.1 before the zone. The cast
    // circle of radius 0.5 at y 2.3 reaches down to 1.8, below the boxes' top at 2, while at 2.6
    // it reaches only 2.1. The overlap circle at 5.7 reaches left to 5.4, inside the enemy's side
    // at 5.5. In the L's own space the two points are (0.5, 1.5), in the upright arm, and (1.5,
    // 1.5), in the notch.
    const std::vector<Case> cases = {
        {"ray meets the trigger first", [&] { return name(Physics2D::Raycast({0, 1}, {1, 0}, 100, enemyMask)); }, "zone"},
        {"ray stops at its length", [&] { return name(Physics2D::Raycast({0, 1}, {1, 0}, 1.4f, enemyMask)); }, "none"},
        {"mask leaves the enemies out", [&] { return name(Physics2D::Raycast({0, 1}, {1, 0}, 100, groundMask)); }, "none"},
        {"ray down finds the ground", [&] { return name(Physics2D::Raycast({3, 5}, {0, -1})); }, "ground"},
        {"starting inside is not a hit", [&] { return name(Physics2D::Raycast({5, 1}, {1, 0}, 10, enemyMask)); }, "none"},
        {"linecast between points", [&] { return name(Physics2D::Linecast({8, 1}, {4, 1}, enemyMask)); }, "enemy"},
        {"linecast short of it", [&] { return name(Physics2D::Linecast({8, 1}, {6, 1}, enemyMask)); }, "none"},
        {"circle cast grazes the top", [&] { return name(Physics2D::CircleCast({0, 2.3f}, 0.5f, {1, 0}, 10, enemyMask)); }, "zone"},
        {"circle cast passes above", [&] { return name(Physics2D::CircleCast({0, 2.6f}, 0.5f, {1, 0}, 10, enemyMask)); }, "none"},
        {"overlap circle", [&] { return nameOf(Physics2D::OverlapCircle({5.7f, 1}, 0.3f, enemyMask)); }, "enemy"},
        {"overlap point in the L", [&] { return nameOf(Physics2D::OverlapPoint({-9.5f, 1.5f})); }, "ell"},
        {"overlap point in its notch", [&] { return nameOf(Physics2D::OverlapPoint({-8.5f, 1.5f})); }, "none"},
        {"edge from above", [&] { return name(Physics2D::Raycast({-17, 8}, {0, -1})); }, "wire"},
        {"edge from below", [&] { return name(Physics2D::Raycast({-17, 2}, {0, 1})); }, "wire"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.run(), c.expected) << c.what;

    // Hits come nearest first. The fraction is distance over ray length, here 4.5 / 100 = 0.045.
    auto all = Physics2D::RaycastAll({0, 1}, {1, 0}, 100, enemyMask);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(name(all[0]), "zone");
    EXPECT_NEAR(all[0].distance, 1.5f, 1e-4f);
    EXPECT_NEAR(all[1].distance, 4.5f, 1e-4f);
    EXPECT_NEAR(all[1].point.x, 4.5f, 1e-4f);
    EXPECT_NEAR(all[1].fraction, 0.045f, 1e-6f);
    // Centre 3.5 and radius 2 reach from 1.5 to 5.5, so the circle overlaps both boxes.
    EXPECT_EQ(Physics2D::OverlapCircleAll({3.5f, 1}, 2, enemyMask).size(), 2u);

    // Set last because it changes the queries that follow: the ray now passes through the zone and
    // finds the enemy.
    Physics2D::SetQueriesHitTriggers(false);
    EXPECT_EQ(name(Physics2D::Raycast({0, 1}, {1, 0}, 100, enemyMask)), "enemy");
    EXPECT_EQ(Physics2D::OverlapCircleAll({3.5f, 1}, 2, enemyMask).size(), 1u);
}

// No frame runs here, so each change has to be picked up by the next query. After the move the box
// covers y 2.5 to 3.5, and the ray along y = 0 has nothing left to hit.
TEST_F(PhysicsTest, QueriesSeeMovedAndHiddenColliders) {
    GameObject* enemy = Box("enemy", {5, 0}, {1, 1}, kEnemy);
    EXPECT_TRUE(Physics2D::Raycast({0, 0}, {1, 0}));
    enemy->transform().SetPosition({5, 3});  // moved by its own controller
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}));
    EXPECT_TRUE(Physics2D::Raycast({0, 3}, {1, 0}));
    enemy->SetActive(false);
    EXPECT_FALSE(Physics2D::Raycast({0, 3}, {1, 0}));
    EXPECT_EQ(Physics2D::OverlapPoint({5, 3}), nullptr);
    enemy->SetActive(true);
    EXPECT_TRUE(Physics2D::Raycast({0, 3}, {1, 0}));
    enemy->GetComponent<BoxCollider2D>()->SetEnabled(false);
    EXPECT_FALSE(Physics2D::Raycast({0, 3}, {1, 0}));
}

// The ball starts inside the zone, which covers y 3 to 7, and above the ground. With the two
// layers ignoring each other it must fire no trigger and fall on, where landing would have left it
// at y 0.25.
TEST_F(PhysicsTest, IgnoredLayersNeitherCollideNorTrigger) {
    Box("ground", {0, -0.5f}, {20, 1}, kGround);
    GameObject* zone = Box("zone", {0, 5}, {4, 4}, kGround);
    zone->GetComponent<BoxCollider2D>()->isTrigger = true;
    auto* zoneLog = zone->AddComponent<ContactLog>();
    GameObject* ball = Ball("ball", {0, 6}, 0.25f, kArrow);
    Physics2D::IgnoreLayerCollision(kGround, kArrow);
    // Asked with the layers swapped, because the pair has no order: ignoring it from one side must
    // show from the other.
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(kArrow, kGround));
    EXPECT_EQ(Physics2D::GetLayerCollisionMask(kArrow) & (1u << kGround), 0u);
    rt.RunFrames(120);
    EXPECT_LT(ball->transform().position().y, -2.0f);  // fell through the ground
    EXPECT_TRUE(zoneLog->triggers.empty());
    // Queries do not use the matrix.
    EXPECT_TRUE(Physics2D::Raycast({0, 3}, {0, -1}, 10, 1u << kGround));
}

// Moves made through the transform must still produce contacts. The zone covers x -1 to 1 and the
// body overlaps it for many steps in a row, yet each log gets a single entry.
TEST_F(PhysicsTest, TriggerReportsATransformMovedColliderOnceAndAgainAfterReenabling) {
    GameObject* zone = Box("zone", {0, 0}, {2, 2}, kGround);
    auto* zoneCollider = zone->GetComponent<BoxCollider2D>();
    zoneCollider->isTrigger = true;
    auto* zoneLog = zone->AddComponent<ContactLog>();
    GameObject* enemy = GameObject::Create("enemy");
    enemy->layer = kEnemy;
    enemy->transform().SetPosition({-5, 0});
    enemy->AddComponent<Rigidbody2D>()->SetIsKinematic(true);
    auto* enemyLog = enemy->AddComponent<ContactLog>();  // reached through the rigidbody
    Box("body", {-5, 0}, {0.5f, 1}, kEnemy, enemy);  // a body part, on a child
    for (int i = 0; i < 60; ++i) {  // walks right through the zone, moved by hand
        enemy->transform().Translate({0.1f, 0, 0});
        rt.RunFrames(1);
    }
    EXPECT_EQ(zoneLog->triggers, (std::vector<std::string>{"body"}));
    EXPECT_EQ(enemyLog->triggers, (std::vector<std::string>{"zone"}));

    enemy->transform().SetPosition({0, 0});  // stands inside
    rt.RunFrames(4);
    // Cleared only after four frames have dealt with the move, so the ten quiet frames show that
    // staying inside is not reported again.
    zoneLog->triggers.clear();
    rt.RunFrames(10);
    EXPECT_TRUE(zoneLog->triggers.empty());
    // Two frames last 0.033 s and so contain at least one step: enough for the world to lose the
    // collider, and then to report its return as a new entry.
    zoneCollider->SetEnabled(false);
    rt.RunFrames(2);
    zoneCollider->SetEnabled(true);
    rt.RunFrames(2);
    EXPECT_EQ(zoneLog->triggers, (std::vector<std::string>{"body"}));
}

// Both boxes overlap the zone from the start. The hook disables the zone at the first report, and
// the one for b must then not be delivered.
TEST_F(PhysicsTest, TriggerThatSwitchesItselfOffSkipsTheRestOfTheStep) {
    GameObject* zone = Box("blast", {0, 0}, {4, 4});
    auto* zoneCollider = zone->GetComponent<BoxCollider2D>();
    zoneCollider->isTrigger = true;
    auto* log = zone->AddComponent<ContactLog>();
    // The hook captures locals by reference, so frames may run only while the test body is active.
    log->onTrigger = [&](Collider2D*) { zoneCollider->SetEnabled(false); };
    Box("a", {-1, 0}, {1, 1}, kEnemy);
    Box("b", {1, 0}, {1, 1}, kEnemy);
    rt.RunFrames(2);
    EXPECT_EQ(log->triggers, (std::vector<std::string>{"a"}));
}

// The rigidbody sits on the bomb and the collider on its child, so one touch has to reach three
// logs. Each is told the other side's collider: the ground sees the shell, not the bomb.
TEST_F(PhysicsTest, CollisionReachesBothObjectsAndTheRigidbodyOwner) {
    GameObject* ground = Box("ground", {0, -0.5f}, {20, 1}, kGround);
    auto* groundLog = ground->AddComponent<ContactLog>();
    GameObject* bomb = GameObject::Create("bomb");
    bomb->transform().SetPosition({0, 2});
    bomb->AddComponent<Rigidbody2D>()->SetVelocity({0, -5});
    auto* bombLog = bomb->AddComponent<ContactLog>();
    GameObject* shell = GameObject::Create("shell", bomb);  // the collider sits on a child
    shell->AddComponent<CircleCollider2D>()->radius = 0.3f;
    auto* shellLog = shell->AddComponent<ContactLog>();
    rt.RunFrames(60);
    EXPECT_EQ(groundLog->collisions, (std::vector<std::string>{"shell"}));
    EXPECT_EQ(bombLog->collisions, (std::vector<std::string>{"ground"}));
    EXPECT_EQ(shellLog->collisions, (std::vector<std::string>{"ground"}));
    ASSERT_EQ(bombLog->normals.size(), 1u);
    EXPECT_NEAR(bombLog->normals[0].y, 1.0f, 1e-4f);   // away from the ground, toward the bomb
    EXPECT_NEAR(groundLog->normals[0].y, -1.0f, 1e-4f);
}

// Changes the world from inside its own hooks: the ball spawns a body on entering the zone and
// another on landing, then hides the ground and destroys itself. Each hook must fire once, hence
// exactly two spawned bodies.
TEST_F(PhysicsTest, HooksMayCreateHideAndDestroyBodies) {
    Box("ground", {0, -0.5f}, {20, 1}, kGround);
    GameObject* zone = Box("zone", {0, 0.5f}, {20, 1});
    zone->GetComponent<BoxCollider2D>()->isTrigger = true;
    GameObject* ball = Ball("ball", {0, 3}, 0.25f);
    auto* log = ball->AddComponent<ContactLog>();
    std::vector<GameObject*> made;
    auto spawn = [&](const char* name) {
        GameObject* g = Ball(name, {5, 5}, 0.2f);
        g->GetComponent<Rigidbody2D>()->SetVelocity({0, 2});
        made.push_back(g);
    };
    log->onTrigger = [&](Collider2D*) { spawn("from-trigger"); };
    log->onCollision = [&](const Collision2D& c) {
        spawn("from-collision");
        c.collider->gameObject()->SetActive(false);  // the ground goes away
        Destroy(ball);
    };
    rt.RunFrames(90);
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(made[0]->name, "from-trigger");
    EXPECT_EQ(made[1]->name, "from-collision");
    EXPECT_EQ(GameObject::Find("ball"), nullptr);
    // They start at y 5 moving up at 2, so being below 5 takes a rise and a fall; a body left out
    // of the simulation would still be at 5.
    for (GameObject* g : made) EXPECT_LT(g->transform().position().y, 5.0f);  // they simulate
}

// Turned by 90 degrees, the rocket has its own x axis pointing up, so an impulse of 2 on mass 1
// gives a y speed of 2. The frozen rotation must cancel the torque.
TEST_F(PhysicsTest, RelativeForcesConstraintsAndBounciness) {
    GameObject* rocket = Ball("rocket", {0, 10}, 0.2f);
    rocket->transform().localEulerAngles = {0, 0, 90};
    auto* rb = rocket->GetComponent<Rigidbody2D>();
    rb->SetGravityScale(0);
    rb->SetFreezeRotation(true);
    rb->AddRelativeForce({2, 0}, ForceMode2D::Impulse);  // along its own x: world up
    rb->AddTorque(5, ForceMode2D::Impulse);
    rt.RunFrames(2);
    EXPECT_NEAR(rb->velocity().x, 0.0f, 1e-4f);
    EXPECT_NEAR(rb->velocity().y, 2.0f, 1e-4f);
    EXPECT_NEAR(rb->angularVelocity(), 0.0f, 1e-4f);

    Box("floor", {20, -0.5f}, {4, 1}, kGround)->GetComponent<BoxCollider2D>()->bounciness = 1;
    GameObject* ball = Ball("ball", {20, 2}, 0.25f);
    ball->GetComponent<Collider2D>()->bounciness = 1;
    rt.RunFrames(40);  // falls for about 0.6 s, then goes back up
    EXPECT_GT(ball->GetComponent<Rigidbody2D>()->velocity().y, 2.0f);
}

// Box2D asserts on slivers, empty shapes and bad numbers; such colliders simply stay out.
TEST_F(PhysicsTest, DegenerateShapesAndBrokenTransformsStayOutOfTheSimulation) {
    // The colliders that must stay out. The squashed one has to be pushed last, because the end of
    // the test reads it as broken.back().
    std::vector<Collider2D*> broken;
    GameObject* flat = Box("flat", {0, 0}, {0, 1});
    broken.push_back(flat->GetComponent<BoxCollider2D>());
    GameObject* dot = Ball("dot", {2, 0}, 0);
    broken.push_back(dot->GetComponent<CircleCollider2D>());
    GameObject* line = GameObject::Create("line");
    auto* poly = line->AddComponent<PolygonCollider2D>();
    // The four points lie on one line but for a millionth, so the polygon has next to no area.
    poly->points = {{0, 0}, {1, 1}, {2, 2.000001f}, {0, 0.000001f}};
    line->AddComponent<Rigidbody2D>();
    broken.push_back(poly);
    GameObject* lost = Ball("lost", {4, 0}, 0.5f);
    lost->transform().localPosition.x = std::nanf("");
    broken.push_back(lost->GetComponent<CircleCollider2D>());
    GameObject* squashed = Box("squashed", {6, 0}, {1, 1});
    squashed->transform().localScale = {1, 0, 1};
    squashed->AddComponent<Rigidbody2D>();
    broken.push_back(squashed->GetComponent<BoxCollider2D>());
    Box("fine", {8, 0}, {1, 1});

    rt.RunFrames(10);
    for (Collider2D* c : broken) EXPECT_FALSE(c->inSimulation()) << c->gameObject()->name;
    EXPECT_EQ(Physics2D::RaycastAll({-5, 0}, {1, 0}).size(), 1u);
    EXPECT_TRUE(Physics2D::OverlapCircleAll({std::nanf(""), 0}, 1).empty());
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 0}));
    EXPECT_FALSE(Physics2D::Raycast({-5, 0}, {1, 0}, 0));  // zero length
    EXPECT_FALSE(Physics2D::Raycast({-5, 0}, {1, 0}, std::nanf("")));
    EXPECT_FALSE(Physics2D::Linecast({std::nanf(""), 0}, {9, 0}));
    squashed->transform().localScale = {1, 1, 1};  // a shape that becomes valid comes in
    // No frame runs after the scale is repaired, so this query has to bring the shape in.
    EXPECT_EQ(Physics2D::OverlapPoint({6, 0}), broken.back());
}

// Half a second at 1 unit/s gives x = 0.5. The velocity is cleared before MovePosition so that
// only the move can bring the lift to (2, 1), and the jump must leave no speed behind, or the lift
// would drift on.
TEST_F(PhysicsTest, KinematicBodyFollowsVelocityAndMovePosition) {
    GameObject* lift = Box("lift", {0, 0}, {2, 0.5f});
    auto* rb = lift->AddComponent<Rigidbody2D>();
    rb->SetIsKinematic(true);
    rb->SetVelocity({1, 0});
    rt.RunFrames(30);  // 0.5 s
    EXPECT_NEAR(lift->transform().position().x, 0.5f, 1e-4f);
    EXPECT_NEAR(lift->transform().position().y, 0.0f, 1e-6f);  // no gravity
    rb->SetVelocity({0, 0});
    rb->MovePosition({2, 1});
    rt.RunFrames(2);
    EXPECT_NEAR(lift->transform().position().x, 2.0f, 1e-4f);
    EXPECT_NEAR(lift->transform().position().y, 1.0f, 1e-4f);
    EXPECT_NEAR(rb->velocity().magnitude(), 0.0f, 1e-6f);
}

}  // namespace
