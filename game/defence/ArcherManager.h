#pragma once
// The level's controller of the player's firing. It decides when the archers and the automatic
// weapons fire (the units aim by themselves), turns the player's taps and swipes into game
// actions, keeps the archers' tiredness, carries the arrow count and effect the arrow items
// switch, sets up the player's side from the level number at start (LevelSetup) and writes the
// completion flags when the level is won (LevelCompletion).
//
// Taps and swipes are read from the pointer; a press over a UI widget is never a tap on the
// battlefield and never starts a swipe.

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/audio/AudioClip.h"
#include "game/core/IListener.h"
#include "game/defence/ArcherTypes.h"

namespace bowhold {

class Image;
class ParticleSystem;
class Player_Archer;
class Player_Cannon;
class Slider;

// Why a swipe did nothing, so the warning can say what the swipe waits for.
enum class SwipeRefusal {
    None,
    ExtraPowerLocked,       // the right swipe before level 5 is won
    ExtraPowerUsed,         // a second right swipe in one level
    ExtraPowerAfterCastle,  // the right swipe once the castle is strengthened
    SpeedLocked,            // the down swipe before level 6 is won
    SpeedNotInThisMode,     // the modes that keep their own pace
    SpeedSlowed,            // the down swipe in slow motion
    SpeedNoEnemy,           // the down swipe with no enemy in range
};
inline constexpr int kSwipeRefusals = static_cast<int>(SwipeRefusal::SpeedNoEnemy) + 1;

class ArcherManager : public Behaviour, public IListener {
public:
    static ArcherManager* Instance;

    // What a tap adds to "IncreaseArrow" with a number of archers in play, and the value at which
    // the bonus is full; perTap 0: taps add nothing.
    struct ArrowPowerStep {
        int perTap = 0;
        int cap = 0;
    };
    static ArrowPowerStep ArrowPowerFor(int availableArchers);
    static constexpr int kArrowPowerFull = 45;  // "IncreaseArrow" once the bonus is full

    // --- units
    int defaultArchers = 2;
    int defaultCannon = 0;
    std::vector<Ref<Player_Archer>> archers;  // archer 0's ThereIsEnemy: an enemy is in range
    std::vector<Ref<Player_Cannon>> cannons;
    std::vector<Ref<Player_Cannon>> weapons;        // at least four in a level scene
    std::vector<Ref<Player_Cannon>> super_weapons;  // at least two in a level scene
    int AvailableAchers = 2;

    // --- arrows
    ARCHER_FIRE_ARROWS numberArrow = ARCHER_FIRE_ARROWS::ONE;
    ARCHER_ABILITY ability = ARCHER_ABILITY::NONE;
    AudioClipPtr switchAbilitySound, switchArrowSound;

    // --- the level
    int currentLevel = 0;  // the level number read from the scene's name
    // The progress the tiredness, the extra power and the speed swipe are gated on: the level
    // reached, unless a scene that teaches every control (the tutorial level) sets its own.
    int controlsLevelPass = 0;
    int ControlsLevelPass() const;
    std::string nameLevel;
    bool isGameMode100Idle = false;
    bool is50Idle = false;
    bool UseBoostAutomatic = true;

    // --- volleys
    float shootRate = 0.2f;    // seconds between archer volleys and between weapon volleys
    float cooldownRate = 0.2f; // below 0.2 the boosters fill faster
    float lastTimeShootNormal = 0, lastTimeShootAuto = 0;  // game time of the last volleys
    // Passed to every archer shot; nothing sets them, so archers fire at their tracked targets.
    bool forceShootManually = false;
    Vector2 shootManuallyPoint;

    // --- tiredness and the double tap
    Ref<ParticleSystem> particlesystemToTired;
    Ref<GameObject> objTutorialToTired;
    float doubleClickTreashHold = 0.25f;  // seconds of real time
    int clickCount = 0;                   // taps inside the double-tap window

    // --- arrow power taps
    bool isCanIncreaseArrow = true;
    int increaseArrow = 0;
    bool isCanEnableIncreaseArrow = true;

    // --- swipes (screen pixels)
    Ref<ParticleSystem> particleSystemToLifeGray;
    bool isUseExtraPower = true;
    Vector2 firstClickPos, secondClickPos, currentSwipe;
    float minSwipeLength = 100;
    bool lockSwipeGesture = false;  // the release of the current press is not a swipe
    bool isWaitToSwipeWarning = true;
    RoutineHandle myWaitToSwipeWarning;
    SwipeRefusal swipeRefusal = SwipeRefusal::None;  // the last refused swipe's reason

    // --- booster state the set-up and the legendary switches touch; the boosters own the rest
    bool isCanLoadBooster = false;  // the equipped boosters may fill in this level
    bool isUseBoostShield = true, isUseBoostSlow = true, isUseBoostDamage = true;
    bool isUseBoostArcher = false;

    // --- the HUD's bars and images this controller drives (each optional)
    Ref<Slider> MyIncreaseArrowSlider;
    Ref<Image> MyIncreaseArrowImage;
    Ref<Slider> MyTiredSlider;
    Ref<Image> MyTiredImage;
    Color colorIncreaseArrowFull{0.2f, 0.55f, 1, 1};  // the HUD's blue
    Color colorTired{1, 0.2f, 0.2f, 1};               // the HUD's red
    Color colorRested{0.3f, 0.85f, 0.3f, 1};          // the HUD's green

    // --- equipment and specials switched by the set-up
    Ref<GameObject> objSpecialFire, objSpecialShield, objSpecialSlow, objSpecialDamage;
    Ref<GameObject> objPoisonCloud, objGunFire, objGunEletric;
    Ref<GameObject> objSuperSpecialSlow, objSuperSpecialForce;  // shown by the in-level specials

    // --- the legendary mode's item switches
    Ref<GameObject> objImageSlow, objImageShield, objImageTpm;
    Ref<GameObject> objButtonBoost, objButtonLife, objWeapons, objCannons;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void SetAbility(ARCHER_ABILITY _ability);
    ARCHER_ABILITY GetAbility() const { return ability; }
    void SetNumberArrow(ARCHER_FIRE_ARROWS _numberArrow);

    void MyVictoryAnimArchers();
    void MyFailAnimArchers();

    // The archer volley and the weapon volley; each fires at most once per shootRate.
    void MyMainShoot();
    void MyMainShootAuto(bool isAutomatic, bool isAutomaticBoostArcher);

    // One tap of the double tap that cures tiredness.
    void DoubleClickToTired();
    void ExtraPower();
    void SwipeWarning();

    void EnableItemsToLegendaryMode(bool isBoost, bool isLife, bool isSlow, bool isShield, bool isTmp,
                                    bool isPoisonCloud, bool isGunFire, bool isGunEletric, bool isWeapons,
                                    bool isCannon);
    void DisableItemsToLegendaryMode(bool isBoost, bool isLife, bool isSlow, bool isShield, bool isTmp,
                                     bool isPoisonCloud, bool isGunFire, bool isGunEletric, bool isWeapons,
                                     bool isCannon);
    // Hides the legendary items and clears their booster flags.
    void LegendaryReset();

    // Archer 0 tracks an enemy.
    bool ThereIsEnemy() const;

    void ISuccess() override;
    void IGameOver() override;

    // What the set-up and the weapon volley ask of the boosters.
    void ResetBoosters();
    void FillBoosters(float value, bool isAutomatic, bool isAutomaticBoostArcher);

private:
    bool PressOnField() const;
    void ArrowPowerImage();
    void ArrowPowerTaps();
    void CountArrowPowerTap();
    void ArchersAndTiredness();
    void Tired();
    void Rested(int count);
    void SwipeDetection();
    void ReadSwipe();
    bool TryExtraPower();
    bool TryToggleSpeed();
    bool Refuse(SwipeRefusal why);
    Routine DoubleClickCountDown();
    Routine SwipeWarningCo();
};

}  // namespace bowhold
