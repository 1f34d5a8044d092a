#include "engine/Message.h"

#include <charconv>
#include <cmath>

#include "engine/GameObject.h"

namespace bowhold {

MessageArg::MessageArg(const MessageArg&) = default;
MessageArg::MessageArg(MessageArg&&) noexcept = default;
MessageArg& MessageArg::operator=(const MessageArg&) = default;
MessageArg& MessageArg::operator=(MessageArg&&) noexcept = default;
MessageArg::~MessageArg() = default;

std::optional<bool> MessageArg::AsBool() const {
    if (auto* b = std::get_if<bool>(&value_)) return *b;
    if (auto* f = std::get_if<float>(&value_)) return *f != 0;
    if (auto* s = std::get_if<std::string>(&value_)) {
        if (*s == "true" || *s == "1" || *s == "True") return true;
        if (*s == "false" || *s == "0" || *s == "False") return false;
    }
    return std::nullopt;
}

std::optional<float> MessageArg::AsFloat() const {
    if (auto* f = std::get_if<float>(&value_)) return *f;
    if (auto* b = std::get_if<bool>(&value_)) return *b ? 1.0f : 0.0f;
    if (auto* s = std::get_if<std::string>(&value_)) {
        float v = 0;
        auto [end, ec] = std::from_chars(s->data(), s->data() + s->size(), v);
        if (ec == std::errc() && end == s->data() + s->size() && std::isfinite(v)) return v;
    }
    return std::nullopt;
}

std::optional<std::string> MessageArg::AsString() const {
    if (auto* s = std::get_if<std::string>(&value_)) return *s;
    if (auto* b = std::get_if<bool>(&value_)) return std::string(*b ? "true" : "false");
    if (auto* f = std::get_if<float>(&value_)) {
        char buf[32];
        auto [end, ec] = std::to_chars(buf, buf + sizeof buf, *f);
        return std::string(buf, ec == std::errc() ? end : buf);
    }
    if (auto* o = std::get_if<GameObject*>(&value_)) return *o ? (*o)->name : std::string();
    return std::nullopt;
}

std::optional<GameObject*> MessageArg::AsObject() const {
    if (auto* o = std::get_if<GameObject*>(&value_)) return *o;
    if (auto* s = std::get_if<std::string>(&value_)) {
        if (GameObject* g = GameObject::Find(*s)) return g;
    }
    return std::nullopt;
}

}  // namespace bowhold
