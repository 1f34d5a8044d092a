#pragma once
// Named operations: buttons, animation events, timers and the console call behaviours by name,
// with at most one argument.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

namespace bowhold {

class GameObject;

enum class ArgKind { None, Bool, Float, String, Object };

// The argument of a named operation. Text arguments (from the console) are converted to the kind
// the operation takes; a conversion that fails makes the call fail instead of passing garbage.
class MessageArg {
public:
    MessageArg() = default;
    MessageArg(bool v) : value_(v) {}                       // NOLINT
    MessageArg(float v) : value_(v) {}                      // NOLINT
    MessageArg(double v) : value_(NarrowToFloat(v)) {}      // NOLINT
    MessageArg(int v) : value_(int64_t{v}) {}               // NOLINT
    MessageArg(std::string v) : value_(std::move(v)) {}     // NOLINT
    MessageArg(const char* v) : value_(std::string(v)) {}   // NOLINT
    MessageArg(GameObject* v) : value_(v) {}                // NOLINT
    // Out of line: inlined into callers, GCC 12 at -O2 takes the variant's inactive members for
    // uninitialised when a MessageArg is moved (-Wmaybe-uninitialized, a known false positive).
    MessageArg(const MessageArg&);
    MessageArg(MessageArg&&) noexcept;
    MessageArg& operator=(const MessageArg&);
    MessageArg& operator=(MessageArg&&) noexcept;
    ~MessageArg();

    bool empty() const { return std::holds_alternative<std::monostate>(value_); }
    std::optional<bool> AsBool() const;
    std::optional<float> AsFloat() const;
    // Only a whole number, exactly: "3", "1e3", 2.0f; never 1.5, NaN or a value beyond 64 bits.
    std::optional<int64_t> AsInteger() const;
    std::optional<std::string> AsString() const;
    std::optional<GameObject*> AsObject() const;  // text names the first shown object of that name

    // Beyond float's range a double becomes an infinity, as IEEE arithmetic would round it.
    static float NarrowToFloat(double v);

private:
    std::variant<std::monostate, bool, float, int64_t, std::string, GameObject*> value_;
};

enum class SendResult { Ok, NotFound, BadArgument };

struct Operation {
    ArgKind kind = ArgKind::None;
    std::function<bool(const MessageArg&)> call;  // false when the argument does not convert

    // F is a lambda (or std::function) taking nothing, or one bool, number, string or GameObject*.
    // An integer parameter takes only whole numbers its type holds. When F returns bool, false
    // means it refused the argument (a level that does not exist), and the call is a BadArgument.
    template <class F>
    static Operation Make(F f);
};

template <class T>
struct OperationArgOf;
template <class C, class R, class A>
struct OperationArgOf<R (C::*)(A) const> { using type = std::decay_t<A>; };
template <class C, class R, class A>
struct OperationArgOf<R (C::*)(A)> { using type = std::decay_t<A>; };

template <class F>
Operation Operation::Make(F f) {
    if constexpr (std::is_invocable_v<F&>) {
        return {ArgKind::None, [f](const MessageArg&) mutable {
                    if constexpr (std::is_same_v<std::invoke_result_t<F&>, bool>) {
                        return f();
                    } else {
                        f();
                        return true;
                    }
                }};
    } else {
        using A = typename OperationArgOf<decltype(&F::operator())>::type;
        auto wrap = [f](auto value) mutable -> bool {
            if (!value) return false;
            if constexpr (std::is_same_v<std::invoke_result_t<F&, A>, bool>) {
                return f(static_cast<A>(*value));
            } else {
                f(static_cast<A>(*value));
                return true;
            }
        };
        if constexpr (std::is_same_v<A, bool>) {
            return {ArgKind::Bool, [wrap](const MessageArg& a) mutable { return wrap(a.AsBool()); }};
        } else if constexpr (std::is_integral_v<A>) {
            return {ArgKind::Float, [wrap](const MessageArg& a) mutable {
                        const std::optional<int64_t> whole = a.AsInteger();
                        return whole && std::in_range<A>(*whole) && wrap(whole);
                    }};
        } else if constexpr (std::is_floating_point_v<A>) {
            return {ArgKind::Float, [wrap](const MessageArg& a) mutable { return wrap(a.AsFloat()); }};
        } else if constexpr (std::is_same_v<A, std::string>) {
            return {ArgKind::String, [wrap](const MessageArg& a) mutable { return wrap(a.AsString()); }};
        } else {
            static_assert(std::is_same_v<A, GameObject*>, "an operation takes nothing, a bool, a number, a string or an object");
            return {ArgKind::Object, [wrap](const MessageArg& a) mutable { return wrap(a.AsObject()); }};
        }
    }
}

}  // namespace bowhold
