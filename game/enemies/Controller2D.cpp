/*
 * Moves an enemy kinematically by casting rays before its position changes. Each Move refreshes
 * the ray origins, clears the last contacts, then passes one velocity by reference through the
 * slope, sideways and vertical steps, which may shorten or bend it, and applies what is left. The
 * steps share `collisions`, so their order matters: the descent comes first, a climb is found by
 * the sideways rays, and the vertical rays start from the already corrected x.
 */
#include "game/enemies/Controller2D.h"

#include <cmath>

#include "engine/Runtime.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"

namespace bowhold {

namespace {

constexpr float kStandingRayLength = 0.075f;  // a standing enemy still feels a wall right beside it

Vector2 Up2(const Transform& t) { return static_cast<Vector2>(t.up()); }
Vector2 Right2(const Transform& t) { return static_cast<Vector2>(t.right()); }
float Tan(float degrees) { return std::tan(degrees * Mathf::Deg2Rad); }
float Sin(float degrees) { return std::sin(degrees * Mathf::Deg2Rad); }
float Cos(float degrees) { return std::cos(degrees * Mathf::Deg2Rad); }

}  // namespace

// Hands the slope angle to slopeAngleOld before zeroing it, so the next climb can tell a new slope
// from the same one. faceDir, fallingThroughPlatform, ClosestHit and the hit objects carry over
// between moves.
void Controller2D::CollisionInfo::Reset() {
    above = below = false;
    left = right = false;
    isGrounedAhead = false;
    climbingSlope = descendingSlope = false;
    slopeAngleOld = slopeAngle;
    slopeAngle = 0;
}

Controller2D::Controller2D() {
    Bind("ResetFallingThroughPlatform", [this] { ResetFallingThroughPlatform(); });
}

void Controller2D::Start() {
    RaycastController::Start();
    collisions.faceDir = 1;
}

float Controller2D::Angle(Vector2 a, Vector2 b) {
    const float lengths = a.magnitude() * b.magnitude();
    if (lengths < 1e-15f) return 0;
    // Rounding can push the quotient just past 1, where acos gives NaN; the clamp prevents that.
    return std::acos(Mathf::Clamp(Vector2::Dot(a, b) / lengths, -1.0f, 1.0f)) * 57.29578f;
}

void Controller2D::ResetFallingThroughPlatform() { collisions.fallingThroughPlatform = false; }

void Controller2D::Move(Vector3 velocity, bool standingOnPlatform, bool facingRight, bool /*ignoreCheckGroundAhead*/) {
    isFacingRight = facingRight;
    Move(velocity, Vector2{0, 0}, standingOnPlatform);
}

void Controller2D::Move(Vector3 velocity, Vector2 input, bool standingOnPlatform) {
    FrameProfile::Scope timed(runtime().scheduler().profile(), FrameProfile::Section::Movers);
    CalculateRaySpacing();
    UpdateRaycastOrigins();
    collisions.Reset();
    // Saved before DescendSlope bends it, because HorizontalCollisions returns to this value when
    // a descent turns into a climb.
    collisions.velocityOld = velocity;
    playerInput = input;
    if (velocity.x != 0) collisions.faceDir = static_cast<int>(Mathf::Sign(velocity.x));
    if (velocity.y < 0) DescendSlope(velocity);
    if (HandlePhysic) {
        HorizontalCollisions(velocity);
        if (velocity.y != 0) VerticalCollisions(velocity);
    }
    CheckGroundAhead(velocity);
    transform()->Translate(velocity);
    if (standingOnPlatform) collisions.below = true;
}

// Casts from the leading side, bottom to top. Each blocking hit shortens both the move and the
// ray, so a later ray counts only if it meets something nearer.
void Controller2D::HorizontalCollisions(Vector3& velocity) {
    const Transform& tr = *transform();
    const float directionX = static_cast<float>(collisions.faceDir);
    float rayLength = std::fabs(velocity.x) + skinWidth;
    if (std::fabs(velocity.x) < skinWidth) rayLength = kStandingRayLength;
    isWall = false;
    for (int i = 0; i < horizontalRayCount; ++i) {
        Vector2 origin = directionX == -1 ? raycastOrigins.bottomLeft : raycastOrigins.bottomRight;
        origin += Up2(tr) * (horizontalRaySpacing * static_cast<float>(i));
        const RaycastHit2D hit = Physics2D::Raycast(origin, Vector2::right() * directionX, rayLength, collisionMask);
        // Distance 0 means the ray began inside a collider; using it would set x to -skinWidth *
        // directionX and push the mover backwards.
        if (!hit || hit.distance == 0) continue;
        const float slope = Angle(hit.normal, Up2(tr));
        if (slope > 85 && slope < 95) isWall = true;
        if (i == 0 && slope <= maxClimbAngle) {
            if (collisions.descendingSlope) {
                collisions.descendingSlope = false;
                velocity = collisions.velocityOld;
            }
            // On a new slope the flat stretch before its foot is set aside, so only the rest of
            // the move climbs. With x 0.3 and a gap of 0.1 at 30 degrees, 0.2 climbs as x 0.173
            // and y 0.1, and the gap brings x back to 0.273.
            float gap = 0;
            if (slope != collisions.slopeAngleOld) {
                gap = hit.distance - skinWidth;
                velocity.x -= gap * directionX;
            }
            ClimbSlope(velocity, slope);
            velocity.x += gap * directionX;
        }
        // The slope being climbed must not block the move, so during a climb only a surface
        // steeper than maxClimbAngle does. y then follows the shortened x to stay on the slope.
        if (!collisions.climbingSlope || slope > maxClimbAngle) {
            velocity.x = (hit.distance - skinWidth) * directionX;
            rayLength = hit.distance;
            if (collisions.climbingSlope) velocity.y = Tan(collisions.slopeAngle) * std::fabs(velocity.x);
            collisions.left = directionX == -1;
            collisions.right = directionX == 1;
            collisions.ClosestHit = hit;
        }
    }
}

// Spends the horizontal distance along the slope: 0.2 at 60 degrees becomes x 0.1 and y 0.173.
// below is set by hand, because the move now goes upward and the vertical rays no longer look
// down.
void Controller2D::ClimbSlope(Vector3& velocity, float slopeAngle) {
    const float distance = std::fabs(velocity.x);
    const float climb = Sin(slopeAngle) * distance;
    if (velocity.y > climb) return;  // jumping
    velocity.y = climb;
    velocity.x = Cos(slopeAngle) * distance * Mathf::Sign(velocity.x);
    collisions.below = true;
    collisions.climbingSlope = true;
    collisions.slopeAngle = slopeAngle;
}

// One-way platforms let the mover pass upward, and downward when asked to drop.
bool Controller2D::SkipsOneWay(const RaycastHit2D& hit, float directionY) {
    if (!hit.collider->CompareTag("Through")) return false;
    const float upSign = inverseGravity ? -1.0f : 1.0f;
    if (directionY == upSign || hit.distance == 0 || collisions.fallingThroughPlatform) return true;
    if (playerInput.y == -1) {
        // The flag keeps the drop going in the frames after the request; once
        // ResetFallingThroughPlatform clears it, the platform holds again.
        collisions.fallingThroughPlatform = true;
        Invoke("ResetFallingThroughPlatform", 0.2);
        return true;
    }
    return false;
}

void Controller2D::VerticalCollisions(Vector3& velocity) {
    const float directionY = Mathf::Sign(velocity.y);
    float rayLength = std::fabs(velocity.y) + skinWidth;
    for (int i = 0; i < verticalRayCount; ++i) {
        Vector2 origin = directionY == -1 ? raycastOrigins.bottomLeft : raycastOrigins.topLeft;
        origin += Vector2::right() * (verticalRaySpacing * static_cast<float>(i) + velocity.x);
        const RaycastHit2D hit = Physics2D::Raycast(origin, Vector2::up() * directionY, rayLength, collisionMask);
        if (!hit || SkipsOneWay(hit, directionY)) continue;
        velocity.y = (hit.distance - skinWidth) * directionY;
        rayLength = hit.distance;
        // A limit on y during a climb must shorten x as well: y 0.1 on a 45 degree slope leaves x
        // 0.1.
        if (collisions.climbingSlope)
            velocity.x = velocity.y / Tan(collisions.slopeAngle) * Mathf::Sign(velocity.x);
        const bool down = directionY == -1;
        collisions.below = inverseGravity ? !down : down;
        collisions.above = inverseGravity ? down : !down;
        collisions.ClosestHit = hit;
        collisions.hitBelowObj = nullptr;
        collisions.hitAboveObj = nullptr;
        if (down) collisions.hitBelowObj = hit.collider->gameObject();
        else collisions.hitAboveObj = hit.collider->gameObject();
    }
    if (collisions.climbingSlope) RecheckSlope(velocity);
}

// A new slope may begin within this move's horizontal distance.
void Controller2D::RecheckSlope(Vector3& velocity) {
    const Transform& tr = *transform();
    const float directionX = Mathf::Sign(velocity.x);
    const float rayLength = std::fabs(velocity.x) + skinWidth;
    Vector2 origin = directionX == -1 ? raycastOrigins.bottomLeft : raycastOrigins.bottomRight;
    origin += Up2(tr) * velocity.y;
    const RaycastHit2D hit = Physics2D::Raycast(origin, Right2(tr) * directionX, rayLength, collisionMask);
    if (!hit) return;
    const float slope = Angle(hit.normal, Up2(tr));
    // The move ends at the foot of the new slope, and its angle is stored for Reset to hand on as
    // slopeAngleOld.
    if (slope != collisions.slopeAngle) {
        velocity.x = (hit.distance - skinWidth) * directionX;
        collisions.slopeAngle = slope;
    }
}

// Probes from the trailing bottom corner, the one nearest the surface on the way downhill. The
// slope counts only if its normal leans in the direction of travel.
void Controller2D::DescendSlope(Vector3& velocity) {
    const float directionX = Mathf::Sign(velocity.x);
    const Vector2 origin = directionX == -1 ? raycastOrigins.bottomRight : raycastOrigins.bottomLeft;
    const RaycastHit2D hit = Physics2D::Raycast(origin, Vector2::down(), Physics2D::Infinity, collisionMask);
    if (!hit) return;
    const float slope = Angle(hit.normal, Vector2::up());
    if (slope == 0 || slope > maxDescendAngle || Mathf::Sign(hit.normal.x) != directionX) return;
    // At 45 degrees a move of 0.1 drops 0.1, so ground further than that beyond the skin leaves
    // the mover falling instead of following the slope.
    if (hit.distance - skinWidth > Tan(slope) * std::fabs(velocity.x)) return;  // the ground is too far below
    const float distance = std::fabs(velocity.x);
    velocity.x = Cos(slope) * distance * Mathf::Sign(velocity.x);
    velocity.y -= Sin(slope) * distance;
    collisions.slopeAngle = slope;
    collisions.descendingSlope = true;
    collisions.below = true;
}

void Controller2D::CheckGroundAhead(const Vector3& velocity) {
    Vector2 origin;
    // A standing mover has no direction of travel, so the facing given to Move picks the corner.
    // The origins are those from before the move.
    if (velocity.x == 0) origin = isFacingRight ? raycastOrigins.bottomRight : raycastOrigins.bottomLeft;
    else origin = collisions.faceDir == -1 ? raycastOrigins.bottomLeft : raycastOrigins.bottomRight;
    if (Physics2D::Raycast(origin, Vector2::down(), checkGroundAheadLength, collisionMask))
        collisions.isGrounedAhead = true;
}

}  // namespace bowhold
