/*
 * Turns a static table of bones into characters in two stages. The constructor copies the table
 * once into SkeletonData, and each Build gives that same data to a new Skeleton, then finds each
 * bone's table row again by name, so names must be unique within a table. PathOf follows the same
 * parent names upward.
 */
#include "content/art/RigBuilder.h"

#include "content/enemies/EnemyArt.h"
#include "engine/GameObject.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/SkeletonData.h"
#include "engine/render/SpriteRenderer.h"

namespace bowhold::content {

RigLayout::RigLayout(const char* rigObject, std::span<const RigBone> bones) : rigObject_(rigObject), bones_(bones) {
    auto d = SkeletonData::Make();
    for (const RigBone& b : bones_) {
        BoneData bone;
        bone.name = b.name;
        bone.parent = b.parent;
        bone.position = b.position;
        bone.length = b.spriteSize.y;
        d->AddBone(bone);
    }
    data_ = std::move(d);
}

const RigBone* RigLayout::Find(std::string_view bone) const {
    for (const RigBone& b : bones_)
        if (bone == b.name) return &b;
    return nullptr;
}

std::string RigLayout::PathOf(std::string_view bone) const {
    std::string path;
    // The walk ends when Find fails, as it does for the empty parent of a root bone. For "arm" the
    // path grows as "arm", "body/arm", "hip/body/arm".
    for (const RigBone* b = Find(bone); b; b = Find(b->parent))
        path = path.empty() ? std::string(b->name) : std::string(b->name) + "/" + path;
    return path.empty() ? rigObject_ : std::string(rigObject_) + "/" + path;
}

Skeleton* RigLayout::Build(GameObject* root, const RigDress& dress, const BoneExtras& extras) const {
    GameObject* rigObject = GameObject::Create(rigObject_, root);
    rigObject->layer = dress.layer;
    rigObject->transform().localScale = {dress.scale, dress.scale, 1};
    auto* skeleton = rigObject->AddComponent<Skeleton>();
    skeleton->SetSkeletonData(data_);
    for (const Bone& bone : skeleton->bones()) {
        GameObject* obj = bone.object.get();
        const RigBone* layout = Find(bone.name);
        // A bone without an object or a table row is skipped here, before either pointer is read.
        if (!obj || !layout) continue;
        obj->layer = dress.layer;
        if (layout->spriteSize.x > 0) {
            auto* sprite = obj->AddComponent<SpriteRenderer>();
            sprite->sprite = ArtSprite(std::string(dress.family) + "." + layout->name, layout->spriteSize, layout->pivot);
            sprite->sortingOrder = dress.sortingBase + layout->sortingOrder;
        }
        if (extras) extras(*obj, *layout);
    }
    return skeleton;
}

}  // namespace bowhold::content
