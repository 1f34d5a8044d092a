#pragma once
// Characters built from a table of bones: a child object (usually "rig") carrying a Skeleton whose
// bone objects hold the sprites "<family>.<bone>". The archers and every enemy kind are built so;
// their animations name the bones by the paths PathOf gives.

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/Math.h"

namespace bowhold {
class GameObject;
class Skeleton;
class SkeletonData;
}  // namespace bowhold

namespace bowhold::content {

struct RigBone {
    const char* name;
    const char* parent;  // "" at the root of the rig
    Vector2 position;    // local to the parent bone
    Vector2 spriteSize;  // zero: a bone without a drawing; its height is the bone's length too
    Vector2 pivot;
    int sortingOrder;
};

// What every bone object of one character takes.
struct RigDress {
    std::string_view family;  // the art family: sprites are "<family>.<bone>"
    int layer = 0;
    int sortingBase = 0;      // added to each bone's order
    float scale = 1;          // of the rig object
};

class RigLayout {
public:
    // `bones` must outlive the layout (a static table); parents come before their children.
    RigLayout(const char* rigObject, std::span<const RigBone> bones);

    const RigBone* Find(std::string_view bone) const;
    // The path of a bone below the character's root, as animation curves name it
    // ("rig/hip/body/arm"); the rig object's own name for a bone it does not have.
    std::string PathOf(std::string_view bone) const;

    // Called for each bone object once its layer and sprite are set, in the skeleton's bone order.
    using BoneExtras = std::function<void(GameObject& bone, const RigBone& layout)>;
    // Builds the rig object under `root` and dresses its bones.
    Skeleton* Build(GameObject* root, const RigDress& dress, const BoneExtras& extras = {}) const;

private:
    const char* rigObject_;
    std::span<const RigBone> bones_;
    std::shared_ptr<const SkeletonData> data_;  // shared by every character of the layout
};

}  // namespace bowhold::content
