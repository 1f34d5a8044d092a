#pragma once
// Bullets fired along the ground in volleys. The grounded enemy asks AllowAction and CheckPlayer
// every frame and calls Action when it starts the attack animation; the clip calls Shoot at the
// frame the shot leaves (through AttackEventNew). isAttacking holds the enemy in ATTACK from
// Action until 1 s after the pause that follows the last volley.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Prefab.h"
#include "engine/Routine.h"
#include "engine/audio/AudioClip.h"

namespace bowhold {

class Skeleton;
class Transform;

class EnemyRangeAttack : public Behaviour {
public:
    uint32_t enemyLayer = 0;              // layers of the fortress
    Transform* checkPoint = nullptr;      // origin of the reach test; own transform when unset
    std::string targetBone = "hip";       // bullets leave from it when there is no shootingPoint
    AudioClipPtr soundShoot;
    float soundShootVolume = 0.5f;
    Transform* shootingPoint = nullptr;
    std::vector<Transform*> shootingPointTogether;  // extra muzzles firing with the main one
    float damage = 30;
    float detectDistance = 5;             // world units
    const Prefab* bullet = nullptr;       // pooled SimpleProjectile
    float shootingRate = 1;               // seconds between attacks
    int multiShoot = 1;                   // volleys per attack
    float multiShootRate = 0.2f;          // seconds between volleys
    float lastShoot = 0;                  // game time of the last attack
    Ref<GameObject> GunObj;               // weapon shown only on shooting enemies
    Vector3 dir{1, 0, 0};                 // direction of the last reach test
    bool isAttacking = false;
    bool shootSpecialBullet = false;      // the witch's special fire
    const Prefab* specialBullet = nullptr;
    int multipleSpeed = 3;                // rate factor while shootSpecialBullet
    Ref<GameObject> bone;                 // the bone object named targetBone, found at start
    Ref<Skeleton> skeletonAnimation;      // where the bone is looked up
    Ref<GameObject> objToNewEnemy;        // when set, no bone is looked up

    void Awake() override;
    void Start() override;

    bool AllowAction() const;
    // A ray of detectDistance from checkPoint toward the facing side meets enemyLayer.
    bool CheckPlayer(bool isFacingRight);
    void Action();
    void Shoot(bool isFacingRight);
    void EndAttack() { isAttacking = false; }

private:
    Routine ShootCo(bool isFacingRight);
    void FireOne(Vector3 position, bool isFacingRight);
    Vector3 MuzzlePosition() const;
};

}  // namespace bowhold
