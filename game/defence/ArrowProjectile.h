#pragma once
// The player's arrows and cannon balls. Physics carries them (gravity and the launch velocity
// given to Init); each frame the arrow turns along its path and casts a line from its previous
// position to the current one, which is its only hit test. A hit on an enemy body part deals the
// shooter's damage range (plus the archer special's flame and the special balls' effects), a hit
// on anything else that takes damage destroys that outright, and any other hit sticks the arrow
// there. Arrows are made per shot: the destroy sequence hides and then releases them.

#include <memory>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Prefab.h"
#include "engine/Routine.h"
#include "engine/audio/AudioClip.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/render/Sprite.h"
#include "game/core/IListener.h"
#include "game/defence/Projectile.h"
#include "game/enemies/ICanTakeDamage.h"

namespace bowhold {

class Rigidbody2D;
class SpriteRenderer;
class Collider2D;

class ArrowProjectile : public Projectile, public ICanTakeDamage, public IListener {
public:
    static constexpr const char* kArcherArrowName = "[PLAYER] Arrow(Clone)";
    static constexpr float kStuckInOtherSeconds = 3;
    static constexpr float kStuckInEnemySeconds = 4;
    static constexpr int kMaxStuckPerPart = 3;

    std::shared_ptr<const WeaponEffect> weaponEffect;  // the shooter's record, shared
    SpritePtr hitImageBlood;            // shown on arrowImage after a body-part hit
    Ref<SpriteRenderer> arrowImage;
    Vector2 oldPos;                     // position at the previous frame
    const Prefab* DestroyEffect = nullptr;  // pooled, shown where the arrow disappears
    float timeToLive = 3;               // seconds of flight
    AudioClipPtr soundHitEnemy;         // played when the arrow disappears
    float soundHitEnemyVolume = 0.5f;
    float timeToLiveCounter = 0;
    bool parentToHitObject = true;      // stick to what was hit
    bool destroyWhenContact = false;    // skip the wait of the destroy sequence
    bool isHit = false;
    Ref<Rigidbody2D> rig;               // found on the object when unset
    float damageExtraArowFlame = 0;     // flame bonus of the last body-part hit

    // "isLevelHistoryMode" = 1, "isDiscoveredLevel2" = 1 or level 201 or 202: the shop's
    // multipliers scale the player's damage only then.
    static bool UpgradesApply();

    // Called by the shooter right after creating the arrow at its fire position.
    void Init(Vector2 velocityForce, float gravityScale, std::shared_ptr<const WeaponEffect> _weaponEffect);

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    // Arrows ignore trigger contacts: the line cast is their hit test.
    void OnTriggerEnter2D(Collider2D* /*other*/) override {}

    // Shot down: the destroy sequence without a wait.
    void TakeDamage(float damage, Vector2 force, Vector2 hitPoint, GameObject* instigator,
                    BODYPART bodyPart = BODYPART::NONE, const WeaponEffect* weaponEffect = nullptr) override;

    void IPlay() override {}
    void ISuccess() override {}
    void IPause() override {}
    void IUnPause() override {}
    void IGameOver() override {}

    // Stops the body, waits `delay` s of game time (unless destroyWhenContact), shows the effect,
    // plays the sound, hides and releases the arrow. A new call replaces a running one.
    void DestroyProjectile(float delay);

protected:
    void OnCollideTakeDamage(Collider2D* other, ICanTakeDamage* takedamage) override;
    void OnCollideTakeDamageBodyPart(Collider2D* other, ICanTakeDamageBodyPart* takedamage) override;
    void OnCollideOther(Collider2D* other) override;

private:
    bool CastFlight(Vector2 from, Vector2 to, RaycastHit2D& hit) const;
    void HandleHit(const RaycastHit2D& hit);
    float FlameBonus();
    float BaseDamage() const;
    void StickToBodyPart(GameObject& part);
    void LetGoOldestIfFull(GameObject& part);
    void Release();
    Routine DestroyProjectileCo(float delay);

    RoutineHandle destroying_;
    bool initialised_ = false;  // Init gave the launch position as oldPos
    bool lifeSpent_ = false;
    // The flight's casts, kept so that a frame of flight allocates nothing.
    mutable std::vector<Collider2D*> overlaps_;
    mutable std::vector<RaycastHit2D> hits_;
};

}  // namespace bowhold
