#pragma once
// The physics world's bookkeeping for each registered collider and rigidbody (world use only).

#include <cstdint>
#include <vector>

#include <box2d/b2_math.h>

#include "engine/physics/ColliderShape.h"
#include "engine/physics/PhysicsPose.h"

class b2Body;
class b2Fixture;

namespace bowhold {

class Collider2D;
class Rigidbody2D;

struct ColliderSlot {
    Collider2D* owner = nullptr;
    Rigidbody2D* rigidbody = nullptr;  // the one its fixtures sit on, when it has one
    b2Body* ownBody = nullptr;         // static body of a collider without a rigidbody
    b2Body* body = nullptr;            // where its fixtures sit (ownBody or the rigidbody's)
    std::vector<b2Fixture*> fixtures;
    ColliderShape shape;               // as built
    Affine2D toBody;                   // local → body frame, as built
    Affine2D ownPose;                  // world pose the own body was last placed at
    // Where the own body stands for the queries. Box2D's body is moved there only before a step:
    // between steps nothing but the queries looks at it.
    b2Transform ownXf;
    float ownAngle = 0;                // radians, as ownXf.q
    bool ownMoved = false;             // Box2D's own body is not at ownXf yet
    int layer = 0;
    bool trigger = false;
    float friction = 0, bounciness = 0;
    bool built = false;
    bool fresh = true;                 // registered or changed since the last sync pass
    std::vector<int> overlaps;         // trigger only: instance ids it overlapped at the last step, sorted
    // Its proxies in the query trees (see LayerTrees): ids in the tree of proxyLayer, one per child
    // shape of its fixtures in order, and the body transform they were placed at.
    std::vector<int> proxies;
    int proxyLayer = -1;
    b2Transform proxyXf;
};

struct BodySlot {
    Rigidbody2D* owner = nullptr;
    b2Body* body = nullptr;
    Affine2D syncedPose;     // transform pose the body was last placed at or wrote
    uint32_t layers = 0;     // layers of the colliders that have had fixtures on it (a superset)
    uint64_t syncPass = 0;   // the world's sync pass that last brought it up to date
    bool fresh = true;       // registered or changed since the last sync pass
    bool massDirty = false;
    bool pendingMotion = false;  // forces or velocities set before the body existed
    // Pose before the step, to tell whether it moved.
    float preX = 0, preY = 0, preAngle = 0;
    // MovePosition/MoveRotation: velocities to restore after the step.
    bool restoreVelocity = false;
    float savedVx = 0, savedVy = 0, savedW = 0;
};

}  // namespace bowhold
