/*
 * Gives certain cannon balls an extra effect on the enemy they hit, looked up by object name in a
 * constant table. Apply is the entry point: it tries the ball's slow or life steal first, and if
 * that does not take place it deals the extra damage instead. Either way a floating text reports
 * the result. Nothing is stored here; the changes land on the enemy and the fortress.
 */
#include "game/defence/SpecialCannonBall.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Prefab.h"
#include "game/core/GlobalValue.h"
#include "game/defence/ArrowProjectile.h"
#include "game/defence/TheFortrest.h"
#include "game/enemies/RosterNames.h"
#include "game/enemies/SmartEnemyGrounded.h"
#include "game/level_ui/FloatingTextManager.h"
#include "game/level_ui/MenuManager.h"

namespace bowhold {

namespace {

using E = SpecialCannonBall::Effect;
using M = SpecialCannonBall::Multiplier;

// Names include the "(Clone)" suffix and are compared whole, so an object called plain "b1" is
// treated as an ordinary arrow.
constexpr std::array<SpecialCannonBall::Ball, 6> kBalls{{
    {"b1(Clone)", E::SlowOrDamage, 150, M::Weapons, false, Color::FromBytes(0, 255, 0, 1), 24},
    {"b2(Clone)", E::Damage, 200, M::Weapons, false, Color::FromBytes(0, 255, 255, 1), 24},
    {"b3(Clone)", E::StealOrDamage, 100, M::Weapons, false, Color::FromBytes(255, 0, 0, 1), 24},
    {"b4(Clone)", E::Damage, 200, M::Weapons, false, Color::FromBytes(255, 0, 255, 1), 24},
    {"b5(Clone)", E::Damage, 30000, M::None, true, Color::FromBytes(255, 165, 0, 1), 26},
    {"b6(Clone)", E::Damage, 60000, M::EletricElixir, true, Color::FromBytes(0, 255, 255, 1), 26},
}};

constexpr std::array<std::string_view, 23> kSlowImmune{
    roster::kE2_22,
    roster::kBarbarian,
    roster::kHeavyWarrior,
    roster::kLeightWarrior,
    roster::kNightmareRider,
    roster::kEvilMage,
    roster::kMysteriousMage,
    roster::kUndeadSummoner,
    roster::kUndeadSummoner2,
    roster::kGrimReaper,
    roster::kSkeletonKing,
    roster::kKamikazeBomber,
    roster::kMarksmen,
    roster::kSharpshooter,
    roster::kWitch,
    roster::kRobot2,
    roster::kRobot3,
    roster::kRobot4,
    roster::kRobot5,
    roster::kRobot6,
    roster::kRobot7,
    roster::kRobot8,
    roster::kRobot9,
};

constexpr float kLifeStealPerX = 100;  // health per unit of "lifeStealX"


int MultiplierValue(M m) {
    switch (m) {
        case M::Weapons: return GlobalValue::isIncreasesWeapons();
        case M::EletricElixir: return GlobalValue::isIncreasesEletricElixir();
        default: return 1;
    }
}

}  // namespace

const SpecialCannonBall::Ball* SpecialCannonBall::Find(std::string_view objectName) {
    for (const Ball& b : kBalls)
        if (b.name == objectName) return &b;
    return nullptr;
}

bool SpecialCannonBall::IsSlowImmune(std::string_view objectName) {
    // The list holds template names, so the object's own name is reduced to its template before
    // comparing.
    const std::string_view of = TemplateNameOf(objectName);
    for (std::string_view n : kSlowImmune)
        if (n == of) return true;
    return false;
}

// Only an enemy walking toward the fortress at more than half speed can be slowed.
bool SpecialCannonBall::CanBeSlowed(const SmartEnemyGrounded& enemy) {
    const std::string& name = enemy.gameObject()->name;
    // Not in the immune list, yet never slowed by "b1".
    if (IsSlowImmune(name) || IsCopyOf(name, roster::kRobot10)) return false;
    // Toward the fortress means negative x: a velocity of -2 at speed 1 gives -2 and passes, while
    // a standing enemy gives 0 and is refused.
    if (enemy.targetVelocityX * enemy.multipleSpeed >= 0) return false;
    // Strictly greater, so an enemy already slowed to 0.5 cannot be slowed again and a second "b1"
    // hit damages it instead.
    return enemy.multipleSpeed > kSlowSpeed;
}

// With a weapons value of 3, "b2" deals 200 * 3 = 600 where upgrades apply and 200 elsewhere; "b6"
// uses its multiplier in every mode, and "b5" always deals 30000.
float SpecialCannonBall::ExtraDamage(const Ball& ball) {
    if (!ball.multiplierInEveryMode && !ArrowProjectile::UpgradesApply()) return ball.baseDamage;
    return ball.baseDamage * static_cast<float>(MultiplierValue(ball.multiplier));
}

void SpecialCannonBall::Apply(std::string_view objectName, SmartEnemyGrounded& enemy) {
    const Ball* ball = Find(objectName);
    if (!ball) return;
    if (ball->effect == Effect::SlowOrDamage && CanBeSlowed(enemy)) {
        enemy.multipleSpeed = kSlowSpeed;
        ShowText(enemy, "SLOW", ball->color, ball->fontSize);
        return;
    }
    if (ball->effect == Effect::StealOrDamage && TryLifeSteal()) {
        ShowText(enemy, "STEAL", ball->color, ball->fontSize);
        return;
    }
    const float damage = ExtraDamage(*ball);
    // The text is placed from the enemy's transform afterwards, so the enemy object must still
    // exist when this call returns, even if the hit was fatal.
    enemy.CheckDamagePerFrame(damage);
    ShowText(enemy, std::to_string(Mathf::TruncToInt(damage)), ball->color, ball->fontSize);
}

// While the fortress's real life is below its maximum, whichever pool is in use.
bool SpecialCannonBall::TryLifeSteal() {
    TheFortrest* fortress = TheFortrest::Instance;
    if (!fortress || !(fortress->currentHealth < fortress->maxHealth)) return false;
    // True means the hit is used up: Apply shows "STEAL" and deals no damage although nothing was
    // healed.
    if (!fortress->CanBeHealed()) return true;  // stolen, and lost
    // With lifeStealX at 2 the heal is 200, so a fortress at 1900 of 2000 stops at 2000.
    const float heal = kLifeStealPerX * static_cast<float>(PlayerPrefs::GetInt("lifeStealX", 0));
    fortress->currentHealth = std::min(fortress->currentHealth + heal, fortress->maxHealth);
    if (MenuManager::Instance) MenuManager::Instance->UpdateHealthbar(fortress->currentHealth, fortress->maxHealth);
    return true;
}

void SpecialCannonBall::ShowText(const SmartEnemyGrounded& enemy, const std::string& message, Color color,
                                 int fontSize) {
    if (!FloatingTextManager::Instance) return;
    const Vector3 at = enemy.transform()->position();
    FloatingTextManager::Instance->ShowText(message, enemy.healthBarOffset, color, {at.x, at.y}, fontSize);
}

}  // namespace bowhold
