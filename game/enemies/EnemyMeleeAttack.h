#pragma once
// A blow that opens a damage zone in front of the enemy. The grounded enemy asks AllowAction and
// CheckPlayer every frame and calls Action when it starts the attack animation; the clip then calls
// Check4Hit where the blow lands and EndCheck4Hit after it (through AttackEventNew).
// Sits on the enemy's root object: the impact effect's offset is keyed by that object's name.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Prefab.h"
#include "engine/audio/AudioClip.h"

namespace bowhold {

class Transform;

class EnemyMeleeAttack : public Behaviour {
public:
    uint32_t targetPlayer = 0;            // layers of the fortress
    Transform* checkPoint = nullptr;      // origin of the reach test; own transform when unset
    Ref<GameObject> meleeDamageObj;       // damage zone, shown only while a blow is live
    float detectDistance = 1;             // world units
    float meleeRate = 1;                  // seconds between blows
    float lastShoot = -999;               // game time of the last blow
    bool isAttacking = false;             // cleared by EndAttack; never set here
    Ref<GameObject> MeleeObj;             // weapon shown only on melee enemies
    float soundAttacksVol = 0.5f;
    std::vector<AudioClipPtr> soundAttacks;  // one at random per blow
    const Prefab* DestroyEffect = nullptr;   // pooled impact effect per blow

    void Awake() override;

    bool AllowAction() const;
    // A ray of detectDistance from checkPoint toward the facing side meets targetPlayer.
    bool CheckPlayer(bool isFacingRight) const;
    void Action();
    void Check4Hit();
    void EndCheck4Hit();
    void EndAttack() { isAttacking = false; }

    // The impact effect's offset from the enemy for an enemy object name.
    static Vector2 DestroyEffectOffset(const std::string& enemyName);

private:
    void PlaceDestroyEffect();
};

}  // namespace bowhold
