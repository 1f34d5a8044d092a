/*
 * Poses a hierarchy of bone objects from animation tracks. SetSkeletonData creates or adopts one
 * object per bone, and the other methods find bones through the index it fills. A step advances
 * the tracks, writes their curves onto the bones, lets the hooks adjust the result and only then
 * reports the track events, so handlers see the finished pose. While a ragdoll is active the
 * tracks still advance and report, but neither curves nor hooks touch the bones.
 */
#include "engine/animation/Skeleton.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/animation/SkeletonRagdoll.h"

namespace bowhold {

Transform* Bone::transform() const {
    GameObject* g = object.get();
    return g ? &g->transform() : nullptr;
}

Vector3 Bone::WorldPosition() const {
    Transform* t = transform();
    return t ? t->position() : Vector3{};
}

namespace {
GameObject* ChildNamed(Transform& parent, std::string_view name) {
    for (Transform* c : parent.children())
        if (c->gameObject()->name == name) return c->gameObject();
    return nullptr;
}

// Works in the parent's space and leaves the local z position as it was, so a depth set on the
// object survives a return to the setup pose.
void PoseToSetup(Transform& t, const BoneData& b) {
    t.localPosition = {b.position.x, b.position.y, t.localPosition.z};
    t.localEulerAngles = {0, 0, b.rotation};
    t.localScale = {b.scale.x, b.scale.y, 1};
}
}  // namespace

void Skeleton::SetSkeletonData(std::shared_ptr<const SkeletonData> data) {
    data_ = std::move(data);
    bones_.clear();
    boneIndex_.clear();
    if (!data_) return;
    for (const BoneData& b : data_->bones()) {
        // Parents must come before their children in the data, because bones_ is read here while
        // it is still being filled.
        const int parent = data_->FindBone(b.parent);
        Transform* parentTransform = parent >= 0 ? bones_[static_cast<size_t>(parent)].transform() : transform();
        if (!parentTransform) parentTransform = transform();
        // An existing child of that name is adopted, so setting the same data again does not
        // create a second set of objects.
        GameObject* obj = ChildNamed(*parentTransform, b.name);
        if (!obj) obj = GameObject::Create(b.name, parentTransform->gameObject());
        PoseToSetup(obj->transform(), b);
        boneIndex_.emplace(b.name, static_cast<int>(bones_.size()));
        // The bone keeps a pointer into the skeleton data, which stays valid because data_ holds
        // that data.
        bones_.push_back({b.name, parent, obj, &b});
    }
}

// The pointer is good only until SetSkeletonData runs again, as that clears the bones.
Bone* Skeleton::FindBone(std::string_view name) {
    auto it = boneIndex_.find(name);
    return it != boneIndex_.end() ? &bones_[static_cast<size_t>(it->second)] : nullptr;
}

void Skeleton::SetToSetupPose() {
    for (const Bone& b : bones_)
        if (Transform* t = b.transform()) PoseToSetup(*t, *b.data);
}

TrackEntryPtr Skeleton::SetAnimation(int track, std::string_view name, bool loop) {
    ClipPtr a = data_ ? data_->FindAnimation(name) : nullptr;
    // An unknown name gives null and leaves the track as it was.
    return a ? state_.SetAnimation(track, std::move(a), loop) : nullptr;
}

TrackEntryPtr Skeleton::AddAnimation(int track, std::string_view name, bool loop, float delay) {
    ClipPtr a = data_ ? data_->FindAnimation(name) : nullptr;
    return a ? state_.AddAnimation(track, std::move(a), loop, delay) : nullptr;
}

void Skeleton::Update() { Step(unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()); }

void Skeleton::Step(float seconds) {
    state_.Update(seconds * timeScale);
    if (!ragdoll_) {
        ApplyTracks();
        // Hooks run after the tracks, or the curves would overwrite their changes in the same
        // step.
        RunHooks();
    }
    Report(state_.TakeEvents());
}

void Skeleton::ApplyTracks() {
    // Tracks are applied in rising order, so where two key the same property of a bone, the higher
    // track's value stays.
    for (int i = 0; i < state_.trackCount(); ++i) {
        TrackEntryPtr e = state_.GetCurrent(i);
        if (e && e->started()) ApplyAnimation(*e->animation, e->AnimationTime());
    }
}

void Skeleton::ApplyAnimation(const AnimationClip& animation, float time) {
    for (const CurveBinding& c : animation.curves()) {
        Bone* bone = FindBone(c.path);
        Transform* t = bone ? bone->transform() : nullptr;
        if (!t) continue;
        const BoneData& setup = *bone->data;
        const float v = c.curve.Evaluate(time);
        switch (c.property) {
        case AnimatedProperty::PositionX: t->localPosition.x = setup.position.x + v; break;
        case AnimatedProperty::PositionY: t->localPosition.y = setup.position.y + v; break;
        case AnimatedProperty::RotationZ: t->localEulerAngles.z = setup.rotation + v; break;
        case AnimatedProperty::ScaleX: t->localScale.x = setup.scale.x * v; break;
        case AnimatedProperty::ScaleY: t->localScale.y = setup.scale.y * v; break;
        default: break;  // a 2D rig keys nothing else
        }
    }
}

void Skeleton::AddUpdateLocal(PoseHook hook, const Object* owner) {
    // The flag tells a hook added without an owner, which keeps running, from one whose owner has
    // since gone, as both have an empty owner reference.
    if (hook) hooks_.push_back({std::move(hook), Ref<const Object>(owner), owner != nullptr});
}

void Skeleton::RemoveUpdateLocal(const Object* owner) {
    // Only emptied here, not erased: this may be called from within a hook, and erasing would
    // shift the indices RunHooks is walking.
    for (Hook& h : hooks_)
        if (h.owned && h.owner == owner) h.fn = nullptr;
}

void Skeleton::RunHooks() {
    // By index: a hook may add or remove hooks.
    for (size_t i = 0; i < hooks_.size(); ++i) {
        if (hooks_[i].owned && !hooks_[i].owner) continue;
        // Called through a copy, because the hook may remove itself or make the list grow, either
        // of which could destroy the stored function while it runs.
        PoseHook fn = hooks_[i].fn;
        if (fn) fn(*this);
    }
    // Emptied hooks and those whose owner has gone are erased once the loop is over.
    std::erase_if(hooks_, [](const Hook& h) { return !h.fn || (h.owned && !h.owner); });
}

// The list is taken by value, so a handler that starts another animation does not change the
// events being walked. For Complete and End the skeleton's callback runs before the entry's own.
void Skeleton::Report(std::vector<TrackEvent> events) {
    for (TrackEvent& ev : events) {
        TrackEntry& e = *ev.entry;
        switch (ev.type) {
        case TrackEventType::Start:
            if (OnTrackStart) OnTrackStart(*this, e);
            break;
        case TrackEventType::Complete:
            if (OnTrackComplete) OnTrackComplete(*this, e);
            if (e.complete) e.complete(e);
            break;
        case TrackEventType::End:
            if (OnTrackEnd) OnTrackEnd(*this, e);
            if (e.end) e.end(e);
            break;
        case TrackEventType::Event:
            gameObject()->SendMessage(ev.event.functionName, ev.event.argument);
            break;
        }
        // Checked after the whole event, so an entry's own callback still runs when the skeleton's
        // callback hid the object.
        if (!isActiveAndEnabled()) return;  // hidden by a handler: the rest is moot
    }
}

void Skeleton::SetMaterialOverride(std::string original, std::string replacement) {
    materialOverrides_[std::move(original)] = std::move(replacement);
}

void Skeleton::RemoveMaterialOverride(std::string_view original) {
    if (auto it = materialOverrides_.find(original); it != materialOverrides_.end()) materialOverrides_.erase(it);
}

// Follows one replacement only, not a chain. The view points into the stored override or at the
// caller's own text, so it must not outlive either.
std::string_view Skeleton::ResolveMaterial(std::string_view material) const {
    auto it = materialOverrides_.find(material);
    return it != materialOverrides_.end() ? std::string_view(it->second) : material;
}

bool Skeleton::StartRagdoll() {
    auto* r = GetComponent<SkeletonRagdoll>();
    // Added on first use; later calls find the same component again.
    if (!r) r = gameObject()->AddComponent<SkeletonRagdoll>();
    return r->Apply();
}

void Skeleton::StopRagdoll() {
    if (auto* r = GetComponent<SkeletonRagdoll>()) r->Remove();
}

}  // namespace bowhold
