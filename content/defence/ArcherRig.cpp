/*
 * Builds one archer as a root object carrying a skeleton, an animator, two aiming components and
 * the Player_Archer that shoots. One bone table feeds both the rig layout and the animation clips,
 * so a bone renamed or moved there changes both. The layout and the animator controller are made
 * on first use and shared by the archers, while the effect record is made anew for each one.
 * BuildArcher must build the skeleton first, since the components added after it hold pointers
 * into it.
 */
#include "content/defence/ArcherRig.h"

#include <array>
#include <memory>
#include <string>

#include "content/Content.h"
#include "content/art/RigBuilder.h"
#include "content/audio/ContentSounds.h"
#include "content/defence/DefenceData.h"
#include "content/defence/PlayerPrefabs.h"
#include "engine/GameObject.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/Skeleton.h"
#include "game/defence/BowArmAim.h"
#include "game/defence/PlayerSetIKPosition.h"
#include "game/defence/Player_Archer.h"

namespace bowhold::content {
namespace {

constexpr const char* kRig = "rig";
// The fortress sprites use sorting orders 0 to 2, which leaves a gap below the archers.
constexpr int kSortingBase = 10;  // archers stand in front of the wall

// Feet at the rig's origin; the arms point along -x, the way the rig faces, from the shoulder.
constexpr std::array<RigBone, 11> kBones = {{
    {"hip", "", {0, 0.9f}, {}, {}, 0},
    {"leg_right", "hip", {0.1f, -0.05f}, {0.18f, 0.85f}, {0.5f, 1}, 1},
    {"leg_left", "hip", {-0.1f, -0.05f}, {0.18f, 0.85f}, {0.5f, 1}, 2},
    {"body", "hip", {0, 0}, {0.6f, 0.8f}, {0.5f, 0}, 4},
    {"quiver", "body", {0.22f, 0.5f}, {0.2f, 0.6f}, {0.5f, 0.5f}, 3},
    {"arm_back", "body", {0.05f, 0.62f}, {0.45f, 0.14f}, {1, 0.5f}, 5},
    {"head", "body", {0, 0.95f}, {0.5f, 0.5f}, {0.5f, 0.5f}, 6},
    {"arm_bow", "body", {-0.05f, 0.64f}, {0.55f, 0.15f}, {1, 0.5f}, 7},
    {"bow", "arm_bow", {-0.55f, 0}, {0.3f, 1.0f}, {0.5f, 0.5f}, 8},
    {kArcherFireBone, "bow", {0.05f, 0}, {}, {}, 0},
    {kArcherAimBone, "", {-10, 1.5f}, {}, {}, 0},
}};

// Made from kBones on the first call and kept for the rest of the run, so rigs and clip paths come
// from the same table.
const RigLayout& Layout() {
    static const RigLayout layout(kRig, kBones);
    return layout;
}

// Makes a clip with a single curve on one bone. The bone is given by its short name and turned
// into a path through the layout, so it has to be a name from kBones.
ClipPtr Clip(const char* name, float length, bool loop, const char* bone, AnimatedProperty property,
             AnimationCurve curve) {
    auto clip = AnimationClip::Make(name, length, loop);
    clip->SetCurve(Layout().PathOf(bone), property, std::move(curve));
    return clip;
}

// Breathing, a recoil at the shot, the draw while reloading, and a hop for the victory.
std::shared_ptr<const AnimatorController> ArcherController() {
    static const std::shared_ptr<const AnimatorController> controller = [] {
        // The curves are keyed around the bones' rest positions: hip is 0.9 and hand is 0.05. Both
        // are read by index, so entry 0 must stay "hip" and entry 5 "arm_back" when the table is
        // edited.
        const float hip = kBones[0].position.y, hand = kBones[5].position.x;
        auto c = AnimatorController::Make("Archer");
        c->AddTrigger("shoot").AddBool("isLoading").AddBool("victory");
        c->AddState("Idle", Clip("Idle", 1.6f, true, "hip", AnimatedProperty::PositionY,
                                 {{0, hip}, {0.8f, hip - 0.02f}, {1.6f, hip}}));
        // The arms point along -x, so a larger x pulls the hand back: the shot starts at 0.17 and
        // settles at 0.05, and loading then draws from 0.05 to 0.15.
        c->AddState("Shoot", Clip("Shoot", 0.15f, false, "arm_back", AnimatedProperty::PositionX,
                                  {{0, hand + 0.12f}, {0.15f, hand}}));
        c->AddState("Loading", Clip("Loading", 0.3f, false, "arm_back", AnimatedProperty::PositionX,
                                    {{0, hand}, {0.3f, hand + 0.1f}}));
        c->AddState("Victory", Clip("Victory", 0.5f, true, "hip", AnimatedProperty::PositionY,
                                    {{0, hip}, {0.25f, hip + 0.25f}, {0.5f, hip}}));
        // The bool stays set for the whole celebration, so without NotToSelf the any-state
        // transition could keep restarting the hop.
        c->AddAnyStateTransition("Victory").When("victory").NotToSelf();
        c->AddAnyStateTransition("Shoot").When("shoot");
        // Reloading can cut the recoil short as soon as isLoading is set; without it the 0.15
        // second clip plays out and returns to Idle.
        c->AddTransition("Shoot", "Loading").When("isLoading");
        c->AddTransition("Shoot", "Idle").ExitTime(1);
        c->AddTransition("Loading", "Idle").WhenNot("isLoading");
        c->AddTransition("Victory", "Idle").WhenNot("victory");
        return c;
    }();
    return controller;
}

// Gives null when the rig has no bone of that name.
GameObject* BoneObject(Skeleton& rig, const char* name) {
    Bone* b = rig.FindBone(name);
    return b ? b->object.get() : nullptr;
}

// Returns a fresh record on each call, so changing one archer's effect leaves the others alone.
std::shared_ptr<WeaponEffect> ArcherEffect(const ArcherData& d) {
    auto effect = std::make_shared<WeaponEffect>();
    effect->normalDamageMin = d.shot.damageMin;
    effect->normalDamageMax = d.shot.damageMax;
    effect->poisonTime = d.poisonTime;
    effect->poisonDamagePerSec = d.poisonDamagePerSec;
    effect->freezeTime = d.freezeTime;
    return effect;
}

}  // namespace

Player_Archer* BuildArcher(int index, float x, float y, const ArcherData& data) {
    GameObject* root = GameObject::Create("Archer " + std::to_string(index));
    root->layer = kLayerPlayer;
    root->transform().localPosition = {x, y, 0};
    // Half a turn about y maps the rig's -x to world +x: the aim bone at x -10 rests 10 units to
    // the right of the feet at scale 1.
    root->transform().localEulerAngles = {0, 180, 0};
    Skeleton* rig = Layout().Build(root, {.family = "bowman", .layer = kLayerPlayer, .sortingBase = kSortingBase,
                                          .scale = data.scale});

    auto* anim = root->AddComponent<Animator>();
    anim->SetController(ArcherController());
    auto* ik = root->AddComponent<PlayerSetIKPosition>();
    ik->boneName = kArcherAimBone;
    ik->skeletonAnimation = rig;
    auto* bow = root->AddComponent<BowArmAim>();
    bow->skeleton = rig;
    // The aim bone has no parent bone, so the breathing and hopping of the hip do not move the
    // target that the bow arm follows.
    bow->aimBone = BoneObject(*rig, kArcherAimBone);
    bow->bowArm = BoneObject(*rig, "arm_bow");
    bow->drawingArm = BoneObject(*rig, "arm_back");

    auto* archer = root->AddComponent<Player_Archer>();
    archer->playerSetIKPosition = ik;
    archer->skeleton = rig;
    archer->fireBone = kArcherFireBone;
    archer->anim = anim;
    archer->arrow = FindPrefab(kArrowName);
    archer->weaponEffect = ArcherEffect(data);
    archer->shootRate = data.shot.shootRate;
    archer->force = data.shot.force;
    archer->gravityScale = data.shot.gravityScale;
    archer->stepCheck = data.stepCheck;
    archer->stepAngle = data.stepAngle;
    archer->soundShoot = {Sounds().arrowRelease, Sounds().arrowWhoosh};
    return archer;
}

}  // namespace bowhold::content
