/*
 * Builds a clip's events and curves and answers questions about a play head moving over it. It
 * holds no playing position: callers pass running times in seconds, which may lie many loops past
 * the length.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace bowhold {

AnimationClip::AnimationClip(std::string clipName, float lengthSeconds, bool looping)
    : name(std::move(clipName)), length(std::isfinite(lengthSeconds) ? std::max(0.0f, lengthSeconds) : 0.0f),
      loop(looping) {}

AnimationClip& AnimationClip::AddEvent(float time, std::string functionName, MessageArg argument) {
    AnimationEvent e{std::clamp(std::isfinite(time) ? time : 0.0f, 0.0f, length), std::move(functionName),
                     std::move(argument)};
    // upper_bound places an event after those with the same time, so they fire in the order they
    // were added.
    auto it = std::upper_bound(events_.begin(), events_.end(), e.time,
                               [](float t, const AnimationEvent& x) { return t < x.time; });
    events_.insert(it, std::move(e));
    return *this;
}

AnimationClip& AnimationClip::SetCurve(std::string path, AnimatedProperty property, AnimationCurve curve, bool phased) {
    for (CurveBinding& b : curves_) {
        if (b.path == path && b.property == property) {
            b.curve = std::move(curve);
            b.phased = phased;
            return *this;
        }
    }
    curves_.push_back({std::move(path), property, std::move(curve), phased});
    return *this;
}

float AnimationClip::ClipTime(double stateTime) const {
    if (length <= 0) return 0;
    if (!loop) return static_cast<float>(std::clamp(stateTime, 0.0, static_cast<double>(length)));
    // fmod keeps the sign of its input, so a negative time is shifted up: -0.5 in a 2 s clip
    // becomes 1.5.
    double t = std::fmod(stateTime, static_cast<double>(length));
    return static_cast<float>(t < 0 ? t + length : t);
}

int AnimationClip::CountCompletions(double from, double to, bool includeFrom, bool looping) const {
    if (to < from) return 0;
    if (length <= 0) return includeFrom ? 1 : 0;
    const double len = length;
    if (!looping) return from < len && to >= len ? 1 : 0;
    // Counts the multiples of the length after from, up to and including to: 1.5 to 6.1 over 2 s
    // gives 3 - 0 = 3.
    const double n = std::floor(to / len) - std::floor(from / len);
    return static_cast<int>(std::min(n, static_cast<double>(kMaxLoopsPerStep)));
}

}  // namespace bowhold
