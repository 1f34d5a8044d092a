/*
 * Runs a state machine of clips on one game object. Step tries one transition, moves the state's
 * time, sends the clip events passed, then poses the object and its children from the curves.
 * State changes go through EnterState, which raises generation_ so that event sending notices a
 * handler's switch. The controller is shared and const; parameters, time and colours live here,
 * and an override controller swaps clips as they are looked up.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"

namespace bowhold {

namespace {
constexpr std::string_view kLayerPrefix = "Base Layer.";

std::string_view ShortName(std::string_view name) {
    return name.substr(0, kLayerPrefix.size()) == kLayerPrefix ? name.substr(kLayerPrefix.size()) : name;
}
}  // namespace

bool AnimatorStateInfo::IsName(std::string_view stateName) const {
    return !name.empty() && ShortName(stateName) == name;
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    if (controller == controller_ && !override_) return;
    override_.reset();
    controller_ = std::move(controller);
    Rebind();
}

void Animator::SetOverrideController(std::shared_ptr<const AnimatorOverrideController> overrides) {
    if (overrides == override_) return;
    if (!overrides) {
        override_.reset();
        return;
    }
    // Overrides over the same base only change which clips are looked up, so state, time and
    // parameters carry on; another base needs a full Rebind. Compared here because controller_ is
    // replaced below.
    const bool sameMachine = overrides->baseController() == controller_;
    override_ = std::move(overrides);
    if (sameMachine) return;
    controller_ = override_->baseController();
    Rebind();
}

void Animator::Rebind() {
    params_.Reset(controller_.get());
    colors_.clear();
    // Makes the next ApplyCurves look up the child paths again, even for the same clip.
    boundClip_.reset();
    EnterState(controller_ ? controller_->defaultState() : -1, 0);
}

const AnimatorState* Animator::state() const {
    if (!controller_ || state_ < 0 || static_cast<size_t>(state_) >= controller_->states().size()) return nullptr;
    return &controller_->states()[static_cast<size_t>(state_)];
}

ClipPtr Animator::currentClip() const {
    const AnimatorState* s = state();
    if (!s) return nullptr;
    return override_ ? override_->Resolve(s->clip) : s->clip;
}

float Animator::Normalized(double stateTime) const {
    ClipPtr clip = currentClip();
    // With nothing to play, progress counts as complete, so exit times up to 1 are met at once.
    if (!clip || clip->length <= 0) return 1;
    return static_cast<float>(stateTime / clip->length);
}

void Animator::EnterState(int index, float normalizedTime) {
    state_ = index;
    ClipPtr clip = currentClip();
    const float length = clip ? clip->length : 0;
    stateTime_ = std::max(0.0, static_cast<double>(normalizedTime) * length);
    // Equal ends mean that no exit time within a loop counts as passed until a step has moved the
    // time.
    lastNormFrom_ = lastNorm_ = Normalized(stateTime_);
    includeStart_ = true;
    ++generation_;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    if (!controller_ || (layer != 0 && layer != -1)) return;
    int index = controller_->FindState(stateName);
    if (index < 0) index = controller_->FindState(ShortName(stateName));
    if (index < 0) return;
    // A non-finite time asks to play without restarting a state already running; a finite one
    // restarts it.
    if (std::isnan(normalizedTime) || std::isinf(normalizedTime)) {
        if (index == state_) return;
        normalizedTime = 0;
    }
    EnterState(index, normalizedTime);
}

bool Animator::ExitTimeReached(const AnimatorTransition& t) const {
    if (!t.hasExitTime) return true;
    ClipPtr clip = currentClip();
    const bool looping = clip && clip->loop && clip->length > 0;
    if (looping && t.exitTime < 1) {
        // Passed k + exitTime for some whole k during the last advance.
        return std::floor(lastNorm_ - t.exitTime) > std::floor(lastNormFrom_ - t.exitTime);
    }
    return lastNorm_ >= t.exitTime;
}

// Transitions from any state are tried first, then those of the current state, each in list order;
// the first that holds is taken, one per call. Consume waits until the exit time is met too, so
// parameters are left alone meanwhile.
bool Animator::TryTransition() {
    for (int pass = 0; pass < 2; ++pass) {
        for (const AnimatorTransition& t : controller_->transitions()) {
            const bool fromAny = t.from == kAnyState;
            if ((pass == 0) != fromAny || (!fromAny && t.from != state_) || t.to < 0) continue;
            if (fromAny && !t.canTransitionToSelf && t.to == state_) continue;
            if (!params_.Holds(t) || !ExitTimeReached(t)) continue;
            params_.Consume(t);
            EnterState(t.to, 0);
            return true;
        }
    }
    return false;
}

void Animator::Update() {
    if (!controller_) return;
    Step(unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void Animator::Step(float seconds) {
    if (!controller_ || !state()) return;
    // Judged on the progress of the previous step, so an exit time passed in this step takes
    // effect in the next one at the earliest.
    TryTransition();
    const AnimatorState* s = state();
    ClipPtr clip = currentClip();
    const double advance = static_cast<double>(seconds) * speed * s->speed;
    if (advance > 0 && std::isfinite(advance)) {
        const double from = stateTime_;
        stateTime_ += advance;
        lastNormFrom_ = Normalized(from);
        lastNorm_ = Normalized(stateTime_);
        const bool includeFrom = includeStart_;
        // Cleared before the events go out: a handler that calls Play sets it again for the new
        // state, and clearing it later would lose that.
        includeStart_ = false;
        // Posing is skipped then, or the old clip would write over what the handler chose.
        if (clip && !FireEvents(*clip, from, stateTime_, includeFrom)) return;
    }
    ApplyCurves(clip);
}

// False when a handler changed the state or hid the object.
bool Animator::FireEvents(const AnimationClip& clip, double from, double to, bool includeFrom) {
    // A copy of the counter, not of the state index, since a handler may restart the same state.
    const uint64_t generation = generation_;
    return clip.VisitEvents(from, to, includeFrom, clip.loop,
                            [&](const AnimationEvent& e) { return SendEvent(e, generation); });
}

bool Animator::SendEvent(const AnimationEvent& e, uint64_t generation) {
    gameObject()->SendMessage(e.functionName, e.argument);
    return generation == generation_ && isActiveAndEnabled();
}

void Animator::BindCurves(const ClipPtr& clip) {
    boundClip_ = clip;
    bound_.clear();
    for (size_t i = 0; i < clip->curves().size(); ++i) {
        const std::string& path = clip->curves()[i].path;
        Transform* t = path.empty() ? transform() : transform()->Find(path);
        if (t) bound_.push_back({t->gameObject(), i});
    }
}

void Animator::ApplyCurves(const ClipPtr& clip) {
    if (!clip || clip->curves().empty()) return;
    if (clip != boundClip_) BindCurves(clip);
    const float t = clip->ClipTime(stateTime_);
    // Subtracting the floor keeps the fraction, so 1.25 and 0.25 agree and -0.25 becomes 0.75. On
    // a 2 s looping clip, 0.25 reads half a second ahead.
    const float ahead = clip->ClipTime(stateTime_ + static_cast<double>(cycleOffset - std::floor(cycleOffset)) * clip->length);
    for (const BoundCurve& bc : bound_) {
        GameObject* target = bc.target.get();
        if (!target || bc.index >= clip->curves().size()) continue;
        const CurveBinding& b = clip->curves()[bc.index];
        ApplyValue(*target, b, b.curve.Evaluate(b.phased ? ahead : t));
    }
}

void Animator::ApplyValue(GameObject& target, const CurveBinding& b, float v) {
    Transform& t = target.transform();
    using P = AnimatedProperty;
    switch (b.property) {
    case P::PositionX: t.localPosition.x = v; return;
    case P::PositionY: t.localPosition.y = v; return;
    case P::PositionZ: t.localPosition.z = v; return;
    case P::RotationX: t.localEulerAngles.x = v; return;
    case P::RotationY: t.localEulerAngles.y = v; return;
    case P::RotationZ: t.localEulerAngles.z = v; return;
    case P::ScaleX: t.localScale.x = v; return;
    case P::ScaleY: t.localScale.y = v; return;
    case P::ScaleZ: t.localScale.z = v; return;
    default: break;
    }
    auto it = std::find_if(colors_.begin(), colors_.end(), [&](const auto& e) { return e.first == b.path; });
    // Starts from white, so a clip that keys alpha alone leaves the other channels as they are in
    // white.
    if (it == colors_.end()) it = colors_.insert(colors_.end(), {b.path, Color::white()});
    // Same order as ColorR to ColorA in the enum, which the index below depends on.
    float* channel[] = {&it->second.r, &it->second.g, &it->second.b, &it->second.a};
    *channel[static_cast<int>(b.property) - static_cast<int>(P::ColorR)] = v;
}

const Color* Animator::AnimatedColor(std::string_view path) const {
    for (const auto& [p, c] : colors_)
        if (p == path) return &c;
    return nullptr;
}

std::vector<ClipPtr> Animator::animationClips() const {
    if (override_) return override_->animationClips();
    return controller_ ? controller_->animationClips() : std::vector<ClipPtr>{};
}

float Animator::GetClipLength(std::string_view clipName) const {
    for (const ClipPtr& c : animationClips())
        if (c->name == clipName) return c->length;
    return 0;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    AnimatorStateInfo info;
    const AnimatorState* s = state();
    if (!s || layer != 0) return info;
    ClipPtr clip = currentClip();
    info.name = s->name;
    info.shortNameHash = s->nameHash;
    // Not wrapped: 2.5 is halfway through the third loop.
    info.normalizedTime = Normalized(stateTime_);
    info.length = clip ? clip->length : 0;
    info.speed = s->speed;
    info.loop = clip && clip->loop;
    return info;
}

// With keepStateOnDisable, state, time and parameters go on from where the disable left them;
// otherwise the machine starts over.
void Animator::OnEnable() {
    if (!rebindOnEnable_) return;
    rebindOnEnable_ = false;
    if (!keepStateOnDisable) Rebind();
}

void Animator::OnDisable() { rebindOnEnable_ = true; }

}  // namespace bowhold
