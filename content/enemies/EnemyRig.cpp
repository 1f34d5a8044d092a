#include "content/enemies/EnemyRig.h"

#include <array>
#include <memory>

#include "content/Content.h"
#include "content/enemies/EnemyArt.h"
#include "content/enemies/EnemyData.h"
#include "engine/GameObject.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/SkeletonData.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/enemies/AttackEventNew.h"
#include "game/enemies/CharacterBodyPart.h"

namespace bowhold::content {
namespace {

enum class Part { None, Box, Circle };

struct BoneLayout {
    const char* name;
    const char* parent;
    Vector2 position;  // local to the parent bone
    Vector2 spriteSize;
    Vector2 pivot;
    int sortingOrder;
    Part part;
    BODYPART bodyPart;
    Vector2 partSize;    // box size, or circle radius in x
    Vector2 partOffset;
};

// Feet at the rig's origin: legs hang 0.75 from the hip at 0.95 (0.2 below it).
constexpr std::array<BoneLayout, 8> kBones = {{
    {"hip", "", {0, kRigHipHeight}, {0, 0}, {0.5f, 0.5f}, 0, Part::None, BODYPART::NONE, {}, {}},
    // Reaches down to the feet: archers aim at an enemy's feet.
    {"bone_001", "hip", {0, -0.1f}, {0.5f, 0.4f}, {0.5f, 0.375f}, 2, Part::Box, BODYPART::BODY, {0.5f, 0.95f}, {0, -0.3f}},
    {"leg_left", "hip", {-0.13f, -0.2f}, {0.18f, 0.75f}, {0.5f, 1}, 1, Part::None, BODYPART::NONE, {}, {}},
    {"leg_right", "hip", {0.13f, -0.2f}, {0.18f, 0.75f}, {0.5f, 1}, 1, Part::None, BODYPART::NONE, {}, {}},
    {"body", "hip", {0, 0.1f}, {0.6f, 0.75f}, {0.5f, 0}, 3, Part::Box, BODYPART::BODY, {0.56f, 0.7f}, {0, 0.35f}},
    {"head", "body", {0, 0.95f}, {0.5f, 0.5f}, {0.5f, 0.5f}, 6, Part::Circle, BODYPART::HEAD, {0.24f, 0}, {}},
    {"arm", "body", {-0.22f, 0.6f}, {0.16f, 0.6f}, {0.5f, 1}, 4, Part::None, BODYPART::NONE, {}, {}},
    {"weapon", "arm", {0, -0.55f}, {0.2f, 0.8f}, {0.5f, 0.5f}, 5, Part::None, BODYPART::NONE, {}, {}},
}};

const BoneLayout* FindLayout(std::string_view name) {
    for (const BoneLayout& b : kBones)
        if (name == b.name) return &b;
    return nullptr;
}

std::shared_ptr<const SkeletonData> SharedSkeletonData() {
    static const std::shared_ptr<const SkeletonData> data = [] {
        auto d = SkeletonData::Make();
        for (const BoneLayout& b : kBones) {
            BoneData bone;
            bone.name = b.name;
            bone.parent = b.parent;
            bone.position = b.position;
            bone.length = b.spriteSize.y;
            d->AddBone(bone);
        }
        return d;
    }();
    return data;
}

void AddBodyPart(GameObject& bone, const BoneLayout& layout, GameObject* root) {
    if (layout.part == Part::Box) {
        auto* box = bone.AddComponent<BoxCollider2D>();
        box->size = layout.partSize;
        box->offset = layout.partOffset;
    } else {
        auto* circle = bone.AddComponent<CircleCollider2D>();
        circle->radius = layout.partSize.x;
        circle->offset = layout.partOffset;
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

Color PartTint(const EnemyData& data, std::string_view bone) {
    const std::string_view family = EnemyArtFamily(data);
    const PartTints* t = &kDefaultTints;
    for (const PartTints& row : kPartTints)
        if (row.family == family) t = &row;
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

void DressBone(GameObject& bone, const BoneLayout& layout, const EnemyData& data, GameObject* root) {
    bone.layer = kLayerEnemy;
    if (layout.spriteSize.x > 0) {
        auto* sprite = bone.AddComponent<SpriteRenderer>();
        sprite->sprite = ArtSprite(std::string(EnemyArtFamily(data)) + "." + layout.name, layout.spriteSize, layout.pivot);
        sprite->color = PartTint(data, layout.name);
        sprite->sortingOrder = layout.sortingOrder;
    }
    if (layout.part != Part::None) AddBodyPart(bone, layout, root);
}

}  // namespace

EnemyRig BuildEnemyRig(GameObject* root, const EnemyData& data) {
    EnemyRig out;
    out.rig = GameObject::Create(kRigObject, root);
    out.rig->layer = kLayerEnemy;
    out.rig->transform().localScale = {data.size, data.size, 1};
    out.skeleton = out.rig->AddComponent<Skeleton>();
    out.skeleton->SetSkeletonData(SharedSkeletonData());
    for (const Bone& bone : out.skeleton->bones()) {
        GameObject* obj = bone.object.get();
        if (const BoneLayout* layout = FindLayout(bone.name); obj && layout) DressBone(*obj, *layout, data, root);
        if (bone.name == "weapon") out.weapon = obj;
    }
    out.rig->AddComponent<AttackEventNew>();
    return out;
}

std::string BonePath(std::string_view bone) {
    std::string path;
    for (const BoneLayout* layout = FindLayout(bone); layout; layout = FindLayout(layout->parent))
        path = path.empty() ? std::string(layout->name) : std::string(layout->name) + "/" + path;
    return path.empty() ? kRigObject : std::string(kRigObject) + "/" + path;
}

}  // namespace bowhold::content
