#pragma once
// Relay on the skeleton object: the attack clips' events ("AnimMeleeAttackStart",
// "AnimMeleeAttackEnd", "AnimShoot", "AnimThrow") reach the owning enemy through it.

#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace bowhold {

class SmartEnemyGrounded;

class AttackEventNew : public Behaviour {
public:
    Ref<SmartEnemyGrounded> meleeAttack;  // the owning enemy; found up the parents when unset

    void Awake() override;

    void AnimMeleeAttackStart();
    void AnimMeleeAttackEnd();
    void AnimShoot();
    void AnimThrow();

private:
    SmartEnemyGrounded* Owner(std::string_view op);
};

}  // namespace bowhold
