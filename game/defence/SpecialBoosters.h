#pragma once
// The five booster gauges of the idle settings: bomb (skill), shield, slow, damage and archer.
// The weapon volley fills them (FillSpecialBoosters); a full gauge is used by its button with the
// 25-idle setting, or by itself with the 100-idle setting, and the archer gauge always uses itself.
// A use writes the effect's key for the others to read ("isShieldBoosterEnabled",
// "isSlowBoosterEnabled", "isDamageBoosterEnabled") or launches the bomb ball; an off-timer per
// effect switches it off again. While the slow runs, the fortress steals life each frame.
//
// The use flags, the loading switch, the volley's cooldown and the enemy test belong to the
// level's ArcherManager (`manager`, else ArcherManager::Instance); without one nothing is used.
// The operations "UseBoosterSkill", "UseBoosterShield", "UseBoosterSlow", "UseBoosterDamage" and
// "UseBoosterArcher" can be called by name on this object, which is what the buttons do.

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace bowhold {

class Animator;
class ArcherManager;
class Button;
class Image;

class SpecialBoosters : public Behaviour {
public:
    static SpecialBoosters* Instance;

    enum class Booster { Skill, Shield, Slow, Damage, Archer };

    static constexpr float kFillRate = 0.03f;  // gauge level per unit of fill
    static constexpr float kShieldSeconds = 2.22f, kSlowSeconds = 3.5f, kDamageSeconds = 3, kArcherSeconds = 3;
    static constexpr float kBoostedCooldownRate = 0.1f, kCooldownRate = 0.2f;
    static constexpr float kUseSoundVolume = 0.2f;
    static constexpr float kLifeStealPerFrame = 3;  // health per unit of "lifeStealX"

    // A gauge's level is its image's fill amount, 0 to 1.
    Ref<Image> imageBoosterSkill, imageBoosterShield, imageBoosterSlow, imageBoosterDamage, imageBoosterArcher;
    // The ready animation of a full gauge.
    Ref<Animator> animBoosterSkill, animBoosterShield, animBoosterSlow, animBoosterDamage, animBoosterArcher;
    Ref<GameObject> objBigBallCannon, objShiedlEffect, objSlowlEffect, objDamagelEffect;
    bool isPlaySpecialBosterSkill = true, isPlaySpecialBosterShield = true, isPlaySpecialBosterSlow = true;
    bool isPlaySpecialBosterDamage = true, isPlaySpecialBosterArcher = true;
    bool isOtherEffectBoosterSlow = false;  // the slow runs: life steal
    RoutineHandle myWaitToBoosterShield, myWaitToBoosterSlow, myWaitToBoosterDamage, myWaitToBoosterArcher;

    // The in-level menu's booster buttons (the slow one is the "stun" button) and the bomb tutorial.
    Ref<Button> buttonSpecialBoostBomb, buttonSpecialBoostDamage, buttonSpecialBoostShield, buttonSpecialBoostStun;
    Ref<Button> buttonSpecialBoostArcher;
    Ref<GameObject> objTutorialBomb;
    Ref<ArcherManager> manager;

    SpecialBoosters();
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // One weapon volley's worth: every gauge in play grows by its share of `value`.
    void FillSpecialBoosters(float value, bool isAutomatic, bool isAutomaticBoostArcher);
    // Each uses a full gauge; ignored when its conditions fail.
    void UseBoosterSkill();
    void UseBoosterShield();
    void UseBoosterSlow();
    void UseBoosterDamage();
    void UseBoosterArcher();

    // Level start: the four buttons wired, the bomb gauge emptied, every effect's key off.
    void ResetBoosters();
    // Adds each of the four buttons' call to its operation on this object, once.
    void WireButtons();
    // 0 without a gauge image.
    float Level(Booster booster) const;

private:
    ArcherManager* Manager() const;
    bool Is25Idle() const;
    bool CanUse() const;  // archer 0 has an enemy, the game runs at full speed and has not ended
    bool Shown(Booster booster) const;
    void FillGauge(Booster booster, float amount, bool isAutomatic, bool isAutomaticBoostArcher);
    void ButtonWhileFilling(Booster booster);
    void Full(Booster booster);
    bool ReadyToPress(Booster booster) const;
    void AutoUse(Booster booster, bool isAutomatic);
    bool TryUse(Booster booster, bool extraCondition);
    void Spend(Booster booster);
    void StartEffect(Booster booster);
    void OffTimers(ArcherManager& m);
    void EffectOff(Booster booster);
    void LifeSteal();
    Routine OffTimer(Booster booster, float seconds);
};

}  // namespace bowhold
