#pragma once
// The "Tutorial" scene: a short guided level built from the level's own parts (the player's side,
// the level flow's panels, the in-level help) and a guide that teaches the controls one at a time.
// Its victory screen leads home.

namespace bowhold::content {

inline constexpr const char* kTutorialScene = "Tutorial";
inline constexpr const char* kTutorialEnemy = "[Enemy] M1 Basic Skeleton";

void BuildTutorialScene();

}  // namespace bowhold::content
