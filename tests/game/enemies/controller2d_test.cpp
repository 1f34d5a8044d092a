/*
 * Moves one box-shaped mover through a small hand-built scene and checks how far Move takes it and
 * what it reports about the surfaces it met. The fixture creates the static pieces, then the
 * mover, and runs one frame before a test uses it. A test puts the mover down with Place, calls
 * Move, and compares the new position and the collisions record with values worked out from the
 * scene's geometry. Several cases may share one mover, so state that affects the outcome is
 * written again before each move.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "game/enemies/Controller2D.h"

using namespace bowhold;

namespace {

constexpr int kGround = 8;
constexpr int kEnemy = 9;
const float kTan30 = std::tan(30 * Mathf::Deg2Rad);

// Ground with its top at y = 0 for x < 10; a 30-degree slope rising from x = 10 to 20; a wall whose
// face is at x = -19; a one-way platform from y = 2 to 2.2 over x in [-8, -4]; a ledge ending at x = 40.
class Controller2DTest : public ::testing::Test {
protected:
    Controller2DTest() {
        Physics2D::EnsureWorld(rt);
        Solid("ground", {-15, -0.5f}, {50, 1});
        Solid("ledge", {45, -0.5f}, {10, 1});
        Solid("wall", {-19.5f, 2.5f}, {1, 5});
        GameObject* platform = Solid("platform", {-6, 2.1f}, {4, 0.2f});
        platform->tag = "Through";
        GameObject* slope = GameObject::Create("slope");
        slope->layer = kGround;
        // The object stays at the origin, so these points are world positions; the far corner is
        // 10 * tan 30, about 5.77, high.
        slope->AddComponent<PolygonCollider2D>()->points = {{10, 0}, {20, 0}, {20, 10 * kTan30}};

        GameObject* enemy = GameObject::Create("enemy");
        enemy->layer = kEnemy;
        box = enemy->AddComponent<BoxCollider2D>();
        mover = enemy->AddComponent<Controller2D>();
        // The mask holds layer 8 alone, which keeps the mover's own box on layer 9 out of its ray
        // hits.
        mover->collisionMask = 1u << kGround;
        rt.RunFrames(1);  // Start
    }

    static GameObject* Solid(const char* name, Vector2 centre, Vector2 size) {
        GameObject* g = GameObject::Create(name);
        g->layer = kGround;
        g->transform().SetPosition(centre);
        g->AddComponent<BoxCollider2D>()->size = size;
        return g;
    }

    // A wall to the right of the mover whose face makes `degrees` with up, 0.05 from its bottom-right
    // ray origin.
    void TiltedWall(float degrees) {
        // Reads the stored ray origins, so Place has to come first. The angle is measured from the
        // horizontal: 90 gives an upright face, less leans it away from the mover, and more makes
        // it overhang.
        const Vector2 face = mover->raycastOrigins.bottomRight + Vector2{0.05f, 0};
        const Vector2 along{std::cos(degrees * Mathf::Deg2Rad), std::sin(degrees * Mathf::Deg2Rad)};
        GameObject* g = GameObject::Create("tilted");
        g->layer = kGround;
        g->AddComponent<PolygonCollider2D>()->points = {face - along * 3, face + along * 3,
                                                        face + along * 3 + Vector2{3, 0}, face - along * 3 + Vector2{3, 0}};
    }

    void Place(Vector2 centre) {
        mover->transform()->SetPosition(centre);
        // The origins are stored values; without this refresh TiltedWall would measure from the
        // mover's former spot.
        mover->UpdateRaycastOrigins();
    }
    Vector2 Position() const { return mover->transform()->position(); }

    Runtime rt;
    BoxCollider2D* box = nullptr;
    Controller2D* mover = nullptr;
};

TEST_F(Controller2DTest, RaySpacingFollowsTheShrunkBounds) {
    // A skin of 0.015 comes off each side: (1.03 - 0.03) over the 3 gaps between 4 rays is 1/3,
    // and (2.03 - 0.03) over the single gap between 2 rays is 2.
    box->size = {1.03f, 2.03f};
    mover->verticalRayCount = 4;
    mover->horizontalRayCount = 1;  // raised to 2
    mover->CalculateRaySpacing();
    EXPECT_NEAR(mover->verticalRaySpacing, 1.0f / 3.0f, 1e-5f);
    EXPECT_EQ(mover->horizontalRayCount, 2);
    EXPECT_NEAR(mover->horizontalRaySpacing, 2.0f, 1e-5f);
    EXPECT_EQ(mover->collisions.faceDir, 1);
}

// One move from a placed start; expected values of the move's report and displacement.
struct MoveCase {
    const char* what;
    Vector2 start;
    // Side faced before the move; it picks the side to probe for walls when the horizontal
    // velocity is 0.
    int faceDir;
    // Written to slopeAngle before the move and expected back as slopeAngleOld.
    float slopeAngleBefore;
    Vector3 velocity;
    bool facingRight;
    Vector2 moved;
    bool below, left, right, isWall, groundAhead, climbing, descending;
};

TEST_F(Controller2DTest, SingleMoves) {
    // Starts with a ray origin a skin away from the slope: beside it (climbing), above it (descending).
    const float onSlopeX = 10 + 0.515f / kTan30 - 0.015f - 0.485f;
    // Going down to the left, the bottom-right origin is the one next to the slope. It lies at x =
    // 15.485, where the surface is 5.485 * tan 30 = 3.167 high; the skin and the 0.485 up to the
    // centre make 3.667.
    const float downSlopeY = (15 + 0.485f - 10) * kTan30 + 0.015f + 0.485f;
    // The box is 1 x 1, so edges lie 0.5 from the centre. Falling from 0.8 leaves a gap of 0.3,
    // which cuts a 0.5 fall to 0.3. At x = -18.45 the left edge is 0.05 from the wall, and that
    // gap is closed even with no horizontal velocity. Climbing turns a step of 1 into cos 30 and
    // sin 30, or 0.866 and 0.5; a jump of 0.6 exceeds that 0.5, so its height is kept. At x = 40.2
    // the box straddles the ledge's edge, so the side probed decides groundAhead.
    const std::vector<MoveCase> cases = {
        {"falls and lands on flat ground", {0, 0.8f}, 1, 0, {0.1f, -0.5f, 0}, false, {0.1f, -0.3f},
         true, false, false, false, true, false, false},
        {"standing beside a wall feels it and closes in", {-18.45f, 0.5f}, -1, 0, {0, -0.01f, 0}, false, {-0.05f, 0},
         true, true, false, true, true, false, false},
        {"walking into the wall stops at it", {-18.2f, 0.5f}, 1, 0, {-0.5f, -0.01f, 0}, false, {-0.3f, 0},
         true, true, false, true, true, false, false},
        {"climbs a slope of unchanged angle", {onSlopeX, 1}, 1, 30, {1, -0.1f, 0}, true, {0.866025f, 0.5f},
         true, false, false, false, true, true, false},
        {"a jump up the slope keeps its height", {onSlopeX, 1}, 1, 30, {1, 0.6f, 0}, true, {0, 0.6f},
         false, false, true, false, true, false, false},
        {"walks down the slope", {15, downSlopeY}, -1, 30, {-0.1f, -0.1f, 0}, false, {-0.0866025f, -0.05f},
         true, false, false, false, false, false, true},
        {"standing at a ledge probes the facing side (right)", {40.2f, 0.5f}, -1, 0, {0, -0.01f, 0}, true, {0, 0},
         true, false, false, false, true, false, false},
        {"standing at a ledge probes the facing side (left)", {40.2f, 0.5f}, 1, 0, {0, -0.01f, 0}, false, {0, 0},
         true, false, false, false, false, false, false},
        {"walking off the ledge finds no ground ahead", {40.4f, 0.5f}, -1, 0, {-0.1f, -0.01f, 0}, true, {-0.1f, 0},
         true, false, false, false, false, false, false},
        {"moving up passes a one-way platform", {-6, 1.45f}, 1, 0, {0, 0.3f, 0}, false, {0, 0.3f},
         false, false, false, false, false, false, false},
        {"falling onto a one-way platform lands", {-6, 2.75f}, 1, 0, {0, -0.3f, 0}, false, {0, -0.05f},
         true, false, false, false, true, false, false},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.what);
        Place(c.start);
        // The preceding case left its own facing and slope angle behind. The climbing case in
        // particular needs 30 here, so that the slope counts as unchanged.
        mover->collisions.faceDir = c.faceDir;
        mover->collisions.slopeAngle = c.slopeAngleBefore;
        mover->Move(c.velocity, false, c.facingRight, true);
        const Vector2 moved = Position() - c.start;
        EXPECT_NEAR(moved.x, c.moved.x, 2e-4f);
        EXPECT_NEAR(moved.y, c.moved.y, 2e-4f);
        const auto& col = mover->collisions;
        EXPECT_EQ(col.below, c.below);
        EXPECT_EQ(col.left, c.left);
        EXPECT_EQ(col.right, c.right);
        EXPECT_EQ(mover->isWall, c.isWall);
        EXPECT_EQ(col.isGrounedAhead, c.groundAhead);
        EXPECT_EQ(col.climbingSlope, c.climbing);
        EXPECT_EQ(col.descendingSlope, c.descending);
        EXPECT_FLOAT_EQ(col.slopeAngleOld, c.slopeAngleBefore);
        // The record keeps the velocity as requested, not the shortened displacement.
        EXPECT_EQ(col.velocityOld, c.velocity);
    }
}

TEST_F(Controller2DTest, OnlySurfacesStrictlyBetween85And95DegreesAreWalls) {
    const std::vector<std::pair<float, bool>> cases = {{84, false}, {86, true}, {90, true}, {94, true}, {96, false}};
    float x = 100;
    for (auto [degrees, wall] : cases) {
        SCOPED_TRACE(degrees);
        Place({x, 5});  // in the air, far from the scene and the other walls
        TiltedWall(degrees);
        mover->collisions.faceDir = 1;
        // Nothing moves, yet the side given by faceDir is still probed. A face at 84 or 96 degrees
        // therefore counts as a contact on the right without being a wall.
        mover->Move(Vector3{0, 0, 0}, false, true, true);
        EXPECT_EQ(mover->isWall, wall);
        EXPECT_TRUE(mover->collisions.right);
        // Earlier walls stay in the world; each is only a few units wide, so a step of 20 keeps
        // them out of reach.
        x += 20;
    }
}

TEST_F(Controller2DTest, GroundHitRecordsTheObjectBelow) {
    // The bottom edge starts 0.1 above the ground, so a fall of 0.2 is sure to hit it.
    Place({0, 0.6f});
    mover->Move(Vector3{0, -0.2f, 0}, false, false, true);
    ASSERT_TRUE(mover->collisions.hitBelowObj);
    EXPECT_EQ(mover->collisions.hitBelowObj->name, "ground");
    EXPECT_FALSE(mover->collisions.hitAboveObj);
    EXPECT_EQ(mover->collisions.ClosestHit.collider->gameObject()->name, "ground");
}

TEST_F(Controller2DTest, DroppingThroughAPlatformLastsAFifthOfASecond) {
    Place({-6, 2.7f});  // standing on the platform
    // The second argument is the input; pointing it down makes the platform let the mover through,
    // and the full 0.1 is travelled.
    mover->Move(Vector3{0, -0.1f, 0}, Vector2{0, -1});
    EXPECT_TRUE(mover->collisions.fallingThroughPlatform);
    EXPECT_FALSE(mover->collisions.below);
    EXPECT_NEAR(Position().y, 2.6f, 1e-4f);
    rt.RunFrames(6);  // 0.1 s
    EXPECT_TRUE(mover->collisions.fallingThroughPlatform);
    // That makes 13 frames, about 0.217 s, just past the 0.2 s for which the flag holds.
    rt.RunFrames(7);
    EXPECT_FALSE(mover->collisions.fallingThroughPlatform);
}

TEST_F(Controller2DTest, WithoutPhysicsTheMoveIsNotShortened) {
    mover->HandlePhysic = false;
    // The box already rests on the ground, so a full move of 1 ends inside it, with no contact
    // reported.
    Place({0, 0.5f});
    mover->Move(Vector3{0, -1, 0}, false, false, true);
    EXPECT_NEAR(Position().y, -0.5f, 1e-5f);
    EXPECT_FALSE(mover->collisions.below);
}

}  // namespace
