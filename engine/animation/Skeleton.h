#pragma once
// The skeletal rig of a character. Its bones are child objects (so colliders such as "body" and
// "head" can sit on them), built from shared SkeletonData in their setup pose.
//
// Each Update: the tracks advance by the frame time x timeScale; the current animations pose the
// bones they key (higher tracks over lower ones; bones no animation keys keep their pose); the
// local-pose hooks run (aiming code moves bones there); then the tracks' starts, completions, ends
// and events are reported, events as messages to the skeleton's object. All of this happens in
// Update, so LateUpdate and later routines see the final pose. While in ragdoll the physics moves
// the bones and neither animations nor hooks touch them.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/animation/AnimationState.h"
#include "engine/animation/SkeletonData.h"

namespace bowhold {

class SkeletonRagdoll;

struct Bone {
    std::string name;
    int parent = -1;  // index in Skeleton::bones(), -1 at the root of the rig
    Ref<GameObject> object;
    const BoneData* data = nullptr;

    Transform* transform() const;  // null once the bone's object is destroyed
    Vector3 WorldPosition() const;
};

class Skeleton : public Behaviour {
public:
    using PoseHook = std::function<void(Skeleton&)>;
    using TrackListener = std::function<void(Skeleton&, TrackEntry&)>;

    float timeScale = 1;
    bool unscaledTime = false;
    Color color = Color::white();  // tint of everything the rig draws

    // Builds the bones under this object, reusing children that already carry a bone's name.
    void SetSkeletonData(std::shared_ptr<const SkeletonData> data);
    const std::shared_ptr<const SkeletonData>& skeletonData() const { return data_; }
    Bone* FindBone(std::string_view name);
    const std::vector<Bone>& bones() const { return bones_; }
    // Every bone back to its setup pose.
    void SetToSetupPose();

    // Unknown animation names change nothing and give null.
    TrackEntryPtr SetAnimation(int track, std::string_view name, bool loop);
    TrackEntryPtr AddAnimation(int track, std::string_view name, bool loop, float delay = 0);
    void ClearTrack(int track) { state_.ClearTrack(track); }
    void ClearTracks() { state_.ClearTracks(); }
    TrackEntryPtr GetCurrent(int track) const { return state_.GetCurrent(track); }
    // Advances by `seconds` of game time (times timeScale), as Update does with the frame time.
    void Step(float seconds);

    // Told when a track's entry starts, completes (each loop) and ends (replaced or cleared).
    TrackListener OnTrackStart, OnTrackComplete, OnTrackEnd;

    // Hooks run after the animations pose the bones. A hook given an owner is dropped once the
    // owner is destroyed.
    void AddUpdateLocal(PoseHook hook, const Object* owner = nullptr);
    void RemoveUpdateLocal(const Object* owner);

    // Material override table: original material name -> replacement.
    void SetMaterialOverride(std::string original, std::string replacement);
    void RemoveMaterialOverride(std::string_view original);
    void ClearMaterialOverrides() { materialOverrides_.clear(); }
    // The material to draw in place of `material`.
    std::string_view ResolveMaterial(std::string_view material) const;
    const std::map<std::string, std::string, std::less<>>& materialOverrides() const { return materialOverrides_; }

    // Hands the bones to the physics (through this object's SkeletonRagdoll, added if missing).
    bool StartRagdoll();
    void StopRagdoll();
    bool isRagdoll() const { return ragdoll_; }

    void Update() override;

private:
    friend class SkeletonRagdoll;
    struct Hook {
        PoseHook fn;
        Ref<const Object> owner;
        bool owned;
    };
    void ApplyTracks();
    void ApplyAnimation(const AnimationClip& animation, float time);
    void RunHooks();
    void Report(std::vector<TrackEvent> events);

    std::shared_ptr<const SkeletonData> data_;
    std::vector<Bone> bones_;
    std::map<std::string, int, std::less<>> boneIndex_;
    AnimationState state_;
    std::vector<Hook> hooks_;
    std::map<std::string, std::string, std::less<>> materialOverrides_;
    bool ragdoll_ = false;
};

}  // namespace bowhold
