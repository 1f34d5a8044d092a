/*
 * Filters a contact by earlier hit, zero damage and layer, then passes the damage to the target
 * the collider resolves to; only a delivered hit sets isHit.
 */
#include "game/defence/GiveDamageToTarget.h"

#include "engine/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/defence/Projectile.h"
#include "game/enemies/ICanTakeDamage.h"

namespace bowhold {

void GiveDamageToTarget::OnTriggerEnter2D(Collider2D* other) {
    if (!other || (isHit && !multipleDetect) || Damage == 0) return;
    const int layer = other->gameObject()->layer;
    // The range is checked first because shifting a 32-bit value by a negative count or by 32 and
    // more is undefined.
    if (layer < 0 || layer > 31 || (targetLayer & (1u << layer)) == 0) return;
    ICanTakeDamage* target = Projectile::DamageTargetOf(*other);
    if (!target) return;
    const Vector3 p = transform()->position();
    target->TakeDamage(static_cast<float>(Damage), {0, 0}, {p.x, p.y}, gameObject(), BODYPART::NONE, nullptr);
    isHit = true;
}

}  // namespace bowhold
