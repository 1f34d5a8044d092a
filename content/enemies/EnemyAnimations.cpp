#include "content/enemies/EnemyAnimations.h"

#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "content/enemies/EnemyData.h"
#include "content/enemies/EnemyRig.h"
#include "engine/animation/AnimationClip.h"

namespace bowhold::content {
namespace {

// Offsets from the standing pose: the rig's lift and lean, the legs', body's and arm's angles
// (degrees; the arm hangs down at 0 and a positive angle swings it backward).
struct Pose {
    float lift = 0, lean = 0, legL = 0, legR = 0, body = 0, arm = 0;
};

struct Key {
    float at;  // share of the clip's length
    Pose pose;
};

using Keys = std::initializer_list<Key>;

std::shared_ptr<AnimationClip> MakeClip(const char* name, float length, bool loop, float hover, Keys keys) {
    auto clip = AnimationClip::Make(name, length, loop);
    struct Channel {
        std::string path;
        AnimatedProperty property;
        float Pose::*value;
        float base;
        bool limb;  // carries no hit box
    };
    const Channel channels[] = {
        {kRigObject, AnimatedProperty::PositionY, &Pose::lift, hover, false},
        {kRigObject, AnimatedProperty::RotationZ, &Pose::lean, 0, false},
        {BonePath("leg_left"), AnimatedProperty::RotationZ, &Pose::legL, 0, true},
        {BonePath("leg_right"), AnimatedProperty::RotationZ, &Pose::legR, 0, true},
        {BonePath("body"), AnimatedProperty::RotationZ, &Pose::body, 0, false},
        {BonePath("arm"), AnimatedProperty::RotationZ, &Pose::arm, 0, true},
    };
    // Every clip keys every channel, so no state leaves a limb where the last one put it. A loop's
    // limbs swing at the copy's own phase; the body and its hit boxes keep the clip's timing, so
    // what an arrow meets is the same whatever the phase.
    for (const Channel& c : channels) {
        AnimationCurve curve;
        for (const Key& k : keys) curve.AddKey(k.at * length, c.base + k.pose.*c.value);
        clip->SetCurve(c.path, c.property, std::move(curve), loop && c.limb);
    }
    return clip;
}

ClipPtr IdleClip(const EnemyData& d, float hover) {
    const float bob = d.fly > 0 ? 0.12f : 0.03f;
    return MakeClip("Idle", d.clips.idle, true, hover,
                    {{0, {}}, {0.5f, {bob, 0, 0, 0, 2, 6}}, {1, {}}});
}

ClipPtr WalkClip(const EnemyData& d, float hover) {
    const float swing = d.fly > 0 ? 8.0f : 25.0f;
    const float bob = d.fly > 0 ? 0.15f : 0.05f;
    return MakeClip("Walk", d.clips.walk, true, hover,
                    {{0, {0, 0, swing, -swing, 0, -12}},
                     {0.25f, {bob, 0, 0, 0, -3, 0}},
                     {0.5f, {0, 0, -swing, swing, 0, 12}},
                     {0.75f, {bob, 0, 0, 0, -3, 0}},
                     {1, {0, 0, swing, -swing, 0, -12}}});
}

// The hooks fire once per play of the clip: the hit window opens as the arm comes down and closes
// once it has followed through.
ClipPtr AttackClip(const EnemyData& d, float hover) {
    const float len = d.clips.attack;
    switch (d.attack) {
        case ATTACKTYPE::MELEE: {
            auto clip = MakeClip("Melee", len, false, hover,
                                 {{0, {}}, {0.4f, {0, 0, 0, 0, 8, 110}}, {0.55f, {0, 0, 5, -5, -10, -70}},
                                  {0.8f, {0, 0, 5, -5, -10, -70}}, {1, {}}});
            clip->AddEvent(0.5f * len, "AnimMeleeAttackStart");
            clip->AddEvent(0.8f * len, "AnimMeleeAttackEnd");
            return clip;
        }
        case ATTACKTYPE::RANGE: {
            auto clip = MakeClip("Shoot", len, false, hover,
                                 {{0, {}}, {0.3f, {0, 0, 0, 0, 4, -90}}, {0.6f, {0, 0, 0, 0, 6, -85}}, {1, {}}});
            clip->AddEvent(0.5f * len, "AnimShoot");
            return clip;
        }
        case ATTACKTYPE::THROW: {
            auto clip = MakeClip("Throw", len, false, hover,
                                 {{0, {}}, {0.4f, {0, 0, 0, 0, 10, 130}}, {0.55f, {0, 0, 0, 0, -8, -60}}, {1, {}}});
            clip->AddEvent(0.55f * len, "AnimThrow");
            return clip;
        }
        case ATTACKTYPE::NONE: break;
    }
    return nullptr;
}

ClipPtr HitClip(const EnemyData& d, float hover) {
    return MakeClip("Hit", d.clips.hit, false, hover, {{0, {}}, {0.3f, {0, 4, 0, 0, 15, 25}}, {1, {}}});
}

ClipPtr DieClip(const EnemyData& d, float hover) {
    // Flyers, which hover where the spawner lets them out (2 units up), drop to the ground as they fall over.
    const float drop = d.fly > 0 ? -2.0f : -0.1f;
    return MakeClip(kDieClip, d.clips.die, false, hover,
                    {{0, {}}, {0.2f, {0, -10, 0, 0, 15, 30}}, {0.6f, {drop, -85, 10, -5, 0, 40}},
                     {1, {drop, -88, 10, -5, 0, 40}}});
}

ClipPtr StunClip(float hover) {
    return MakeClip("Stun", 0.6f, true, hover,
                    {{0, {0, 0, 0, 0, -8, 20}}, {0.5f, {0, 0, 0, 0, 8, 20}}, {1, {0, 0, 0, 0, -8, 20}}});
}

ClipPtr SpawnClip(float hover) {
    return MakeClip("Spawn", kSpawnClipLength, false, hover, {{0, {-2.3f, 0, 0, 0, 0, -150}}, {0.8f, {}}, {1, {}}});
}

ClipPtr SkillClip(float hover) {
    return MakeClip("Skill", 1, false, hover, {{0, {}}, {0.3f, {0.25f, 0, 0, 0, 6, -160}}, {0.7f, {0.25f, 0, 0, 0, 6, -160}}, {1, {}}});
}

ClipPtr CallMinionClip(float hover) {
    auto clip = MakeClip(kCallMinionClip, 1.2f, false, hover,
                         {{0, {}}, {0.3f, {0, 0, 0, 0, 10, -170}}, {0.8f, {0, 0, 0, 0, 10, -170}}, {1, {}}});
    clip->AddEvent(0.9f * 1.2f, "AllowCheckAttack");
    return clip;
}

void AddParameters(AnimatorController& c) {
    for (const char* trigger : {"throw", "melee", "shoot", "stun", "callMinion", "hit", "die2", "skill", "spawn"})
        c.AddTrigger(trigger);
    for (const char* flag : {"isDead", "isRunning", "isStunning", "isPoisoning", "isFreezing"}) c.AddBool(flag);
    c.AddFloat("speed");
}

// An interruption from any state but death, never restarting itself (a rate of 0 fires its
// trigger every frame and would otherwise never let the clip reach its hooks).
void AddInterrupt(AnimatorController& c, const char* state, const char* trigger) {
    c.AddAnyStateTransition(state).When(trigger).WhenNot("isDead").NotToSelf();
    c.AddTransition(state, "Idle").ExitTime(1);
}

const char* AttackTrigger(ATTACKTYPE attack) {
    switch (attack) {
        case ATTACKTYPE::MELEE: return "melee";
        case ATTACKTYPE::RANGE: return "shoot";
        case ATTACKTYPE::THROW: return "throw";
        case ATTACKTYPE::NONE: break;
    }
    return nullptr;
}

std::shared_ptr<const AnimatorController> Build(const EnemyData& d) {
    // A flyer's object itself is in the air, where the archers aim at it; its rig does not rise above it.
    const float hover = 0;
    auto c = AnimatorController::Make(d.name);
    AddParameters(*c);
    c->AddState("Idle", IdleClip(d, hover));
    c->AddState("Walk", WalkClip(d, hover));
    c->AddState("Hit", HitClip(d, hover));
    c->AddState(kDieClip, DieClip(d, hover));
    c->AddState("Stun", StunClip(hover));
    c->AddState("Spawn", SpawnClip(hover));

    c->AddAnyStateTransition(kDieClip).When("isDead").NotToSelf();
    if (ClipPtr attack = AttackClip(d, hover)) {
        c->AddState(attack->name, attack);
        AddInterrupt(*c, attack->name.c_str(), AttackTrigger(d.attack));
    }
    if (d.hasWitch) {
        c->AddState("Skill", SkillClip(hover));
        AddInterrupt(*c, "Skill", "skill");
    }
    if (d.hasMinion) {
        c->AddState(kCallMinionClip, CallMinionClip(hover));
        AddInterrupt(*c, kCallMinionClip, "callMinion");
    }
    AddInterrupt(*c, "Spawn", "spawn");
    c->AddAnyStateTransition("Stun").When("stun").WhenNot("isDead").NotToSelf();
    c->AddTransition("Stun", "Idle").WhenNot("isStunning");
    // Flinching only from standing or walking: an attack cut short would leave its hit window open.
    c->AddTransition("Idle", "Hit").When("hit");
    c->AddTransition("Walk", "Hit").When("hit");
    c->AddTransition("Hit", "Idle").ExitTime(1);
    c->AddTransition("Idle", "Walk").Greater("speed", 0.05f);
    c->AddTransition("Walk", "Idle").Less("speed", 0.05f);
    return c;
}

}  // namespace

std::shared_ptr<const AnimatorController> EnemyController(const EnemyData& data) {
    static std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> cache;
    auto it = cache.find(data.name);
    if (it != cache.end()) return it->second;
    auto controller = Build(data);
    cache.emplace(data.name, controller);
    return controller;
}

float CyclePhase(int instanceId) {
    // Fibonacci hashing: ids a fixed step apart, as a wave's copies are, land far apart in the cycle.
    const uint32_t h = static_cast<uint32_t>(instanceId) * 2654435769u;
    return static_cast<float>(h >> 8) / static_cast<float>(1u << 24);
}

}  // namespace bowhold::content
