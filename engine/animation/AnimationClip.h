#pragma once
// A clip: a name, a length in seconds, a loop flag, timed events (named operations sent to the
// animated object when the play head passes them) and keyed curves that pose the object's children.
// Clips are shared data: controllers and override controllers hold them by shared_ptr.

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/Message.h"
#include "engine/animation/AnimationCurve.h"

namespace bowhold {

enum class AnimatedProperty {
    PositionX, PositionY, PositionZ,
    RotationX, RotationY, RotationZ,  // local Euler angles, degrees
    ScaleX, ScaleY, ScaleZ,
    ColorR, ColorG, ColorB, ColorA,   // read back by the renderer through Animator::AnimatedColor
};

struct AnimationEvent {
    float time = 0;            // seconds, within [0, length]
    std::string functionName;  // operation called by SendMessage
    MessageArg argument;       // empty, or one bool, float or string
};

struct CurveBinding {
    std::string path;  // child path under the animated object, '/'-separated; "" is the object itself
    AnimatedProperty property = AnimatedProperty::PositionX;
    AnimationCurve curve;
    // Evaluated at the animator's cycleOffset ahead of the play head: for curves that only pose
    // what is drawn, so that copies of one clip move out of step while their events, exit times and
    // hit boxes keep the clip's own timing.
    bool phased = false;
};

class AnimationClip {
public:
    AnimationClip(std::string clipName, float lengthSeconds, bool looping);
    static std::shared_ptr<AnimationClip> Make(std::string clipName, float lengthSeconds, bool looping = false) {
        return std::make_shared<AnimationClip>(std::move(clipName), lengthSeconds, looping);
    }

    std::string name;
    float length;  // seconds, never negative
    bool loop;

    // Keeps events ordered by time; a time outside the clip is moved to its nearer end.
    AnimationClip& AddEvent(float time, std::string functionName, MessageArg argument = {});
    AnimationClip& SetCurve(std::string path, AnimatedProperty property, AnimationCurve curve, bool phased = false);
    const std::vector<AnimationEvent>& events() const { return events_; }
    const std::vector<CurveBinding>& curves() const { return curves_; }

    // Time inside the clip for a play head that has run `stateTime` seconds: wrapped when looping,
    // held at the end otherwise.
    float ClipTime(double stateTime) const;

    // Calls visit(event) for each event the play head passes going from `from` to `to` seconds
    // (including `from` itself when includeFrom), once per loop when `looping`, in time order.
    // Stops early, returning false, when visit returns false.
    template <class Visit>
    bool VisitEvents(double from, double to, bool includeFrom, bool looping, Visit&& visit) const;
    // How many times the play head reaches the end of the clip going from `from` to `to`.
    int CountCompletions(double from, double to, bool includeFrom, bool looping) const;

    // Loops a single step may cover: a tiny looping clip under a long frame stays bounded.
    static constexpr long kMaxLoopsPerStep = 64;

private:
    std::vector<AnimationEvent> events_;
    std::vector<CurveBinding> curves_;
};

using ClipPtr = std::shared_ptr<const AnimationClip>;

template <class Visit>
bool AnimationClip::VisitEvents(double from, double to, bool includeFrom, bool looping, Visit&& visit) const {
    if (events_.empty() || to < from) return true;
    auto due = [&](double t) { return (t > from || (includeFrom && t == from)) && t <= to; };
    if (!looping || length <= 0) {
        for (const AnimationEvent& e : events_)
            if (due(e.time) && !visit(e)) return false;
        return true;
    }
    const double len = length;
    const long first = static_cast<long>(std::floor(from / len));
    const long last = std::min(static_cast<long>(std::floor(to / len)), first + kMaxLoopsPerStep);
    for (long k = first; k <= last; ++k) {
        for (const AnimationEvent& e : events_)
            if (due(static_cast<double>(k) * len + e.time) && !visit(e)) return false;
    }
    return true;
}

}  // namespace bowhold
