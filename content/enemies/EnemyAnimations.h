#pragma once
// The animation controller of an enemy kind: idle, walk, its attack, hit, die, stun and spawn
// clips (plus skill and minion calls where the kind has them), each posing the rig's bones, and the
// transitions the grounded enemy's parameters drive. Attack clips call the attack hooks once per
// blow, shot or throw; the minion call hands the attack checks back at its end.

#include <memory>

#include "engine/animation/AnimatorController.h"

namespace bowhold::content {

struct EnemyData;

// Clip names the game looks up by name.
inline constexpr const char* kDieClip = "Die";
inline constexpr const char* kCallMinionClip = "CallMinion";
inline constexpr float kSpawnClipLength = 1;  // seconds; equals the enemies' default spawnDelay

// One controller per kind, built on first use and shared by every copy.
std::shared_ptr<const AnimatorController> EnemyController(const EnemyData& data);

}  // namespace bowhold::content
