/*
 * Throws a physics copy of a template in an arc. Action only starts the cooldown that AllowAction
 * measures, while Throw creates and launches the copy and leaves the cooldown alone, so the caller
 * must use both.
 */
#include "game/enemies/EnemyThrowAttack.h"

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/services/SoundManager.h"

namespace bowhold {

namespace {
// Facing left the arc is not the mirror of angleThrow: the throw goes out almost flat.
constexpr float kAngleFacingLeft = 170;
}  // namespace

bool EnemyThrowAttack::AllowAction() const { return Time::time() - lastShoot > throwRate; }

bool EnemyThrowAttack::CheckPlayer() const {
    const Vector3 centre = (checkPoint ? *checkPoint : *transform()).position();
    return Physics2D::OverlapCircle(centre, radiusDetectPlayer, targetPlayer) != nullptr;
}

void EnemyThrowAttack::Action() {
    if (_Grenade) lastShoot = static_cast<float>(Time::time());
}

GameObject* EnemyThrowAttack::Throw(bool isFacingRight) {
    if (!_Grenade) return nullptr;
    const Vector3 from = (throwPosition ? *throwPosition : *transform()).position();
    const float angle = isFacingRight ? angleThrow : kAngleFacingLeft;
    GameObject* copy = Instantiate(*_Grenade, from, {0, 0, angle});
    // The copy's own right axis after the turn is the launch direction: 60 degrees gives about
    // (0.5, 0.87) and 170 about (-0.98, 0.17). The sign of x also reverses the spin for a throw to
    // the left.
    const Vector2 launch = copy->transform().right();
    if (auto* body = copy->GetComponent<Rigidbody2D>()) {
        body->AddForce(launch * Random::Range(throwForceMin, throwForceMax));
        body->AddTorque(launch.x * addTorque);
    }
    SoundManager::PlaySfx(soundAttack, soundAttacksVol);
    if (grenadeLifeTime > 0) Destroy(copy, grenadeLifeTime);
    return copy;
}

}  // namespace bowhold
