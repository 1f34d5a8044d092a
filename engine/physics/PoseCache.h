#pragma once
// World poses for one pass over the colliders. The parts of a character share most of their parent
// chain, and sit next to each other in registration order: a small direct-mapped table of the
// chains seen last saves composing the same ancestors again for every part. Valid only while no
// transform changes: Begin starts a new pass.

#include <array>
#include <cstdint>

#include "engine/physics/PhysicsPose.h"

namespace bowhold {

class PoseCache {
public:
    void Begin() { ++pass_; }
    // As WorldPose(t), to the bit.
    Affine2D World(const Transform& t) { return Flatten(Full(t)); }

private:
    struct Entry {
        const Transform* key = nullptr;
        uint64_t pass = 0;
        Pose3 pose;
    };
    static constexpr size_t kEntries = 128;

    const Pose3& Full(const Transform& t);

    std::array<Entry, kEntries> entries_{};
    uint64_t pass_ = 1;
};

}  // namespace bowhold
