#include "game/enemies/AttackEventNew.h"

#include "engine/GameObject.h"
#include "game/enemies/SmartEnemyGrounded.h"

namespace bowhold {

void AttackEventNew::Awake() {
    Bind("AnimMeleeAttackStart", [this] { AnimMeleeAttackStart(); });
    Bind("AnimMeleeAttackEnd", [this] { AnimMeleeAttackEnd(); });
    Bind("AnimShoot", [this] { AnimShoot(); });
    Bind("AnimThrow", [this] { AnimThrow(); });
}

SmartEnemyGrounded* AttackEventNew::Owner(std::string_view op) {
    if (!meleeAttack) meleeAttack = GetComponentInParent<SmartEnemyGrounded>();
    SmartEnemyGrounded* owner = meleeAttack.get();
    // On the enemy's own object a clip event already reaches the enemy's bound hook: relaying it
    // too would land every blow twice.
    if (owner && owner->gameObject() == gameObject() && owner->FindOperation(op)) return nullptr;
    return owner;
}

void AttackEventNew::AnimMeleeAttackStart() {
    if (auto* owner = Owner("AnimMeleeAttackStart")) owner->AnimMeleeAttackStart();
}

void AttackEventNew::AnimMeleeAttackEnd() {
    if (auto* owner = Owner("AnimMeleeAttackEnd")) owner->AnimMeleeAttackEnd();
}

void AttackEventNew::AnimShoot() {
    if (auto* owner = Owner("AnimShoot")) owner->AnimShoot();
}

void AttackEventNew::AnimThrow() {
    if (auto* owner = Owner("AnimThrow")) owner->AnimThrow();
}

}  // namespace bowhold
