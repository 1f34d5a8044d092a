#pragma once
// A value keyed over time, interpolated linearly between keys and held flat outside them.

#include <initializer_list>
#include <vector>

namespace bowhold {

struct Keyframe {
    float time = 0;   // seconds from the start of the clip
    float value = 0;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);

    // Keeps the keys sorted by time; a key at an existing time replaces it.
    void AddKey(float time, float value);
    float Evaluate(float time) const;
    bool empty() const { return keys_.empty(); }
    const std::vector<Keyframe>& keys() const { return keys_; }

    static AnimationCurve Constant(float value) { return AnimationCurve{{0, value}}; }
    static AnimationCurve Linear(float t0, float v0, float t1, float v1) { return AnimationCurve{{t0, v0}, {t1, v1}}; }

private:
    std::vector<Keyframe> keys_;
};

}  // namespace bowhold
