// Queries bring only their own layers up to date, once per frame phase, and a collider without a
// rigidbody reaches Box2D only before a step (and only while a dynamic body could touch it). These
// tests hold what the game relies on: a query sees what earlier phases moved, and a falling body
// still lands on a collider that was out of Box2D's broad phase when it appeared.

#include <gtest/gtest.h>

#include "engine/Runtime.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

using namespace bowhold;

namespace {

class Landing : public Behaviour {
public:
    int contacts = 0;
    void OnCollisionEnter2D(const Collision2D&) override { ++contacts; }
};

class QuerySyncTest : public ::testing::Test {
protected:
    QuerySyncTest() { Physics2D::EnsureWorld(rt); }

    GameObject* Box(int layer, Vector2 at) {
        GameObject* g = GameObject::Create("box");
        g->layer = layer;
        g->transform().SetPosition(at);
        g->AddComponent<BoxCollider2D>()->size = {2, 1};
        return g;
    }

    // A new frame inside the Update phase, as a behaviour's query sees it.
    void NextUpdate() {
        ++rt.time().frameCount;
        rt.scheduler().SetPhase(FramePhase::Update);
    }

    Collider2D* Down(float x, uint32_t mask) { return Physics2D::Raycast({x, 5}, {0, -1}, 10, mask).collider; }

    Runtime rt;
};

TEST_F(QuerySyncTest, AQuerySeesWhatEarlierFramesMovedAndRelayered) {
    GameObject* box = Box(9, {0, 0});
    Collider2D* collider = box->GetComponent<Collider2D>();
    NextUpdate();
    EXPECT_EQ(Down(0, 1u << 9), collider);

    box->transform().SetPosition({5, 0});
    EXPECT_EQ(Down(5, 1u << 9), nullptr) << "within one phase the world is brought up to date once";
    NextUpdate();
    EXPECT_EQ(Down(5, 1u << 9), collider);
    EXPECT_EQ(Down(0, 1u << 9), nullptr);

    // A query of another layer first, then the box moves to that layer.
    NextUpdate();
    EXPECT_EQ(Down(5, 1u << 10), nullptr);
    box->layer = 10;
    NextUpdate();
    EXPECT_EQ(Down(5, 1u << 10), collider);
    EXPECT_EQ(Down(5, 1u << 9), nullptr);
    rt.scheduler().SetPhase(FramePhase::Outside);
}

TEST_F(QuerySyncTest, AFallingBodyLandsOnALoneColliderMovedBeforeItCame) {
    GameObject* box = Box(9, {0, 0});
    rt.RunFrames(10);  // no dynamic body yet: Box2D does not need the box
    box->transform().SetPosition({4, 0});
    rt.RunFrames(10);

    GameObject* ball = GameObject::Create("ball");
    ball->layer = 10;
    ball->transform().SetPosition({4, 3});
    ball->AddComponent<CircleCollider2D>()->radius = 0.25f;
    ball->AddComponent<Rigidbody2D>();
    auto* landing = ball->AddComponent<Landing>();
    rt.RunFrames(120);

    EXPECT_GE(landing->contacts, 1);
    EXPECT_NEAR(ball->transform().position().y, 0.75f, 0.05f);  // resting on the box's top, where it now stands
}

}  // namespace
