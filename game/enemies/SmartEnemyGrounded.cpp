/*
 * Drives a walking enemy through two steps a frame. Update runs the base step, reacts to global
 * flags held in PlayerPrefs, sets tint and animation values and looks for a target; LateUpdate
 * then moves the body and decides on summons and attacks. An attack check only sets ATTACK, starts
 * the attack component's action and fires an animation trigger; the clip later calls back through
 * the names bound in the constructor, and that is when the throw or shot is made. enemyState,
 * allowCheckAttack and isStunning tie the two halves together.
 */
#include "game/enemies/SmartEnemyGrounded.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/PlayerPrefs.h"
#include "engine/Prefab.h"
#include "engine/Time.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/SkeletonRagdoll.h"
#include "game/core/GameManager.h"
#include "game/core/LevelEnemyManager.h"
#include "game/core/SpawnSystemHelper.h"
#include "game/defence/CheckTargetHelper.h"
#include "game/enemies/Controller2D.h"
#include "game/enemies/EnemyCallMinion.h"
#include "game/enemies/EnemyMeleeAttack.h"
#include "game/enemies/EnemyRangeAttack.h"
#include "game/enemies/EnemyThrowAttack.h"
#include "game/enemies/HealthBarEnemyNew.h"
#include "game/enemies/RosterNames.h"

namespace bowhold {

namespace {

constexpr float kFallOutY = -15;
constexpr float kSpecialForceReachX = 6;
constexpr float kSpecialForceSpeed = 13;
const Vector3 kCannonPuffOffset{2.5f, 2, 0};

// Flinch only when not already flinching.
constexpr std::array<std::string_view, 2> kFlinchOnce = {roster::kBasicSkeleton, roster::kPeasant};

constexpr std::array<std::string_view, 16> kNoFlinch = {
    roster::kThrowBomber2,   roster::kThrowBomber3,    roster::kBarbarian,      roster::kHeavyWarrior,
    roster::kLeightWarrior,  roster::kNightmareRider,  roster::kEvilMage,       roster::kMysteriousMage,
    roster::kUndeadSummoner, roster::kUndeadSummoner2, roster::kGrimReaper,     roster::kSkeletonKing,
    roster::kKamikazeBomber, roster::kMarksmen,        roster::kSharpshooter,   roster::kWitch,
};

struct NamedOffset {
    std::string_view name;
    Vector3 offset;
};
// Where the death effect appears, from the spawnDisableFX anchor.
constexpr std::array<NamedOffset, 4> kDieEffectOffsets = {{
    {roster::kWitch, {0.5f, 1, 0}},
    {roster::kBoss6, {2, 0, 0}},
    {roster::kPig1, {2, 0, 0}},
    {roster::kBoss23, {2.5f, 0.5f, 0}},
}};
const Vector3 kDefaultDieEffectOffset{0.75f, 0, 0};

// These die without the extra 2 s on the ground.
constexpr std::array<std::string_view, 2> kQuickHide = {roster::kBoss3, roster::kWitch};

template <size_t N>
bool Listed(const std::array<std::string_view, N>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), TemplateNameOf(name)) != names.end();
}

int Pref(const char* key) { return PlayerPrefs::GetInt(key, 0); }

bool SameDirection(Vector2 a, Vector2 b) { return (a - b).sqrMagnitude() < 1e-10f; }

// Critically damped approach of `target`, as the platform's smooth-damp does it.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    if (deltaTime <= 0) return current;
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * deltaTime;
    // Approximates e^-x without calling exp. With smoothTime 0.1 and a frame of 0.02 s, omega is
    // 20, x is 0.4 and the factor about 0.67; starting at rest at 0 with target 1, the output is
    // then about 0.06.
    const float exp = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // Both sides are true when a rise passed the target and both are false when a fall reached or
    // passed it, so one test catches overshoot either way. Clearing the velocity keeps the next
    // frame from swinging past again.
    if ((target - current > 0) == (output > target)) {
        output = target;
        velocity = 0;
    }
    return output;
}

}  // namespace

// The strings are the names by which clips and delayed calls reach these hooks, so they must stay
// the same when a method is renamed.
SmartEnemyGrounded::SmartEnemyGrounded() {
    Bind("Stun", [this](float time) { Stun(time); });
    Bind("StunManuallyOn", [this] { StunManuallyOn(); });
    Bind("StunManuallyOff", [this] { StunManuallyOff(); });
    Bind("CallMinion", [this] { CallMinion(); });
    Bind("AllowCheckAttack", [this] { AllowCheckAttack(); });
    Bind("AnimMeleeAttackStart", [this] { AnimMeleeAttackStart(); });
    Bind("AnimMeleeAttackEnd", [this] { AnimMeleeAttackEnd(); });
    Bind("AnimThrow", [this] { AnimThrow(); });
    Bind("AnimShoot", [this] { AnimShoot(); });
}

void SmartEnemyGrounded::Start() {
    Enemy::Start();
    darkWitchSkill = GetComponent<DarkWitchSkill>();
    nameEnemy = gameObject()->name;
    if (!controller) controller = GetComponent<Controller2D>();
    if (!callMinion) callMinion = GetComponent<EnemyCallMinion>();
    _direction = isFacingRight() ? Vector2(1, 0) : Vector2(-1, 0);
    if ((SameDirection(_direction, {1, 0}) && startBehavior == STARTBEHAVIOR::WALK_LEFT) ||
        (SameDirection(_direction, {-1, 0}) && startBehavior == STARTBEHAVIOR::WALK_RIGHT))
        Flip();
    isPlaying = true;
    if (controller) controller->collisions.faceDir = 1;
    ShowAttackWeapons();
    isStopKing = IsCopyOf(nameEnemy, roster::kSkeletonKing);
    if (darkWitchSkill) darkWitchSkill->StartSkills(*this);
}

void SmartEnemyGrounded::ShowAttackWeapons() {
    if (rangeAttack && rangeAttack->GunObj) rangeAttack->GunObj->SetActive(attackType == ATTACKTYPE::RANGE);
    if (meleeAttack && meleeAttack->MeleeObj) meleeAttack->MeleeObj->SetActive(attackType == ATTACKTYPE::MELEE);
}

void SmartEnemyGrounded::Flip() {
    // Read before either the direction or the angle changes, so the result cannot depend on which
    // of them isFacingRight uses. A y angle of 0 is the left-facing pose and 180 the right-facing
    // one.
    const bool facedRight = isFacingRight();
    _direction = -_direction;
    Vector3 euler = transform()->localEulerAngles;
    euler.y = facedRight ? 0.0f : 180.0f;
    transform()->localEulerAngles = euler;
}

// --- the per-frame step, after the base step

void SmartEnemyGrounded::Update() {
    Enemy::Update();
    if (Pref("isGameEnd") == 1 && cannon) RemoveCannon();
    // Once the flag is up, each enemy that still updates is handed 1000000 damage in every Update,
    // the witch's helpers included.
    if (Pref("isWitchDead") == 1) {
        CheckDamagePerFrame(1000000);
        if (cannon) RemoveCannon();
    }
    // Placed after the check above, so the witch herself meets the flag only in her next Update.
    // Testing for 0 keeps her from writing the pref again each frame.
    if (IsCopyOf(nameEnemy, roster::kWitch) && currentHealth <= 0 && Pref("isWitchDead") == 0) PlayerPrefs::SetInt("isWitchDead", 1);
    TintStep();
    AnimationStep();
    SkeletonKingStep();
    // Outside WALK the enemy stops at once instead of gliding through the smoothing, and the
    // target search and the fall check below are skipped.
    if (enemyState != ENEMYSTATE::WALK) {
        velocity.x = 0;
        return;
    }
    if (checkTarget && checkTarget->CheckTarget(isFacingRight() ? 1 : -1)) DetectPlayer(delayChasePlayerWhenDetect);
    // Has to follow AnimationStep, which writes the same parameter and would otherwise put the
    // walking speed back.
    if (Pref("isGameEnd") == 1 || Pref("isSlowBoosterEnabled") == 1) AnimSetFloat("speed", 0);
    FallOutStep();
}

// The callers check that cannon is set. Clearing it here makes their test fail in later frames, so
// the puff appears once and Destroy is not repeated.
void SmartEnemyGrounded::RemoveCannon() {
    if (darkWitchSkill && darkWitchSkill->summonFX) Instantiate(*darkWitchSkill->summonFX, transform()->position() + kCannonPuffOffset);
    Destroy(cannon.get());
    cannon = nullptr;
}

void SmartEnemyGrounded::TintStep() {
    // The colour is rewritten each frame while the enemy lives. After isDead this stops, so it
    // cannot switch back on the effects that Die has just turned off.
    if (!entityRenderer || AnimGetBool("isDead")) return;
    const bool poisoned = enemyEffect == ENEMYEFFECT::POISON;
    const bool frozen = enemyEffect == ENEMYEFFECT::FREEZE;
    if (poisonedFX) poisonedFX->SetActive(poisoned);
    if (iceFX) iceFX->SetActive(frozen);
    entityRenderer->color = poisoned ? poisonedColor : (frozen ? freeColor : Color::white());
}

void SmartEnemyGrounded::AnimationStep() {
    const float speed = std::fabs(velocity.x);
    AnimSetFloat("speed", Pref("isMiniGameWin") == 1 ? 0.0f : speed);
    if (iceFX || IsCopyOf(nameEnemy, roster::kWitch) || IsCopyOf(nameEnemy, roster::kCannon)) return;
    AnimSetBool("isRunning", speed > walkSpeed);
    AnimSetBool("isStunning", isStunning);
}

// The king hits fast while nearly unhurt; once below 90 % the rule ends for good.
void SmartEnemyGrounded::SkeletonKingStep() {
    if (!isStopKing || !meleeAttack) return;
    // With health 1000 the rate is 4 down to a currentHealth of 900; at 899 it becomes 0 and
    // isStopKing is cleared, so healing back above 900 would not restore 4.
    if (0.9f * static_cast<float>(health) <= static_cast<float>(currentHealth)) {
        meleeAttack->meleeRate = 4;
    } else {
        meleeAttack->meleeRate = 0;
        isStopKing = false;
    }
}

// An enemy that fell off the world is put back at the spawn point; the next frame cannot reset again.
bool SmartEnemyGrounded::FallOutStep() {
    const bool groundAhead = controller && controller->collisions.isGrounedAhead;
    // After a reset the flag is false, so the next call comes through here, raises it and returns;
    // the enemy gets a frame at the spawn point before the depth test counts again.
    if (groundAhead || !isCanChangeToInitPosition) {
        isCanChangeToInitPosition = true;
        return false;
    }
    if (transform()->position().y > kFallOutY) return false;
    isCanChangeToInitPosition = false;
    velocity.y = 0;
    if (LevelEnemyManager::Instance) {
        const Vector2 spawn = LevelEnemyManager::Instance->spawnPosition;
        transform()->SetPosition(Vector3(spawn.x, spawn.y + 1, 0));
    }
    return true;
}

// --- movement, after every frame

void SmartEnemyGrounded::LateUpdate() {
    if (!GameManager::Instance || GameManager::Instance->State != GameState::Playing) return;
    // Clears the falling speed as well, so an enemy under SHOKING stays where it is, in the air
    // too, and its attack checks are skipped.
    if (!isPlaying || enemyEffect == ENEMYEFFECT::SHOKING) {
        velocity = Vector3();
        return;
    }
    MoveStep();
    // Summoning goes first: CallMinion clears allowCheckAttack, so a summons that waits for its
    // clip also holds back the attack check of the same frame.
    if (isPlaying && allowCheckAttack && enemyEffect != ENEMYEFFECT::FREEZE) CallMinionStep();
    if (isPlaying && isPlayerDetected && allowCheckAttack && enemyEffect != ENEMYEFFECT::FREEZE) CheckAttack();
    DodgeTurnStep();
    SpecialForceStep();
    if (Pref("isSpecialForce") == 0 && isDisableSpecialForce) {
        isEnableSpecialForce = false;
        isDisableSpecialForce = false;
    }
}

void SmartEnemyGrounded::MoveStep() {
    const bool walking = enemyState == ENEMYSTATE::WALK && enemyEffect != ENEMYEFFECT::FREEZE;
    targetVelocityX = walking && !isStunning ? _direction.x * moveSpeed : 0.0f;
    velocity.x = SmoothVelocityX(targetVelocityX);
    const float dt = Time::deltaTime();
    velocity.y -= gravity * dt;
    if (!controller) return;
    // A reference, not a copy: the wall test reads the contacts from before the move, and the last
    // line reads what Move has left there. Without that last reset, gravity would keep adding up
    // while the enemy stands on the ground.
    const Controller2D::CollisionInfo& hit = controller->collisions;
    if ((_direction.x > 0 && hit.right) || (_direction.x < 0 && hit.left)) velocity.x = 0;
    controller->Move(velocity * (dt * multipleSpeed), false, isFacingRight(), true);
    if (hit.above || hit.below) velocity.y = 0;
}

float SmartEnemyGrounded::SmoothVelocityX(float target) {
    const float smoothTime = controller && controller->collisions.below ? 0.1f : 0.2f;
    return SmoothDamp(velocity.x, target, velocityXSmoothing, smoothTime, Time::deltaTime());
}

// A summoner calls whenever its minion caller allows; its clip re-allows the attack checks.
void SmartEnemyGrounded::CallMinionStep() {
    if (!callMinion || isDead || !callMinion->CanCallMinion()) return;
    if (enemyState != ENEMYSTATE::WALK && enemyState != ENEMYSTATE::ATTACK) return;
    CallMinion();
    callMinion->CallMinion(isFacingRight());
    // Without a clip to call it back, the checks would stay paused for good.
    if (!anim || anim->GetClipLength("CallMinion") <= 0) AllowCheckAttack();
}

void SmartEnemyGrounded::CheckAttack() {
    bool done = false;
    switch (attackType) {
        case ATTACKTYPE::THROW: done = CheckThrowAttack(); break;
        case ATTACKTYPE::MELEE: done = CheckMeleeAttack(); break;
        case ATTACKTYPE::RANGE: done = CheckRangeAttack(); break;
        case ATTACKTYPE::NONE: return;
    }
    if (!done && enemyState == ENEMYSTATE::ATTACK) enemyState = ENEMYSTATE::WALK;
}

// Each returns true when the state is settled, false to fall to the common end.
bool SmartEnemyGrounded::CheckThrowAttack() {
    // Counts the cooldown as settled, so a thrower already in ATTACK stays there and stands still
    // between throws. Once it may throw but finds nobody in reach, it returns isAttacking, and
    // false sends it back to WALK.
    if (!throwAttack || !throwAttack->AllowAction()) return true;
    enemyState = ENEMYSTATE::ATTACK;
    if (throwAttack->CheckPlayer()) {
        if (Pref("IsEnemyNoAttack") != 0) return true;  // stands in ATTACK without throwing
        throwAttack->Action();
        AnimSetTrigger("throw");
        return true;
    }
    return throwAttack->isAttacking;
}

bool SmartEnemyGrounded::CheckMeleeAttack() {
    if (!meleeAttack) return true;
    // ATTACK is entered only when both tests pass. During the cooldown the result is isAttacking,
    // so unless that is set the enemy goes back to WALK.
    if (meleeAttack->AllowAction() && meleeAttack->CheckPlayer(isFacingRight())) {
        enemyState = ENEMYSTATE::ATTACK;
        meleeAttack->Action();
        AnimSetTrigger("melee");
        return true;
    }
    return meleeAttack->isAttacking;
}

bool SmartEnemyGrounded::CheckRangeAttack() {
    if (!rangeAttack) return true;
    if (rangeAttack->AllowAction()) {
        // Set before the reach test: when the target is out of reach and isAttacking is false,
        // CheckAttack turns this back to WALK in the same call.
        enemyState = ENEMYSTATE::ATTACK;
        if (rangeAttack->CheckPlayer(isFacingRight())) {
            rangeAttack->Action();
            AnimSetTrigger("shoot");
            DetectPlayer(0);
            return true;
        }
    }
    return rangeAttack->isAttacking;
}

// Every tap turns every enemy in play around, frozen ones included.
void SmartEnemyGrounded::DodgeTurnStep() {
    if (Pref("isMinigameDodge") != 1 || !Input::GetMouseButtonDown(0)) return;
    if (!SameDirection(_direction, {1, 0}) && !SameDirection(_direction, {-1, 0})) return;
    // MoveStep has already run and will work out the target afresh next frame, so the turn takes
    // hold through the _direction that Flip reverses.
    targetVelocityX = -targetVelocityX;
    Flip();
}

// Only enemies that have not yet moved through a frame without the special force are pushed.
void SmartEnemyGrounded::SpecialForceStep() {
    if (Pref("isSpecialForce") != 1 || !isEnableSpecialForce) return;
    if (transform()->position().x > kSpecialForceReachX) return;
    // The push is backwards: an enemy heading left has _direction.x -1 and gets a target of +13.
    // It runs after MoveStep, so the changed velocity is first used by the next frame's move.
    targetVelocityX = _direction.x * -kSpecialForceSpeed;
    velocity.x = SmoothVelocityX(targetVelocityX);
}

// --- hooks called by the clips

void SmartEnemyGrounded::Stun(float time) {
    Enemy::Stun(time);
    StartRoutine(StunCo(time));
}

Routine SmartEnemyGrounded::StunCo(float time) {
    AnimSetTrigger("stun");
    // While set, this holds the walk target at 0 and makes Hit return before any reaction.
    isStunning = true;
    co_await WaitSeconds(time);
    isStunning = false;
}

void SmartEnemyGrounded::StunManuallyOn() {
    AnimSetTrigger("stun");
    isStunning = true;
}

void SmartEnemyGrounded::StunManuallyOff() { isStunning = false; }

void SmartEnemyGrounded::DetectPlayer(float delayChase) { Enemy::DetectPlayer(delayChase); }

void SmartEnemyGrounded::CallMinion() {
    AnimSetTrigger("callMinion");
    enemyState = ENEMYSTATE::ATTACK;
    // Holds back both summons and attacks until AllowCheckAttack, so no new trigger interrupts the
    // summoning clip.
    allowCheckAttack = false;
}

void SmartEnemyGrounded::AllowCheckAttack() {
    allowCheckAttack = true;
    // A summoner that called before reaching the fortress walks on instead of waiting in place.
    if (enemyState == ENEMYSTATE::ATTACK && !isPlayerDetected && !isDead) enemyState = ENEMYSTATE::WALK;
}

void SmartEnemyGrounded::AnimMeleeAttackStart() {
    if (meleeAttack) meleeAttack->Check4Hit();
    PlayerPrefs::SetInt("useAutoShieldBoost", 1);
}

void SmartEnemyGrounded::AnimMeleeAttackEnd() {
    if (meleeAttack) meleeAttack->EndCheck4Hit();
}

void SmartEnemyGrounded::AnimThrow() {
    if (throwAttack) throwAttack->Throw(isFacingRight());
    PlayerPrefs::SetInt("useAutoShieldBoost", 1);
}

void SmartEnemyGrounded::AnimShoot() {
    if (rangeAttack) rangeAttack->Shoot(isFacingRight());
    PlayerPrefs::SetInt("useAutoShieldBoost", 1);
}

// --- hit reaction

void SmartEnemyGrounded::Hit(Vector2 force, bool pushBack, bool knockDownRagdoll, bool shock) {
    if (!isPlaying || isStunning) return;
    Enemy::Hit(force, pushBack, knockDownRagdoll, shock);
    if (isDead) return;
    if (!AnimGetBool("isPoisoning") && !AnimGetBool("isFreezing")) FireHitTrigger();
    if (pushBack) StartRoutine(PushBack(force));
    else if (shock) StartRoutine(Shock());
}

void SmartEnemyGrounded::FireHitTrigger() {
    if (Listed(kFlinchOnce, nameEnemy)) {
        if (!AnimGetBool("hit")) AnimSetTrigger("hit");
        return;
    }
    if (!Listed(kNoFlinch, nameEnemy)) AnimSetTrigger("hit");
}

Routine SmartEnemyGrounded::PushBack(Vector2 force) {
    SetForce(force.x, force.y);
    if (isDead) Die();
    co_return;
}

Routine SmartEnemyGrounded::Shock() {
    if (isDead) Die();
    co_return;
}

void SmartEnemyGrounded::KnockBack(Vector2 force, float stunningTime) {
    Enemy::KnockBack(force, stunningTime);
    // Replaces the present velocity instead of adding to it. From the next MoveStep the smoothing
    // draws x back towards its target and gravity takes over y.
    velocity = Vector3(force.x, force.y, 0);
}

// --- death

void SmartEnemyGrounded::Die() {
    if (isDead || enemyState == ENEMYSTATE::DEATH) return;
    Enemy::Die();
    CancelInvoke();
    AnimSetBool("isDead", true);
    if (IsCopyOf(gameObject()->name, roster::kPig1)) AnimSetTrigger("die2");
    if (iceFX || poisonedFX) {
        if (iceFX) iceFX->SetActive(false);
        if (poisonedFX) poisonedFX->SetActive(false);
    }
    if (objNewEnemySkeletonToDisable) {
        if (objNewEnemyEffectToDisable) objNewEnemyEffectToDisable->SetActive(true);
        objNewEnemySkeletonToDisable->SetActive(false);
    }
    if (enemyEffect == ENEMYEFFECT::BURNING) return;  // the burning sequence hides the body
    if (enemyEffect == ENEMYEFFECT::EXPLOSION || dieBehavior == DIEBEHAVIOR::DESTROY) {
        gameObject()->SetActive(false);
        return;
    }
    // Has to come before StartDeathHide, whose DisableEnemy routine would otherwise be stopped too
    // and the body never hidden.
    StopAllRoutines();
    if (darkWitchSkill) darkWitchSkill->StopSkills();
    StartDeathHide();
    isDead = true;
}

void SmartEnemyGrounded::StartDeathHide() {
    if (dieBehavior == DIEBEHAVIOR::RAGDOLL) {
        if (auto* ragdoll = GetComponentInChildren<SkeletonRagdoll>(true)) ragdoll->Apply();
        return;  // the body stays shown
    }
    // A 1.5 s clip hides the body after 3.5 s, or after 1.5 s for a name in kQuickHide; without an
    // animator the clip counts as 0.
    float delay = anim ? anim->GetClipLength("Die") : 0.0f;
    if (!Listed(kQuickHide, nameEnemy)) delay += 2;
    StartRoutine(DisableEnemy(delay));
}

Routine SmartEnemyGrounded::DisableEnemy(float delay) {
    co_await WaitSeconds(delay);
    if (objFXEnemyDie) {
        if (GameObject* fx = SpawnSystemHelper::GetNextObject(objFXEnemyDie, true)) {
            Vector3 offset = kDefaultDieEffectOffset;
            // An unlisted name keeps the default, so from an anchor at (4, 1, 0) the effect stands
            // at (4.75, 1, 0), while kPig1 puts it at (6, 1, 0).
            for (const NamedOffset& n : kDieEffectOffsets)
                if (n.name == TemplateNameOf(nameEnemy)) offset = n.offset;
            const Vector3 anchor = spawnDisableFX ? spawnDisableFX->position() : transform()->position();
            fx->transform().SetPosition(anchor + offset);
        }
    }
    // Outside the effect block, so the body is hidden even when no effect is set or none is
    // returned.
    gameObject()->SetActive(false);
}

}  // namespace bowhold
