/*
 * Damage and shown number start from the same base but follow separate formulas, and the pulse is
 * a coroutine that switches the collider off and on. A hit only raises isFireCollider; the next
 * Update turns it into a single pause, however many parts were struck before it. Once the saved
 * game-end flag reads 1, the routines and the fire sound are stopped a single time.
 */
#include "game/defence/FireCollider.h"

#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/physics/Collider2D.h"
#include "game/core/GlobalValue.h"
#include "game/defence/ArrowProjectile.h"
#include "game/services/SoundManager.h"

namespace bowhold {

namespace {

constexpr int kDamageFire = 350;
constexpr int kDamageFireDodge = 1000;
constexpr float kPoisonShownExtra = 300;
constexpr Color kPoisonColor = Color::FromBytes(0, 255, 0, 1);
constexpr Color kFireColor = Color::FromBytes(255, 215, 0, 1);
constexpr int kTextSize = 24;

float AsFloat(int v) { return static_cast<float>(v); }

}  // namespace

// Read at creation: the zone may be struck in the physics step that precedes its first Start.
void FireCollider::Awake() {
    damageFire = PlayerPrefs::GetInt("isMinigameDodge", 0) == 1 ? kDamageFireDodge : kDamageFire;
}

bool FireCollider::IsPoison() const { return gameObject()->name == kPoisonName; }

float FireCollider::HitDamage() const {
    const bool upgrades = ArrowProjectile::UpgradesApply();
    if (IsPoison()) {
        // With the defaults 350 and 12 a poison hit takes 4200 before the elixir factor.
        const float d = AsFloat(damageFire) * AsFloat(multiplyToPoison);
        return upgrades ? d * AsFloat(GlobalValue::isIncreasesPoisonElixir()) : d;
    }
    const float d = AsFloat(damageFire);
    return upgrades ? d * AsFloat(GlobalValue::isIncreasesFire()) * AsFloat(GlobalValue::isIncreasesFireElixir()) : d;
}

float FireCollider::ShownNumber() const {
    const bool upgrades = ArrowProjectile::UpgradesApply();
    if (IsPoison()) {
        // With 350 and 12 this is 2 * (4200 + 300) = 9000, while the hit itself takes 4200; fire
        // shows 700 for 350.
        const float n = 2 * (AsFloat(damageFire) * AsFloat(multiplyToPoison) + kPoisonShownExtra);
        return upgrades ? n * AsFloat(GlobalValue::isIncreasesPoisonElixir()) : n;
    }
    const float n = 2 * AsFloat(damageFire);
    return upgrades ? n * AsFloat(GlobalValue::isIncreasesFire()) * AsFloat(GlobalValue::isIncreasesFireElixir()) : n;
}

std::optional<DamageZone::Number> FireCollider::ShownHit() const {
    return Number{ShownNumber(), IsPoison() ? kPoisonColor : kFireColor, kTextSize};
}

void FireCollider::Update() {
    if (isFireCollider) {
        isFireCollider = false;
        // Restarting the pause leaves one routine in charge of the collider, so an older one can't
        // switch it back on early.
        if (myWaitToFireCollider) StopRoutine(myWaitToFireCollider);
        myWaitToFireCollider = StartRoutine(WaitToFireCollider());
    }
    if (isCanStopOnce && PlayerPrefs::GetInt("isGameEnd", 0) == 1) {
        isCanStopOnce = false;
        // A pause started just above is stopped too, and the collider then stays off, since that
        // routine is what switches it on.
        StopAllRoutines();
        if (SoundManager* sound = SoundManager::Instance) sound->StopFire();
    }
}

// Switching the zone back on makes it report every part still inside.
Routine FireCollider::WaitToFireCollider() {
    if (Collider2D* zone = fireCollider.get()) zone->SetEnabled(false);
    co_await WaitSeconds(kPauseSeconds);
    if (Collider2D* zone = fireCollider.get()) zone->SetEnabled(true);
    showTextDamage = true;
}

}  // namespace bowhold
