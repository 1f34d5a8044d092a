/*
 * Runs a unit's shots as routines around one tracked target. TargetTracker refreshes target and
 * autoShootPoint frame by frame; Shoot takes that point or a manual one and, if the subclass
 * accepts it, starts AimSearch. AimSearch points the unit, has BallisticAim find the angle, calls
 * the subclass's Launch and starts Reload, which holds isAvailable false until the next shot is
 * due. A subclass has to call StartUnit or StartTracker, since Shoot ignores requests while no
 * target is tracked.
 */
#include "game/defence/PlayerShooter.h"

#include <cmath>
#include <limits>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/core/GlobalValue.h"
#include "game/defence/ArrowProjectile.h"
#include "game/defence/BallisticAim.h"
#include "game/enemies/SmartEnemyGrounded.h"
#include "game/services/SoundManager.h"

namespace bowhold {

namespace {
constexpr double kReloadPause = 0.1;  // seconds before and after the loading pose
}  // namespace

float PlayerShooter::Vector2ToAngle(Vector2 v) { return BallisticAim::Vector2ToAngle(v); }
Vector2 PlayerShooter::AngleToVector2(float degrees) { return BallisticAim::AngleToVector2(degrees); }

bool PlayerShooter::isFacingRight() const {
    // A yaw of 180° counts as facing right. DeltaAngle folds full turns away, so -180 passes too,
    // and the tolerance absorbs rounding in the rotation.
    return std::fabs(Mathf::DeltaAngle(transform()->eulerAngles().y, 180)) < 1e-3f;
}

Vector2 PlayerShooter::Position2D() const {
    const Vector3 p = transform()->position();
    return {p.x, p.y};
}

void PlayerShooter::StartUnit() {
    // The bonus is taken from the current force, so repeated calls compound: 16 with a factor of
    // 0.25 becomes 20, and a second call makes it 25.
    extraForce = force * GlobalValue::LongShootExtra();
    force += extraForce;
    StartTracker();
}

void PlayerShooter::StartTracker() {
    // Stopping the old tracker first keeps a re-enabled unit from running two at once.
    if (tracker_) StopRoutine(tracker_);
    tracker_ = StartRoutine(TargetTracker());
}

void PlayerShooter::Shoot(bool forceManually, Vector2 forceManuallyPoint, ARCHER_FIRE_ARROWS _numberArrow,
                          ARCHER_ABILITY _ablity) {
    if (!isAvailable || !target) return;
    forceManualShoot = forceManually;
    if (forceManually) forceManualShootPoint = forceManuallyPoint;
    const Vector2 aim = forceManually ? forceManualShootPoint : autoShootPoint;
    // Set before AcceptsShot, because the archer's override compares this side with the way it
    // faces.
    isTargetRight = aim.x > transform()->position().x;
    if (!AcceptsShot()) return;
    // Stored in fields because Launch takes no such arguments and reads them two frames later.
    numberArrow = _numberArrow;
    ability = _ablity;
    StartRoutine(AimSearch(aim));
    OnShotAccepted();
}

// --- tracking

void PlayerShooter::DropTarget() {
    target = nullptr;
    ThereIsEnemy = false;
}

// The nearest enemy by horizontal distance; the first found wins a tie.
bool PlayerShooter::FindTarget() {
    const Vector2 at = Position2D();
    SmartEnemyGrounded* nearest = nullptr;
    float nearestDx = std::numeric_limits<float>::infinity();
    Physics2D::OverlapCircleAll(at, kTrackRadius, Physics2D::AllLayers, inRange_);
    for (Collider2D* c : inRange_) {
        // Body parts answer for their enemy: its own box is switched off by its mover.
        auto* enemy = c->gameObject()->GetComponentInParent<SmartEnemyGrounded>();
        if (!enemy) continue;
        const float dx = std::fabs(enemy->transform()->position().x - at.x);
        if (dx < nearestDx) {
            nearest = enemy;
            nearestDx = dx;
        }
    }
    target = nearest;
    return nearest != nullptr;
}

// A target is kept, even when another enemy comes closer, until it dies. One hidden while alive
// is dropped too: it can no longer be hit.
Routine PlayerShooter::TargetTracker() {
    DropTarget();
    co_await NextFrame();
    for (;;) {
        // The physics query runs only while no target is held.
        if (!target && !FindTarget()) {
            DropTarget();
            co_await NextFrame();
            continue;
        }
        if (target->currentHealth <= 0 || !target->gameObject()->activeInHierarchy()) {
            DropTarget();
            co_await NextFrame();
            continue;
        }
        const Vector3 p = target->transform()->position();
        // The lift is asked for again each frame: a target at y 2 with a lift of 0.5 gives an aim
        // height of 2.5.
        autoShootPoint = {p.x, p.y + Lift(target->gameObject()->name)};
        ThereIsEnemy = true;
        co_await NextFrame();
    }
}

// --- the shot

Routine PlayerShooter::AimSearch(Vector2 aim) {
    PointAt(aim);
    // The wait lets the pose set by PointAt reach the skeleton before FireOrigin reads the bone's
    // position.
    co_await NextFrame();
    const Vector2 origin = FireOrigin();
    BallisticAim::Shot shot;
    shot.origin = origin;
    shot.aim = aim;
    shot.force = force;
    shot.gravityY = Physics2D::gravity().y;
    shot.gravityScale = gravityScale;
    shot.stepCheck = stepCheck;
    shot.fixedDeltaTime = Time::fixedDeltaTime();
    shot.stepAngle = stepAngle;
    shot.targetRight = isTargetRight;
    const BallisticAim::Result r = BallisticAim::Search(shot);
    x1 = r.lastPoint.x;
    y1 = r.lastPoint.y;
    PointAlong(r.angle);
    co_await NextFrame();
    // Uses the origin the search started from, although PointAlong may have moved the bone since,
    // so that the angle still fits the starting point.
    Launch(origin, r.angle);
    SoundManager::PlaySfx(soundShoot, soundShootVolume);
    StartRoutine(Reload());
}

ArrowProjectile* PlayerShooter::CreateProjectile(Vector2 origin, float angle) {
    if (!arrow) return nullptr;
    GameObject* g = Instantiate(*arrow, Vector3(origin.x, origin.y, 0), Vector3{});
    if (!g) return nullptr;
    auto* p = g->GetComponent<ArrowProjectile>();
    if (!p) p = g->GetComponentInChildren<ArrowProjectile>(true);
    if (p) p->Init(AngleToVector2(angle) * force, gravityScale, weaponEffect);
    return p;
}

// Available again shootRate + 0.1 s after the launch, never sooner than 0.2 s after it.
Routine PlayerShooter::Reload() {
    isAvailable = false;
    lastShoot = static_cast<float>(Time::time());
    // With shootRate 0.5 the loading pose lasts from 0.1 s to 0.5 s after the launch and the unit
    // is free at about 0.6 s. With 0.05 the loop below ends at once and the two pauses alone make
    // 0.2 s.
    co_await WaitSeconds(kReloadPause);
    OnLoading();
    while (Time::time() < static_cast<double>(lastShoot) + shootRate) co_await NextFrame();
    OnLoaded();
    co_await WaitSeconds(kReloadPause);
    isAvailable = true;
}

}  // namespace bowhold
