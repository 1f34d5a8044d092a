#include "content/enemies/EnemyRig.h"

#include <array>
#include <memory>

#include "content/Content.h"
#include "content/art/RigBuilder.h"
#include "content/enemies/EnemyArt.h"
#include "content/enemies/EnemyData.h"
#include "engine/GameObject.h"
#include "engine/animation/Skeleton.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/enemies/AttackEventNew.h"
#include "game/enemies/CharacterBodyPart.h"

namespace bowhold::content {
namespace {

// Feet at the rig's origin: legs hang 0.75 from the hip at 0.95 (0.2 below it).
constexpr std::array<RigBone, 8> kBones = {{
    {"hip", "", {0, kRigHipHeight}, {0, 0}, {0.5f, 0.5f}, 0},
    {"bone_001", "hip", {0, -0.1f}, {0.5f, 0.4f}, {0.5f, 0.375f}, 2},
    {"leg_left", "hip", {-0.13f, -0.2f}, {0.18f, 0.75f}, {0.5f, 1}, 1},
    {"leg_right", "hip", {0.13f, -0.2f}, {0.18f, 0.75f}, {0.5f, 1}, 1},
    {"body", "hip", {0, 0.1f}, {0.6f, 0.75f}, {0.5f, 0}, 3},
    {"head", "body", {0, 0.95f}, {0.5f, 0.5f}, {0.5f, 0.5f}, 6},
    {"arm", "body", {-0.22f, 0.6f}, {0.16f, 0.6f}, {0.5f, 1}, 4},
    {"weapon", "arm", {0, -0.55f}, {0.2f, 0.8f}, {0.5f, 0.5f}, 5},
}};

const RigLayout& Layout() {
    static const RigLayout layout(kRigObject, kBones);
    return layout;
}

// The bones that take hits: their colliders forward them to the enemy.
enum class Part { Box, Circle };

struct BodyPartLayout {
    std::string_view bone;
    Part part;
    BODYPART bodyPart;
    Vector2 size;  // box size, or circle radius in x
    Vector2 offset;
};

constexpr BodyPartLayout kBodyParts[] = {
    // The pelvis's box reaches down to the feet: archers aim at an enemy's feet.
    {"bone_001", Part::Box, BODYPART::BODY, {0.5f, 0.95f}, {0, -0.3f}},
    {"body", Part::Box, BODYPART::BODY, {0.56f, 0.7f}, {0, 0.35f}},
    {"head", Part::Circle, BODYPART::HEAD, {0.24f, 0}, {}},
};

void AddBodyPart(GameObject& bone, const BodyPartLayout& layout, GameObject* root) {
    if (layout.part == Part::Box) {
        auto* box = bone.AddComponent<BoxCollider2D>();
        box->size = layout.size;
        box->offset = layout.offset;
    } else {
        auto* circle = bone.AddComponent<CircleCollider2D>();
        circle->radius = layout.size.x;
        circle->offset = layout.offset;
    }
    auto* part = bone.AddComponent<CharacterBodyPart>();
    part->owner = root;
    part->_bodyPart = layout.bodyPart;
}

// How much of the kind's tint each part takes; the rest stays the drawing's own colour. Clothes
// and hide carry the kind's colour, while faces and weapons keep theirs, so that kinds tinted alike
// (the browns of peasant, barbarian, bomber and archer) still differ by skin, steel and wood.
struct PartTints {
    std::string_view family;
    float head, arm, leg, weapon;
};

constexpr PartTints kDefaultTints{"", 1, 1, 1, 0.5f};
constexpr PartTints kPartTints[] = {
    // family, then the share of tint for head, arm, legs and weapon
    {"skeleton", 1, 1, 1, 0.35f},
    {"barbarian", 0.4f, 0.55f, 0.75f, 0.25f},
    {"warrior", 1, 1, 1, 0.4f},
    {"peasant", 0.3f, 0.8f, 0.55f, 0.2f},
    {"mage", 1, 1, 1, 0.35f},
    {"bomber", 0.2f, 0.3f, 0.8f, 0.15f},
    {"bomber_balloon", 0.2f, 0.3f, 0.8f, 0.15f},
    {"marksman", 0.5f, 1, 0.8f, 0.3f},
    {"archer", 0.75f, 0.6f, 0.5f, 0.25f},
    {"brute", 1, 1, 1, 0.4f},
    {"pig", 1, 1, 1, 0.3f},
    {"golem", 1, 1, 1, 1},
    {"golem_lord", 1, 1, 1, 1},
    {"robot_mech", 1, 1, 1, 0.85f},
    {"cannon", 0.3f, 0.3f, 0.8f, 0.3f},
    {"king", 0.8f, 0.8f, 0.8f, 0.35f},
    {"witch", 0.45f, 0.8f, 1, 0.3f},
};

const PartTints* FindTints(std::string_view family) {
    for (const PartTints& row : kPartTints)
        if (row.family == family) return &row;
    return nullptr;
}

// A design of its own takes its rig's shares unless it has a row of its own.
Color PartTint(const EnemyData& data, std::string_view bone) {
    const PartTints* t = FindTints(EnemyArtFamily(data));
    if (!t) t = FindTints(data.rig);
    if (!t) t = &kDefaultTints;
    float strength = 1;
    if (bone == "head") strength = t->head;
    else if (bone == "arm") strength = t->arm;
    else if (bone == "leg_left" || bone == "leg_right") strength = t->leg;
    else if (bone == "weapon") strength = t->weapon;
    const Color& c = data.tint;
    if (strength == 1) return c;
    const auto mix = [strength](float v) { return 1 + (v - 1) * strength; };
    return {mix(c.r), mix(c.g), mix(c.b), c.a};
}

void DressBone(GameObject& bone, const RigBone& layout, const EnemyData& data, GameObject* root) {
    if (auto* sprite = bone.GetComponent<SpriteRenderer>()) sprite->color = PartTint(data, layout.name);
    for (const BodyPartLayout& part : kBodyParts)
        if (part.bone == layout.name) AddBodyPart(bone, part, root);
}

}  // namespace

EnemyRig BuildEnemyRig(GameObject* root, const EnemyData& data) {
    EnemyRig out;
    out.skeleton = Layout().Build(root, {.family = EnemyArtFamily(data), .layer = kLayerEnemy, .scale = data.size},
                                  [&](GameObject& bone, const RigBone& layout) { DressBone(bone, layout, data, root); });
    out.rig = out.skeleton->gameObject();
    if (Bone* weapon = out.skeleton->FindBone("weapon")) out.weapon = weapon->object.get();
    out.rig->AddComponent<AttackEventNew>();
    return out;
}

std::string BonePath(std::string_view bone) { return Layout().PathOf(bone); }

}  // namespace bowhold::content
