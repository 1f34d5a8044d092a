/*
 * Scales a hit on one body part, passes it to the enemy that owns the part, then plays the hit
 * effects. Awake finds the enemy and sets the factor, so it must run before the first hit.
 */
#include "game/enemies/CharacterBodyPart.h"

#include "engine/GameObject.h"
#include "game/core/SpawnSystemHelper.h"
#include "game/enemies/Enemy.h"

namespace bowhold {

namespace {
constexpr int kBodyPartDamageFactor = 3;  // every part, the head included
}  // namespace

void CharacterBodyPart::Awake() {
    ownerDamage = owner ? owner->GetComponent<Enemy>() : GetComponentInParent<Enemy>();
    if (ownerHitFX) ownerHitFX->SetActive(false);
    multipleDamageX2 = kBodyPartDamageFactor;
}

void CharacterBodyPart::TakeDamage(float damage, Vector2 force, Vector2 hitPosition, GameObject* instigator,
                                   const WeaponEffect* weaponEffect, float, float, float) {
    // A hit of 40 reaches the enemy as 120.
    if (ownerDamage)
        ownerDamage->TakeDamage(damage * static_cast<float>(multipleDamageX2), force, hitPosition, instigator, _bodyPart,
                                weaponEffect);
    if (hitFX)
        if (GameObject* fx = SpawnSystemHelper::GetNextObject(hitFX, true)) fx->transform().SetPosition(Vector3(hitPosition));
    if (ownerHitFX) {
        // Switching off first makes an effect that is still active start again.
        ownerHitFX->SetActive(false);
        ownerHitFX->SetActive(true);
    }
}

}  // namespace bowhold
