#pragma once
// The shared description of an animation state machine: parameters with their defaults, states
// (a clip and a speed each), a default state and the transitions between states. Animators hold a
// controller by shared_ptr and keep their own parameter values and play head.

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace bowhold {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

enum class AnimatorConditionMode {
    If,        // bool true, or trigger set
    IfNot,     // bool false
    Greater,   // float or int
    Less,      // float or int
    Equals,    // int
    NotEqual,  // int
};

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0;
};

struct AnimatorState {
    std::string name;
    int nameHash = 0;
    ClipPtr clip;      // may be null: the state then just holds
    float speed = 1;   // multiplies the animator's speed
};

inline constexpr int kAnyState = -1;
inline constexpr int kUnknownState = -2;  // a transition from or to a state the controller lacks never fires

struct AnimatorTransition {
    int from = kAnyState;  // state index, or kAnyState
    int to = 0;            // state index, or kUnknownState
    std::vector<AnimatorCondition> conditions;  // all must hold
    bool hasExitTime = false;
    // Normalised time of the source state at which the transition may happen. Below 1 on a looping
    // state it is a point in every loop; otherwise it is reached once.
    float exitTime = 1;
    bool canTransitionToSelf = true;  // any-state transitions only

    AnimatorTransition& When(std::string parameter);     // trigger set or bool true
    AnimatorTransition& WhenNot(std::string parameter);  // bool false
    AnimatorTransition& Greater(std::string parameter, float threshold);
    AnimatorTransition& Less(std::string parameter, float threshold);
    AnimatorTransition& Equals(std::string parameter, int value);
    AnimatorTransition& NotEqual(std::string parameter, int value);
    AnimatorTransition& ExitTime(float normalizedTime);
    AnimatorTransition& NotToSelf();
};

class AnimatorController {
public:
    explicit AnimatorController(std::string controllerName = {}) : name(std::move(controllerName)) {}
    static std::shared_ptr<AnimatorController> Make(std::string controllerName = {}) {
        return std::make_shared<AnimatorController>(std::move(controllerName));
    }

    std::string name;

    // A second parameter of the same name replaces the first.
    AnimatorController& AddFloat(std::string parameter, float defaultValue = 0);
    AnimatorController& AddInt(std::string parameter, int defaultValue = 0);
    AnimatorController& AddBool(std::string parameter, bool defaultValue = false);
    AnimatorController& AddTrigger(std::string parameter);

    // The first state added is the default state until SetDefaultState names another.
    AnimatorController& AddState(std::string stateName, ClipPtr clip, float speed = 1);
    bool SetDefaultState(std::string_view stateName);
    // Unknown state names give a transition that never fires.
    AnimatorTransition& AddTransition(std::string_view from, std::string_view to);
    AnimatorTransition& AddAnyStateTransition(std::string_view to);
    // A clip listed by the controller without a state (clip lengths are looked up by name).
    AnimatorController& AddClip(ClipPtr clip);

    int FindState(std::string_view stateName) const;      // -1 when unknown
    int FindParameter(std::string_view parameter) const;  // -1 when unknown
    const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
    const std::vector<AnimatorState>& states() const { return states_; }
    const std::deque<AnimatorTransition>& transitions() const { return transitions_; }
    int defaultState() const { return states_.empty() ? -1 : defaultState_; }
    // The clips of the states in state order, then the extra ones, each once.
    std::vector<ClipPtr> animationClips() const;

private:
    AnimatorController& AddParameter(AnimatorParameter p);

    std::vector<AnimatorParameter> parameters_;
    std::vector<AnimatorState> states_;
    std::deque<AnimatorTransition> transitions_;  // stable addresses for the fluent set-up
    std::vector<ClipPtr> extraClips_;
    int defaultState_ = 0;
};

// Stable hash of a state name, as in AnimatorStateInfo::shortNameHash.
int AnimatorStringToHash(std::string_view name);

}  // namespace bowhold
