/*
 * Publishes the wall that woke last through Instance and counts the damage it takes.
 */
#include "tests/support/game/StandInFortress.h"

namespace bowhold::test {

StandInFortress* StandInFortress::Instance = nullptr;

void StandInFortress::Awake() {
    Instance = this;
    currentHealth = maxHealth;
}

void StandInFortress::OnDestroy() {
    // An older wall destroyed late must not unregister its successor.
    if (Instance == this) Instance = nullptr;
}

void StandInFortress::TakeDamage(float damage, Vector2, Vector2, GameObject*, BODYPART, const WeaponEffect*) {
    currentHealth -= damage;
    ++hitsTaken;
}

}  // namespace bowhold::test
