#pragma once
// The templates of the player's side: the archers' arrow, the cannons' ball, the special balls
// "b1" to "b6" of the automatic weapons, the short effects they leave, and the floating text the
// damage numbers are drawn with. Projectiles fly on the "Player" layer and hit what lies on the
// "Enemy" and "Ground" layers.

#include <memory>
#include <vector>

#include "engine/Prefab.h"

namespace bowhold {
class GameObject;
}

namespace bowhold::content {

inline constexpr const char* kArrowName = "[PLAYER] Arrow";
inline constexpr const char* kCannonBallName = "[PLAYER] Cannon Ball";
inline constexpr const char* kSpecialBallNames[] = {"b1", "b2", "b3", "b4", "b5", "b6"};
inline constexpr const char* kFxArrowDust = "[FX] Arrow Dust";
inline constexpr const char* kFxMuzzleFlash = "[FX] Muzzle Flash";
inline constexpr const char* kFloatingTextName = "FloatingText";

// The arrow's tip, where it lands on what it hits, and the flame the archer special lights.
inline constexpr const char* kArrowHeadObject = "head";
inline constexpr const char* kArrowFlameObject = "Flame";

struct PooledTemplate {
    const char* name;
    int copies;  // preloaded in every level scene
};

// What a level's pool holds for the player's side.
const std::vector<PooledTemplate>& PooledPlayerTemplates();

std::vector<std::unique_ptr<Prefab>> MakePlayerSidePrefabs();

// Makes `obj` an effect that fades out over `seconds` each time it is shown and then hides itself
// (an Animator with the clip "clipTrigger" and an AnimDisableAuto).
void AddFadeOut(GameObject& obj, float seconds, float minScale = 1, float maxScale = 1);

}  // namespace bowhold::content
