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

// One controller per kind, built on first use and shared by every copy. The limbs of its loops
// (standing, walking, stunned) swing at the animator's cycleOffset: copies set it apart so that a
// crowd does not march in step, while clip times, hooks and hit boxes stay as they were.
std::shared_ptr<const AnimatorController> EnemyController(const EnemyData& data);

// A copy's own phase in its loops, in [0, 1), from its object's id: the same in every run, and no
// draw from the game's random source.
float CyclePhase(int instanceId);

}  // namespace bowhold::content
