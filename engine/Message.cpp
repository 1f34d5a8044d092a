/*
 * Turns the value a MessageArg holds into the type an operation takes. Each As method tries its
 * own type first, then the types it can convert, and returns nullopt when nothing fits. The
 * wrappers built by Operation::Make call these methods and report nullopt as false, so the
 * operation is not run.
 */
#include "engine/Message.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/GameObject.h"

namespace bowhold {

MessageArg::MessageArg(const MessageArg&) = default;
MessageArg::MessageArg(MessageArg&&) noexcept = default;
MessageArg& MessageArg::operator=(const MessageArg&) = default;
MessageArg& MessageArg::operator=(MessageArg&&) noexcept = default;
MessageArg::~MessageArg() = default;

namespace {

// 2^63 as a double: every double below it, and at or above its negative, fits an int64_t.
constexpr double kInt64Limit = 9223372036854775808.0;

std::optional<int64_t> WholeNumber(double v) {
    // The range test must precede the cast, which is undefined for a double that int64_t cannot
    // hold. 2.0 gives 2 and -2^63 passes; 1.5, NaN and 2^63 give nullopt.
    if (!std::isfinite(v) || v != std::trunc(v) || v < -kInt64Limit || v >= kInt64Limit) return std::nullopt;
    return static_cast<int64_t>(v);
}

}  // namespace

float MessageArg::NarrowToFloat(double v) {
    constexpr double kMax = std::numeric_limits<float>::max();
    // Compared before the cast, because casting a finite double outside float's range is
    // undefined. 1e39 takes this branch.
    if (v > kMax) return std::numeric_limits<float>::infinity();
    if (v < -kMax) return -std::numeric_limits<float>::infinity();
    return static_cast<float>(v);  // NaN stays NaN
}

std::optional<bool> MessageArg::AsBool() const {
    if (auto* b = std::get_if<bool>(&value_)) return *b;
    // NaN differs from 0, so it counts as true.
    if (auto* f = std::get_if<float>(&value_)) return *f != 0;
    if (auto* i = std::get_if<int64_t>(&value_)) return *i != 0;
    if (auto* s = std::get_if<std::string>(&value_)) {
        if (*s == "true" || *s == "1" || *s == "True") return true;
        if (*s == "false" || *s == "0" || *s == "False") return false;
    }
    return std::nullopt;
}

std::optional<float> MessageArg::AsFloat() const {
    if (auto* f = std::get_if<float>(&value_)) return *f;
    if (auto* b = std::get_if<bool>(&value_)) return *b ? 1.0f : 0.0f;
    // Above 2^24 the result may be rounded: 16777217 becomes 16777216.
    if (auto* i = std::get_if<int64_t>(&value_)) return static_cast<float>(*i);
    if (auto* s = std::get_if<std::string>(&value_)) {
        float v = 0;
        auto [end, ec] = std::from_chars(s->data(), s->data() + s->size(), v);
        // The whole text must be a number: "1.5" passes, "1.5x" and "" fail. from_chars also reads
        // "inf" and "nan", which isfinite turns away.
        if (ec == std::errc() && end == s->data() + s->size() && std::isfinite(v)) return v;
    }
    return std::nullopt;
}

std::optional<int64_t> MessageArg::AsInteger() const {
    if (auto* i = std::get_if<int64_t>(&value_)) return *i;
    if (auto* b = std::get_if<bool>(&value_)) return *b ? 1 : 0;
    if (auto* f = std::get_if<float>(&value_)) return WholeNumber(*f);
    if (auto* s = std::get_if<std::string>(&value_)) {
        const char* begin = s->data();
        const char* end = begin + s->size();
        int64_t whole = 0;
        // Tried before the double so that large values stay exact: "9007199254740993" would lose
        // its last digit as a double.
        if (auto [stop, ec] = std::from_chars(begin, end, whole); ec == std::errc() && stop == end) return whole;
        // "1e3" is a whole number too; a double holds every such text up to 2^53 exactly.
        double v = 0;
        if (auto [stop, ec] = std::from_chars(begin, end, v); ec == std::errc() && stop == end) return WholeNumber(v);
    }
    return std::nullopt;
}

std::optional<std::string> MessageArg::AsString() const {
    if (auto* s = std::get_if<std::string>(&value_)) return *s;
    if (auto* b = std::get_if<bool>(&value_)) return std::string(*b ? "true" : "false");
    if (auto* f = std::get_if<float>(&value_)) {
        char buf[32];
        // Without a precision, to_chars writes the shortest text that reads back as the same
        // float, so 0.1f gives "0.1".
        auto [end, ec] = std::to_chars(buf, buf + sizeof buf, *f);
        return std::string(buf, ec == std::errc() ? end : buf);
    }
    if (auto* i = std::get_if<int64_t>(&value_)) return std::to_string(*i);
    if (auto* o = std::get_if<GameObject*>(&value_)) return *o ? (*o)->name : std::string();
    return std::nullopt;
}

std::optional<GameObject*> MessageArg::AsObject() const {
    // A null pointer is still a value here, so the operation runs with null; text that finds no
    // object gives nullopt instead.
    if (auto* o = std::get_if<GameObject*>(&value_)) return *o;
    if (auto* s = std::get_if<std::string>(&value_)) {
        if (GameObject* g = GameObject::Find(*s)) return g;
    }
    return std::nullopt;
}

}  // namespace bowhold
