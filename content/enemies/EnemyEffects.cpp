#include "content/enemies/EnemyEffects.h"

#include <string>

#include "content/enemies/EnemyArt.h"
#include "engine/GameObject.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/render/SpriteRenderer.h"
#include "game/services/AnimDisableAuto.h"

namespace bowhold::content {
namespace {

struct EffectLook {
    const char* name;
    const char* art;
    Vector2 size;
    Color tint;
    float seconds;   // shown this long, fading over its last part
    Vector2 scale;   // random scale range, min and max on both axes
};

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

std::shared_ptr<const AnimatorController> FadeController(const EffectLook& look) {
    auto clip = AnimationClip::Make("clipTrigger", look.seconds, false);
    clip->SetCurve("", AnimatedProperty::ColorA, AnimationCurve{{0, 1}, {look.seconds * 0.6f, 1}, {look.seconds, 0}});
    auto controller = AnimatorController::Make(look.name);
    controller->AddState("Play", clip);
    return controller;
}

std::unique_ptr<Prefab> MakeEffect(const EffectLook& look) {
    auto controller = FadeController(look);
    return std::make_unique<Prefab>(look.name, [look, controller] {
        GameObject* root = GameObject::Create(look.name);
        auto* sprite = root->AddComponent<SpriteRenderer>();
        sprite->sprite = ArtSprite(look.art, look.size);
        sprite->color = look.tint;
        sprite->sortingOrder = 20;
        root->AddComponent<Animator>()->SetController(controller);
        auto* autoHide = root->AddComponent<AnimDisableAuto>();
        autoHide->minScale = {look.scale.x, look.scale.x};
        autoHide->maxScale = {look.scale.y, look.scale.y};
        return root;
    });
}

}  // namespace

const std::vector<PooledEffect>& PooledEnemyEffects() {
    static const std::vector<PooledEffect> kPooled = {
        {kFxHit, 12}, {kFxBloodPuddle, 12}, {kFxExplosion, 6}, {kFxFrozenDeath, 4},
        {kFxEnemyDie, 8}, {kFxImpact, 8}, {kFxBulletBurst, 10},
    };
    return kPooled;
}

std::vector<std::unique_ptr<Prefab>> MakeEnemyEffectPrefabs() {
    std::vector<std::unique_ptr<Prefab>> prefabs;
    for (const EffectLook& look : kEffects) prefabs.push_back(MakeEffect(look));
    return prefabs;
}

}  // namespace bowhold::content
