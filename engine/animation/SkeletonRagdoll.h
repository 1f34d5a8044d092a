#pragma once
// Turns the bones of the Skeleton on the same object into dynamic physics bodies that fall, tumble
// and come to rest. Apply() moves every bone directly under the skeleton's object (keeping its
// world pose, so each body moves on its own), gives it a Rigidbody2D and a small solid collider,
// and pins each bone to its parent with a revolute joint. Remove() undoes all of it and puts the
// bones back in their setup pose. The bodies stay shown as long as the skeleton's object is.

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"

class b2Joint;

namespace bowhold {

class Collider2D;
class Rigidbody2D;
class Skeleton;

class SkeletonRagdoll : public Behaviour {
public:
    float thickness = 0.1f;     // half-height of a bone's box, or radius of a bone without length (local units)
    float mass = 1;             // per bone, kilograms
    float gravityScale = 1;
    int layer = -1;             // physics layer of the bones while in ragdoll; -1 keeps each bone's own
    bool useJoints = true;
    float limitDegrees = 70;    // each joint's swing either way from the pose it started in; 0: free

    bool Apply();
    void Remove();
    bool isActive() const { return active_; }

    void OnDestroy() override;

private:
    struct BoneBody {
        Ref<GameObject> bone;
        Ref<GameObject> parent;  // the bone's parent object before Apply
        Ref<Rigidbody2D> body;
        Ref<Collider2D> collider;
        int parentBone = -1;
        int layer = 0;
        bool addedBody = false;
    };
    void MakeBody(BoneBody& b, float length);
    void MakeJoints(Skeleton& skeleton);
    void DestroyJoints();

    std::vector<BoneBody> bodies_;
    std::vector<b2Joint*> joints_;
    bool active_ = false;
};

}  // namespace bowhold
