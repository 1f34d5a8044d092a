/*
 * Fills in the shared shot steps for a cannon. Enabling it raises the force and starts tracking,
 * and Update waits for the cannon upgrade to multiply the damage once. When a shot comes,
 * PointAlong turns the barrel to the searched angle, and Launch fires the ball and shows a pooled
 * effect at the muzzle.
 */
#include "game/defence/Player_Cannon.h"

#include <array>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/animation/Animator.h"
#include "game/core/GlobalValue.h"
#include "game/core/SpawnSystemHelper.h"
#include "game/defence/ArrowProjectile.h"
#include "game/enemies/RosterNames.h"

namespace bowhold {

namespace {

constexpr float kFlyingLift = 0.5f;

constexpr std::array<std::string_view, 8> kLifted{
    roster::kFlyingOneEye, roster::kFlyingOneEye1, roster::kBoss6,
    roster::kBoss23,         roster::kBossM18,          roster::kBoss7,
    roster::kBoss7_24,     roster::kThrowBomber1,
};

}  // namespace

float Player_Cannon::TargetLift(const std::string& targetName) {
    const std::string_view of = TemplateNameOf(targetName);
    for (std::string_view name : kLifted)
        if (name == of) return kFlyingLift;
    return 0;
}

// Each enabling raises the force again, as each enabling starts the unit again.
void Player_Cannon::OnEnable() { StartUnit(); }

void Player_Cannon::Update() {
    if (!weaponEffect || !isIncreaseDamage || !ArrowProjectile::UpgradesApply()) return;
    const int cannon = GlobalValue::isIncreasesCannon();
    // Leaves isIncreaseDamage set, so an upgrade that arrives later is still applied. At 3, a
    // damage of 10 becomes 30 once.
    if (cannon < 2) return;
    isIncreaseDamage = false;
    weaponEffect->normalDamageMin *= static_cast<float>(cannon);
    weaponEffect->normalDamageMax *= static_cast<float>(cannon);
}

Vector2 Player_Cannon::FireOrigin() const {
    if (firePoint) {
        const Vector3 p = firePoint->transform().position();
        return {p.x, p.y};
    }
    return Position2D();
}

void Player_Cannon::PointAlong(float angle) {
    if (cannonBody) cannonBody->transform().SetEulerAngles({0, 0, angle});
}

// The requested arrow count and effect do not change a cannon's shot.
void Player_Cannon::Launch(Vector2 origin, float angle) {
    if (anim) anim->SetTrigger("fire");
    if (weaponEffect) weaponEffect->effectType = WEAPON_EFFECT::NORMAL;
    // The barrel stays at the searched angle while the ball leaves higher: 40° for one, 43° for
    // the other.
    CreateProjectile(origin, angle + kBallOffset);
    if (startFX && headPos)
        if (GameObject* fx = SpawnSystemHelper::GetNextObject(startFX, false)) {
            // Placed before it is activated, so the effect does not appear at its previous
            // position.
            fx->transform().SetPosition(headPos->transform().position());
            fx->SetActive(true);
        }
}

void Player_Cannon::OnLoaded() {
    if (anim) anim->SetTrigger("idle");
}

}  // namespace bowhold
