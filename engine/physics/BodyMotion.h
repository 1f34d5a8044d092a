#pragma once
// What happens to rigid bodies around a Box2D step: their mass, the forces and velocities set before
// they existed, MovePosition and the position constraints, and writing their pose to the transforms.

#include <cstdint>
#include <utility>
#include <vector>

namespace bowhold {

struct BodySlot;

class BodyMotion {
public:
    // Box2D derives mass from area; a Rigidbody2D has the mass it is given.
    static void RefreshMass(BodySlot& slot);
    static void ApplyPending(BodySlot& slot);
    // Remembers the poses before the step and turns MovePosition/MoveRotation into velocities.
    static void BeginMoves(const std::vector<BodySlot*>& bodies, float dt);
    // Restores those velocities and holds frozen axes.
    static void EndMoves(const std::vector<BodySlot*>& bodies);
    // Writes each moved dynamic or kinematic body's position and z rotation to its transform.
    // `moved` is scratch, kept by the caller.
    static void WriteBack(const std::vector<BodySlot*>& bodies, std::vector<std::pair<uint64_t, BodySlot*>>& moved);
};

}  // namespace bowhold
