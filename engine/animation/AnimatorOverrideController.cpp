/*
 * Swaps clips by looking up the original's name in a map and leaves the base controller untouched;
 * the clip list is the base's list run through the same lookup.
 */
#include "engine/animation/AnimatorOverrideController.h"

#include <algorithm>

namespace bowhold {

AnimatorOverrideController& AnimatorOverrideController::Override(std::string originalClipName, ClipPtr replacement) {
    if (replacement) overrides_[std::move(originalClipName)] = std::move(replacement);
    else overrides_.erase(originalClipName);
    return *this;
}

ClipPtr AnimatorOverrideController::Resolve(const ClipPtr& original) const {
    if (!original || overrides_.empty()) return original;
    auto it = overrides_.find(original->name);
    // Looked up once: with A replaced by B and B by C, A gives B, not C.
    return it != overrides_.end() ? it->second : original;
}

std::vector<ClipPtr> AnimatorOverrideController::animationClips() const {
    std::vector<ClipPtr> out;
    if (!base_) return out;
    for (const ClipPtr& c : base_->animationClips()) {
        ClipPtr r = Resolve(c);
        // Two originals may share one replacement, so duplicates have to be dropped again here.
        if (std::find(out.begin(), out.end(), r) == out.end()) out.push_back(std::move(r));
    }
    return out;
}

}  // namespace bowhold
