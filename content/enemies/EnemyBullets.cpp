/*
 * Turns bullet records, bomb throwers and the health bar into prefabs. Each maker returns a Prefab
 * holding a name and a builder function; the objects and components come into being when that
 * builder runs, not when the maker is called. The builders that need a record capture a copy of
 * it, so the caller's record may go away afterwards. Bullets and bombs sit on the enemy layer and
 * carry a mask that holds the fortress layer alone.
 */
#include "content/enemies/EnemyBullets.h"

#include "content/Content.h"
#include "content/enemies/EnemyArt.h"
#include "content/enemies/EnemyData.h"
#include "content/enemies/EnemyEffects.h"
#include "content/enemies/EnemySounds.h"
#include "engine/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/defence/SimpleProjectile.h"
#include "game/enemies/HealthBarEnemyNew.h"
#include "game/enemies/ThrownBomb.h"

namespace bowhold::content {
namespace {

// A layer is an index while the projectiles take a bit mask, hence the shift: index 8 would give
// 256.
constexpr uint32_t FortressMask() { return 1u << kLayerFortress; }

// The launch force of EnemyThrowAttack acts for one physics step (0.02 s): about 300 x 0.02 / 0.6,
// so a bomb leaves the hand at some 10 units/s and lands a few units ahead of a thrower in reach.
constexpr float kBombMass = 0.6f;
constexpr float kBombRadius = 0.18f;
// Reach of the blast, separate from the body's own radius of 0.18, which sizes both the collider
// and the sprite.
constexpr float kBombBlastRadius = 1.2f;

// Hangs the picture on a child of the root and hands that child to the projectile, so the look can
// be handled apart from the object that moves and collides.
void AddBulletLook(GameObject* root, SimpleProjectile* bullet, const BulletData& data) {
    GameObject* look = GameObject::Create("NormalFX", root);
    look->layer = kLayerEnemy;
    auto* sprite = look->AddComponent<SpriteRenderer>();
    sprite->sprite = ArtSprite(data.art, {data.size, data.size});
    sprite->color = data.tint;
    sprite->sortingOrder = 15;
    bullet->NormalFX = look;
}

}  // namespace

std::unique_ptr<Prefab> MakeBulletPrefab(const BulletData& data) {
    return std::make_unique<Prefab>(data.name, [data] {
        GameObject* root = GameObject::Create(data.name);
        root->layer = kLayerEnemy;
        auto* trigger = root->AddComponent<CircleCollider2D>();
        trigger->isTrigger = true;
        // The size is a diameter, so a bullet of 0.3 gets a circle of radius 0.15 that just fits
        // its square sprite.
        trigger->radius = data.size * 0.5f;
        auto* bullet = root->AddComponent<SimpleProjectile>();
        bullet->Speed = data.speed;
        bullet->Damage = data.damage;
        bullet->timeToLive = data.timeToLive;
        bullet->LayerCollision = FortressMask();
        // Looked up when the builder runs, so the burst prefab need not exist yet when this prefab
        // is made.
        bullet->DestroyEffect = FindPrefab(kFxBulletBurst);
        // The match is exact: all art other than "bullet.arrow" takes the explosion sound.
        bullet->soundHitEnemy = EnemySound(data.art == "bullet.arrow" ? "arrowHitWood" : "explosion");
        bullet->soundHitNothing = EnemySound("arrowHitGround");
        AddBulletLook(root, bullet, data);
        return root;
    });
}

// Swaps the enemy prefix for a bomb label: "[Enemy] Goblin" gives "[ENEMY] Bomb (Goblin)". A name
// without that prefix goes between the brackets whole.
std::string BombName(const EnemyData& thrower) {
    const std::string prefix = "[Enemy] ";
    const std::string shortName = thrower.name.rfind(prefix, 0) == 0 ? thrower.name.substr(prefix.size()) : thrower.name;
    return "[ENEMY] Bomb (" + shortName + ")";
}

std::unique_ptr<Prefab> MakeBombPrefab(const EnemyData& thrower) {
    return std::make_unique<Prefab>(BombName(thrower), [thrower] {
        GameObject* root = GameObject::Create(BombName(thrower));
        root->layer = kLayerEnemy;
        auto* body = root->AddComponent<Rigidbody2D>();
        body->SetMass(kBombMass);
        auto* shape = root->AddComponent<CircleCollider2D>();
        shape->radius = kBombRadius;
        auto* sprite = root->AddComponent<SpriteRenderer>();
        // Art goes by rig, not by design, so throwers of one rig share a bomb picture and differ
        // by tint.
        sprite->sprite = ArtSprite(thrower.rig + ".bomb", {kBombRadius * 2, kBombRadius * 2});
        sprite->color = thrower.tint;
        sprite->sortingOrder = 15;
        auto* bomb = root->AddComponent<ThrownBomb>();
        bomb->damage = thrower.damage;
        bomb->radius = kBombBlastRadius;
        bomb->targetLayer = FortressMask();
        bomb->explosionFX = FindPrefab(kFxExplosion);
        bomb->soundExplosion = EnemySound("explosion");
        return root;
    });
}

std::unique_ptr<Prefab> MakeHealthBarPrefab() {
    return std::make_unique<Prefab>(kHealthBarName, [] {
        GameObject* root = GameObject::Create(kHealthBarName);
        auto* bar = root->AddComponent<HealthBarEnemyNew>();
        GameObject* back = GameObject::Create("Background", root);
        auto* backImage = back->AddComponent<SpriteRenderer>();
        backImage->sprite = ArtSprite("ui.healthbar.back", {1.1f, 0.16f});
        backImage->color = {0.1f, 0.08f, 0.08f, 0.85f};
        backImage->sortingOrder = 30;
        GameObject* fill = GameObject::Create("Fill", root);
        // With its pivot on the left edge, the fill spans -0.5 to 0.5 and leaves 0.05 of the
        // background at each end. Scaling it in x to 0.4 keeps the left edge in place and ends it
        // at -0.1.
        fill->transform().localPosition = {-0.5f, 0, 0};
        auto* fillImage = fill->AddComponent<SpriteRenderer>();
        fillImage->sprite = ArtSprite("ui.healthbar.fill", {1, 0.1f}, {0, 0.5f});
        fillImage->color = {0.85f, 0.15f, 0.12f, 1};
        fillImage->sortingOrder = 31;
        bar->healthBar = &fill->transform();
        bar->backgroundImage = backImage;
        bar->barImage = fillImage;
        return root;
    });
}

}  // namespace bowhold::content
