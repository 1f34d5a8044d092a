#include "game/defence/SimpleProjectile.h"

#include <array>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "game/core/GameManager.h"
#include "game/core/SpawnSystemHelper.h"
#include "game/services/SoundManager.h"

namespace bowhold {

namespace {

constexpr std::array<std::string_view, 10> kHardened{
    "Cannon Skeleton(Clone)",         "[ENEMY] Fireball(Clone)",        "[ENEMY] Special Fireball(Clone)",
    "[ENEMY] Robot Bullet 1(Clone)", "[ENEMY] Robot Bullet 2(Clone)", "[ENEMY] Robot Bullet 3(Clone)",
    "[ENEMY] Robot Bullet 4(Clone)", "[ENEMY] Robot Bullet 5(Clone)", "[ENEMY] Robot Bullet 6(Clone)",
    "[ENEMY] Robot Bullet 7(Clone)",
};

}  // namespace

bool SimpleProjectile::IsHardened(const std::string& objectName) {
    for (std::string_view name : kHardened)
        if (name == objectName) return true;
    return false;
}

void SimpleProjectile::OnEnable() { timeToLiveCounter = timeToLive; }

void SimpleProjectile::Start() {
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
    const float dx = (Direction.x + InitialVelocity.x) * Speed * dt;
    const float dy = Direction.y * Speed * dt;
    transform()->Translate({dx, dy, 0});
}

void SimpleProjectile::TakeDamage(float /*damage*/, Vector2 /*force*/, Vector2 /*hitPoint*/,
                                  GameObject* /*instigator*/, BODYPART /*bodyPart*/,
                                  const WeaponEffect* /*weaponEffect*/) {
    if (IsHardened(gameObject()->name)) return;
    SoundManager::PlaySfx(soundHitNothing, soundHitNothingVolume);
    DestroyProjectile();
}

void SimpleProjectile::OnCollideTakeDamage(Collider2D* /*other*/, ICanTakeDamage* takedamage) {
    const Vector3 p = transform()->position();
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
    GameObject* hidden = destroyParent ? destroyParent.get() : gameObject();
    hidden->SetActive(false);
    SoundManager::PlaySfx(soundHitEnemy, soundHitEnemyVolume);
}

}  // namespace bowhold
