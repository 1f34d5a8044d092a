#pragma once
// What archers and cannons share: the target tracker, the shot request, the ballistic aim search,
// the launch and the reload. Each unit tracks the nearest enemy by itself and fires only when the
// shooting control asks it to.
//
// A shot takes three frames: frame 1 points the unit at the aim point, frame 2 searches the launch
// angle and points along it, frame 3 launches and starts the reload. isAvailable is cleared only
// at the launch, so requests in between start further searches.
// Units count the tracker among their routines: hiding the unit stops it, showing it again
// restarts it.

#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Prefab.h"
#include "engine/Routine.h"
#include "engine/audio/AudioClip.h"
#include "game/defence/ArcherTypes.h"
#include "game/enemies/DamageTypes.h"

namespace bowhold {

class Animator;
class Collider2D;
class ArrowProjectile;
class SmartEnemyGrounded;

class PlayerShooter : public Behaviour {
public:
    static constexpr float kTrackRadius = 15;  // world units around the unit

    float shootRate = 0.5f;  // seconds between shots
    float force = 16;        // launch speed
    float extraForce = 0;    // force × LongShootExtra, added when the unit starts
    float stepCheck = 0.1f;
    float stepAngle = 1;     // degrees per aim-search step
    float gravityScale = 3.5f;
    bool onlyShootTargetInFront = true;
    const Prefab* arrow = nullptr;
    // Shared with every projectile launched, which sees later changes while in flight.
    std::shared_ptr<WeaponEffect> weaponEffect = std::make_shared<WeaponEffect>();
    float soundShootVolume = 0.5f;
    std::vector<AudioClipPtr> soundShoot;  // one at random per shot
    float x1 = 0, y1 = 0;                  // last predicted point of the aim search
    bool isTargetRight = false;
    float lastShoot = 0;                   // game time of the last launch
    ARCHER_FIRE_ARROWS numberArrow = ARCHER_FIRE_ARROWS::ONE;
    ARCHER_ABILITY ability = ARCHER_ABILITY::NONE;
    bool isAvailable = true;
    bool isIncreaseDamage = true;
    Ref<Animator> anim;
    Vector2 autoShootPoint;
    bool forceManualShoot = false;
    Vector2 forceManualShootPoint;
    Ref<SmartEnemyGrounded> target;
    bool ThereIsEnemy = false;

    // A shot request; ignored unless available and tracking a target.
    void Shoot(bool forceManually, Vector2 forceManuallyPoint, ARCHER_FIRE_ARROWS _numberArrow,
               ARCHER_ABILITY _ablity);

    bool isFacingRight() const;
    static float Vector2ToAngle(Vector2 v);
    static Vector2 AngleToVector2(float degrees);

protected:
    // force += force × LongShootExtra, then the tracker.
    void StartUnit();
    void StartTracker();
    // Height added to the target's position for the aim point, by its object name.
    virtual float Lift(const std::string& targetName) const = 0;
    virtual bool AcceptsShot() const { return true; }
    virtual void OnShotAccepted() {}
    virtual void PointAt(Vector2 /*aim*/) {}
    virtual Vector2 FireOrigin() const = 0;
    virtual void PointAlong(float /*angle*/) {}
    virtual void Launch(Vector2 origin, float angle) = 0;
    virtual void OnLoading() {}
    virtual void OnLoaded() {}
    // A projectile from `arrow` at `origin`, launched at `angle` degrees; null without a template.
    ArrowProjectile* CreateProjectile(Vector2 origin, float angle);
    Vector2 Position2D() const;

private:
    bool FindTarget();
    void DropTarget();
    Routine TargetTracker();
    Routine AimSearch(Vector2 aim);
    Routine Reload();

    RoutineHandle tracker_;
    std::vector<Collider2D*> inRange_;  // the target search's, kept so that a search allocates nothing
};

}  // namespace bowhold
