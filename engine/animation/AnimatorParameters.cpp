/*
 * Holds one animator's parameter values in a vector parallel to the controller's parameter list:
 * the controller turns a name into an index, and that index picks the value. Until Reset has been
 * given a controller, setters do nothing and getters return false or 0. Only a raw pointer to the
 * controller is kept, so it must outlive its use here. Access is checked by type, so a mismatched
 * read gives false or 0 and a mismatched write is dropped.
 */
#include "engine/animation/AnimatorParameters.h"

#include <cmath>

namespace bowhold {

using Type = AnimatorParameterType;

void AnimatorParameters::Reset(const AnimatorController* controller) {
    controller_ = controller;
    values_.clear();
    if (!controller) return;
    for (const AnimatorParameter& p : controller->parameters())
        values_.push_back({p.type, p.defaultFloat, p.defaultInt, p.defaultBool});
}

int AnimatorParameters::Find(std::string_view name) const {
    const int i = controller_ ? controller_->FindParameter(name) : -1;
    // A parameter added to the controller after Reset has no value here yet, so it counts as
    // undeclared until the next Reset.
    return i >= 0 && static_cast<size_t>(i) < values_.size() ? i : -1;
}

AnimatorParameters::Value* AnimatorParameters::At(std::string_view name) {
    const int i = Find(name);
    return i >= 0 ? &values_[static_cast<size_t>(i)] : nullptr;
}

const AnimatorParameters::Value* AnimatorParameters::At(std::string_view name) const {
    const int i = Find(name);
    return i >= 0 ? &values_[static_cast<size_t>(i)] : nullptr;
}

void AnimatorParameters::SetTrigger(std::string_view name) { SetBool(name, true); }
void AnimatorParameters::ResetTrigger(std::string_view name) { SetBool(name, false); }

void AnimatorParameters::SetBool(std::string_view name, bool value) {
    if (Value* v = At(name); v && (v->type == Type::Bool || v->type == Type::Trigger)) v->b = value;
}

bool AnimatorParameters::GetBool(std::string_view name) const {
    const Value* v = At(name);
    return v && (v->type == Type::Bool || v->type == Type::Trigger) && v->b;
}

void AnimatorParameters::SetFloat(std::string_view name, float value) {
    // NaN and infinities are dropped and the earlier value stays.
    if (Value* v = At(name); v && v->type == Type::Float && std::isfinite(value)) v->f = value;
}

float AnimatorParameters::GetFloat(std::string_view name) const {
    const Value* v = At(name);
    return v && v->type == Type::Float ? v->f : 0.0f;
}

void AnimatorParameters::SetInteger(std::string_view name, int value) {
    if (Value* v = At(name); v && v->type == Type::Int) v->i = value;
}

int AnimatorParameters::GetInteger(std::string_view name) const {
    const Value* v = At(name);
    return v && v->type == Type::Int ? v->i : 0;
}

bool AnimatorParameters::Holds(const AnimatorCondition& c) const {
    const Value* v = At(c.parameter);
    // An undeclared parameter fails every mode, even IfNot and NotEqual.
    if (!v) return false;
    const float x = v->type == Type::Int ? static_cast<float>(v->i) : v->f;
    switch (c.mode) {
    case AnimatorConditionMode::If: return (v->type == Type::Bool || v->type == Type::Trigger) && v->b;
    // Bools only: a trigger that is not set does not satisfy IfNot.
    case AnimatorConditionMode::IfNot: return v->type == Type::Bool && !v->b;
    // Strict, as is Less: a value of 0.5 passes neither against a threshold of 0.5.
    case AnimatorConditionMode::Greater: return v->type != Type::Bool && v->type != Type::Trigger && x > c.threshold;
    case AnimatorConditionMode::Less: return v->type != Type::Bool && v->type != Type::Trigger && x < c.threshold;
    // The threshold was stored as a float and is cast back, so 3 goes in as 3.0 and compares as 3.
    case AnimatorConditionMode::Equals: return v->type == Type::Int && v->i == static_cast<int>(c.threshold);
    case AnimatorConditionMode::NotEqual: return v->type == Type::Int && v->i != static_cast<int>(c.threshold);
    }
    return false;
}

bool AnimatorParameters::Holds(const AnimatorTransition& t) const {
    // A transition without conditions holds.
    for (const AnimatorCondition& c : t.conditions)
        if (!Holds(c)) return false;
    return true;
}

// Meant for after the transition is taken, since a cleared trigger no longer satisfies other
// transitions. With a trigger and a bool as conditions, the trigger is cleared and the bool keeps
// its value.
void AnimatorParameters::Consume(const AnimatorTransition& t) {
    for (const AnimatorCondition& c : t.conditions)
        if (Value* v = At(c.parameter); v && v->type == Type::Trigger) v->b = false;
}

}  // namespace bowhold
