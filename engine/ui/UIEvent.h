#pragma once
// What a widget calls when it is used: named operations on scene objects (called with SendMessage,
// in order) and then an optional function. A call whose object is gone is skipped.

#include <functional>
#include <string>
#include <vector>

#include "engine/GameObject.h"

namespace bowhold {

struct UICall {
    Ref<GameObject> target;
    std::string operation;
    MessageArg argument;  // empty: value events pass their value, buttons pass nothing
};

namespace detail {
// True when every live target had the operation and took the argument.
inline bool InvokeCalls(const std::vector<UICall>& calls, const MessageArg& value) {
    bool allReached = true;
    const std::vector<UICall> copy = calls;  // an operation may rewire the widget
    for (const UICall& c : copy) {
        GameObject* target = c.target.get();
        if (!target) continue;
        if (target->SendMessage(c.operation, c.argument.empty() ? value : c.argument) != SendResult::Ok) allReached = false;
    }
    return allReached;
}
}  // namespace detail

class UIEvent {
public:
    std::vector<UICall> calls;
    std::function<void()> listener;

    UIEvent& AddCall(GameObject* target, std::string operation, MessageArg argument = {}) {
        calls.push_back({target, std::move(operation), std::move(argument)});
        return *this;
    }
    bool Invoke() const {
        const bool ok = detail::InvokeCalls(calls, {});
        if (auto fn = listener) fn();
        return ok;
    }
};

// An event that carries the widget's new value (a slider's number, an input field's text).
template <class T>
class UIValueEvent {
public:
    std::vector<UICall> calls;
    std::function<void(const T&)> listener;

    UIValueEvent& AddCall(GameObject* target, std::string operation, MessageArg argument = {}) {
        calls.push_back({target, std::move(operation), std::move(argument)});
        return *this;
    }
    bool Invoke(const T& value) const {
        const bool ok = detail::InvokeCalls(calls, MessageArg(value));
        if (auto fn = listener) fn(value);
        return ok;
    }
};

}  // namespace bowhold
