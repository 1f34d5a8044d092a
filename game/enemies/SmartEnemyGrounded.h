#pragma once
// The behaviour of every enemy in the game: walking over the ground with its Controller2D,
// detecting the fortress ahead, choosing its attack component, the hit reaction, stun and
// knock-back, the death variants, the dodge mini-game's turn, the special force, the frozen and
// poisoned tints and the witch boss's timed skills.
//
// Each frame the base step of Enemy runs first (Update), then this class's own step; movement
// runs after the frame (LateUpdate). Animation clips call the hooks below by name at the frames
// they choose: "Stun", "StunManuallyOn", "StunManuallyOff", "CallMinion", "AllowCheckAttack",
// "AnimMeleeAttackStart", "AnimMeleeAttackEnd", "AnimThrow", "AnimShoot".
// An enemy carrying an EnemyCallMinion calls it whenever it may, fires "callMinion" and pauses its
// attack checks until its "CallMinion" clip calls "AllowCheckAttack" (at once without that clip).

#include <string>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Prefab.h"
#include "engine/Routine.h"
#include "game/enemies/Controller2D.h"
#include "game/enemies/DarkWitchSkill.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyCallMinion.h"
#include "game/enemies/EnemyMeleeAttack.h"
#include "game/enemies/EnemyRangeAttack.h"
#include "game/enemies/EnemyThrowAttack.h"

namespace bowhold {

class SmartEnemyGrounded : public Enemy {
public:
    SmartEnemyGrounded();

    bool isDead = false;  // a death with a timed hide or a ragdoll has begun
    Vector3 velocity;     // world units/s
    Vector2 _direction{-1, 0};
    Ref<Controller2D> controller;
    float velocityXSmoothing = 0;
    bool allowCheckAttack = true;
    Ref<EnemyRangeAttack> rangeAttack;
    Ref<EnemyMeleeAttack> meleeAttack;
    Ref<EnemyThrowAttack> throwAttack;
    Ref<EnemyCallMinion> callMinion;  // found on the object at start when unset
    std::string nameEnemy;  // the object's name from the start on
    const Prefab* objFXEnemyDie = nullptr;  // pooled, shown when the body is hidden
    Ref<DarkWitchSkill> darkWitchSkill;
    Ref<GameObject> cannon;  // summoned by the witch, while it exists
    bool isStopKing = false;
    Ref<GameObject> iceFX, poisonedFX;
    Ref<Skeleton> entityRenderer;  // the rig tinted while frozen or poisoned
    Color poisonedColor{0.55f, 1, 0.45f, 1};
    Color freeColor{0.55f, 0.8f, 1, 1};
    Ref<GameObject> objNewEnemySkeletonToDisable;
    Ref<GameObject> objNewEnemyEffectToDisable;
    bool isCanChangeToInitPosition = true;
    float targetVelocityX = 0;
    bool isEnableSpecialForce = true;
    bool isDisableSpecialForce = true;

    void Start() override;
    void Update() override;
    void LateUpdate() override;

    void Stun(float time = 0) override;
    void StunManuallyOn() override;
    void StunManuallyOff() override;
    void DetectPlayer(float delayChase = 0) override;
    void Hit(Vector2 force, bool pushBack = false, bool knockDownRagdoll = false, bool shock = false) override;
    void KnockBack(Vector2 force, float stunningTime = 0) override;
    void Die() override;

    void CallMinion();
    void AllowCheckAttack();
    void SetForce(float x, float y) { velocity = Vector3(x, y, 0); }
    void AnimMeleeAttackStart();
    void AnimMeleeAttackEnd();
    void AnimThrow();
    void AnimShoot();
    // Turns around: negates the direction and mirrors the y angle.
    void Flip();

private:
    void ShowAttackWeapons();
    void RemoveCannon();
    void TintStep();
    void AnimationStep();
    void SkeletonKingStep();
    bool FallOutStep();
    void MoveStep();
    void CallMinionStep();
    void CheckAttack();
    bool CheckThrowAttack();
    bool CheckMeleeAttack();
    bool CheckRangeAttack();
    void DodgeTurnStep();
    void SpecialForceStep();
    float SmoothVelocityX(float target);
    void FireHitTrigger();
    void StartDeathHide();

    Routine StunCo(float time);
    Routine PushBack(Vector2 force);
    Routine Shock();
    Routine DisableEnemy(float delay);
};

}  // namespace bowhold
