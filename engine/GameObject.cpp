/*
 * Keeps each object's shown state in step with its own flag and its parent's, owns its components,
 * and passes messages to its behaviours. SetActive and a change of parent both go through
 * RefreshActive, which walks down the tree and tells the runtime about live objects whose state
 * flipped. Creation and lookup by name go to the current runtime.
 */
#include "engine/GameObject.h"

#include <algorithm>

#include "engine/Runtime.h"

namespace bowhold {

GameObject::GameObject(std::string n, Scene* scene) : name(std::move(n)), transform_(this), scene_(scene) {
    activeInHierarchy_ = activeSelf_;
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    return Runtime::Current().CreateObject(std::move(name), parent);
}

GameObject* GameObject::Find(std::string_view name) { return Runtime::Current().FindShown(name); }

Runtime& GameObject::runtime() const { return scene_->runtime(); }

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    RefreshActive(true);
}

void GameObject::OnParentChanged() { RefreshActive(true); }

// The object's own state is stored before its children are visited, because each child reads its
// parent's. Hiding a parent thus hides an active child while the child's activeSelf_ stays true.
void GameObject::RefreshActive(bool notify) {
    GameObject* p = parentObject();
    bool now = activeSelf_ && (!p || p->activeInHierarchy_);
    if (now != activeInHierarchy_) {
        activeInHierarchy_ = now;
        if (notify && live_) runtime().ActiveChanged(*this, now);
    }
    // Hooks may reparent children, so walk a copy.
    std::vector<Transform*> kids = transform_.children();
    for (Transform* c : kids) c->gameObject()->RefreshActive(notify);
}

void GameObject::AttachComponent(std::unique_ptr<Component> c) {
    // The back pointer and ownership are in place before the runtime hears of the component.
    c->gameObject_ = this;
    Component* raw = c.get();
    components_.push_back(std::move(c));
    runtime().ComponentAttached(*this, *raw);
}

void GameObject::RemoveComponent(Component* c) {
    auto it = std::find_if(components_.begin(), components_.end(), [c](auto& p) { return p.get() == c; });
    if (it != components_.end()) components_.erase(it);
}

SendResult GameObject::SendMessage(std::string_view op, const MessageArg& arg) {
    SendResult result = SendResult::NotFound;
    // An index with the size read afresh keeps the loop valid if an operation adds components.
    for (size_t i = 0; i < components_.size(); ++i) {
        auto* b = KindCast<Behaviour>(components_[i].get());
        if (!b) continue;
        SendResult r = b->CallOperation(op, arg);
        // A bad argument ends the send, so later components are not called; otherwise a single Ok
        // outweighs any NotFound.
        if (r == SendResult::BadArgument) return r;
        if (r == SendResult::Ok) result = r;
    }
    return result;
}

}  // namespace bowhold
