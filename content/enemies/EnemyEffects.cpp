/*
 * Builds the prefabs of short-lived enemy effects from two tables and picks the one that suits
 * what a body is made of. A row of kEffects becomes a single sprite that fades out; a row of
 * kBursts becomes a spray of particles with an optional flash. Both kinds have a one-state
 * animator for the fade and an AnimDisableAuto. For a hit, the result of MatterOf goes into
 * HitEffectOf, which gives the name of the effect to show.
 */
#include "content/enemies/EnemyEffects.h"

#include <string>

#include "content/enemies/EnemyArt.h"
#include "engine/GameObject.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/services/AnimDisableAuto.h"

namespace bowhold::content {
namespace {

// The prefab builders keep copies of these rows, pointers included, so name and art must point at
// text that lasts for the whole program, as literals do.
struct EffectLook {
    const char* name;
    const char* art;
    Vector2 size;
    Color tint;
    float seconds;   // shown this long, fading over its last part
    Vector2 scale;   // random scale range, min and max on both axes
};

// Size and scale multiply: the first row is 0.5 units wide and scaled by 0.7 to 1.1, so it shows
// at 0.35 to 0.55. A range of {1, 1} means no variation.
const EffectLook kEffects[] = {
    {kFxHit, "fx.hit", {0.5f, 0.5f}, {1, 0.95f, 0.8f, 1}, 0.25f, {0.7f, 1.1f}},
    {kFxBloodPuddle, "fx.blood_puddle", {0.8f, 0.2f}, {0.55f, 0.05f, 0.05f, 1}, 2.5f, {0.7f, 1.2f}},
    {kFxExplosion, "fx.explosion", {2, 2}, {1, 0.6f, 0.2f, 1}, 0.6f, {0.9f, 1.3f}},
    {kFxFrozenDeath, "fx.frozen_shards", {1.2f, 1.2f}, {0.7f, 0.9f, 1, 1}, 0.8f, {1, 1}},
    {kFxEnemyDie, "fx.smoke_puff", {1.4f, 1.4f}, {0.8f, 0.8f, 0.85f, 1}, 0.7f, {0.9f, 1.1f}},
    {kFxImpact, "fx.impact", {0.9f, 0.9f}, {1, 0.9f, 0.6f, 1}, 0.3f, {0.8f, 1.1f}},
    {kFxBulletBurst, "fx.bullet_burst", {0.6f, 0.6f}, {1, 0.7f, 0.3f, 1}, 0.3f, {0.8f, 1.1f}},
    {kFxSummon, "fx.summon_puff", {2, 2}, {0.6f, 0.3f, 0.8f, 1}, 0.8f, {1, 1}},
    {kFxRestore, "fx.restore_glow", {1.6f, 2.4f}, {0.4f, 1, 0.5f, 1}, 1, {1, 1}},
};

// A burst of small pieces thrown up and away from the archers, falling back under gravity, with
// an optional flash where the hit landed.
struct BurstLook {
    const char* name;
    ColorRange colors;
    MinMax count, speed, lifetime, size;
    float gravity;
    ParticleRenderShape shape;
    ParticleBlendMode blend;
    const char* flashArt;  // none: pieces only
    Vector2 flashSize;
    Color flashTint;
};

// The longest lifetime in kBursts is 0.6 s, which leaves 0.1 s to spare. Raise this along with any
// longer lifetime.
constexpr float kBurstSeconds = 0.7f;  // the longest piece has landed by then
// Equals the largest count in kBursts, the 14 of the sparks. It caps the particles of each system,
// so a row with a higher count needs it raised.
constexpr int kBurstPieces = 14;

// Paired values are the two ends of a random range. The first row has no flash art, so its flash
// size and tint stay empty.
const BurstLook kBursts[] = {
    {kFxBloodSplash, {{0.45f, 0.02f, 0.03f, 1}, {0.8f, 0.08f, 0.08f, 1}}, {7, 11}, {1.5f, 3.5f}, {0.3f, 0.55f},
     {0.08f, 0.14f}, 1.2f, ParticleRenderShape::Circle, ParticleBlendMode::Alpha, nullptr, {}, {}},
    {kFxBoneDust, {{0.95f, 0.93f, 0.85f, 1}, {0.72f, 0.68f, 0.6f, 1}}, {6, 10}, {1, 2.6f}, {0.35f, 0.6f},
     {0.07f, 0.12f}, 0.8f, ParticleRenderShape::Square, ParticleBlendMode::Alpha, "fx.smoke_puff", {0.6f, 0.6f},
     {0.92f, 0.9f, 0.82f, 0.85f}},
    {kFxStoneChips, {{0.62f, 0.58f, 0.52f, 1}, {0.4f, 0.37f, 0.34f, 1}}, {6, 10}, {1, 2.8f}, {0.35f, 0.6f},
     {0.06f, 0.12f}, 1, ParticleRenderShape::Square, ParticleBlendMode::Alpha, "fx.smoke_puff", {0.6f, 0.6f},
     {0.7f, 0.66f, 0.6f, 0.8f}},
    {kFxSparks, {{1, 0.85f, 0.3f, 1}, {1, 0.45f, 0.05f, 1}}, {10, 14}, {2.5f, 5}, {0.2f, 0.4f}, {0.05f, 0.09f},
     1.4f, ParticleRenderShape::Spark, ParticleBlendMode::Alpha, "fx.hit", {0.45f, 0.45f},
     {1, 0.85f, 0.45f, 1}},
};

// The name may be a rig or a single design, as "golem_iron" is; MatterOf tries both.
struct MatterOfRig {
    const char* rig;
    BodyMatter matter;
};

// Every other rig is flesh.
constexpr MatterOfRig kMatters[] = {
    {"skeleton", BodyMatter::Bone}, {"king", BodyMatter::Bone},   {"reaper", BodyMatter::Bone},
    {"golem", BodyMatter::Stone},   {"hand", BodyMatter::Stone},  {"robot", BodyMatter::Metal},
    {"cannon", BodyMatter::Metal},  {"golem_iron", BodyMatter::Metal},
};

// Holds full opacity for the first 60% of the time, then fades to nothing: an explosion of 0.6 s
// stays solid until 0.36 s.
std::shared_ptr<const AnimatorController> FadeController(const EffectLook& look) {
    auto clip = AnimationClip::Make("clipTrigger", look.seconds, false);
    clip->SetCurve("", AnimatedProperty::ColorA, AnimationCurve{{0, 1}, {look.seconds * 0.6f, 1}, {look.seconds, 0}});
    auto controller = AnimatorController::Make(look.name);
    controller->AddState("Play", clip);
    return controller;
}

std::unique_ptr<Prefab> MakeEffect(const EffectLook& look) {
    // Made once and captured by the builder, so all instances of this effect share one read-only
    // controller.
    auto controller = FadeController(look);
    return std::make_unique<Prefab>(look.name, [look, controller] {
        GameObject* root = GameObject::Create(look.name);
        auto* sprite = root->AddComponent<SpriteRenderer>();
        sprite->sprite = ArtSprite(look.art, look.size);
        sprite->color = look.tint;
        sprite->sortingOrder = 20;
        root->AddComponent<Animator>()->SetController(controller);
        auto* autoHide = root->AddComponent<AnimDisableAuto>();
        // The look packs the range as x for the minimum and y for the maximum, so each end is
        // spread over both axes: {0.7, 1.1} gives {0.7, 0.7} and {1.1, 1.1}.
        autoHide->minScale = {look.scale.x, look.scale.x};
        autoHide->maxScale = {look.scale.y, look.scale.y};
        return root;
    });
}

// The flash is gone after 0.3 s, yet the clip runs the full 0.7 s so that it covers the flight of
// the pieces too.
std::shared_ptr<const AnimatorController> BurstController(const char* name) {
    auto clip = AnimationClip::Make("clipTrigger", kBurstSeconds, false);
    clip->SetCurve("", AnimatedProperty::ColorA, AnimationCurve{{0, 1}, {0.12f, 1}, {0.3f, 0}});  // the flash
    auto controller = AnimatorController::Make(name);
    controller->AddState("Play", clip);
    return controller;
}

// Pooled and replayed each time it is shown: the pieces live in the system's own buffer, which
// stops growing after the first bursts.
std::unique_ptr<Prefab> MakeBurst(const BurstLook& look) {
    auto controller = BurstController(look.name);
    return std::make_unique<Prefab>(look.name, [look, controller] {
        GameObject* root = GameObject::Create(look.name);
        auto* flash = root->AddComponent<SpriteRenderer>();
        // The renderer is added even without flash art, so the alpha curve of BurstController has
        // a target in every burst.
        if (look.flashArt) flash->sprite = ArtSprite(look.flashArt, look.flashSize);
        flash->color = look.flashTint;
        flash->sortingOrder = 20;
        auto* burst = root->AddComponent<ParticleSystem>();
        burst->main.loop = false;
        burst->main.duration = 0.05f;
        burst->main.startLifetime = look.lifetime;
        burst->main.startSpeed = look.speed;
        burst->main.startSize = look.size;
        burst->main.startColor = look.colors;
        burst->main.gravityModifier = look.gravity;
        // Pieces already thrown keep their own path if the effect object moves.
        burst->main.simulationSpace = ParticleSimulationSpace::World;
        burst->main.maxParticles = kBurstPieces;
        // No steady stream: all the pieces come from the one burst set below.
        burst->emission.rateOverTime = 0;
        burst->emission.bursts = {ParticleBurst{0, look.count, 1, 0.01f}};
        burst->shape.angle = 65;
        burst->shape.radius = 0.05f;
        burst->shape.rotation = -40;  // up and away from the wall the arrows come from
        auto* pieces = root->AddComponent<ParticleSystemRenderer>();
        pieces->shape = look.shape;
        pieces->blend = look.blend;
        const bool spark = look.shape == ParticleRenderShape::Spark;
        pieces->fadeOverLifetime = !spark;  // a spark glows until it dies out
        // Sparks alone are drawn stretched; the other shapes get the neutral values 1 and 0.
        pieces->lengthScale = spark ? 1.5f : 1;
        pieces->velocityScale = spark ? 0.035f : 0;
        // One above the flash, so the pieces show in front of it, and still below the health bars
        // at 30 and 31.
        pieces->sortingOrder = 21;
        root->AddComponent<Animator>()->SetController(controller);
        auto* autoHide = root->AddComponent<AnimDisableAuto>();
        // No random scaling here, as the pieces already vary in count, speed, lifetime and size.
        autoHide->minScale = autoHide->maxScale = {1, 1};
        return root;
    });
}

}  // namespace

// Searches the whole table for the design before trying the rig, so a design can differ from its
// family: "golem_iron" on the rig "golem" is metal, while "golem_crystal" is not listed and falls
// back to the rig's stone.
BodyMatter MatterOf(std::string_view design, std::string_view rig) {
    for (std::string_view name : {design, rig})
        for (const MatterOfRig& m : kMatters)
            if (name == m.rig) return m.matter;
    return BodyMatter::Flesh;
}

const char* HitEffectOf(BodyMatter matter) {
    // With no default case, a compiler can warn when a new matter lacks an effect. Flesh leaves
    // the switch for the return at the end.
    switch (matter) {
        case BodyMatter::Bone: return kFxBoneDust;
        case BodyMatter::Stone: return kFxStoneChips;
        case BodyMatter::Metal: return kFxSparks;
        case BodyMatter::Flesh: break;
    }
    return kFxBloodSplash;
}

// Pairs effect names with pool counts. kFxSummon and kFxRestore have prefabs but no count here.
const std::vector<PooledEffect>& PooledEnemyEffects() {
    static const std::vector<PooledEffect> kPooled = {
        {kFxHit, 12}, {kFxBloodPuddle, 12}, {kFxExplosion, 6}, {kFxFrozenDeath, 4},
        {kFxEnemyDie, 8}, {kFxImpact, 8}, {kFxBulletBurst, 10},
        {kFxBloodSplash, 12}, {kFxBoneDust, 12}, {kFxStoneChips, 8}, {kFxSparks, 10},
    };
    return kPooled;
}

// Makes one prefab per table row, so a new effect needs a row, plus a count in PooledEnemyEffects
// if it is to be pooled.
std::vector<std::unique_ptr<Prefab>> MakeEnemyEffectPrefabs() {
    std::vector<std::unique_ptr<Prefab>> prefabs;
    for (const EffectLook& look : kEffects) prefabs.push_back(MakeEffect(look));
    for (const BurstLook& look : kBursts) prefabs.push_back(MakeBurst(look));
    return prefabs;
}

}  // namespace bowhold::content
