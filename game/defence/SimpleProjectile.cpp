/*
 * Flies a bullet in a straight line until its time runs out, it is shot down or it hits something.
 * Update moves it and counts down its life, TakeDamage answers shots at it, and the collision
 * hooks deal its damage or play the miss sound. These paths meet in DestroyProjectile, which shows
 * the effect and hides the object instead of destroying it, so it can be enabled again.
 */
#include "game/defence/SimpleProjectile.h"

#include <array>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/Time.h"
#include "game/core/GameManager.h"
#include "game/core/SpawnSystemHelper.h"
#include "game/enemies/RosterNames.h"
#include "game/services/SoundManager.h"

namespace bowhold {

namespace {

constexpr std::array<std::string_view, 10> kHardened{
    roster::kCannonSkeleton,         roster::kFireball,        roster::kSpecialFireball,
    roster::kRobotBullet1, roster::kRobotBullet2, roster::kRobotBullet3,
    roster::kRobotBullet4, roster::kRobotBullet5, roster::kRobotBullet6,
    roster::kRobotBullet7,
};

}  // namespace

bool SimpleProjectile::IsHardened(const std::string& objectName) {
    const std::string_view of = TemplateNameOf(objectName);
    for (std::string_view name : kHardened)
        if (name == of) return true;
    return false;
}

// Restarts the countdown at each enabling; a reused bullet would otherwise keep its spent time and
// vanish on its first update.
void SimpleProjectile::OnEnable() { timeToLiveCounter = timeToLive; }

void SimpleProjectile::Start() {
    // Explosion is read only here, so it has to be set before Start runs for the right visual to
    // show.
    if (NormalFX) NormalFX->SetActive(!Explosion);
    if (DartFX) DartFX->SetActive(Explosion);
    if (GameManager::Instance) GameManager::Instance->listeners.emplace_back(static_cast<IListener*>(this), this);
}

void SimpleProjectile::Update() {
    if (!destroyParent) destroyParent = gameObject();
    const float dt = Time::deltaTime();
    timeToLiveCounter -= dt;
    if (timeToLiveCounter <= 0) {
        DestroyProjectile();
        return;
    }
    // With direction -1, initial velocity -0.5, speed 3 and a step of 0.02 s, x changes by -1.5 ×
    // 3 × 0.02 = -0.09. Speed scales the initial velocity too.
    const float dx = (Direction.x + InitialVelocity.x) * Speed * dt;
    const float dy = Direction.y * Speed * dt;
    transform()->Translate({dx, dy, 0});
}

void SimpleProjectile::TakeDamage(float /*damage*/, Vector2 /*force*/, Vector2 /*hitPoint*/,
                                  GameObject* /*instigator*/, BODYPART /*bodyPart*/,
                                  const WeaponEffect* /*weaponEffect*/) {
    // A hardened bullet ignores the shot and flies on. For the others the damage amount does not
    // matter: one hit ends them.
    if (IsHardened(gameObject()->name)) return;
    SoundManager::PlaySfx(soundHitNothing, soundHitNothingVolume);
    DestroyProjectile();
}

void SimpleProjectile::OnCollideTakeDamage(Collider2D* /*other*/, ICanTakeDamage* takedamage) {
    const Vector3 p = transform()->position();
    // Passes the bullet's own Damage with no push and no weapon effect, and names the shooter as
    // the instigator.
    takedamage->TakeDamage(static_cast<float>(Damage), {0, 0}, {p.x, p.y}, Owner.get(), BODYPART::NONE, nullptr);
    DestroyProjectile();
}

void SimpleProjectile::OnCollideOther(Collider2D* /*other*/) {
    SoundManager::PlaySfx(soundHitNothing, soundHitNothingVolume);
    DestroyProjectile();
}

void SimpleProjectile::DestroyProjectile() {
    // Two contacts of one step, or a shot at a bullet already gone, must not disappear it twice.
    if (!gameObject()->activeInHierarchy()) return;
    const Vector3 p = transform()->position();
    if (DestroyEffect)
        if (GameObject* fx = SpawnSystemHelper::GetNextObject(DestroyEffect, false)) {
            fx->transform().SetPosition({p.x, p.y + 0.1f, p.z});
            fx->SetActive(true);
        }
    // Hides the assigned parent when there is one, so that the whole assembly goes and not just
    // this object. The fallback covers a call made before the first Update has filled the field.
    GameObject* hidden = destroyParent ? destroyParent.get() : gameObject();
    hidden->SetActive(false);
    SoundManager::PlaySfx(soundHitEnemy, soundHitEnemyVolume);
}

}  // namespace bowhold
