#pragma once
// Components and behaviours, and the lifecycle the runtime gives them.
//
// Hooks, in the order the runtime calls them:
//   Awake      once, when the object is first shown after creation (after a scene builder or a
//              prefab builder has finished, so fields set by the builder are visible).
//   OnEnable   each time the behaviour becomes enabled on a shown object (right after Awake the first time).
//   Start      once, before the first FixedUpdate/Update after it was first enabled.
//   FixedUpdate every fixed step (0.02 s of scaled time), before the physics step.
//   Update     every frame.   LateUpdate  every frame, after routines and timers.
//   OnDisable  when disabled or its object is hidden; its routines stop and its timers are cancelled.
//   OnDestroy  once, when the object or the behaviour is destroyed (only if Awake ran).
//   OnTriggerEnter2D / OnCollisionEnter2D / OnParticleCollision  after the physics step that made the contact.
// A type that does not override FixedUpdate, Update or LateUpdate is left out of that phase after
// the first frame (the base hook tells the runtime so): an override must never call the base one.
// Hooks may create, show, hide and destroy objects; destruction is applied at the end of the frame.
// Behaviours run in creation order within each phase.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Message.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace bowhold {

class GameObject;
class Transform;
class Runtime;
class Collider2D;
struct Collision2D;

class Component : public Object {
public:
    ~Component() override;
    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    Runtime& runtime() const;

    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;
    bool CompareTag(std::string_view tag) const;

private:
    friend class GameObject;
    GameObject* gameObject_ = nullptr;
};

class Behaviour : public Component {
public:
    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() { hookless_ |= kNoFixedUpdate; }
    virtual void Update() { hookless_ |= kNoUpdate; }
    virtual void LateUpdate() { hookless_ |= kNoLateUpdate; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void OnParticleCollision(GameObject* /*other*/) {}

    // Named operations, called by SendMessage, buttons, animation events, timers and the console.
    template <class F>
    void Bind(std::string name, F&& fn) { BindOperation(std::move(name), Operation::Make(std::forward<F>(fn))); }
    void BindOperation(std::string name, Operation op);
    const Operation* FindOperation(std::string_view name) const;
    SendResult CallOperation(std::string_view name, const MessageArg& arg = {});
    const std::vector<std::pair<std::string, Operation>>& operations() const { return operations_; }

    // Routines and timers of this behaviour. Starting on a hidden object does nothing.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();
    void Invoke(std::string op, double delaySeconds);
    void InvokeRepeating(std::string op, double delaySeconds, double repeatSeconds);
    void CancelInvoke();
    void CancelInvoke(std::string_view op);
    bool IsInvoking(std::string_view op) const;

    bool awakeCalled() const { return awakeCalled_; }
    bool startCalled() const { return startCalled_; }

private:
    friend class GameObject;
    friend class Runtime;
    std::vector<std::pair<std::string, Operation>> operations_;
    bool enabled_ = true;
    bool awakeCalled_ = false;
    bool startCalled_ = false;
    bool enableNotified_ = false;  // OnEnable was the last of OnEnable/OnDisable sent
    bool startQueued_ = false;
    size_t registryIndex_ = 0;
    // The frame hooks this behaviour's type was seen not to override, and its places in the
    // runtime's lists of each phase (kNoPlace when left out).
    enum : uint8_t { kNoFixedUpdate = 1, kNoUpdate = 2, kNoLateUpdate = 4 };
    static constexpr uint32_t kNoPlace = UINT32_MAX;
    uint8_t hookless_ = 0;
    uint32_t phasePlace_[3] = {kNoPlace, kNoPlace, kNoPlace};
};

}  // namespace bowhold
