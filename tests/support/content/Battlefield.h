#pragma once
// What a level scene gives its enemies to walk on and attack, for tests of the roster without the
// player's side: the ground, a stand-in fortress at the left and the collision rules of the enemy
// layer.

namespace bowhold::test {

inline constexpr float kGroundTop = 0;     // y of the surface enemies walk on
inline constexpr float kFortressX = -7;    // centre of the stand-in fortress
inline constexpr float kFortressWidth = 2;
inline constexpr float kFortressHeight = 8;

// Ground and stand-in fortress in the scene being built.
void BuildBattlefield();

}  // namespace bowhold::test
