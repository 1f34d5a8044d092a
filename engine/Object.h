#pragma once
// Base of everything that lives in a scene. Game code keeps references to objects through Ref<T>,
// which turns false once the object is destroyed (the way a destroyed object compares to null).

#include <cstdint>
#include <type_traits>
#include <utility>

namespace bowhold {

// Shared between an object and the Refs to it; freed when both are gone.
struct LifeToken {
    uint32_t refs = 1;  // the object's own reference counts as one
    bool alive = true;
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Unique among the objects of the runtime it was made in; 0 when made outside any (a behaviour
    // built on its own in a test).
    int GetInstanceID() const { return id_; }
    LifeToken* lifeToken() const { return life_; }

private:
    LifeToken* life_;
    int id_;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*> && std::is_base_of_v<Object, U>>>
    Ref(U* p) {  // NOLINT: as convenient as assigning a pointer
        if (p) Acquire(p, p->lifeToken());
    }
    // For interfaces implemented by objects: the object whose life the reference follows.
    Ref(T* p, const Object* owner) {
        if (p && owner) Acquire(p, owner->lifeToken());
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) {  // NOLINT
        if (o.life_) Acquire(o.ptr_, o.life_);
    }
    Ref(const Ref& o) { if (o.life_) Acquire(o.ptr_, o.life_); }
    Ref(Ref&& o) noexcept : ptr_(o.ptr_), life_(o.life_) { o.ptr_ = nullptr; o.life_ = nullptr; }
    Ref& operator=(Ref o) noexcept {
        std::swap(ptr_, o.ptr_);
        std::swap(life_, o.life_);
        return *this;
    }
    ~Ref() { Release(); }

    T* get() const { return life_ && life_->alive ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    void reset() { Release(); }

private:
    template <class U>
    friend class Ref;
    void Acquire(T* p, LifeToken* life) {
        ptr_ = p;
        life_ = life;
        ++life_->refs;
    }
    void Release() {
        if (life_ && --life_->refs == 0) delete life_;
        life_ = nullptr;
        ptr_ = nullptr;
    }
    T* ptr_ = nullptr;
    LifeToken* life_ = nullptr;
};

}  // namespace bowhold
