/*
 * Fires an attack as a timed series of volleys and keeps isAttacking true until it is over. Action
 * marks the start and restarts the rate limit; Shoot runs the routine that fires from the main
 * muzzle and the extra ones, then schedules EndAttack. shootSpecialBullet switches both the bullet
 * and the rate.
 */
#include "game/enemies/EnemyRangeAttack.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/animation/Skeleton.h"
#include "engine/physics/Physics2D.h"
#include "game/core/SpawnSystemHelper.h"
#include "game/defence/Projectile.h"
#include "game/services/SoundManager.h"

namespace bowhold {

void EnemyRangeAttack::Awake() { Bind("EndAttack", [this] { EndAttack(); }); }

void EnemyRangeAttack::Start() {
    if (objToNewEnemy || !skeletonAnimation) return;
    if (Bone* b = skeletonAnimation->FindBone(targetBone)) bone = b->object;
}

bool EnemyRangeAttack::AllowAction() const {
    // With shootingRate 1 and multipleSpeed 3 the special fire waits 1/3 s; a zero factor keeps
    // the plain rate instead of dividing by zero.
    const float rate = shootSpecialBullet && multipleSpeed != 0 ? shootingRate / static_cast<float>(multipleSpeed)
                                                                : shootingRate;
    return Time::time() - lastShoot > rate;
}

bool EnemyRangeAttack::CheckPlayer(bool isFacingRight) {
    const Vector3 origin = (checkPoint ? *checkPoint : *transform()).position();
    dir = isFacingRight ? Vector3{1, 0, 0} : Vector3{-1, 0, 0};
    return static_cast<bool>(Physics2D::Raycast(origin, dir, detectDistance, enemyLayer));
}

void EnemyRangeAttack::Action() {
    isAttacking = true;
    lastShoot = static_cast<float>(Time::time());
}

void EnemyRangeAttack::Shoot(bool isFacingRight) { StartRoutine(ShootCo(isFacingRight)); }

Routine EnemyRangeAttack::ShootCo(bool isFacingRight) {
    for (int i = 0; i < multiShoot; ++i) {
        SoundManager::PlaySfx(soundShoot, soundShootVolume);
        // The muzzle is read anew for each volley and so follows the enemy, while the facing stays
        // as passed to Shoot.
        FireOne(MuzzlePosition(), isFacingRight);
        for (Transform* extra : shootingPointTogether)
            if (extra) FireOne(extra->position(), isFacingRight);
        // Also waits after the last volley: 3 volleys 0.2 s apart leave at 0, 0.2 and 0.4 s, and
        // EndAttack comes at about 1.6 s.
        co_await WaitSeconds(multiShootRate);
    }
    CancelInvoke();
    Invoke("EndAttack", 1);
}

Vector3 EnemyRangeAttack::MuzzlePosition() const {
    if (shootingPoint) return shootingPoint->position();
    if (bone) return bone->transform().position();
    return transform()->position();
}

void EnemyRangeAttack::FireOne(Vector3 position, bool isFacingRight) {
    const Prefab* tpl = shootSpecialBullet ? specialBullet : bullet;
    GameObject* shot = SpawnSystemHelper::GetNextObject(tpl, false);
    if (!shot) return;
    shot->transform().SetPosition(position);
    shot->transform().SetEulerAngles({0, 0, isFacingRight ? 0.0f : 180.0f});
    if (auto* projectile = shot->GetComponent<Projectile>()) {
        const Vector2 direction = isFacingRight ? Vector2::right() : Vector2::left();
        projectile->Initialize(gameObject(), direction, {0, 0}, false, damage, damage, 0, {0, 0});
    }
    // Activated last, so that the bullet starts with its position, angle and direction already
    // set.
    shot->SetActive(true);
}

}  // namespace bowhold
