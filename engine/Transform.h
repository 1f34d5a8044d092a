#pragma once
// Position, rotation (Euler degrees) and scale, local to the parent. A y angle of 180 mirrors x,
// which is how characters face right.

#include <bit>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace bowhold {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject* owner) : gameObject_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Vector3 localPosition;
    Vector3 localEulerAngles;
    Vector3 localScale{1, 1, 1};

    GameObject* gameObject() const { return gameObject_; }
    Transform* parent() const { return parent_; }
    Transform* root();
    // worldPositionStays keeps the world position, rotation and scale as they were.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const { return children_.at(static_cast<size_t>(index)); }
    const std::vector<Transform*>& children() const { return children_; }
    // A direct child by name, or a path of names separated by '/'.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* other) const;
    int GetSiblingIndex() const;
    void SetAsLastSibling();

    Vector3 position() const;
    void SetPosition(Vector3 world);
    Vector3 eulerAngles() const;
    void SetEulerAngles(Vector3 world);
    Vector3 lossyScale() const;
    Matrix3 worldRotation() const;
    // localEulerAngles as a matrix, remembered while the angles keep their bits: most transforms
    // turn rarely, and every world value is made from this.
    const Matrix3& localRotation() const {
        if (!rotationKnown_ || !SameBits(rotationOf_, localEulerAngles)) RememberRotation();
        return rotation_;
    }

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const;
    Vector3 right() const { return TransformDirection({1, 0, 0}); }
    Vector3 up() const { return TransformDirection({0, 1, 0}); }
    void Translate(Vector3 delta) { SetPosition(position() + delta); }
    void Rotate(Vector3 eulerDelta) { localEulerAngles += eulerDelta; }

private:
    friend class GameObject;
    friend class Runtime;
    void RemoveChild(Transform* child);
    void RememberRotation() const;
    static bool SameBits(Vector3 a, Vector3 b) {
        return std::bit_cast<uint32_t>(a.x) == std::bit_cast<uint32_t>(b.x) &&
               std::bit_cast<uint32_t>(a.y) == std::bit_cast<uint32_t>(b.y) &&
               std::bit_cast<uint32_t>(a.z) == std::bit_cast<uint32_t>(b.z);
    }
    GameObject* gameObject_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    mutable Matrix3 rotation_;
    mutable Vector3 rotationOf_;
    mutable bool rotationKnown_ = false;
};

}  // namespace bowhold
