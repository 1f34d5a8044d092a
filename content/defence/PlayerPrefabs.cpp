/*
 * Describes the player's projectiles, short effects and floating text as named prefabs, each
 * paired with a function that assembles its object tree. MakePlayerSidePrefabs collects them, and
 * PooledPlayerTemplates lists, by the same names, those to preload and in what numbers. The arrow
 * and the balls share AddFlight for body, tip and hit layers, then add their own art and impact
 * behaviour. The effects go through AddFadeOut, which takes its animation from a controller cache
 * kept by duration.
 */
#include "content/defence/PlayerPrefabs.h"

#include <map>
#include <string>

#include "content/Content.h"
#include "content/audio/ContentSounds.h"
#include "content/enemies/EnemyArt.h"
#include "content/enemies/EnemyEffects.h"
#include "engine/GameObject.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/defence/ArrowItemLook.h"
#include "game/defence/ArrowProjectile.h"
#include "game/level_ui/FloatingText.h"
#include "game/services/AnimDisableAuto.h"

namespace bowhold::content {
namespace {

// Turns a layer index into its bit, so that several layers can be joined with |: layer 3 gives 8,
// and layers 3 and 5 together give 40. The index must lie between 0 and 31.
constexpr uint32_t Mask(int layer) { return 1u << layer; }
// The arrow draws at 8, its trail one below at 7 and its flame one above at 9; the effects built
// here use 20 and so cover all three.
constexpr int kProjectileOrder = 8;

// The name serves both as the prefab's name and as the name of the object it builds.
struct BallLook {
    const char* name;
    Color tint;
    float diameter;
};

// The special balls are told apart by colour, the same colour their numbers float in.
constexpr BallLook kBalls[] = {
    {"b1", {0.3f, 1, 0.3f, 1}, 0.32f},   {"b2", {0.3f, 1, 1, 1}, 0.32f},   {"b3", {1, 0.3f, 0.3f, 1}, 0.32f},
    {"b4", {1, 0.3f, 1, 1}, 0.32f},      {"b5", {1, 0.65f, 0.1f, 1}, 0.45f}, {"b6", {0.4f, 0.9f, 1, 1}, 0.45f},
};

struct EffectLook {
    const char* name;
    const char* art;
    Vector2 size;
    Color tint;
    float seconds;
};

constexpr EffectLook kEffects[] = {
    {kFxArrowDust, "fx.arrow_dust", {0.5f, 0.35f}, {0.85f, 0.78f, 0.65f, 1}, 0.35f},
    {kFxMuzzleFlash, "fx.muzzle_flash", {0.7f, 0.7f}, {1, 0.85f, 0.4f, 1}, 0.2f},
};

SpriteRenderer* AddSprite(GameObject& obj, const char* art, Vector2 size, Color tint, int order) {
    auto* sprite = obj.AddComponent<SpriteRenderer>();
    sprite->sprite = ArtSprite(art, size);
    sprite->color = tint;
    sprite->sortingOrder = order;
    return sprite;
}

// A body without a collider: physics only carries it, the line cast between frames is its hit test.
ArrowProjectile* AddFlight(GameObject& root, float tipX) {
    root.layer = kLayerPlayer;
    auto* body = root.AddComponent<Rigidbody2D>();
    body->SetFreezeRotation(true);
    GameObject* head = GameObject::Create(kArrowHeadObject, &root);
    head->layer = kLayerPlayer;
    // Half the art's length ahead of the centre: 0.45 for the 0.9 long arrow, 0.15 for a ball 0.3
    // across.
    head->transform().localPosition = {tipX, 0, 0};
    auto* flight = root.AddComponent<ArrowProjectile>();
    flight->rig = body;
    flight->LayerCollision = Mask(kLayerEnemy) | Mask(kLayerGround);
    return flight;
}

// The arrow items' looks: green poison, blue freeze, a streak behind a volley's arrows.
void AddItemLook(GameObject& root, SpriteRenderer* look) {
    GameObject* trail = GameObject::Create("Trail", &root);
    trail->layer = kLayerPlayer;
    trail->transform().localPosition = {-0.5f, 0, 0};
    auto* item = root.AddComponent<ArrowItemLook>();
    item->trail = AddSprite(*trail, "fx.arrow_trail", {1.0f, 0.16f}, Color::white(), kProjectileOrder - 1);
    trail->SetActive(false);
    // BuildArrow gives the same renderer to ArrowProjectile, so a sprite set through one component
    // replaces what the other one sees.
    item->arrowImage = look;
    item->poisonSprite = ArtSprite("bowman.arrow_poison", {0.9f, 0.12f});
    item->freezeSprite = ArtSprite("bowman.arrow_freeze", {0.9f, 0.12f});
}

GameObject* BuildArrow() {
    GameObject* root = GameObject::Create(kArrowName);
    SpriteRenderer* look = AddSprite(*root, "bowman.arrow", {0.9f, 0.12f}, Color::white(), kProjectileOrder);
    ArrowProjectile* arrow = AddFlight(*root, 0.45f);
    GameObject* flame = GameObject::Create(kArrowFlameObject, root);
    flame->layer = kLayerPlayer;
    AddSprite(*flame, "fx.arrow_flame", {0.6f, 0.3f}, {1, 0.6f, 0.2f, 1}, kProjectileOrder + 1);
    flame->SetActive(false);
    AddItemLook(*root, look);
    arrow->arrowImage = look;
    arrow->hitImageBlood = ArtSprite("bowman.arrow_blood", {0.9f, 0.12f});
    // Looked up when this builder runs, so the dust prefab must be findable by then for the arrow
    // to get its effect.
    arrow->DestroyEffect = FindPrefab(kFxArrowDust);
    arrow->soundHitEnemy = Sounds().arrowHitGround;
    arrow->soundHitEnemyVolume = 0.3f;
    return root;
}

// Balls burst where they strike instead of sticking.
GameObject* BuildBall(const char* name, Color tint, float diameter) {
    GameObject* root = GameObject::Create(name);
    AddSprite(*root, "bowman.ball", {diameter, diameter}, tint, kProjectileOrder);
    ArrowProjectile* ball = AddFlight(*root, diameter * 0.5f);
    ball->parentToHitObject = false;
    ball->destroyWhenContact = true;
    ball->DestroyEffect = FindPrefab(kFxImpact);
    ball->soundHitEnemy = Sounds().arrowHitWood;
    return root;
}

// Returns one shared controller per duration. The map is keyed by the exact float, so effects with
// equal seconds reuse one clip, while a slightly different value makes another.
std::shared_ptr<const AnimatorController> FadeController(float seconds) {
    static std::map<float, std::shared_ptr<const AnimatorController>> made;
    // For a new duration operator[] inserts an empty pointer; the reference stays good, so the
    // assignment further down fills that cache entry.
    auto& controller = made[seconds];
    if (controller) return controller;
    auto clip = AnimationClip::Make("clipTrigger", seconds, false);
    // Alpha holds at 1 for the first half, then falls to 0: with 0.35 seconds it is full until
    // 0.175 and gone at 0.35.
    clip->SetCurve("", AnimatedProperty::ColorA, AnimationCurve{{0, 1}, {seconds * 0.5f, 1}, {seconds, 0}});
    auto c = AnimatorController::Make("FadeOut");
    c->AddState("Play", clip);
    controller = c;
    return controller;
}

std::unique_ptr<Prefab> MakeEffect(const EffectLook& look) {
    // Captures the row by value, so the builder does not depend on the lifetime of the reference
    // passed in.
    return std::make_unique<Prefab>(look.name, [look] {
        GameObject* root = GameObject::Create(look.name);
        AddSprite(*root, look.art, look.size, look.tint, 20);
        AddFadeOut(*root, look.seconds, 0.9f, 1.1f);
        return root;
    });
}

GameObject* BuildFloatingText() {
    GameObject* root = GameObject::Create(kFloatingTextName);
    RectTransform* rect = RectTransform::Of(*root);
    rect->sizeDelta = {240, 40};
    auto* label = root->AddComponent<Text>();
    label->alignment = TextAnchor::MiddleCenter;
    label->bold = true;
    label->raycastTarget = false;
    auto* floating = root->AddComponent<FloatingText>();
    floating->floatingText = label;
    return root;
}

}  // namespace

void AddFadeOut(GameObject& obj, float seconds, float minScale, float maxScale) {
    obj.AddComponent<Animator>()->SetController(FadeController(seconds));
    auto* autoHide = obj.AddComponent<AnimDisableAuto>();
    autoHide->minScale = {minScale, minScale};
    autoHide->maxScale = {maxScale, maxScale};
}

// The list is built on the first call and lives until the program ends, so callers may keep the
// reference. Each name must match a registered prefab, because AddPlayerSidePool passes over one
// it cannot find.
const std::vector<PooledTemplate>& PooledPlayerTemplates() {
    static const std::vector<PooledTemplate> kPooled = {
        {kFxArrowDust, 16},
        {kFxMuzzleFlash, 6},
        {kFloatingTextName, 24},
    };
    return kPooled;
}

// Yields eleven prefabs: arrow, cannon ball, six special balls, two effects and the floating text.
// A new row in kBalls or kEffects is picked up by the loops below.
std::vector<std::unique_ptr<Prefab>> MakePlayerSidePrefabs() {
    std::vector<std::unique_ptr<Prefab>> prefabs;
    prefabs.push_back(std::make_unique<Prefab>(kArrowName, BuildArrow));
    prefabs.push_back(std::make_unique<Prefab>(kCannonBallName,
                                               [] { return BuildBall(kCannonBallName, {0.25f, 0.25f, 0.28f, 1}, 0.3f); }));
    for (const BallLook& ball : kBalls)
        prefabs.push_back(std::make_unique<Prefab>(ball.name, [ball] { return BuildBall(ball.name, ball.tint, ball.diameter); }));
    for (const EffectLook& look : kEffects) prefabs.push_back(MakeEffect(look));
    prefabs.push_back(std::make_unique<Prefab>(kFloatingTextName, BuildFloatingText));
    return prefabs;
}

}  // namespace bowhold::content
