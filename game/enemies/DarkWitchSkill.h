#pragma once
// The witch boss's timed skills: every `rate` seconds one of `listSkills`, drawn uniformly, with a
// burst of special bullets from her shooting attack after it. Started by her SmartEnemyGrounded at
// start; the skills end with her health or the run, and her death stops them.

#include <cstdint>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Prefab.h"
#include "engine/Routine.h"

namespace bowhold {

class SmartEnemyGrounded;

enum class SKILL : int32_t { Restore = 0, QuickFire = 1, Summon = 2 };

class DarkWitchSkill : public Behaviour {
public:
    int rate = 30;  // seconds between skills
    std::vector<SKILL> listSkills;  // chosen from uniformly
    const Prefab* SpecicalBullet = nullptr;  // fired by the shooting attack while a skill lasts
    float restoreSkillTime = 5;  // seconds the special bullet is used after a skill
    float restoreHealthPercent = 10;
    const Prefab* restoreFX = nullptr;
    const Prefab* giantHandBullet = nullptr;
    const Prefab* cannonObj = nullptr;
    const Prefab* summonFX = nullptr;  // puff when the cannon comes and goes
    float summonTime = 15;  // seconds the summoned cannon lasts

    void StartSkills(SmartEnemyGrounded& witch);
    void StopSkills() { StopAllRoutines(); }

private:
    Routine DoSkillCo();
    Routine DoSkill(SKILL skill);
    Routine SkillFire();
    Ref<SmartEnemyGrounded> witch_;
};

}  // namespace bowhold
