#pragma once
// The enemies' bullets and fireballs: they fly straight along Direction, hurt what takes damage as
// a whole (the fortress), pass through enemy body parts, and can be shot down unless their template
// is one of the hardened ones. Bullets are pooled: disappearing only hides them.
// At start each bullet appends itself to GameManager's listeners, without the duplicate check.

#include <string>

#include "engine/Object.h"
#include "engine/Prefab.h"
#include "engine/audio/AudioClip.h"
#include "game/core/IListener.h"
#include "game/defence/Projectile.h"
#include "game/enemies/ICanTakeDamage.h"

namespace bowhold {

class SimpleProjectile : public Projectile, public ICanTakeDamage, public IListener {
public:
    int Damage = 30;
    const Prefab* DestroyEffect = nullptr;  // pooled, shown where the bullet disappears
    float timeToLive = 3;                   // seconds
    AudioClipPtr soundHitEnemy;
    float soundHitEnemyVolume = 0.5f;
    AudioClipPtr soundHitNothing;           // something that takes no damage, or shot down
    float soundHitNothingVolume = 0.5f;
    Ref<GameObject> NormalFX, DartFX;       // alternative visuals, chosen by Explosion
    Ref<GameObject> destroyParent;          // hidden on disappearing; own object when unset
    float timeToLiveCounter = 0;

    void OnEnable() override;
    void Start() override;
    void Update() override;

    // Shot down: hardened templates ignore it, others disappear.
    void TakeDamage(float damage, Vector2 force, Vector2 hitPoint, GameObject* instigator,
                    BODYPART bodyPart = BODYPART::NONE, const WeaponEffect* weaponEffect = nullptr) override;

    void IPlay() override {}
    void ISuccess() override {}
    void IPause() override {}
    void IUnPause() override {}
    void IGameOver() override {}

    // Templates whose copies cannot be shot down, by copy name.
    static bool IsHardened(const std::string& objectName);

protected:
    void OnCollideTakeDamage(Collider2D* other, ICanTakeDamage* takedamage) override;
    void OnCollideOther(Collider2D* other) override;

private:
    void DestroyProjectile();
};

}  // namespace bowhold
