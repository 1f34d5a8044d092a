/*
 * Dresses an arrow once, at its Start, from two sources: the effect the arrow carries and the
 * volley size ArcherManager holds at that moment. Switching items later does not change an arrow
 * already dressed.
 */
#include "game/defence/ArrowItemLook.h"

#include "engine/render/SpriteRenderer.h"
#include "game/defence/ArcherManager.h"
#include "game/defence/ArrowProjectile.h"

namespace bowhold {

// At Start the shooter has handed the arrow its effect: Init runs right after the arrow is made.
void ArrowItemLook::Start() {
    const ArrowProjectile* arrow = GetComponent<ArrowProjectile>();
    const WEAPON_EFFECT effect = arrow && arrow->weaponEffect ? arrow->weaponEffect->effectType : WEAPON_EFFECT::NORMAL;
    const ArcherManager* archers = ArcherManager::Instance;
    const bool volley = archers && archers->numberArrow != ARCHER_FIRE_ARROWS::ONE;
    SpriteRenderer* look = arrowImage.get();
    SpriteRenderer* streak = trail.get();
    if (effect == WEAPON_EFFECT::POISON && look && poisonSprite) look->sprite = poisonSprite;
    if (effect == WEAPON_EFFECT::FREEZE && look && freezeSprite) look->sprite = freezeSprite;
    if (!streak) return;
    // An effect outranks the volley in colour: a poison arrow of a double volley gets the poison
    // streak, and the volley colour is left for arrows with neither effect.
    const bool shown = volley || effect == WEAPON_EFFECT::POISON || effect == WEAPON_EFFECT::FREEZE;
    streak->gameObject()->SetActive(shown);
    if (effect == WEAPON_EFFECT::POISON) streak->color = poisonTrail;
    else if (effect == WEAPON_EFFECT::FREEZE) streak->color = freezeTrail;
    else streak->color = volleyTrail;
}

}  // namespace bowhold
