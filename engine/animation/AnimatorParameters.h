#pragma once
// The parameter values of one animator, laid out as its controller declares them. Names the
// controller does not declare are ignored. Bools and triggers answer to each other's setters, since
// game code reads a trigger's state with GetBool and sets a bool-like trigger with SetBool.

#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"

namespace bowhold {

class AnimatorParameters {
public:
    // Every value back to the controller's default (none when the controller is null).
    void Reset(const AnimatorController* controller);

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    bool Has(std::string_view name) const { return Find(name) >= 0; }

    bool Holds(const AnimatorTransition& t) const;
    // Clears the triggers a transition just used.
    void Consume(const AnimatorTransition& t);

private:
    struct Value {
        AnimatorParameterType type;
        float f = 0;
        int i = 0;
        bool b = false;
    };
    int Find(std::string_view name) const;
    bool Holds(const AnimatorCondition& c) const;
    Value* At(std::string_view name);
    const Value* At(std::string_view name) const;

    const AnimatorController* controller_ = nullptr;
    std::vector<Value> values_;
};

}  // namespace bowhold
