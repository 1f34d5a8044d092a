#pragma once
// Clip lengths by name.

#include <string_view>

namespace bowhold {

class Animator;

class AnimationHelper {
public:
    // Seconds of the first clip of the animator's controller with that name; 0 if there is none,
    // or if the animator is missing or not initialised yet.
    static float getAnimationLength(const Animator* animator, std::string_view animName);
};

}  // namespace bowhold
