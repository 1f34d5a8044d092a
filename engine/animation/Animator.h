#pragma once
// The animation state machine of an object. It plays one state at a time (a single layer), moves
// between states on its parameters, sends its clips' events to its own object and poses the object's
// children from the clips' curves.
//
// Each Update it first takes at most one transition (any-state transitions first, then those of the
// current state, in the order they were added), then advances the play head by the frame time x
// `speed` x the state's speed, sending the events the play head passed, then applies the curves.
// An event handler that changes the state, or hides the object, ends that frame's events.
// Showing the object again after it was hidden resets the state machine (state and parameters),
// unless keepStateOnDisable is set.

#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "engine/animation/AnimatorParameters.h"

namespace bowhold {

struct AnimatorStateInfo {
    std::string name;           // "" when nothing plays
    int shortNameHash = 0;
    float normalizedTime = 0;   // 0 at the start, 1 at the end of the first pass, growing after it
    float length = 0;           // seconds of the clip
    float speed = 1;
    bool loop = false;
    // True for the state's name, alone or as "Base Layer.<name>".
    bool IsName(std::string_view stateName) const;
};

class Animator : public Behaviour {
public:
    // Play's default: stay at the current time when the state already plays, else start at 0.
    static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();

    float speed = 1;
    bool unscaledTime = false;       // advance by real frame time, ignoring the time scale
    bool keepStateOnDisable = false;
    // Share of a clip by which its phased curves run ahead of the play head (see CurveBinding):
    // each copy its own, so that a crowd does not move as one.
    float cycleOffset = 0;

    // Installing another controller resets the parameters and enters its default state. An override
    // controller of the controller already installed keeps them and only swaps the clips.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    void SetOverrideController(std::shared_ptr<const AnimatorOverrideController> overrides);
    const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }
    const std::shared_ptr<const AnimatorOverrideController>& overrideController() const { return override_; }
    // A controller is installed and the object has been shown.
    bool isInitialized() const { return controller_ && awakeCalled(); }

    void SetTrigger(std::string_view name) { params_.SetTrigger(name); }
    void ResetTrigger(std::string_view name) { params_.ResetTrigger(name); }
    void SetBool(std::string_view name, bool value) { params_.SetBool(name, value); }
    bool GetBool(std::string_view name) const { return params_.GetBool(name); }
    void SetFloat(std::string_view name, float value) { params_.SetFloat(name, value); }
    float GetFloat(std::string_view name) const { return params_.GetFloat(name); }
    void SetInteger(std::string_view name, int value) { params_.SetInteger(name, value); }
    int GetInteger(std::string_view name) const { return params_.GetInteger(name); }
    bool HasParameter(std::string_view name) const { return params_.Has(name); }

    // Unknown states, and layers other than 0 (or -1, "the current one"), are ignored.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = kKeepTime);
    // Back to the default state at time 0, parameters at their defaults.
    void Rebind();
    // Advances by `seconds` of game time (times `speed`), as Update does with the frame time.
    void Step(float seconds);

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
    // The clip the current state plays (after overrides), or null.
    ClipPtr currentClip() const;
    // The controller's clips after overrides.
    std::vector<ClipPtr> animationClips() const;
    // Length in seconds of the first clip of that name; 0 when there is none.
    float GetClipLength(std::string_view clipName) const;
    // The colour a clip's colour curves gave that child path, or null if none did.
    const Color* AnimatedColor(std::string_view path) const;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    struct BoundCurve {
        Ref<GameObject> target;
        size_t index;  // into the clip's curves
    };

    const AnimatorState* state() const;
    void EnterState(int index, float normalizedTime);
    bool TryTransition();
    bool ExitTimeReached(const AnimatorTransition& t) const;
    float Normalized(double stateTime) const;
    bool FireEvents(const AnimationClip& clip, double from, double to, bool includeFrom);
    bool SendEvent(const AnimationEvent& e, uint64_t generation);
    void ApplyCurves(const ClipPtr& clip);
    void BindCurves(const ClipPtr& clip);
    void ApplyValue(GameObject& target, const CurveBinding& b, float value);

    std::shared_ptr<const AnimatorController> controller_;
    std::shared_ptr<const AnimatorOverrideController> override_;
    AnimatorParameters params_;
    int state_ = -1;
    double stateTime_ = 0;  // seconds of clip time since the state began; grows past the clip's length
    float lastNormFrom_ = 0, lastNorm_ = 0;  // the last advance, for exit times
    bool includeStart_ = true;               // events exactly at the start time are still due
    uint64_t generation_ = 0;                // counts state changes
    bool rebindOnEnable_ = false;
    ClipPtr boundClip_;
    std::vector<BoundCurve> bound_;
    std::vector<std::pair<std::string, Color>> colors_;
};

}  // namespace bowhold
