#pragma once
// The rig every enemy template is drawn with: a Skeleton on the child "rig" whose bones are child
// objects (hip, bone_001, legs, body, head, arm, weapon), each with a sprite in the kind's art and
// tint, and the body-part colliders "body", "bone_001" and "head" that forward hits to the enemy.
// The rig stands with its feet at its origin; it is scaled by the kind's size and lifted by its
// flying height.

#include <string>
#include <string_view>

#include "engine/Math.h"

namespace bowhold {
class GameObject;
class Skeleton;
}  // namespace bowhold

namespace bowhold::content {

struct EnemyData;

inline constexpr const char* kRigObject = "rig";

// Heights on an unscaled rig, world units above its feet.
inline constexpr float kRigHipHeight = 0.95f;
inline constexpr float kRigChestHeight = 1.45f;
inline constexpr float kRigTopHeight = 2.3f;
inline constexpr float kRigHalfWidth = 0.35f;

struct EnemyRig {
    GameObject* rig = nullptr;  // the skeleton's object, child of the enemy's root
    Skeleton* skeleton = nullptr;
    GameObject* weapon = nullptr;
};

// Builds the rig under `root` (the enemy's object, which the body parts name as their owner).
EnemyRig BuildEnemyRig(GameObject* root, const EnemyData& data);

// The path of a bone below the enemy's root, as animation curves name it ("rig/hip/body/arm").
std::string BonePath(std::string_view bone);

}  // namespace bowhold::content
