/*
 * Keeps a tree of raw parent and child pointers and works out world values on demand by walking up
 * the parent chain. What is stored is local, so moving a parent moves its descendants with no
 * update pass; the setters turn a world value into a local one through the parent. The one cached
 * result is the local rotation matrix.
 */
#include "engine/Transform.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Runtime.h"

namespace bowhold {

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

// World values are read before the links change, since afterwards they would be computed through
// the new parent. A parent that is this transform or lies below it is refused, as the upward walks
// would never end. Dividing by the new parent's scale gives the local one: world 2 under a parent
// of 4 becomes 0.5.
void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_ || parent == this || (parent && parent->IsChildOf(this))) return;
    Vector3 worldPos = position();
    Vector3 worldEuler = eulerAngles();
    Vector3 worldScale = lossyScale();
    if (parent_) parent_->RemoveChild(this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetEulerAngles(worldEuler);
        Vector3 ps = parent_ ? parent_->lossyScale() : Vector3::one();
        auto div = [](float a, float b) { return b != 0 ? a / b : a; };
        localScale = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
    }
    gameObject_->runtime().HierarchyChanged();
    gameObject_->OnParentChanged();
}

void Transform::RemoveChild(Transform* child) {
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it != children_.end()) children_.erase(it);
}

// Takes one name per pass: "a/b" looks up "a", then "b" among its children. The first match in
// child order is taken with no backtracking, and an empty path gives this transform.
Transform* Transform::Find(std::string_view path) const {
    const Transform* t = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : t->children_) {
            if (c->gameObject_->name == name) { next = c; break; }
        }
        if (!next) return nullptr;
        t = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(t);
}

bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetAsLastSibling() {
    if (!parent_) return;
    parent_->RemoveChild(this);
    parent_->children_.push_back(this);
}

// Stores the angles beside the matrix, because localRotation() compares them to tell when the
// matrix is stale.
void Transform::RememberRotation() const {
    rotation_ = Matrix3::FromEuler(localEulerAngles);
    rotationOf_ = localEulerAngles;
    rotationKnown_ = true;
}

Matrix3 Transform::worldRotation() const {
    Matrix3 r = localRotation();
    return parent_ ? parent_->worldRotation() * r : r;
}

Vector3 Transform::lossyScale() const {
    Vector3 s = localScale;
    return parent_ ? Vector3::Scale(parent_->lossyScale(), s) : s;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    Vector3 p = localPosition + localRotation() * Vector3::Scale(localScale, local);
    return parent_ ? parent_->TransformPoint(p) : p;
}

Vector3 Transform::TransformDirection(Vector3 local) const { return worldRotation() * local; }

// Undoes TransformPoint from the root down: subtract the position, rotate back (a rotation's
// transpose is its inverse), divide by the scale. Unrotated, with position 1 and scale 2, 7 gives
// 3. An axis scaled to 0 gives 0 instead of a division by zero.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Vector3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
    Vector3 d = localRotation().Transposed() * (inParent - localPosition);
    auto div = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
    return {div(d.x, localScale.x), div(d.y, localScale.y), div(d.z, localScale.z)};
}

Vector3 Transform::position() const { return parent_ ? parent_->TransformPoint(localPosition) : localPosition; }

void Transform::SetPosition(Vector3 world) {
    localPosition = parent_ ? parent_->InverseTransformPoint(world) : world;
}

Vector3 Transform::eulerAngles() const { return parent_ ? worldRotation().ToEuler() : localEulerAngles; }

void Transform::SetEulerAngles(Vector3 world) {
    if (!parent_) {
        localEulerAngles = world;
        return;
    }
    localEulerAngles = (parent_->worldRotation().Transposed() * Matrix3::FromEuler(world)).ToEuler();
}

}  // namespace bowhold
