/*
 * Stores what a shooter hands over and sorts each trigger contact into exactly one outcome.
 * OnTriggerEnter2D tests the layer first, then the owner, then the damage contracts, and returns
 * at the first match, so the order of the tests decides which hook a collider reaches.
 */
#include "game/defence/Projectile.h"

#include "engine/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/enemies/ICanTakeDamage.h"
#include "game/enemies/ICanTakeDamageBodyPart.h"

namespace bowhold {

void Projectile::Initialize(GameObject* owner, Vector2 direction, Vector2 initialVelocity, bool isExplosion,
                            float /*Mindamage*/, float /*MaxDamage*/, float /*critPercent*/, Vector2 _force) {
    Owner = owner;
    Direction = direction;
    InitialVelocity = initialVelocity;
    Explosion = isExplosion;
    force = _force;
    // Called last, so an override sees all the fields filled in.
    OnInitialized();
}

ICanTakeDamage* Projectile::DamageTargetOf(const Collider2D& other) {
    GameObject* obj = other.gameObject();
    if (auto* own = obj->GetComponent<ICanTakeDamage>()) return own;
    // Stops the climb to the parents, so that the handler reaches its body-part case instead of
    // hitting the whole enemy.
    if (obj->GetComponent<ICanTakeDamageBodyPart>()) return nullptr;
    GameObject* parent = obj->parentObject();
    return parent ? parent->GetComponentInParent<ICanTakeDamage>() : nullptr;
}

void Projectile::OnTriggerEnter2D(Collider2D* other) {
    if (!other) return;
    GameObject* obj = other->gameObject();
    // The range test comes first because shifting by a negative count or by 32 and more is
    // undefined. Layer 9 tests the bit worth 512.
    if (obj->layer < 0 || obj->layer > 31 || (LayerCollision & (1u << obj->layer)) == 0) {
        OnNotCollideWith(other);
        return;
    }
    if (Owner && obj == Owner.get()) {
        OnCollideOwner();
        return;
    }
    if (ICanTakeDamage* target = DamageTargetOf(*other)) {
        auto* projectile = dynamic_cast<Projectile*>(target);
        if (!projectile) OnCollideTakeDamage(other, target);
        else if (projectile->Owner.get() != Owner.get()) OnCollideOther(other);
        return;
    }
    if (auto* part = obj->GetComponent<ICanTakeDamageBodyPart>()) {
        OnCollideTakeDamageBodyPart(other, part);
        return;
    }
    OnCollideOther(other);
}

}  // namespace bowhold
