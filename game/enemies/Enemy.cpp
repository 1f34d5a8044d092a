/*
 * Holds an enemy's health, status effects, booster reactions and death. Damage comes in two ways:
 * TakeDamage for hits, with text, effects and a possible freeze or poison, and CheckDamagePerFrame
 * for burning, shocks and the damage booster; poison ticks subtract health on their own. All of
 * them end in Die, which runs once, guarded by the DEATH state, and pays the reward. Effects share
 * the single enemyEffect field, and their timed routines check it before they undo anything. Saved
 * preference flags, read each frame, switch the boosters and special modes.
 */
#include "game/enemies/Enemy.h"

#include <charconv>
#include <cmath>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Prefab.h"
#include "engine/Random.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Skeleton.h"
#include "engine/physics/Collider2D.h"
#include "game/core/GameManager.h"
#include "game/core/GlobalValue.h"
#include "game/core/SpawnSystemHelper.h"
#include "game/defence/ArcherManager.h"
#include "game/enemies/Controller2D.h"
#include "game/enemies/EnemyRewards.h"
#include "game/enemies/EnemyThrowAttack.h"
#include "game/enemies/HealthBarEnemyNew.h"
#include "game/enemies/RosterNames.h"
#include "game/enemies/SmartEnemyGrounded.h"
#include "game/level_ui/FloatingTextManager.h"
#include "game/services/SoundManager.h"

namespace bowhold {

namespace {

constexpr int kBoosterDamage = 1000;

int Pref(const char* key) { return PlayerPrefs::GetInt(key, 0); }

// Whole numbers without decimals, others in their shortest exact form.
std::string FormatNumber(float v) {
    // The size limit keeps the cast within long long, and infinities and NaN go to to_chars. 120
    // prints as "120" and 37.5 as "37.5".
    if (std::isfinite(v) && v == std::trunc(v) && std::fabs(v) < 1e15f) return std::to_string(static_cast<long long>(v));
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
}

// Without an ArcherManager the level counts as 0, so only the two saved flags can turn the upgrade
// factor on.
bool UpgradesApply() {
    if (Pref("isLevelHistoryMode") == 1 || Pref("isDiscoveredLevel2") == 1) return true;
    const int level = ArcherManager::Instance ? ArcherManager::Instance->currentLevel : 0;
    return level == 201 || level == 202;
}

}  // namespace

Enemy::Enemy() {
    Bind("FinishSpawning", [this] { FinishSpawning(); });
}

// --- lifecycle

void Enemy::OnEnable() {
    // Die removes the listener again, so a dead enemy no longer hears the game's state changes.
    if (GameManager::Instance) GameManager::Instance->AddListener(this);
    isPlaying = true;
    if (!anim) anim = GetComponent<Animator>();
    if (anim && animOverrideController) anim->SetOverrideController(animOverrideController);
}

void Enemy::Start() {
    if (!toNameEnemy) toNameEnemy = GetComponent<SmartEnemyGrounded>();
    if (isChangeToMaterial2 && skeletalRig) skeletalRig->SetMaterialOverride(originalMaterial, replacementMaterial);
    // health must hold its final value before Start runs, because the current health is copied
    // from it here.
    currentHealth = health;
    moveSpeed = walkSpeed;
    CreateHealthBar();
    ApplyStartBehaviour();
}

void Enemy::CreateHealthBar() {
    // Without the bar prefab the enemy simply has no bar; the methods that use healthBar test it
    // for null.
    if (!HealthBarEnemyNew::resource) return;
    GameObject* bar = Instantiate(*HealthBarEnemyNew::resource, Vector3(healthBarOffset.x, healthBarOffset.y, 0));
    healthBar = bar->GetComponentInChildren<HealthBarEnemyNew>(true);
    if (healthBar) healthBar->Init(transform(), Vector3(healthBarOffset.x, healthBarOffset.y, 0));
}

void Enemy::ApplyStartBehaviour() {
    switch (startBehavior) {
        case STARTBEHAVIOR::NONE:
        case STARTBEHAVIOR::WALK_RIGHT:
        case STARTBEHAVIOR::WALK_LEFT:
            // All three starts lead to the same walking state; no direction is chosen here.
            // PARACHUTE, in contrast, leaves the state as it was.
            enemyState = ENEMYSTATE::WALK;
            break;
        case STARTBEHAVIOR::BURROWUP:
            PlaySound(soundSpawn, soundSpawnVol);
            enemyState = ENEMYSTATE::SPAWNING;
            AnimSetTrigger("spawn");
            Invoke("FinishSpawning", spawnDelay);
            break;
        case STARTBEHAVIOR::PARACHUTE:
            break;
    }
}

void Enemy::FinishSpawning() {
    // An enemy that died or was stopped by the game's end during spawnDelay must not start
    // walking, hence both tests.
    if (enemyState == ENEMYSTATE::SPAWNING && isPlaying) enemyState = ENEMYSTATE::WALK;
}

// --- the per-frame step, in its order

void Enemy::Update() {
    SpecialSlowStep();
    // The damage is per frame and not scaled by frame time: 2 per frame at 60 frames a second
    // costs about 120 health over the one second that BurnOutCo allows.
    if (enemyEffect == ENEMYEFFECT::BURNING) CheckDamagePerFrame(damageBurningPerFrame);
    if (enemyEffect == ENEMYEFFECT::SHOKING) CheckDamagePerFrame(damageShockingPerFrame);
    MirrorHealthBar();
    // Written again each frame while the flag is set, because PoisonEnd puts the speed back to 1.
    if (Pref("isMiniGameWin") == 1) multipleSpeed = 0;
    SlowBoosterStep();
    DamageBoosterStep();
    // The flag is a request for one refill: the first matching enemy to see it restores its health
    // and clears it, so other copies get nothing.
    if (Pref("isAttackEnemyBossM17") == 1 && IsCopyOf(NameEnemy(), roster::kBossM17)) {
        currentHealth = health;
        PlayerPrefs::SetInt("isAttackEnemyBossM17", 0);
    }
}

// Both latches are spent once for the life of the object: a special slow that starts after the
// first frame keeps the animation at half speed until death.
void Enemy::SpecialSlowStep() {
    const int slow = Pref("isSpecialSlow");
    if (slow == 1 && isEnableSpecialSlow) {
        isEnableSpecialSlow = false;
        if (anim) anim->speed = 0.5f;
    }
    if (slow == 0 && isDisableSpecialSlow) {
        isDisableSpecialSlow = false;
        if (anim) anim->speed = 1;
    }
    // The latch can still be unspent here only while the slow is on, since the block above spends
    // it otherwise. This gives a dead witch her normal animation speed without waiting for the
    // slow to end.
    if (IsCopyOf(ObjectNameOfToNameEnemy(), roster::kWitch) && isDisableSpecialSlow && currentHealth <= 0) {
        isDisableSpecialSlow = false;
        if (anim) anim->speed = 1;
    }
}

void Enemy::MirrorHealthBar() {
    if (!healthBar) return;
    Vector3& scale = healthBar->transform()->localScale;
    // The absolute value comes first so that the sign depends only on the enemy's side. A bar at
    // -0.8 stays at -0.8 on the next frame instead of flipping back.
    scale.x = std::fabs(scale.x) * (transform()->localScale.x > 0 ? 1.0f : -1.0f);
}

void Enemy::SlowBoosterStep() {
    const int slow = Pref("isSlowBoosterEnabled");
    if (slow == 1 && currentHealth >= 1) {
        Controller2D* mover = toNameEnemy ? toNameEnemy->controller.get() : nullptr;
        // An enemy with no ground ahead is not stopped yet; the test repeats each frame until its
        // mover reports ground.
        if (mover && mover->collisions.isGrounedAhead) {
            isBackSpeed = true;
            multipleSpeed = 0;
        }
    } else if (slow == 0 && isBackSpeed) {
        // isBackSpeed marks enemies that this step has stopped, so switching the booster off
        // leaves the speed of the others alone.
        isBackSpeed = false;
        AnimSetBool("hit", false);
        multipleSpeed = 1;
    }
}

// Each activation of the booster strikes every living enemy once.
void Enemy::DamageBoosterStep() {
    const int booster = Pref("isDamageBoosterEnabled");
    // isCanSpecialDamage is the latch for one strike per activation. It is set again only once the
    // flag is back at 0, and is spent even by an enemy with no health left.
    if (booster == 1 && isCanSpecialDamage) {
        isCanSpecialDamage = false;
        if (currentHealth >= 1) StrikeWithDamageBooster();
    } else if (booster == 0 && !isCanSpecialDamage) {
        isCanSpecialDamage = true;
    }
}

void Enemy::StrikeWithDamageBooster() {
    const std::string_view of = TemplateNameOf(ObjectNameOfToNameEnemy());
    // Poisoned and frozen enemies keep the animation of their effect, and the three named kinds do
    // not flinch either; the damage below still applies to them.
    const bool flinches = !AnimGetBool("isPoisoning") && !AnimGetBool("isFreezing") && of != roster::kThrowBomber2 &&
                          of != roster::kThrowBomber3 && of != roster::kWitch;
    if (flinches) AnimSetBool("hit", true);
    // With upgrades in force, a factor of 3 makes the strike 3000.
    const int damage = UpgradesApply() ? EnemyRewards::SaturatingMul(GlobalValue::isIncreasesSpecial(), kBoosterDamage)
                                       : kBoosterDamage;
    CheckDamagePerFrame(static_cast<float>(damage));
    ShowFloatingText(std::to_string(damage), healthBarOffset, Color::FromBytes(245, 245, 245, 1), 26);
}

// --- damage

void Enemy::CheckDamagePerFrame(float damage) {
    // Damage after death would call Die again and move the bar of a dead enemy.
    if (enemyState == ENEMYSTATE::DEATH) return;
    // The fraction is dropped on each call, so 2.5 costs 2 and anything below 1 costs nothing.
    currentHealth = EnemyRewards::SaturatingSub(currentHealth, Mathf::TruncToInt(damage));
    UpdateHealthBar();
    if (currentHealth <= 0) Die();
}

// Handles one direct hit. The struck part and the hit point are stored before anything can kill
// the enemy, because Die uses them for the score and the frozen effect. A freezing or poisoning
// hit returns before Hit, so it never knocks back, even when the enemy refuses the effect.
void Enemy::TakeDamage(float damage, Vector2 force, Vector2 hitPoint, GameObject* instigator, BODYPART bodyPart,
                       const WeaponEffect* weaponEffect) {
    if (enemyState == ENEMYSTATE::DEATH) return;
    _bodyPart = bodyPart;
    hitPos = hitPoint;
    // After a mini-game win hits still show their text and effects but cost no health.
    if (Pref("isMiniGameWin") == 0) currentHealth = EnemyRewards::SaturatingSub(currentHealth, Mathf::TruncToInt(damage));
    if (damage > 0) ShowHitText(damage, weaponEffect);
    knockBackForce = force;
    PlaceHitEffects();
    UpdateHealthBar();
    if (currentHealth <= 0) {
        // Set before Die, since DieEffects picks the blast and its sound by this value. It
        // replaces a freeze in force, so the frozen effect is not shown as well.
        if (dieBehavior == DIEBEHAVIOR::BLOWUP) enemyEffect = ENEMYEFFECT::EXPLOSION;
        Die();
        return;
    }
    if (weaponEffect && weaponEffect->effectType == WEAPON_EFFECT::FREEZE) {
        Freeze(weaponEffect->freezeTime, instigator);
        return;
    }
    if (weaponEffect && weaponEffect->effectType == WEAPON_EFFECT::POISON) {
        Poison(weaponEffect->poisonDamagePerSec, weaponEffect->poisonTime, instigator);
        return;
    }
    Hit(force, false, false, false);
}

void Enemy::ShowHitText(float damage, const WeaponEffect* weaponEffect) {
    Color color = Color::FromBytes(245, 245, 245, 1);
    // The poison test comes first, so a weapon without poison damage keeps this colour even while
    // the special archer is on. Hits without a weapon effect keep the default.
    if (weaponEffect && weaponEffect->poisonDamagePerSec <= 0) color = Color::FromBytes(255, 165, 0, 1);
    else if (weaponEffect && Pref("isSpecialArcher") == 1) color = Color::FromBytes(255, 215, 0, 1);
    ShowFloatingText(FormatNumber(damage), healthBarOffset * 0.8f, color, 22);
}

void Enemy::PlaceHitEffects() {
    if (hitFX) {
        if (GameObject* fx = SpawnSystemHelper::GetNextObject(hitFX, true)) {
            Vector2 jitter(Random::Range(-randomHitPoint.x, randomHitPoint.x), Random::Range(-randomHitPoint.y, randomHitPoint.y));
            fx->transform().SetPosition(Vector3(hitPos + jitter));
        }
    }
    if (bloodPuddleFX) {
        if (GameObject* fx = SpawnSystemHelper::GetNextObject(bloodPuddleFX, true)) {
            const Vector2 r = randomBloodPuddlePoint;
            Vector2 jitter(Random::Range(-r.x, r.x), Random::Range(-r.y, r.y));
            fx->transform().SetPosition(Vector3(Vector2(transform()->position()) + jitter));
        }
    }
}

// --- chase, hit, game over

void Enemy::DetectPlayer(float delayChase) {
    if (isPlayerDetected) return;
    StartRoutine(DelayBeforeChasePlayer(delayChase));
}

Routine Enemy::DelayBeforeChasePlayer(float delay) {
    // A stunned enemy does not notice the player until the stun is over.
    co_await NextFrame();
    while (isStunning) co_await NextFrame();
    isPlayerDetected = true;
    if (delay > 0) {
        enemyState = ENEMYSTATE::IDLE;
        co_await WaitSeconds(delay);
    }
    // An attack begun during the delay is kept rather than turned back into a walk.
    if (enemyState != ENEMYSTATE::ATTACK) enemyState = ENEMYSTATE::WALK;
}

void Enemy::Hit(Vector2, bool, bool, bool) {
    // Uses the force stored by TakeDamage, not the arguments, so knockBackForce must be set before
    // the call.
    if (hitBehavior == HITBEHAVIOR::CANKNOCKBACK) KnockBack(knockBackForce, 0);
}

void Enemy::KnockBack(Vector2, float) {}

void Enemy::IGameOver() {
    // A dead enemy already has isPlaying false, so the game's end cannot turn its DEATH state into
    // IDLE.
    if (!isPlaying) return;
    isPlaying = false;
    enemyState = ENEMYSTATE::IDLE;
}

// --- death

void Enemy::Die() {
    if (enemyState == ENEMYSTATE::DEATH) return;  // a second death would pay twice
    if (anim && anim->speed < 1) anim->speed = 1;
    if (IsCopyOf(NameEnemy(), roster::kWitch) && SoundManager::Instance) SoundManager::PlaySfx(SoundManager::Instance->soundWitchDie, 1);
    if (objSoftFire) objSoftFire->SetActive(false);
    isPlaying = false;
    if (GameManager::Instance) GameManager::Instance->RemoveListener(this);
    isPlayerDetected = false;
    // Set before the effects and rewards below, so anything they cause that leads back here stops
    // at the guard.
    enemyState = ENEMYSTATE::DEATH;
    if (ArcherManager::Instance) {
        if (!ArcherManager::Instance->is50Idle) PlayerPrefs::SetInt("BigBallCanExplode", 0);
        PlayerPrefs::SetInt("GunAndSpecialExplode", 0);
    }
    // Includes colliders on inactive children, so the body parts of a dead enemy stop catching
    // hits too.
    for (Collider2D* c : gameObject()->GetComponentsInChildren<Collider2D>(true)) c->SetEnabled(false);
    DieEffects();
    AwardKill();
    // Must follow AwardKill, because it replaces the coin total just computed. The check for
    // levels 201 and 202 comes after both and sets the total to 0 whatever they left.
    ApplyNamedEnding();
    if (GameManager::Instance && ArcherManager::Instance &&
        (ArcherManager::Instance->currentLevel == 201 || ArcherManager::Instance->currentLevel == 202))
        GameManager::Instance->CoinBattle = 0;
}

void Enemy::DieEffects() {
    if (dieFX) {
        GameObject* fx = Instantiate(*dieFX);
        fx->transform().SetPosition(transform()->position());
    }
    if (enemyEffect == ENEMYEFFECT::FREEZE && dieFrozenFX)
        if (GameObject* fx = SpawnSystemHelper::GetNextObject(dieFrozenFX, true)) fx->transform().SetPosition(Vector3(hitPos));
    if (enemyEffect == ENEMYEFFECT::EXPLOSION) {
        PlaceExplosion();
        PlaySound(soundDieBlow, soundDieBlowVol);
    } else {
        // A shock is cleared at once, while BURNING stays set for BurnOutCo to clear when it hides
        // the body.
        if (enemyEffect == ENEMYEFFECT::SHOKING) enemyEffect = ENEMYEFFECT::NONE;
        PlaySound(soundDie, soundDieVol);
    }
}

// A fresh bound is drawn before each placement, as the puddles and blasts always were.
void Enemy::PlaceExplosion() {
    const Vector3 at = transform()->position();
    if (bloodPuddleFX) {
        const Vector2 r = randomBloodPuddlePoint * 2;
        // With the bound redrawn at each test, 2 to 4 puddles appear: two are certain, a third
        // follows in two cases of three, and a fourth in one of three after that. The blasts below
        // number 1 or 2 by the same rule.
        for (int placed = 0; placed < Random::Range(2, 5); ++placed) {
            GameObject* fx = SpawnSystemHelper::GetNextObject(bloodPuddleFX, true);
            if (!fx) break;
            fx->transform().SetPosition(Vector3(at.x + Random::Range(-r.x, r.x), at.y + Random::Range(-r.y, r.y), 0));
        }
    }
    if (!explosionFX.empty()) {
        for (int placed = 0; placed < Random::Range(1, 3); ++placed) {
            const Prefab* pick = explosionFX[static_cast<size_t>(Random::Range(0, static_cast<int>(explosionFX.size())))];
            // Taken from the pool inactive and switched on only after it is placed, so the blast
            // does not start at its old position.
            GameObject* fx = pick ? SpawnSystemHelper::GetNextObject(pick, false) : nullptr;
            if (!fx) continue;
            fx->transform().SetPosition(at);
            fx->SetActive(true);
        }
    }
}

void Enemy::AwardKill() {
    GameManager* gm = GameManager::Instance;
    if (!gm) return;
    // A kill by poison or the booster is scored by the part that the last direct hit struck, as
    // _bodyPart changes only in TakeDamage.
    gm->Point = EnemyRewards::SaturatingAdd(gm->Point, EnemyRewards::PointsForKill(_bodyPart, killPoint, killHeadShoot));
    gm->CoinBattle = EnemyRewards::CoinsAfterKill(gm->CoinBattle, NameEnemy(), CoinSettings::FromPrefs());
}

void Enemy::ApplyNamedEnding() {
    const std::string_view of = TemplateNameOf(NameEnemy());
    GameManager* gm = GameManager::Instance;
    if (of == roster::kPig1 || of == roster::kThrowBomber1) {
        if (gm) gm->CoinBattle = 1000;
    } else if (of == roster::kE2_2) {
        // This enemy must not be killed: its death loses the level.
        if (ArcherManager::Instance) ArcherManager::Instance->MyVictoryAnimArchers();
        if (gm) {
            gm->CoinBattle = 0;
            gm->GameOver();
        }
    } else if (of == roster::kBoss23) {
        if (objEffectBoss23) objEffectBoss23->SetActive(false);
    }
}

// --- status effects: at most one in force; the entry rules depend on the one in force

void Enemy::Freeze(float time, GameObject*) {
    switch (enemyEffect) {
        case ENEMYEFFECT::FREEZE: return;
        case ENEMYEFFECT::BURNING:
        case ENEMYEFFECT::SHOKING: enemyEffect = ENEMYEFFECT::NONE; break;
        default: break;  // a poison in force keeps ticking
    }
    // Tested after the switch, so an enemy that cannot freeze still loses its burning or shock. A
    // second freeze returned earlier and does not lengthen the first.
    if (!canBeFreeze) return;
    enemyEffect = ENEMYEFFECT::FREEZE;
    StartRoutine(UnFreezeCo(time));
}

Routine Enemy::UnFreezeCo(float time) {
    AnimSetBool("isPoisoning", false);
    AnimSetBool("isFreezing", true);
    if (enemyEffect != ENEMYEFFECT::FREEZE) co_return;
    co_await WaitSeconds(time);
    UnFreeze();
}

void Enemy::UnFreeze() {
    // The wait in UnFreezeCo may outlast the freeze; if another effect has taken over by then, it
    // must be left alone.
    if (enemyEffect != ENEMYEFFECT::FREEZE) return;
    AnimSetBool("isFreezing", false);
    enemyEffect = ENEMYEFFECT::NONE;
}

void Enemy::Poison(float damage, float time, GameObject*) {
    switch (enemyEffect) {
        case ENEMYEFFECT::BURNING:
        case ENEMYEFFECT::POISON: return;
        // Poison on a frozen enemy only thaws it; a further poisonous hit is needed to poison it.
        case ENEMYEFFECT::FREEZE: UnFreeze(); return;
        case ENEMYEFFECT::SHOKING: enemyEffect = ENEMYEFFECT::NONE; break;
        default: break;
    }
    if (!canBePoison) return;
    damagePoisonPerSecond = damage;
    // Set before the routine starts, because PoisonCo gives up when the effect is not POISON.
    enemyEffect = ENEMYEFFECT::POISON;
    StartRoutine(PoisonCo(time));
}

// The ticks do not look at the effect again: a freeze meanwhile lets them go on.
Routine Enemy::PoisonCo(float time) {
    AnimSetBool("isFreezing", false);
    if (IsCopyOf(ObjectNameOfToNameEnemy(), roster::kThrowBomber2) && toNameEnemy && toNameEnemy->throwAttack) toNameEnemy->throwAttack->throwRate = 1;
    AnimSetBool("isPoisoning", true);
    multipleSpeed = 1 - poisonSlowSpeed;
    if (enemyEffect != ENEMYEFFECT::POISON) co_return;
    // Each tick waits a second before it hurts. A time of 5.9 gives 5 ticks, so 80 per tick costs
    // 400 in all; a time below 1 ends the poison without damage.
    for (int ticks = Mathf::TruncToInt(time);; --ticks) {
        if (ticks < 1 || Pref("isGameEnd") != 0) {
            PoisonEnd();
            co_return;
        }
        co_await WaitSeconds(1);
        if (enemyState == ENEMYSTATE::DEATH) co_return;  // killed by something else meanwhile
        const int elixir = GlobalValue::isIncreasesPoisonElixir();
        // The elixir factor is applied once per poisoning. With a factor of 2, 80 becomes 160 and
        // stays there; without the latch it would double on each tick. PoisonEnd sets the latch
        // again.
        if (elixir >= 2 && isIncreaseElixirPoison) {
            isIncreaseElixirPoison = false;
            damagePoisonPerSecond *= static_cast<float>(elixir);
        }
        currentHealth = EnemyRewards::SaturatingSub(currentHealth, Mathf::TruncToInt(damagePoisonPerSecond));
        UpdateHealthBar();
        ShowFloatingText(FormatNumber(damagePoisonPerSecond), healthBarOffset * 0.9f, Color::FromBytes(0, 255, 0, 1), 26);
        if (currentHealth <= 0) {
            // Runs before Die so that the poison animation and slowdown are gone when the death
            // begins.
            PoisonEnd();
            Die();
            co_return;
        }
    }
}

void Enemy::PoisonEnd() {
    if (enemyEffect != ENEMYEFFECT::POISON) return;
    if (IsCopyOf(ObjectNameOfToNameEnemy(), roster::kThrowBomber2) && toNameEnemy && toNameEnemy->throwAttack) toNameEnemy->throwAttack->throwRate = 0;
    AnimSetBool("isPoisoning", false);
    isIncreaseElixirPoison = true;
    multipleSpeed = 1;
    enemyEffect = ENEMYEFFECT::NONE;
}

void Enemy::Burning(float damage, GameObject*) {
    switch (enemyEffect) {
        case ENEMYEFFECT::BURNING: return;
        // Unlike poison, fire thaws the enemy and then takes hold in the same call.
        case ENEMYEFFECT::FREEZE: UnFreeze(); break;
        case ENEMYEFFECT::SHOKING: enemyEffect = ENEMYEFFECT::NONE; break;
        default: break;
    }
    if (!canBeBurn) return;
    damageBurningPerFrame = damage;
    enemyEffect = ENEMYEFFECT::BURNING;
    StartRoutine(BurnOutCo(1));
}

// An enemy that died burning is hidden here, not by the grounded death.
Routine Enemy::BurnOutCo(float time) {
    if (enemyEffect == ENEMYEFFECT::BURNING) co_await WaitSeconds(time);
    if (enemyState == ENEMYSTATE::DEATH) {
        BurnOut();
        gameObject()->SetActive(false);
        co_return;
    }
    BurnOut();
}

void Enemy::BurnOut() {
    // Leaves an effect that replaced the fire during the wait untouched; UnShock keeps the same
    // rule.
    if (enemyEffect == ENEMYEFFECT::BURNING) enemyEffect = ENEMYEFFECT::NONE;
}

void Enemy::Shoking(float damage, GameObject*) {
    switch (enemyEffect) {
        case ENEMYEFFECT::SHOKING: return;
        case ENEMYEFFECT::FREEZE: UnFreeze(); break;
        case ENEMYEFFECT::BURNING: enemyEffect = ENEMYEFFECT::NONE; break;
        default: break;
    }
    if (!canBeShock) return;
    damageShockingPerFrame = damage;
    enemyEffect = ENEMYEFFECT::SHOKING;
    StartRoutine(UnShockCo());
}

Routine Enemy::UnShockCo() {
    if (enemyEffect == ENEMYEFFECT::SHOKING) co_await WaitSeconds(timeShocking);
    UnShock();
}

void Enemy::UnShock() {
    if (enemyEffect == ENEMYEFFECT::SHOKING) enemyEffect = ENEMYEFFECT::NONE;
}

// --- helpers

bool Enemy::isFacingRight() const { return std::fabs(Mathf::DeltaAngle(transform()->eulerAngles().y, 180)) < 1e-3f; }

const std::string& Enemy::ObjectNameOfToNameEnemy() const {
    // The static string outlives the call, so the returned reference stays valid for an enemy
    // without toNameEnemy.
    static const std::string none;
    return toNameEnemy ? toNameEnemy->gameObject()->name : none;
}

const std::string& Enemy::NameEnemy() const {
    static const std::string none;
    return toNameEnemy ? toNameEnemy->nameEnemy : none;
}

void Enemy::UpdateHealthBar() {
    // The test on health avoids a division by zero. The ratio is not clamped here: after a fatal
    // hit that leaves -20 of 100, the bar is given -0.2.
    if (healthBar) healthBar->UpdateValue(health > 0 ? static_cast<float>(currentHealth) / static_cast<float>(health) : 0.0f);
}

void Enemy::ShowFloatingText(const std::string& message, Vector2 localOffset, Color color, int fontSize) {
    if (FloatingTextManager::Instance)
        FloatingTextManager::Instance->ShowText(message, localOffset, color, transform()->position(), fontSize);
}

void Enemy::PlaySound(const std::vector<AudioClipPtr>& clips, float volume) { SoundManager::PlaySfx(clips, volume); }

}  // namespace bowhold
