#pragma once
// A scene object: name, shown/hidden state, layer, tag, a transform and components.
// It is shown (activeInHierarchy) when it and all its parents are active.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/KindCast.h"
#include "engine/Transform.h"

namespace bowhold {

class Scene;

class GameObject final : public Object {
public:
    // Creates an object in the scene being built, or the active scene. Use this, not new.
    static GameObject* Create(std::string name, GameObject* parent = nullptr);
    // The first shown object with this name in the current runtime, or null.
    static GameObject* Find(std::string_view name);
    ~GameObject() override;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene* scene() const { return scene_; }
    Runtime& runtime() const;

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool value);
    bool CompareTag(std::string_view t) const { return tag == t; }
    bool destroyPending() const { return destroyPending_; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        AttachComponent(std::move(c));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = KindCast<T>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = KindCast<T>(c.get())) out.push_back(t);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* c : transform_.children())
            if (T* t = c->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* g = this; g; g = g->parentObject())
            if (T* t = g->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    GameObject* parentObject() const { return transform_.parent() ? transform_.parent()->gameObject() : nullptr; }

    // Calls the named operation on every behaviour of this object that has it.
    SendResult SendMessage(std::string_view op, const MessageArg& arg = {});

    // Runtime use only.
    void OnParentChanged();
    void RemoveComponent(Component* c);

private:
    friend class Scene;
    friend class Runtime;
    explicit GameObject(std::string n, Scene* scene);
    void AttachComponent(std::unique_ptr<Component> c);
    void RefreshActive(bool notify);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto& c : components_)
            if (auto* t = KindCast<T>(c.get())) out.push_back(t);
        for (Transform* c : transform_.children()) c->gameObject()->CollectInChildren(out, includeInactive);
    }

    Transform transform_;
    Scene* scene_;
    size_t sceneSlot_ = 0;  // index in the scene's object list, so taking it out needs no search
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;  // set by the runtime once the object is live
    bool live_ = false;               // hooks may run: its scene is loaded and its builder has finished
    bool destroyPending_ = false;
};

template <class T> T* Component::GetComponent() const { return gameObject_->GetComponent<T>(); }
template <class T> T* Component::GetComponentInChildren(bool inc) const { return gameObject_->GetComponentInChildren<T>(inc); }
template <class T> T* Component::GetComponentInParent() const { return gameObject_->GetComponentInParent<T>(); }

}  // namespace bowhold
