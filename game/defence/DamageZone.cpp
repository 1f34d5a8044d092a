/*
 * Turns a trigger contact into damage first and a floating number second: the collider's name
 * decides whether it counts, Strike hurts the enemy and remembers it, and the remembered enemy
 * then places the number. Subclasses supply the damage, the reaction and the number through
 * private virtuals.
 */
#include "game/defence/DamageZone.h"

#include "engine/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/defence/EnemyPartHit.h"
#include "game/enemies/SmartEnemyGrounded.h"

namespace bowhold {

namespace {
constexpr float kTextOffsetScale = 0.9f;
}

Transform* DamageZone::enemyTransform() const { return enemy_ ? enemy_->transform() : nullptr; }

void DamageZone::OnTriggerEnter2D(Collider2D* other) {
    if (!other) return;
    GameObject& part = *other->gameObject();
    const EnemyPartHit::Part kind = EnemyPartHit::Classify(part.name);
    if (kind == EnemyPartHit::Part::None) return;
    Strike(part);
    Transform* at = enemyTransform();
    if (kind != EnemyPartHit::Part::Body || !showTextDamage || !at) return;
    // Struck has already run by now, so a subclass that sets this flag there gets a number on the
    // same hit.
    showTextDamage = false;
    if (const std::optional<Number> n = ShownHit())
        EnemyPartHit::ShowNumber(n->value, myHealthBarOffset * kTextOffsetScale, n->color, at->position(), n->fontSize);
}

void DamageZone::Strike(GameObject& part) {
    SmartEnemyGrounded* enemy = EnemyPartHit::EnemyOf(part);
    // Stored even when null, so a part with no enemy above it also ends the number step in the
    // caller.
    enemy_ = enemy;
    if (!enemy) return;
    enemy->CheckDamagePerFrame(StrikeDamage());
    myHealthBarOffset = enemy->healthBarOffset;
    Struck();
}

}  // namespace bowhold
