#pragma once
// The shared description of a skeletal rig: its bones in their setup pose and its named animations.
// An animation is an AnimationClip whose curve paths name bones; its values are offsets from the
// setup pose (position and rotation added, scale multiplied) so that one animation fits every rig
// built from the same data. Its events are sent to the skeleton's object like a clip's.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/animation/AnimationClip.h"

namespace bowhold {

struct BoneData {
    std::string name;
    std::string parent;      // "" for a bone at the root of the rig
    Vector2 position;        // local to the parent bone, world units
    float rotation = 0;      // local z angle, degrees
    Vector2 scale{1, 1};
    float length = 0;        // along the bone's x axis; sizes its ragdoll body
    std::string material;    // drawn with this material (see Skeleton's override table), or none
};

class SkeletonData {
public:
    static std::shared_ptr<SkeletonData> Make() { return std::make_shared<SkeletonData>(); }

    // Parents must be added before their children; a bone naming an unknown parent sits at the root.
    SkeletonData& AddBone(BoneData bone);
    // A second animation of the same name replaces the first.
    SkeletonData& AddAnimation(ClipPtr animation);

    int FindBone(std::string_view name) const;  // -1 when unknown
    ClipPtr FindAnimation(std::string_view name) const;
    const std::vector<BoneData>& bones() const { return bones_; }
    const std::vector<ClipPtr>& animations() const { return animations_; }

private:
    std::vector<BoneData> bones_;
    std::vector<ClipPtr> animations_;
};

}  // namespace bowhold
