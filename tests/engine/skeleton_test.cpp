/*
 * Puts a Skeleton through its paces on one five-bone rig, from bone hierarchy to ragdoll. The
 * tests start animations on numbered tracks, move time on, then compare bone transforms, heard
 * callbacks or events received by a sibling behaviour. Step advances the one skeleton by an exact
 * amount, while RunFrames and Advance run the whole runtime, which physics and deferred
 * destruction need. Expected numbers follow from the rig's setup pose and curves, so a change
 * there shifts them across the tests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Prefab.h"
#include "engine/Runtime.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/SkeletonRagdoll.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

using namespace bowhold;

namespace {

// Sits on the skeleton's own object, so an animation event reaches it by the name it bound.
class Relay : public Behaviour {
public:
    Relay() { Bind("AnimShoot", [this] { calls.push_back("AnimShoot"); }); }
    std::vector<std::string> calls;
};

// hip at (0, 1); body above it; head on the body; an arm off the body, turned up; a bow on the arm.
std::shared_ptr<SkeletonData> MakeRig() {
    auto d = SkeletonData::Make();
    // Parents come before their children. Offsets are in the parent's space, so the head stands at
    // 1 + 0.5 + 0.5 = 2 above the root.
    d->AddBone({"hip", "", {0, 1}, 0, {1, 1}, 0, ""})
        .AddBone({"body", "hip", {0, 0.5f}, 0, {1, 1}, 0.5f, "skin"})
        .AddBone({"head", "body", {0, 0.5f}, 0, {1, 1}, 0, "skin"})
        .AddBone({"arm", "body", {0.2f, 0.3f}, 90, {1, 1}, 0.4f, "cloth"})
        .AddBone({"bow", "arm", {0.4f, 0}, 0, {1, 1}, 0, ""});
    auto idle = AnimationClip::Make("idle", 1.0f);
    // Curve values are added to the setup pose: the head's y runs from 0.5 to 0.6 over the second.
    idle->SetCurve("head", AnimatedProperty::PositionY, AnimationCurve::Linear(0, 0, 1, 0.1f));
    auto shoot = AnimationClip::Make("shoot", 0.4f);
    shoot->SetCurve("arm", AnimatedProperty::RotationZ, AnimationCurve::Linear(0, 0, 0.4f, -40))
        .SetCurve("arm", AnimatedProperty::PositionX, AnimationCurve::Constant(0.1f))
        .AddEvent(0.2f, "AnimShoot");
    auto aim = AnimationClip::Make("aim", 1.0f);
    // Cancels the arm's setup angle of 90, a result that shoot, which turns it by 40 at most,
    // can't produce.
    aim->SetCurve("arm", AnimatedProperty::RotationZ, AnimationCurve::Constant(-90));
    d->AddAnimation(idle).AddAnimation(shoot).AddAnimation(aim);
    return d;
}

struct SkeletonFixture : ::testing::Test {
    // Declared first: the initialisers below create objects without naming a runtime, so one must
    // already exist.
    Runtime rt;
    GameObject* obj = GameObject::Create("archer");
    Skeleton* skel = obj->AddComponent<Skeleton>();
    Relay* relay = obj->AddComponent<Relay>();
    std::vector<std::string> heard;
    void SetUp() override {
        obj->transform().localPosition = {10, 0, 0};
        skel->SetSkeletonData(MakeRig());
        skel->OnTrackStart = [this](Skeleton&, TrackEntry& e) { heard.push_back("start " + e.animation->name); };
        skel->OnTrackComplete = [this](Skeleton&, TrackEntry& e) { heard.push_back("complete " + e.animation->name); };
        skel->OnTrackEnd = [this](Skeleton&, TrackEntry& e) { heard.push_back("end " + e.animation->name); };
    }
    std::string Current(int track = 0) const {
        TrackEntryPtr e = skel->GetCurrent(track);
        return e ? e->animation->name : "";
    }
};

void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4);
    EXPECT_NEAR(a.y, b.y, 1e-4);
}

TEST_F(SkeletonFixture, BonesAreChildObjectsWithWorldPositions) {
    ASSERT_EQ(skel->bones().size(), 5u);
    Bone* head = skel->FindBone("head");
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->object.get(), obj->transform().Find("hip/body/head")->gameObject());
    ExpectNear(head->WorldPosition(), {10, 2});
    // The arm's origin is (10.2, 1.8); its quarter turn sends the bow's 0.4 along x straight up,
    // to y 2.2.
    ExpectNear(skel->FindBone("bow")->WorldPosition(), {10.2f, 2.2f});  // arm turned up
    EXPECT_EQ(skel->FindBone("Head"), nullptr);

    obj->transform().localEulerAngles = {0, 180, 0};  // facing right mirrors x
    ExpectNear(skel->FindBone("bow")->WorldPosition(), {9.8f, 2.2f});
}

TEST(Skeleton, ReusesChildrenThatCarryABoneName) {
    Runtime rt;
    GameObject* obj = GameObject::Create("enemy");
    GameObject* hip = GameObject::Create("hip", obj);
    hip->layer = 8;
    auto* skel = obj->AddComponent<Skeleton>();
    skel->SetSkeletonData(MakeRig());
    EXPECT_EQ(skel->FindBone("hip")->object.get(), hip);
    EXPECT_EQ(obj->transform().childCount(), 1);
}

TEST_F(SkeletonFixture, QueuedAnimationFollowsAndReportsCompletion) {
    skel->SetAnimation(0, "shoot", false);
    skel->AddAnimation(0, "idle", true, 0);
    skel->Step(0.3f);
    EXPECT_EQ(Current(), "shoot");
    EXPECT_EQ(relay->calls, (std::vector<std::string>{"AnimShoot"}));
    skel->Step(0.2f);  // shoot ends at 0.4, idle has played 0.1
    EXPECT_EQ(Current(), "idle");
    EXPECT_NEAR(skel->GetCurrent(0)->trackTime, 0.1f, 1e-5);
    EXPECT_EQ(heard, (std::vector<std::string>{"start shoot", "complete shoot", "end shoot", "start idle"}));
    heard.clear();
    skel->Step(2.0f);  // idle loops twice
    // Time goes from 0.1 to 2.1, past the loop ends at 1 and 2. A looping entry stays current, so
    // no end is heard.
    EXPECT_EQ(heard, (std::vector<std::string>{"complete idle", "complete idle"}));
    EXPECT_EQ(skel->GetCurrent(0)->completions, 2);
}

TEST_F(SkeletonFixture, AddAnimationDelaysAndEmptyTracks) {
    TrackEntryPtr looping = skel->SetAnimation(0, "idle", true);
    skel->Step(1.5f);
    skel->AddAnimation(0, "shoot", false, 0);  // after the current loop, at 2.0
    skel->Step(0.4f);
    EXPECT_EQ(Current(), "idle");
    skel->Step(0.2f);
    EXPECT_EQ(Current(), "shoot");

    skel->AddAnimation(1, "aim", false, 0.5f);  // empty track: waits its delay
    skel->Step(0.4f);
    // The entry is already current while it waits: 0.4 of its 0.5 delay has passed, and 0.6 after
    // the next step.
    EXPECT_FALSE(skel->GetCurrent(1)->started());
    skel->Step(0.2f);
    EXPECT_TRUE(skel->GetCurrent(1)->started());

    EXPECT_EQ(skel->SetAnimation(0, "nope", true), nullptr);
    // The refused name leaves the track alone. Shoot ran out at 0.4, but without a successor a
    // finished animation stays current until cleared.
    EXPECT_EQ(Current(), "shoot");
    heard.clear();
    skel->ClearTrack(0);
    skel->Step(0.01f);
    EXPECT_EQ(Current(), "");
    EXPECT_EQ(heard, (std::vector<std::string>{"end shoot"}));
}

TEST_F(SkeletonFixture, HigherTracksPoseOverLowerAndHooksRunLast) {
    Transform* arm = skel->FindBone("arm")->transform();
    skel->SetAnimation(0, "shoot", false);
    skel->Step(0.2f);
    EXPECT_NEAR(arm->localEulerAngles.z, 90 - 20, 1e-4);  // setup 90 plus the key
    EXPECT_NEAR(arm->localPosition.x, 0.3f, 1e-5);
    skel->SetAnimation(1, "aim", true);
    skel->Step(0.1f);
    // The higher track replaces the arm's angle instead of adding to it: 90 - 90 = 0, where a sum
    // with shoot's -30 would give -30.
    EXPECT_NEAR(arm->localEulerAngles.z, 0, 1e-4);

    GameObject* ik = GameObject::Create("ik");
    // The hook writes after the tracks have posed the arm, so its x of 1 beats shoot's 0.3.
    // Passing ik ties the hook to that object's life.
    skel->AddUpdateLocal([](Skeleton& s) { s.FindBone("arm")->transform()->localPosition = {1, 2, 0}; }, ik);
    skel->Step(0.05f);
    EXPECT_NEAR(arm->localPosition.x, 1, 1e-5);
    Destroy(ik);
    rt.RunFrames(1);  // the hook goes with its owner
    skel->Step(0.05f);
    // Shoot is past its 0.4 end by now (0.35, a frame of 1/60 and 0.05), and its last pose still
    // holds.
    EXPECT_NEAR(arm->localPosition.x, 0.3f, 1e-5);

    skel->ClearTracks();
    skel->SetToSetupPose();
    EXPECT_NEAR(arm->localEulerAngles.z, 90, 1e-5);
}

TEST_F(SkeletonFixture, MaterialOverridesAndTint) {
    EXPECT_EQ(skel->ResolveMaterial("skin"), "skin");
    skel->SetMaterialOverride("skin", "skin_burnt");
    EXPECT_EQ(skel->ResolveMaterial("skin"), "skin_burnt");
    EXPECT_EQ(skel->ResolveMaterial("cloth"), "cloth");
    skel->SetMaterialOverride("skin", "skin_gold");  // the latest pair wins
    EXPECT_EQ(skel->ResolveMaterial(skel->FindBone("body")->data->material), "skin_gold");
    skel->RemoveMaterialOverride("skin");
    EXPECT_EQ(skel->ResolveMaterial("skin"), "skin");
    skel->color = {0, 0.5f, 1, 1};
    EXPECT_EQ(skel->color, (Color{0, 0.5f, 1, 1}));
}

TEST_F(SkeletonFixture, TimeScaleAndTheFrameLoopAdvanceTracks) {
    skel->SetAnimation(0, "idle", true);
    skel->timeScale = 0.5f;
    // One second of frames at half speed gives track time 0.5, where the head's curve is at 0.05.
    rt.RunFrames(60);
    EXPECT_NEAR(skel->GetCurrent(0)->trackTime, 0.5f, 1e-3);
    EXPECT_NEAR(skel->FindBone("head")->transform()->localPosition.y, 0.5f + 0.05f, 1e-3);
}

#ifndef NO_PHYSICS
TEST(SkeletonRagdoll, BonesFallAndRestOnTheGround) {
    Runtime rt;
    Physics2D::EnsureWorld(rt);
    GameObject* ground = GameObject::Create("ground");
    ground->AddComponent<BoxCollider2D>()->size = {40, 1};  // top at y = 0.5
    GameObject* obj = GameObject::Create("enemy");
    obj->transform().localPosition = {0, 2, 0};
    auto* skel = obj->AddComponent<Skeleton>();
    skel->SetSkeletonData(MakeRig());
    skel->SetAnimation(0, "idle", true);

    ASSERT_TRUE(skel->StartRagdoll());
    EXPECT_TRUE(skel->isRagdoll());
    ASSERT_NE(obj->GetComponent<SkeletonRagdoll>(), nullptr);
    rt.Advance(4.0);
    // Bones began between y 3 (hip) and 4.2 (bow), so 1.8 proves a fall for each; 0.3 allows a
    // little sinking below the ground's top.
    for (const Bone& b : skel->bones()) {
        const Vector3 p = b.WorldPosition();
        EXPECT_GT(p.y, 0.3f) << b.name;   // on the ground, not through it
        EXPECT_LT(p.y, 1.8f) << b.name;   // fallen from where it stood
        EXPECT_LT(b.object->GetComponent<Rigidbody2D>()->velocity().magnitude(), 0.1f) << b.name;
    }
    EXPECT_TRUE(obj->activeInHierarchy());

    // Tracks are cleared first so that idle can't lift the head off its setup height, 2 + 1 + 0.5
    // + 0.5 = 4, in the frame below.
    skel->ClearTracks();
    skel->StopRagdoll();
    rt.RunFrames(1);
    EXPECT_FALSE(skel->isRagdoll());
    EXPECT_EQ(skel->FindBone("head")->object->GetComponent<Rigidbody2D>(), nullptr);
    EXPECT_EQ(skel->FindBone("head")->transform(), obj->transform().Find("hip/body/head"));
    EXPECT_NEAR(skel->FindBone("head")->WorldPosition().y, 4, 1e-4);
}

TEST(SkeletonRagdoll, DestroyingTheCharacterInRagdollIsClean) {
    Runtime rt;
    Physics2D::EnsureWorld(rt);
    GameObject* obj = GameObject::Create("enemy");
    auto* skel = obj->AddComponent<Skeleton>();
    skel->SetSkeletonData(MakeRig());
    ASSERT_TRUE(skel->StartRagdoll());
    rt.RunFrames(5);
    skel->FindBone("head")->object->SetActive(false);  // its body and joint go away first
    rt.RunFrames(2);
    Destroy(obj);
    rt.RunFrames(2);
    // Neither the bones nor anything the ragdoll made may stay behind in the scene.
    EXPECT_EQ(rt.activeScene().ObjectCount(), 0u);
}
#endif

}  // namespace
