#pragma once
// The kinematic ground mover of the grounded enemies. Move takes the displacement wanted for one
// frame, shortens it where rays from the collider's corners meet the ground or walls of
// `collisionMask`, follows slopes up to `maxClimbAngle` and down to `maxDescendAngle`, lets the
// object pass up through one-way platforms (tag "Through"), then moves the object and reports what
// it touched in `collisions`.

#include "engine/GameObject.h"
#include "engine/physics/RaycastHit2D.h"
#include "game/enemies/RaycastController.h"

namespace bowhold {

class Controller2D : public RaycastController {
public:
    struct CollisionInfo {
        bool above = false, below = false;
        bool left = false, right = false;
        RaycastHit2D ClosestHit;  // the last hit that limited the move
        Ref<GameObject> hitBelowObj, hitAboveObj;
        bool isGrounedAhead = false;
        bool climbingSlope = false;
        bool descendingSlope = false;
        float slopeAngle = 0, slopeAngleOld = 0;  // degrees
        Vector3 velocityOld;
        int faceDir = 1;
        bool fallingThroughPlatform = false;

        void Reset();
    };

    float maxClimbAngle = 80;    // degrees
    float maxDescendAngle = 80;  // degrees
    float checkGroundAheadLength = 0.35f;
    CollisionInfo collisions;
    Vector2 playerInput;  // y = -1 asks to drop through a one-way platform
    bool HandlePhysic = true;
    bool inverseGravity = false;
    bool isFacingRight = false;
    bool isWall = false;  // a sideways ray of the last move met a surface between 85 and 95 degrees

    Controller2D();
    void Start() override;

    // The enemies' form: the facing is kept for the ground-ahead probe; the last flag is ignored.
    void Move(Vector3 velocity, bool standingOnPlatform, bool facingRight, bool ignoreCheckGroundAhead);
    // velocity: this frame's displacement in world units.
    void Move(Vector3 velocity, Vector2 input, bool standingOnPlatform = false);
    void ResetFallingThroughPlatform();

    // Unsigned angle in degrees between two vectors; 0 when either is (nearly) zero.
    static float Angle(Vector2 a, Vector2 b);

private:
    void HorizontalCollisions(Vector3& velocity);
    void VerticalCollisions(Vector3& velocity);
    void RecheckSlope(Vector3& velocity);
    void ClimbSlope(Vector3& velocity, float slopeAngle);
    void DescendSlope(Vector3& velocity);
    void CheckGroundAhead(const Vector3& velocity);
    bool SkipsOneWay(const RaycastHit2D& hit, float directionY);
};

}  // namespace bowhold
