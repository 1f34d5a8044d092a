/*
 * Fills in the shared shot steps for an archer and keeps its arrow damage current. Start finds the
 * fire bone and begins tracking, and Update adjusts weaponEffect every frame. During a shot
 * PointAt and PointAlong bend the skeleton through the IK component, then Launch sends a fan of
 * arrows that share that one weaponEffect. The mode flags come from PlayerPrefs and are read
 * afresh at each use, so a change takes effect without a restart. Victory and Fail choose the
 * closing pose and whether the routines stop.
 */
#include "game/defence/Player_Archer.h"

#include <array>
#include <climits>
#include <cmath>
#include <string_view>
#include <utility>

#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Prefab.h"
#include "engine/Random.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Skeleton.h"
#include "game/core/GlobalValue.h"
#include "game/defence/ArrowProjectile.h"
#include "game/defence/PlayerSetIKPosition.h"
#include "game/enemies/RosterNames.h"

namespace bowhold {

namespace {

constexpr float kIKReach = 10;  // world units along the final direction

// Flying and tall enemies are aimed above their origin.
constexpr std::array<std::pair<std::string_view, float>, 18> kLifts{{
    {roster::kFlyingOneEye, 0.5f},
    {roster::kFlyingOneEye1, 0.5f},
    {roster::kBossM18, 0.5f},
    {roster::kBoss7, 0.5f},
    {roster::kBoss7_24, 0.5f},
    {roster::kThrowBomber1, 0.5f},
    {roster::kNightmareRider, 0.5f},
    {roster::kRobot2, 0.5f},
    {roster::kRobot5, 0.5f},
    {roster::kRobot6, 0.5f},
    {roster::kRobot7, 0.5f},
    {roster::kRobot8, 0.5f},
    {roster::kRobot9, 0.5f},
    {roster::kBoss6, 1.0f},
    {roster::kBoss23, 1.0f},
    {roster::kRobot3, 1.0f},
    {roster::kRobot4, 1.0f},
    {roster::kRobot10, 1.0f},
}};

int Pref(std::string_view key) { return PlayerPrefs::GetInt(key, 0); }

WEAPON_EFFECT EffectOf(ARCHER_ABILITY ability) {
    switch (ability) {
        case ARCHER_ABILITY::FREEZE: return WEAPON_EFFECT::FREEZE;
        case ARCHER_ABILITY::POSION: return WEAPON_EFFECT::POISON;
        // An ability without an effect of its own, NONE included, shoots normal arrows.
        default: return WEAPON_EFFECT::NORMAL;
    }
}

}  // namespace

float Player_Archer::TargetLift(const std::string& targetName) {
    const std::string_view of = TemplateNameOf(targetName);
    if (of == roster::kWitch) return Random::Range(0.5f, 0.75f);  // drawn every frame
    for (const auto& [name, lift] : kLifts)
        if (name == of) return lift;
    return 0;
}

// Always counter-clockwise, whichever side the target is on.
const std::vector<float>& Player_Archer::ArrowOffsets(ARCHER_FIRE_ARROWS numberArrow) {
    // Function statics, so the returned reference stays valid and a shot builds no list.
    static const std::vector<float> triple{5.5f, 3.5f, 1.5f};
    static const std::vector<float> twin{3.5f, 1.5f};
    static const std::vector<float> one{1.5f};
    switch (numberArrow) {
        case ARCHER_FIRE_ARROWS::TRIPLE: return triple;
        case ARCHER_FIRE_ARROWS::DOUBLE: return twin;
        default: return one;
    }
}

void Player_Archer::Start() {
    if (skeleton)
        if (Bone* b = skeleton->FindBone(fireBone)) fireBoneObject_ = b->object;
    StartUnit();
}

void Player_Archer::OnEnable() {
    // The first enabling comes before Start, which begins the tracker itself. Later ones restart
    // only the tracker, so an archer's force is raised once.
    if (startCalled()) StartTracker();
}

void Player_Archer::Update() { DamageSetUp(); }

// The step that follows "IncreaseArrow" overwrites the archers' multiplier while it is active.
void Player_Archer::DamageSetUp() {
    if (!weaponEffect) return;
    WeaponEffect& w = *weaponEffect;
    // Runs once, when LevelPass is first seen above 1. It puts the damage at 5, below the limit of
    // 50, so the next step takes over in the same call.
    if (isCanSetArrowDamage && GlobalValue::LevelPass() > 1) {
        isCanSetArrowDamage = false;
        w.normalDamageMin = w.normalDamageMax = 5;
        isCanIncreaseArrow = true;
    }
    if (isCanIncreaseArrow) {
        // The damage is recomputed from the key, not added to: 10 gives 15. A key of 45 gives 50,
        // and the next frame then clears the flag and leaves the damage alone.
        if (w.normalDamageMin < 50) w.normalDamageMin = w.normalDamageMax = static_cast<float>(Pref("IncreaseArrow")) + 5;
        else isCanIncreaseArrow = false;
    }
    // Tested only here, so the arrow power above is followed whether or not the upgrades apply.
    if (!ArrowProjectile::UpgradesApply()) return;
    const int archers = GlobalValue::isIncreasesArchers();
    if (isIncreaseDamage && archers > 1) {
        // Cleared before the mode keys are checked, so a multiplier refused by a mode is not tried
        // again on later frames.
        isIncreaseDamage = false;
        if (Pref("isMinigameDodge") == 0 && Pref("isPremiumLevel") == 0 && Pref("isSwitchLevel") == 0) {
            w.normalDamageMin *= static_cast<float>(archers);
            w.normalDamageMax *= static_cast<float>(archers);
        }
    }
    const int poison = GlobalValue::isIncreasesBoostPoison();
    // The poison multiplier has its own flag and no mode check. While the factor is 1 or less the
    // flag stays set, so a later rise is still applied, once.
    if (isIncreaseDamagePoison && poison > 1) {
        isIncreaseDamagePoison = false;
        w.poisonDamagePerSec *= static_cast<float>(poison);
    }
}

// Relies on isTargetRight, which Shoot sets just before asking. With onlyShootTargetInFront off,
// both sides are accepted.
bool Player_Archer::AcceptsShot() const { return !(onlyShootTargetInFront && isTargetRight != isFacingRight()); }

void Player_Archer::OnShotAccepted() {
    const int shots = Pref("countShootToTired");
    // Counts accepted requests, not arrows: a triple shot adds one. The test stops the count at
    // INT_MAX, where adding one would overflow.
    if (shots < INT_MAX) PlayerPrefs::SetInt("countShootToTired", shots + 1);
}

void Player_Archer::SetIK(Vector2 point) {
    if (playerSetIKPosition) playerSetIKPosition->SetAnimIK({point.x, point.y, 0});
}

// The rig is mirrored when facing right, so the IK target's x is mirrored with it.
void Player_Archer::PointAt(Vector2 aim) {
    const Vector2 at = Position2D();
    const float mirror = isFacingRight() ? -1.0f : 1.0f;
    // For an archer at x 2 facing right and an aim at x 8, the IK point is 2 - 6 = -4; facing left
    // it stays 8. The height is not mirrored.
    SetIK({at.x + (aim.x - at.x) * mirror, aim.y});
}

void Player_Archer::PointAlong(float angle) {
    const Vector2 at = Position2D();
    const float mirror = isFacingRight() ? -1.0f : 1.0f;
    const Vector2 dir = AngleToVector2(angle);
    // The search yields only an angle, so a point a fixed distance along it serves as the aim,
    // whatever the target's distance.
    SetIK({at.x + kIKReach * dir.x * mirror, at.y + kIKReach * dir.y});
}

Vector2 Player_Archer::FireOrigin() const {
    // Without a fire bone, arrows leave from the archer's own position.
    if (fireBoneObject_) {
        const Vector3 p = fireBoneObject_->transform().position();
        return {p.x, p.y};
    }
    return Position2D();
}

void Player_Archer::Launch(Vector2 origin, float angle) {
    if (anim) anim->SetTrigger("shoot");
    // Set before the arrows are created, since CreateProjectile passes this shared object to each
    // of them.
    if (weaponEffect) weaponEffect->effectType = EffectOf(ability);
    // The offsets are added to the searched angle: at 40° a triple shot leaves at 45.5°, 43.5° and
    // 41.5°, a single one at 41.5°.
    for (float offset : ArrowOffsets(numberArrow)) CreateProjectile(origin, angle + offset);
}

void Player_Archer::OnLoading() {
    if (anim) anim->SetBool("isLoading", true);
}

void Player_Archer::OnLoaded() {
    if (anim) anim->SetBool("isLoading", false);
}

void Player_Archer::Reset() {
    // Ends the tracker together with a search or reload in progress, so the archer launches
    // nothing more until its tracker is started again.
    StopAllRoutines();
    if (anim) anim->Rebind();
}

void Player_Archer::Victory() {
    // Reset goes first, so the victory flag is set on the animator after it has been rebound.
    Reset();
    if (Pref("isMinigameDodge") == 0 && Pref("isPlayEpicGameMode") == 0 && anim) anim->SetBool("victory", true);
}

// The dodge mini-game and the epic mode end in victory poses whatever the outcome.
void Player_Archer::Fail() {
    const int dodge = Pref("isMinigameDodge");
    const int epic = Pref("isPlayEpicGameMode");
    // With either key at 1 the pose is shown without Reset, so the routines keep running. With
    // both at 0 the archer only stops and rebinds.
    if ((dodge == 1 || epic == 1) && anim) anim->SetBool("victory", true);
    if (dodge == 0 && epic == 0) Reset();
}

}  // namespace bowhold
