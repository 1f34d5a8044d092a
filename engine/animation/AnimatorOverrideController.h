#pragma once
// A controller that reuses another's state machine with some clips swapped, by original clip name.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"

namespace bowhold {

class AnimatorOverrideController {
public:
    explicit AnimatorOverrideController(std::shared_ptr<const AnimatorController> base) : base_(std::move(base)) {}
    static std::shared_ptr<AnimatorOverrideController> Make(std::shared_ptr<const AnimatorController> base) {
        return std::make_shared<AnimatorOverrideController>(std::move(base));
    }

    const std::shared_ptr<const AnimatorController>& baseController() const { return base_; }
    // A null replacement removes the override.
    AnimatorOverrideController& Override(std::string originalClipName, ClipPtr replacement);
    // The clip played in place of `original`: its replacement, or itself.
    ClipPtr Resolve(const ClipPtr& original) const;
    // The base controller's clips with the replacements in their places.
    std::vector<ClipPtr> animationClips() const;

private:
    std::shared_ptr<const AnimatorController> base_;
    std::map<std::string, ClipPtr, std::less<>> overrides_;
};

}  // namespace bowhold
