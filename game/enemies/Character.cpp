/*
 * Absorbs each hit without effect, whatever its damage or weapon effect.
 */
#include "game/enemies/Character.h"

namespace bowhold {

void Character::TakeDamage(float, Vector2, Vector2, GameObject*, BODYPART, const WeaponEffect*) {}

}  // namespace bowhold
