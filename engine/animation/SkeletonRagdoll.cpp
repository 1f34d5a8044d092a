/*
 * Switches a rig from animation to physics and back, recording for each bone what is needed to
 * restore it. Apply builds all bodies before the joints, because a joint needs the bodies of both
 * child and parent, and raises the skeleton's ragdoll flag. Remove takes down the joints first,
 * then colliders and added bodies, and returns each bone to its layer and parent. The joint
 * pointers are raw and belong to the Box2D world, so they are matched against live bodies before
 * one is used.
 */
#include "engine/animation/SkeletonRagdoll.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/animation/Skeleton.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace bowhold {

bool SkeletonRagdoll::Apply() {
    auto* skeleton = GetComponent<Skeleton>();
    if (!skeleton || skeleton->bones().empty() || !gameObject()->activeInHierarchy()) return false;
    // Comes after the checks above, so a repeated call builds nothing twice but still returns
    // false while the object is inactive.
    if (active_) return true;
    Physics2D::EnsureWorld(runtime());
    bodies_.clear();
    for (const Bone& bone : skeleton->bones()) {
        GameObject* obj = bone.object.get();
        // A destroyed bone is skipped, so bodies_ can be shorter than the skeleton's list and the
        // two must not share indices.
        if (!obj) continue;
        BoneBody b;
        b.bone = obj;
        b.parent = obj->parentObject();
        b.parentBone = bone.parent;
        b.layer = obj->layer;
        // Must follow the saving of parent and layer above, which this step and the next
        // overwrite.
        obj->transform().SetParent(transform(), true);
        if (layer >= 0 && layer < 32) obj->layer = layer;
        MakeBody(b, bone.data->length);
        bodies_.push_back(std::move(b));
    }
    skeleton->ragdoll_ = true;
    active_ = true;
    if (useJoints) MakeJoints(*skeleton);
    return true;
}

void SkeletonRagdoll::MakeBody(BoneBody& b, float length) {
    GameObject& obj = *b.bone;
    auto* rb = obj.GetComponent<Rigidbody2D>();
    // Remembered so that Remove destroys only a body added here and leaves one the bone already
    // had.
    b.addedBody = rb == nullptr;
    if (!rb) rb = obj.AddComponent<Rigidbody2D>();
    rb->SetBodyType(RigidbodyType2D::Dynamic);
    rb->SetMass(mass);
    rb->SetGravityScale(gravityScale);
    if (length > 0) {
        auto* box = obj.AddComponent<BoxCollider2D>();
        box->size = {length, 2 * thickness};
        // The box begins at the bone's origin and runs along x: length 2 with thickness 0.1 gives
        // a box of 2 by 0.2 centred at x = 1.
        box->offset = {length / 2, 0};
        b.collider = box;
    } else {
        auto* circle = obj.AddComponent<CircleCollider2D>();
        circle->radius = thickness;
        b.collider = circle;
    }
    b.body = rb;
}

void SkeletonRagdoll::MakeJoints(Skeleton& skeleton) {
    Physics2D::SyncTransforms();  // the bodies exist from here
    const auto& bones = skeleton.bones();
    for (const BoneBody& child : bodies_) {
        if (child.parentBone < 0) continue;
        // parentBone is an index into the skeleton's bones, not into bodies_.
        GameObject* parentObj = bones[static_cast<size_t>(child.parentBone)].object.get();
        auto* parentRb = parentObj ? parentObj->GetComponent<Rigidbody2D>() : nullptr;
        b2Body* a = parentRb ? parentRb->body() : nullptr;
        b2Body* c = child.body ? child.body->body() : nullptr;
        // Without a live body on both sides there is nothing to pin, and the bone moves unattached
        // to its parent.
        if (!a || !c) continue;
        const Vector3 pivot = child.bone->transform().position();
        b2RevoluteJointDef def;
        // Pins both bodies at the child's origin in world space and takes their present relative
        // angle as zero, from which the limits below are measured.
        def.Initialize(a, c, b2Vec2(pivot.x, pivot.y));
        def.collideConnected = false;
        if (limitDegrees > 0) {
            def.enableLimit = true;
            // Box2D takes radians: 70 degrees becomes a range of about -1.22 to 1.22.
            def.lowerAngle = -limitDegrees * Mathf::Deg2Rad;
            def.upperAngle = limitDegrees * Mathf::Deg2Rad;
        }
        joints_.push_back(a->GetWorld()->CreateJoint(&def));
    }
}

void SkeletonRagdoll::DestroyJoints() {
    if (joints_.empty()) return;
    // Box2D has already destroyed the joints of any body that went away (a hidden bone): only
    // joints still listed on a live body are ours to destroy.
    std::vector<b2Joint*> live;
    for (const BoneBody& b : bodies_) {
        b2Body* body = b.body ? b.body->body() : nullptr;
        for (b2JointEdge* e = body ? body->GetJointList() : nullptr; e; e = e->next) {
            // Pointers in joints_ may already be freed, so they are compared and not followed. A
            // joint is listed on both of its bodies; the second search keeps it from being
            // destroyed twice.
            if (std::find(joints_.begin(), joints_.end(), e->joint) != joints_.end() &&
                std::find(live.begin(), live.end(), e->joint) == live.end())
                live.push_back(e->joint);
        }
    }
    // Done after the walk, since destroying a joint unlinks the edges being walked.
    for (b2Joint* j : live) j->GetBodyA()->GetWorld()->DestroyJoint(j);
    joints_.clear();
}

void SkeletonRagdoll::Remove() {
    if (!active_) return;
    DestroyJoints();
    for (BoneBody& b : bodies_) {
        if (Collider2D* c = b.collider.get()) {
            c->SetEnabled(false);
            Destroy(c);
        }
        if (Rigidbody2D* rb = b.body.get(); rb && b.addedBody) {
            rb->SetEnabled(false);
            Destroy(rb);
        }
        GameObject* bone = b.bone.get();
        if (!bone) continue;
        bone->layer = b.layer;
        // A bone whose old parent has been destroyed goes under the skeleton's object instead.
        bone->transform().SetParent(b.parent ? &b.parent->transform() : transform(), false);
    }
    bodies_.clear();
    active_ = false;
    if (auto* skeleton = GetComponent<Skeleton>()) {
        skeleton->ragdoll_ = false;
        // Needs the bones back under their parents, because setup poses are local to the parent
        // bone.
        skeleton->SetToSetupPose();
    }
}

void SkeletonRagdoll::OnDestroy() {
    // The bodies go with their objects; joints left on bodies that stay must not outlive us.
    if (active_) DestroyJoints();
}

}  // namespace bowhold
