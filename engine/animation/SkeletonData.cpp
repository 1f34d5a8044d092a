/*
 * Keeps bones and clips in lists searched by name. A bone's index is its place in the list, so
 * re-adding a known name overwrites that slot and leaves every other index as it was.
 */
#include "engine/animation/SkeletonData.h"

namespace bowhold {

SkeletonData& SkeletonData::AddBone(BoneData bone) {
    // Only bones added so far count as parents; naming itself or a later bone makes this one a
    // root.
    if (bone.parent == bone.name || FindBone(bone.parent) < 0) bone.parent.clear();
    if (const int i = FindBone(bone.name); i >= 0) bones_[static_cast<size_t>(i)] = std::move(bone);
    else bones_.push_back(std::move(bone));
    return *this;
}

SkeletonData& SkeletonData::AddAnimation(ClipPtr animation) {
    if (!animation) return *this;
    for (ClipPtr& a : animations_) {
        if (a->name == animation->name) {
            a = std::move(animation);
            return *this;
        }
    }
    animations_.push_back(std::move(animation));
    return *this;
}

int SkeletonData::FindBone(std::string_view name) const {
    // An empty name matches no bone, so a root's empty parent gives -1.
    if (name.empty()) return -1;
    for (size_t i = 0; i < bones_.size(); ++i)
        if (bones_[i].name == name) return static_cast<int>(i);
    return -1;
}

ClipPtr SkeletonData::FindAnimation(std::string_view name) const {
    for (const ClipPtr& a : animations_)
        if (a->name == name) return a;
    return nullptr;
}

}  // namespace bowhold
