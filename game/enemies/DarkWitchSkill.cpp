/*
 * Runs the witch's skills as a loop of routines: wait, draw a skill, play its animation, then
 * apply the effect. DoSkillCo waits for DoSkill to finish, while SkillFire is started on its own
 * and overlaps what comes next. They read and change the witch through witch_, which StartSkills
 * sets first.
 */
#include "game/enemies/DarkWitchSkill.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "game/enemies/EnemyRewards.h"
#include "game/enemies/SmartEnemyGrounded.h"
#include "game/services/SoundManager.h"

namespace bowhold {

namespace {
const Vector3 kCannonOffset{2.5f, 2, 5};
const Vector3 kPuffOffset{2.5f, 2, 0};
constexpr double kCastTime = 0.25;  // seconds from the skill animation to its effect
constexpr double kPuffTime = 0.2;
constexpr double kSpecialFireRest = 3.5;

bool RunEnded() { return PlayerPrefs::GetInt("isGameEnd", 0) != 0; }
}  // namespace

// Call once: a second call without StopSkills in between would run a second loop beside the first.
void DarkWitchSkill::StartSkills(SmartEnemyGrounded& witch) {
    witch_ = &witch;
    StartRoutine(DoSkillCo());
}

Routine DarkWitchSkill::DoSkillCo() {
    for (;;) {
        if (!witch_ || witch_->currentHealth < 1 || RunEnded()) {
            co_await NextFrame();
            co_return;
        }
        co_await WaitSeconds(rate);
        if (listSkills.empty() || !witch_) continue;
        // A skill listed twice is twice as likely: Restore, Restore, Summon gives Restore two
        // draws in three.
        const SKILL skill = listSkills[static_cast<size_t>(Random::Range(0, static_cast<int>(listSkills.size())))];
        if (skill != SKILL::Restore && skill != SKILL::QuickFire && skill != SKILL::Summon) continue;
        if (SoundManager::Instance) SoundManager::PlaySfx(SoundManager::Instance->soundWitchSkill, 1);
        witch_->AnimSetTrigger("skill");
        co_await WaitSeconds(kCastTime);
        if (witch_) co_await DoSkill(skill);
    }
}

Routine DarkWitchSkill::DoSkill(SKILL skill) {
    SmartEnemyGrounded& w = *witch_;
    const Vector3 at = w.transform()->position();
    if (skill == SKILL::Restore) {
        if (restoreFX) Instantiate(*restoreFX, at + Vector3(-0.1f, 2.25f, 0));
        // Truncated, then capped at full health: 10 percent of 1255 is 125, so 1200 becomes 1255,
        // not 1325.
        const int gain = Mathf::TruncToInt(restoreHealthPercent / 100 * static_cast<float>(w.health));
        w.currentHealth = std::min(EnemyRewards::SaturatingAdd(w.currentHealth, gain), w.health);
        w.UpdateHealthBar();
        StartRoutine(SkillFire());
        co_return;
    }
    if (skill == SKILL::QuickFire) {
        if (giantHandBullet) Instantiate(*giantHandBullet, at + Vector3(-3, 1, 0));
        StartRoutine(SkillFire());
        co_return;
    }
    if (summonFX) Instantiate(*summonFX, at + kPuffOffset);
    co_await WaitSeconds(kPuffTime);
    if (cannonObj) w.cannon = Instantiate(*cannonObj, at + kCannonOffset);
    StartRoutine(SkillFire());
    if (w.cannon) co_await WaitSeconds(summonTime);
    // witch_ is tested before w, a plain reference that cannot tell whether she still exists. If
    // she is dead or the run is over, the cannon is not removed here.
    if (witch_ && w.currentHealth >= 1 && !RunEnded() && w.cannon) {
        if (summonFX) Instantiate(*summonFX, at + kPuffOffset);
        co_await WaitSeconds(kPuffTime);
        Destroy(w.cannon.get());
        w.cannon = nullptr;
    }
}

// Runs beside the skills.
Routine DarkWitchSkill::SkillFire() {
    EnemyRangeAttack* gun = witch_ ? witch_->rangeAttack.get() : nullptr;
    if (!gun) co_return;
    gun->shootSpecialBullet = true;
    gun->specialBullet = SpecicalBullet;
    co_await WaitSeconds(restoreSkillTime);
    // Looked up again, since the witch or her attack may have gone during the wait.
    if ((gun = witch_ ? witch_->rangeAttack.get() : nullptr)) gun->shootSpecialBullet = false;
    co_await WaitSeconds(kSpecialFireRest);
}

}  // namespace bowhold
