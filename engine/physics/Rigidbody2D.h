#pragma once
// A body moved by the physics world. The colliders on its object and on its children (down to the
// next Rigidbody2D) are its shapes. Dynamic bodies are moved by the simulation and write their
// position and z rotation to the transform after each step (the y angle that mirrors a character
// is kept); kinematic bodies move by their velocity or MovePosition and follow the transform
// when it is set; static bodies only follow the transform. Setting the transform of any body
// teleports it at the next step or query.
//
// The body exists while the component is enabled, simulated and its object shown (its colliders
// are out of the simulation otherwise); values set before that (velocity, forces) are applied when
// it is created. Hiding keeps the velocity.
// Angles are degrees, angular velocity degrees per second.

#include <cstdint>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"

class b2Body;

namespace bowhold {

class PhysicsWorld;
struct BodySlot;

enum class RigidbodyType2D : int32_t { Dynamic = 0, Kinematic = 1, Static = 2 };
enum class ForceMode2D : int32_t { Force = 0, Impulse = 1 };

namespace RigidbodyConstraints2D {
inline constexpr int None = 0;
inline constexpr int FreezePositionX = 1;
inline constexpr int FreezePositionY = 2;
inline constexpr int FreezeRotation = 4;
inline constexpr int FreezePosition = FreezePositionX | FreezePositionY;
inline constexpr int FreezeAll = FreezePosition | FreezeRotation;
}  // namespace RigidbodyConstraints2D

class Rigidbody2D : public Behaviour {
public:
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const { return type_; }
    void SetBodyType(RigidbodyType2D type);
    bool isKinematic() const { return type_ == RigidbodyType2D::Kinematic; }
    // true: kinematic; false: dynamic.
    void SetIsKinematic(bool kinematic) { SetBodyType(kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic); }
    bool simulated() const { return simulated_; }
    void SetSimulated(bool value);

    Vector2 velocity() const;
    void SetVelocity(Vector2 v);
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    float gravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);
    float mass() const { return mass_; }
    void SetMass(float mass);  // non-positive values are ignored
    float drag() const { return drag_; }
    void SetDrag(float linearDamping);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float angularDamping);
    int constraints() const { return constraints_; }
    void SetConstraints(int flags);
    bool freezeRotation() const { return (constraints_ & RigidbodyConstraints2D::FreezeRotation) != 0; }
    void SetFreezeRotation(bool freeze);

    // The body's pose: its origin is the object's position.
    Vector2 position() const;
    float rotation() const;
    // Moves to the point during the next step (sweeping, so contacts happen on the way).
    void MovePosition(Vector2 position);
    void MoveRotation(float degrees);

    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    // The force is given in the body's own frame.
    void AddRelativeForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddForceAtPosition(Vector2 force, Vector2 worldPoint, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

    bool IsSleeping() const;
    void WakeUp();
    void Sleep();

    // The Box2D body, or null while it does not exist. For joints: a body goes away when its
    // object is hidden, and Box2D then destroys the joints attached to it.
    b2Body* body() const;

    void OnEnable() final;
    void OnDisable() final;

private:
    friend class PhysicsWorld;
    friend class BodyMotion;
    struct Pending {
        Vector2 velocity;
        float angularVelocity = 0;  // radians per second
        Vector2 force, impulse;
        float torque = 0, angularImpulse = 0;
        struct AtPoint { Vector2 force, point; bool impulse; };
        std::vector<AtPoint> atPoint;
        bool move = false, moveRotation = false;
        Vector2 moveTarget;
        float moveAngle = 0;  // radians
    };
    void Changed();

    RigidbodyType2D type_ = RigidbodyType2D::Dynamic;
    bool simulated_ = true;
    float gravityScale_ = 1;
    float mass_ = 1;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    int constraints_ = RigidbodyConstraints2D::None;
    Pending pending_;
    PhysicsWorld* world_ = nullptr;
    BodySlot* slot_ = nullptr;  // owned by the world while registered
};

}  // namespace bowhold
