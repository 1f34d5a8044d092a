#include "engine/physics/PoseCache.h"

#include "engine/Transform.h"

namespace bowhold {

const Pose3& PoseCache::Full(const Transform& t) {
    const auto bits = reinterpret_cast<uintptr_t>(&t);
    Entry& e = entries_[(bits >> 4 ^ bits >> 11) % kEntries];
    if (e.key == &t && e.pass == pass_) return e.pose;
    const Pose3 local = LocalPose3(t);
    // The parent's pose is copied out before this entry is written: they may share a slot.
    const Pose3 pose = t.parent() ? Compose(Full(*t.parent()), local) : local;
    e = {&t, pass_, pose};
    return e.pose;
}

}  // namespace bowhold
