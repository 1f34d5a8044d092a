/*
 * Drives a reusable ball through launch, burst and return to rest, with the object's active state
 * as the switch. OnEnable launches it, resets the flags for one effect and one damage number, and
 * starts the timer. Either a touched enemy part or that timer leads to Explosion, which puts the
 * body to rest, moves it back to initPos and hides the object, ready for the next showing.
 */
#include "game/defence/BigBallCannon.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/GlobalValue.h"
#include "game/core/SpawnSystemHelper.h"
#include "game/defence/ArrowProjectile.h"
#include "game/defence/EnemyPartHit.h"
#include "game/enemies/SmartEnemyGrounded.h"
#include "game/services/SoundManager.h"

namespace bowhold {

namespace {

constexpr Color kTextColor = Color::FromBytes(255, 165, 0, 1);
constexpr int kTextSize = 26;
constexpr float kTextOffsetScale = 0.9f;

Vector2 Rotate(Vector2 v, float degrees) {
    const float a = degrees * Mathf::Deg2Rad, c = std::cos(a), s = std::sin(a);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}

}  // namespace

void BigBallCannon::Awake() {
    if (!rig) rig = GetComponent<Rigidbody2D>();
    // Must be read before the first launch moves the ball, since Explosion returns it here.
    initPos = transform()->position();
}

void BigBallCannon::OnEnable() {
    Launch();
    isPlaySoundExplosion = true;
    if (SoundManager* sound = SoundManager::Instance) sound->PlayBomb();
    isTimeToAutoExplosion = true;
    showTextDamage = true;
    StartRoutine(AutoExplosion());
}

// The push is given in the ball's own frame after the turn, so it is computed here rather than
// left to the body, which takes the new angle only at its next step.
void BigBallCannon::Launch() {
    transform()->SetEulerAngles({0, 0, kLaunchAngle});
    const Vector3 right = transform()->right();
    // At -170 degrees right is about (-0.985, -0.174), so local is about (788, 139). Rotating that
    // by -170 again gives a push of about (-752, -274), to the left and downward, still 800 long.
    const Vector2 local = Vector2{right.x, right.y} * -kLaunchForce;
    Rigidbody2D* body = rig.get();
    if (!body) return;
    // Explosion leaves the body kinematic, and a kinematic body does not respond to forces, so
    // this comes before the push.
    body->SetIsKinematic(false);
    body->AddForce(Rotate(local, kLaunchAngle));
    body->AddTorque(-kLaunchTorque * right.x);
}

Routine BigBallCannon::AutoExplosion() {
    co_await WaitSeconds(kAutoExplosionDelay);
    isTimeToAutoExplosion = false;
    Explosion(transform()->position());
}

float BigBallCannon::BombDamage() const {
    const float damage = static_cast<float>(damageBomb);
    if (!ArrowProjectile::UpgradesApply()) return damage;
    // The factor scales the whole damage: 500 with a factor of 2 gives 1000.
    return damage * static_cast<float>(GlobalValue::isIncreasesBomb());
}

// Several parts can be touched in one step; only the first counts, the ball is then at rest.
void BigBallCannon::OnCollisionEnter2D(const Collision2D& collision) {
    // Explosion deactivates the object, which is what makes later contacts of the same step end
    // here.
    if (!gameObject()->activeInHierarchy()) return;
    GameObject* part = collision.collider ? collision.collider->gameObject() : nullptr;
    if (!part || !EnemyPartHit::IsEnemyPart(part->name)) return;
    const Vector3 at = part->transform().position();
    // A part whose enemy cannot be found takes no damage, but the ball still bursts on it.
    if (SmartEnemyGrounded* enemy = EnemyPartHit::EnemyOf(*part)) {
        const float damage = BombDamage();
        enemy->CheckDamagePerFrame(damage);
        if (showTextDamage) {
            showTextDamage = false;
            EnemyPartHit::ShowNumber(damage, enemy->healthBarOffset * kTextOffsetScale, kTextColor,
                                     enemy->transform()->position(), kTextSize);
        }
    }
    Explosion(at);
}

void BigBallCannon::Explosion(Vector3 at) {
    // The flag covers both sound and effect, so a second call in the same launch only repeats the
    // return to rest.
    if (isPlaySoundExplosion) {
        isPlaySoundExplosion = false;
        if (SoundManager* sound = SoundManager::Instance) sound->PlayExplosion();
        if (GameObject* fx = SpawnSystemHelper::GetNextObject(objExplosionEffect, false)) {
            fx->transform().SetPosition(at);
            fx->SetActive(true);
        }
    }
    // Speed and spin are cleared so that nothing of this flight carries over into the next launch.
    if (Rigidbody2D* body = rig.get()) {
        body->SetIsKinematic(true);
        body->SetVelocity({0, 0});
        body->SetAngularVelocity(0);
    }
    transform()->SetPosition(initPos);
    transform()->SetEulerAngles({0, 0, 0});
    gameObject()->SetActive(false);
}

}  // namespace bowhold
