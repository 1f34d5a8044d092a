/*
 * Builds a state machine's parameters, states and transitions, and looks them up by name. The
 * adding calls return the controller or the new transition, so a machine can be written as a chain
 * of calls. Transitions store state indices, not names, so states have to be added before the
 * transitions that mention them.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>
#include <cstdint>

namespace bowhold {

// Bytes go in as unsigned char, so those above 127 hash the same whether or not plain char is
// signed. An empty name gives the start value, 2166136261, which is -2128831035 as an int.
int AnimatorStringToHash(std::string_view name) {
    uint32_t h = 2166136261u;  // FNV-1a
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

namespace {
AnimatorTransition& AddCondition(AnimatorTransition& t, AnimatorConditionMode mode, std::string p, float threshold) {
    t.conditions.push_back({mode, std::move(p), threshold});
    return t;
}
}  // namespace

AnimatorTransition& AnimatorTransition::When(std::string p) { return AddCondition(*this, AnimatorConditionMode::If, std::move(p), 0); }
AnimatorTransition& AnimatorTransition::WhenNot(std::string p) { return AddCondition(*this, AnimatorConditionMode::IfNot, std::move(p), 0); }
AnimatorTransition& AnimatorTransition::Greater(std::string p, float v) { return AddCondition(*this, AnimatorConditionMode::Greater, std::move(p), v); }
AnimatorTransition& AnimatorTransition::Less(std::string p, float v) { return AddCondition(*this, AnimatorConditionMode::Less, std::move(p), v); }
// The value shares the float threshold, which holds whole numbers exactly up to 16777216 either
// side of zero.
AnimatorTransition& AnimatorTransition::Equals(std::string p, int v) {
    return AddCondition(*this, AnimatorConditionMode::Equals, std::move(p), static_cast<float>(v));
}
AnimatorTransition& AnimatorTransition::NotEqual(std::string p, int v) {
    return AddCondition(*this, AnimatorConditionMode::NotEqual, std::move(p), static_cast<float>(v));
}
AnimatorTransition& AnimatorTransition::ExitTime(float normalizedTime) {
    hasExitTime = true;
    // A negative time counts as 0; times above 1 are kept, so 2.5 stays 2.5.
    exitTime = std::max(0.0f, normalizedTime);
    return *this;
}
AnimatorTransition& AnimatorTransition::NotToSelf() {
    canTransitionToSelf = false;
    return *this;
}

AnimatorController& AnimatorController::AddParameter(AnimatorParameter p) {
    for (AnimatorParameter& q : parameters_) {
        if (q.name == p.name) {
            // Replaced in place, so the parameter keeps its index and the others do not move.
            q = std::move(p);
            return *this;
        }
    }
    parameters_.push_back(std::move(p));
    return *this;
}

AnimatorController& AnimatorController::AddFloat(std::string p, float v) {
    return AddParameter({std::move(p), AnimatorParameterType::Float, v, 0, false});
}
AnimatorController& AnimatorController::AddInt(std::string p, int v) {
    return AddParameter({std::move(p), AnimatorParameterType::Int, 0, v, false});
}
AnimatorController& AnimatorController::AddBool(std::string p, bool v) {
    return AddParameter({std::move(p), AnimatorParameterType::Bool, 0, 0, v});
}
AnimatorController& AnimatorController::AddTrigger(std::string p) {
    return AddParameter({std::move(p), AnimatorParameterType::Trigger, 0, 0, false});
}

AnimatorController& AnimatorController::AddState(std::string stateName, ClipPtr clip, float speed) {
    // Hashed first, because the next line moves the name away.
    const int hash = AnimatorStringToHash(stateName);
    states_.push_back({std::move(stateName), hash, std::move(clip), speed});
    return *this;
}

bool AnimatorController::SetDefaultState(std::string_view stateName) {
    const int i = FindState(stateName);
    if (i < 0) return false;
    defaultState_ = i;
    return true;
}

AnimatorTransition& AnimatorController::AddTransition(std::string_view from, std::string_view to) {
    AnimatorTransition t;
    t.from = FindState(from);
    t.to = FindState(to);
    if (t.to < 0) t.to = kUnknownState;
    // FindState's -1 for a missing state equals kAnyState, so without this an unknown source would
    // turn into an any-state transition.
    if (t.from < 0) t.from = kUnknownState;
    transitions_.push_back(std::move(t));
    // Adding at the end of a deque leaves references to its elements valid, so the caller can go
    // on setting this one up after adding more.
    return transitions_.back();
}

AnimatorTransition& AnimatorController::AddAnyStateTransition(std::string_view to) {
    AnimatorTransition& t = AddTransition("", to);
    // Replaces whatever source AddTransition looked up; an unknown target still keeps the
    // transition from firing.
    t.from = kAnyState;
    return t;
}

AnimatorController& AnimatorController::AddClip(ClipPtr clip) {
    if (clip) extraClips_.push_back(std::move(clip));
    return *this;
}

// The first match wins, so a second state of the same name cannot be reached by name.
int AnimatorController::FindState(std::string_view stateName) const {
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == stateName) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindParameter(std::string_view parameter) const {
    for (size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].name == parameter) return static_cast<int>(i);
    return -1;
}

std::vector<ClipPtr> AnimatorController::animationClips() const {
    std::vector<ClipPtr> out;
    auto add = [&out](const ClipPtr& c) {
        // States without a clip add nothing, and a clip shared by two states is listed at its
        // first place.
        if (c && std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
    };
    for (const AnimatorState& s : states_) add(s.clip);
    for (const ClipPtr& c : extraClips_) add(c);
    return out;
}

}  // namespace bowhold
