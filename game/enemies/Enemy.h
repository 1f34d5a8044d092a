#pragma once
// Base behaviour of every enemy: health, the coarse state, one status effect at a time, the
// reactions to the level-wide boosters and specials (polled from the preference store every
// frame through one-shot latches), the delayed start of a chase, and death with its effects,
// points and battle coins.
//
// Lifecycle:
//   OnEnable  registers with GameManager, isPlaying := true, installs animOverrideController.
//   Start     once: health, the health bar (from HealthBarEnemyNew::resource), the start behaviour.
//   Update    the base per-frame step; SmartEnemyGrounded runs it first, then its own step.
// Health is an integer that may go far below zero; damage is truncated toward zero and saturates.
// After DEATH nothing removes health again, so a burst of hits in one frame kills once.
// Every optional reference is tested before use; a missing one skips its step.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Prefab.h"
#include "engine/Routine.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "engine/animation/Skeleton.h"
#include "engine/audio/AudioClip.h"
#include "game/core/IListener.h"
#include "game/defence/CheckTargetHelper.h"
#include "game/enemies/DamageTypes.h"
#include "game/enemies/EnemyTypes.h"
#include "game/enemies/HealthBarEnemyNew.h"
#include "game/enemies/ICanTakeDamage.h"

namespace bowhold {

class SmartEnemyGrounded;
class Transform;

class Enemy : public Behaviour, public ICanTakeDamage, public IListener {
public:
    Enemy();

    ENEMYTYPE enemyType = ENEMYTYPE::ONGROUND;
    std::shared_ptr<const AnimatorOverrideController> animOverrideController;
    float gravity = 35;       // world units/s²
    float walkSpeed = 3;      // world units/s
    float multipleSpeed = 1;  // factor on every movement step
    int killPoint = 5;
    int killHeadShoot = 20;
    int health = 100;
    const Prefab* dieFX = nullptr;  // created (not pooled) at the body on death
    const Prefab* hitFX = nullptr;  // pooled
    Transform* spawnDisableFX = nullptr;  // anchor of the effect shown when the body is hidden
    const Prefab* bloodPuddleFX = nullptr;
    std::vector<const Prefab*> explosionFX;
    Vector2 randomHitPoint{0.2f, 0.2f};
    Vector2 randomBloodPuddlePoint{0.5f, 0.25f};
    Vector2 healthBarOffset{0, 1.5f};
    ENEMYSTATE enemyState = ENEMYSTATE::IDLE;
    ENEMYEFFECT enemyEffect = ENEMYEFFECT::NONE;
    bool canBeFreeze = true;
    const Prefab* dieFrozenFX = nullptr;
    bool canBeBurn = true;
    float damageBurningPerFrame = 0;
    bool canBePoison = true;
    float poisonSlowSpeed = 0;  // share of speed lost while poisoned, 0..1
    float damagePoisonPerSecond = 0;  // per tick
    bool canBeShock = true;
    float timeShocking = 2;  // seconds
    float damageShockingPerFrame = 0;
    ATTACKTYPE attackType = ATTACKTYPE::RANGE;
    STARTBEHAVIOR startBehavior = STARTBEHAVIOR::WALK_LEFT;
    DIEBEHAVIOR dieBehavior = DIEBEHAVIOR::NORMAL;
    HITBEHAVIOR hitBehavior = HITBEHAVIOR::NONE;
    float spawnDelay = 1;  // seconds from a BURROWUP start to walking
    float soundDieVol = 0.5f;
    std::vector<AudioClipPtr> soundDie;
    float soundDieBlowVol = 0.5f;
    std::vector<AudioClipPtr> soundDieBlow;
    float soundSpawnVol = 0.5f;
    std::vector<AudioClipPtr> soundSpawn;
    int currentHealth = 100;
    Vector2 hitPos;
    Vector2 knockBackForce;
    bool isPlaying = false;
    bool isStunning = false;
    Ref<HealthBarEnemyNew> healthBar;
    float moveSpeed = 3;
    Ref<CheckTargetHelper> checkTarget;
    bool isPlayerDetected = false;
    float delayChasePlayerWhenDetect = 1;  // seconds standing still after detecting the fortress
    bool isCanSpecialDamage = true;  // armed while the damage booster is off
    bool isBackSpeed = false;
    Ref<Animator> anim;
    Ref<SmartEnemyGrounded> toNameEnemy;  // own grounded behaviour when left unset
    Ref<Skeleton> skeletalRig;
    bool isChangeToMaterial2 = false;
    std::string originalMaterial, replacementMaterial;
    Ref<GameObject> objSoftFire;
    bool isEnableSpecialSlow = true;
    bool isDisableSpecialSlow = true;
    Ref<GameObject> objEffectBoss23;
    bool isIncreaseElixirPoison = true;
    BODYPART _bodyPart = BODYPART::NONE;

    void OnEnable() override;
    void Start() override;
    void Update() override;

    void TakeDamage(float damage, Vector2 force, Vector2 hitPoint, GameObject* instigator,
                    BODYPART bodyPart = BODYPART::NONE, const WeaponEffect* weaponEffect = nullptr) override;
    // Health loss without effects, text or body part; nothing once dead.
    void CheckDamagePerFrame(float damage);

    virtual void DetectPlayer(float delayChase = 0);
    virtual void Hit(Vector2 force, bool pushBack = false, bool knockDownRagdoll = false, bool shock = false);
    virtual void KnockBack(Vector2 force, float stunningTime = 0);
    virtual void Die();
    void IPlay() override {}
    void ISuccess() override {}
    void IPause() override {}
    void IUnPause() override {}
    void IGameOver() override;
    virtual void Freeze(float time, GameObject* instigator = nullptr);
    virtual void Burning(float damage, GameObject* instigator = nullptr);
    virtual void Poison(float damage, float time, GameObject* instigator = nullptr);
    virtual void Shoking(float damage, GameObject* instigator = nullptr);
    virtual void Stun(float time = 0) { (void)time; }
    virtual void StunManuallyOn() {}
    virtual void StunManuallyOff() {}

    bool isFacingRight() const;
    void AnimSetTrigger(std::string_view name) { if (anim) anim->SetTrigger(name); }
    void AnimSetBool(std::string_view name, bool value) { if (anim) anim->SetBool(name, value); }
    void AnimSetFloat(std::string_view name, float value) { if (anim) anim->SetFloat(name, value); }
    bool AnimGetBool(std::string_view name) const { return anim && anim->GetBool(name); }
    void SetEnemyState(ENEMYSTATE state) { enemyState = state; }
    void SetEnemyEffect(ENEMYEFFECT effect) { enemyEffect = effect; }

    // Shows currentHealth / health on the bar.
    void UpdateHealthBar();
    void FinishSpawning();
    void UnFreeze();
    void PoisonEnd();
    void BurnOut();
    void UnShock();

protected:
    // The names the name-keyed rules look at: toNameEnemy's object name and its nameEnemy.
    const std::string& ObjectNameOfToNameEnemy() const;
    const std::string& NameEnemy() const;
    void ShowFloatingText(const std::string& message, Vector2 localOffset, Color color, int fontSize);
    void PlaySound(const std::vector<AudioClipPtr>& clips, float volume);

private:
    void CreateHealthBar();
    void ApplyStartBehaviour();
    void SpecialSlowStep();
    void MirrorHealthBar();
    void SlowBoosterStep();
    void DamageBoosterStep();
    void StrikeWithDamageBooster();
    void ShowHitText(float damage, const WeaponEffect* weaponEffect);
    void PlaceHitEffects();
    void DieEffects();
    void PlaceExplosion();
    void AwardKill();
    void ApplyNamedEnding();

    Routine UnFreezeCo(float time);
    Routine PoisonCo(float time);
    Routine BurnOutCo(float time);
    Routine UnShockCo();
    Routine DelayBeforeChasePlayer(float delay);
};

}  // namespace bowhold
