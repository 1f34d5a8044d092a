#pragma once
// The player's castle: the two health pools of the player's side, the hits enemies land on it,
// the shake after a hit, and the end of the run when the pool in use is spent.
//
// Gray life is what a level starts on; real life is in use once the in-level menu has
// strengthened the castle (MenuManager::isRealLife). Health is never clamped here and may go
// negative; GameManager's end latch makes the hits after the fatal one harmless.

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "game/enemies/ICanTakeDamage.h"

namespace bowhold {

class TheFortrest : public Behaviour, public ICanTakeDamage {
public:
    static TheFortrest* Instance;

    float maxHealth = 1000;  // real life; a scene may set another value
    float extraHealth = 0;   // the share of maxHealth that comes from upgrades
    float currentHealth = 0;
    float maxLifeGray = 0;
    float currentLifeGray = 0;

    float speed = 30;       // radians per second of game time
    float amount = 0.5f;    // world units
    float shakeTime = 0.3f; // seconds
    bool shakeX = false;
    bool shakeY = false;
    Vector2 startingPos;
    RoutineHandle ShakeCoDo;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Only `damage` counts; the rest is accepted for the contract.
    void TakeDamage(float damage, Vector2 force, Vector2 hitPoint, GameObject* instigator,
                    BODYPART bodyPart = BODYPART::NONE, const WeaponEffect* weaponEffect = nullptr) override;
    Routine ShakeCo(float time);
    // Whether life steal may add to the castle now. In the epic mode the castle is what the
    // attackers must break: once their last one is out it heals no more, so the siege always ends.
    bool CanBeHealed() const;

private:
    void SetUpUpgrades();
    void SetUpPoolsByMode();
    void SetRealLife(float value);
    // Returns true when the hit ended the run (no shake then).
    bool HitRealLife(int damage);
    bool HitGrayLife(int damage);
    void EpicVictory();
    void Shake();
};

}  // namespace bowhold
