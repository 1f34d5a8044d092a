#pragma once
// What OnCollisionEnter2D receives. The record is built for the receiving side: `otherCollider` is
// the receiver's own collider and `collider` the one it met (the names are the usual ones, odd as
// they read). Values are copied out of the physics step; pointers stay valid during the hook.

#include <vector>

#include "engine/Math.h"

namespace bowhold {

class Collider2D;
class GameObject;
class Rigidbody2D;
class Transform;

struct ContactPoint2D {
    Vector2 point;
    Vector2 normal;  // unit, from the incoming collider's surface toward the receiver
    float separation = 0;  // negative when the shapes overlap
    Collider2D* collider = nullptr;
    Collider2D* otherCollider = nullptr;
};

struct Collision2D {
    Collider2D* collider = nullptr;        // the incoming collider
    Collider2D* otherCollider = nullptr;   // the receiver's collider
    Rigidbody2D* rigidbody = nullptr;      // the incoming collider's rigidbody, or null
    Rigidbody2D* otherRigidbody = nullptr; // the receiver's rigidbody, or null
    Vector2 relativeVelocity;              // incoming velocity minus the receiver's, before the impact
    std::vector<ContactPoint2D> contacts;

    int contactCount() const { return static_cast<int>(contacts.size()); }
    const ContactPoint2D& GetContact(int index) const { return contacts.at(static_cast<size_t>(index)); }
    // The incoming rigidbody's object when there is one, else the incoming collider's object.
    GameObject* gameObject() const;
    Transform* transform() const;
};

}  // namespace bowhold
