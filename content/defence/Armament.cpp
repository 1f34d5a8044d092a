/*
 * Creates the scene objects for the fortress's weapons and hands them back as plain pointers in an
 * Armament. BuildArmament runs one builder per group, and these share small helpers that place an
 * object, give it a sprite or lay a trigger strip over the ground. Components are wired to each
 * other by pointer as they are added, so an object has to exist before the component that refers
 * to it is filled in. Numbers come from DefenceData, while sprite sizes, drawing orders and effect
 * durations are set here.
 */
#include "content/defence/Armament.h"

#include <string>

#include "content/Content.h"
#include "content/audio/ContentSounds.h"
#include "content/defence/DefenceData.h"
#include "content/defence/PlayerPrefabs.h"
#include "content/enemies/EnemyArt.h"
#include "content/enemies/EnemyEffects.h"
#include "engine/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/defence/ArrowRainController.h"
#include "game/defence/ArrowRainParticle.h"
#include "game/defence/BigBallCanExplode.h"
#include "game/defence/BigBallCannon.h"
#include "game/defence/FireCollider.h"
#include "game/defence/GunAndSpecialCollider.h"
#include "game/defence/GunAndSpecialExplode.h"
#include "game/defence/Player_Archer.h"
#include "game/defence/Player_Cannon.h"
#include "game/level_ui/ShakeCamera.h"

namespace bowhold::content {
namespace {

// Units and the bomb are stacked from here: base 12, barrel 13, area gun 14, bomb 15.
constexpr int kUnitOrder = 12;
constexpr int kZoneOrder = 15;
constexpr int kRainOrder = 16;  // over the zones it falls into
constexpr float kShotVolume = 0.35f;

// Takes a world position even for a child, so callers pass battlefield coordinates without
// subtracting the parent's place. A child given the same point as its parent ends up at local
// zero.
GameObject* Object(const std::string& name, GameObject* parent, Vector2 at) {
    GameObject* obj = GameObject::Create(name, parent);
    obj->layer = kLayerPlayer;
    // SetPosition works in world space; with no parent the local position is already the world
    // one.
    if (parent) obj->transform().SetPosition({at.x, at.y, 0});
    else obj->transform().localPosition = {at.x, at.y, 0};
    return obj;
}

SpriteRenderer* Sprite(GameObject* obj, const char* art, Vector2 size, Vector2 pivot, int order, Color tint = Color::white()) {
    auto* sprite = obj->AddComponent<SpriteRenderer>();
    sprite->sprite = ArtSprite(art, size, pivot);
    sprite->sortingOrder = order;
    sprite->color = tint;
    return sprite;
}

// A strip of the battlefield as a trigger, standing on the ground.
BoxCollider2D* Zone(GameObject* obj, const ZoneData& zone) {
    // The box is centred on the object in x and raised by half its height: a height of 3 gives an
    // offset of 1.5 and covers y 0 to 3 above the object. The caller must therefore put the object
    // at the zone's centre, at ground level.
    auto* box = obj->AddComponent<BoxCollider2D>();
    box->isTrigger = true;
    box->size = {zone.width(), zone.height};
    box->offset = {0, zone.height * 0.5f};
    return box;
}

// The barrel turns to the aim: at rest it points along +x, toward the enemies.
Player_Cannon* BuildUnit(GameObject* group, const std::string& name, const ShooterData& d, const char* ball,
                         const char* barrelArt) {
    // The root holds the Player_Cannon, the base stays still beside it, and the barrel is a
    // separate child so that it can turn alone.
    GameObject* root = Object(name, group, d.position);
    Sprite(Object("Base", root, d.position), "bowman.cannon_base", {0.7f, 0.5f}, {0.5f, 0.5f}, kUnitOrder);
    GameObject* barrel = Object("Barrel", root, d.position);
    Sprite(barrel, barrelArt, {0.9f, 0.3f}, {0.2f, 0.5f}, kUnitOrder + 1);
    // The barrel art is 0.9 long with its pivot at 0.2, so the muzzle lies 0.72 from the pivot and
    // the fire point at 0.75 sits just past it. Being a child of the barrel, the point swings
    // round with the aim.
    GameObject* firePoint = Object("FirePoint", barrel, {d.position.x + 0.75f, d.position.y});
    auto* unit = root->AddComponent<Player_Cannon>();
    unit->cannonBody = barrel;
    unit->firePoint = firePoint;
    unit->headPos = firePoint;
    unit->startFX = FindPrefab(kFxMuzzleFlash);
    unit->arrow = FindPrefab(ball);
    // The component already has an effect record once it is added, so only the damage range is
    // written and the record's other values stay as they were.
    unit->weaponEffect->normalDamageMin = d.damageMin;
    unit->weaponEffect->normalDamageMax = d.damageMax;
    unit->shootRate = d.shootRate;
    unit->force = d.force;
    unit->gravityScale = d.gravityScale;
    unit->soundShoot = {Sounds().bomb};
    unit->soundShootVolume = kShotVolume;
    return unit;
}

// Cannons and weapons stand in two groups that the legendary mode can take away as a whole.
void BuildUnits(const DefenceData& data, Armament& out) {
    out.cannonGroup = Object("Cannons", nullptr, {0, 0});
    out.weaponGroup = Object("Weapons", nullptr, {0, 0});
    for (size_t i = 0; i < data.cannons.size(); ++i) {
        // Cannons share one set of shot values; each takes a copy and changes just its position.
        ShooterData d = data.cannon;
        d.position = data.cannons[i];
        out.cannons.push_back(
            BuildUnit(out.cannonGroup, "Cannon " + std::to_string(i), d, d.ball.c_str(), "bowman.cannon_barrel"));
    }
    // Builds a weapon under the weapon group and switches it off. The group itself stays active,
    // so showing one weapon later does not bring up the rest.
    const auto hidden = [&](const std::string& name, const ShooterData& d, const char* art) {
        Player_Cannon* unit = BuildUnit(out.weaponGroup, name, d, d.ball.c_str(), art);
        unit->gameObject()->SetActive(false);
        return unit;
    };
    // Entry i of the data becomes entry i of the list and carries i in its name, counted from 0,
    // so the order in the data decides which weapon an index means.
    for (size_t i = 0; i < data.weapons.size(); ++i)
        out.weapons.push_back(hidden("Weapon " + std::to_string(i), data.weapons[i], "bowman.weapon_barrel"));
    for (size_t i = 0; i < data.superWeapons.size(); ++i)
        out.superWeapons.push_back(hidden("SuperWeapon " + std::to_string(i), data.superWeapons[i], "bowman.super_barrel"));
}

// The zone's own object carries the name that tells fire from poison.
GameObject* BuildDamageZone(const char* name, const char* zoneName, const ZoneData& zone, const char* art) {
    // The picture sits on the root and the trigger on a child with its own name. Hiding the root
    // hides both, so the zone touches nothing until it is shown.
    GameObject* root = Object(name, nullptr, {zone.centreX(), 0});
    Sprite(root, art, {zone.width(), zone.height}, {0.5f, 0}, kZoneOrder, {1, 1, 1, 0.8f});
    GameObject* area = Object(zoneName, root, {zone.centreX(), 0});
    auto* fire = area->AddComponent<FireCollider>();
    fire->fireCollider = Zone(area, zone);
    root->SetActive(false);
    return root;
}

// Three parts are hidden separately: the root, the gun with its blast picture, and the collider of
// the blast zone. Showing the root alone thus brings up neither the picture nor the contact area.
GameObject* BuildGun(const char* name, const char* zoneName, Vector2 at, int damage, const ZoneData& zone,
                     const char* gunArt, const char* blastArt, Player_Archer* lookout, ShakeCamera* shake) {
    GameObject* root = Object(name, nullptr, at);
    GameObject* gun = Object("Gun", root, at);
    Sprite(gun, gunArt, {0.9f, 0.6f}, {0.3f, 0.5f}, kUnitOrder + 2);
    // The blast hangs under the gun, so they appear together, yet it is placed in world
    // coordinates over the zone and not at the gun's mount.
    Sprite(Object("Blast", gun, {zone.centreX(), 0}), blastArt, {zone.width(), zone.height}, {0.5f, 0}, kZoneOrder);
    gun->SetActive(false);
    GameObject* area = Object(zoneName, root, {zone.centreX(), 0});
    auto* blast = area->AddComponent<GunAndSpecialCollider>();
    BoxCollider2D* box = Zone(area, zone);
    // The box starts disabled, and the collider component and the trigger component below both get
    // this same box, so a change made through one is seen by the other.
    box->SetEnabled(false);
    blast->fireCollider = box;
    blast->myDamageExplode = damage;
    auto* trigger = root->AddComponent<GunAndSpecialExplode>();
    trigger->objGun = gun;
    trigger->explodeCollider = box;
    trigger->archer = lookout;
    trigger->myShakeCamera = shake;
    root->SetActive(false);
    return root;
}

void BuildEquipment(const DefenceData& data, Player_Archer* lookout, ShakeCamera* shake, Armament& out) {
    // The child's name for the poison cloud comes from FireCollider's own constant, which keeps
    // the builder and the component in step.
    out.specialFire = BuildDamageZone("SpecialFire", "FireCollider", data.fireZone, "fx.fire_wall");
    out.poisonCloud = BuildDamageZone("PoisonCloud", FireCollider::kPoisonName, data.poisonZone, "fx.poison_cloud");
    const GunsData& g = data.guns;
    // Both guns cover the same zone; they differ in mount, damage and art.
    out.gunFire = BuildGun("GunFire", "GunFireCollider", g.fireGun, g.fireDamage, g.zone, "bowman.gun_fire",
                           "fx.fire_blast", lookout, shake);
    out.gunEletric = BuildGun("GunEletric", "GunEletricCollider", g.eletricGun, g.eletricDamage, g.zone,
                              "bowman.gun_eletric", "fx.lightning_blast", lookout, shake);
}

// Stands the picture on its base line, attaches a fade of the given length, and leaves the object
// off until something shows it.
GameObject* BuildEffect(const char* name, const char* art, Vector2 at, Vector2 size, float seconds) {
    GameObject* obj = Object(name, nullptr, at);
    Sprite(obj, art, size, {0.5f, 0}, kZoneOrder + 1, {1, 1, 1, 0.7f});
    AddFadeOut(*obj, seconds);
    obj->SetActive(false);
    return obj;
}

// Each lasts as long as the effect it shows.
void BuildEffects(const DefenceData& data, Armament& out) {
    const FortressData& f = data.fortress;
    // The field effects are centred 3 units right of the gun zone's middle. With that middle at 2
    // the centre is 5, and a 15 wide picture reaches from -2.5 to 12.5.
    const Vector2 field{data.guns.zone.centreX() + 3, 0};
    // The dome is 1.6 wider than the wall and shifted 0.4 right, so it overhangs the wall's box by
    // 0.4 on the left and 1.2 on the side of the enemies.
    out.shieldEffect = BuildEffect("ShieldEffect", "fx.shield_dome", {f.position.x + 0.4f, 0},
                                   {f.size.x + 1.6f, f.size.y + 1.8f}, 2.22f);
    out.slowEffect = BuildEffect("SlowEffect", "fx.slow_haze", field, {15, 2.5f}, 3.5f);
    out.damageEffect = BuildEffect("DamageEffect", "fx.damage_strike", field, {15, 6}, 3);
    out.superSlowEffect = BuildEffect("SuperSpecialSlow", "fx.slow_haze", field, {15, 2.5f}, 5);
    out.superForceEffect = BuildEffect("SuperSpecialForce", "fx.damage_strike", field, {15, 6}, 5);
}

// The sprite is twice the radius in both directions, so the picture matches the circle collider.
// Changing the radius in the data changes both together.
GameObject* BuildBomb(const BombData& d) {
    GameObject* obj = Object(kBombObject, nullptr, d.rest);
    Sprite(obj, "bowman.bomb", {d.radius * 2, d.radius * 2}, {0.5f, 0.5f}, kUnitOrder + 3);
    auto* body = obj->AddComponent<Rigidbody2D>();
    // A kinematic body is not moved by gravity, so the ball stays at its rest place until it is
    // made dynamic.
    body->SetIsKinematic(true);
    body->SetMass(d.mass);
    obj->AddComponent<CircleCollider2D>()->radius = d.radius;
    auto* bomb = obj->AddComponent<BigBallCannon>();
    bomb->rig = body;
    bomb->damageBomb = d.damage;
    bomb->objExplosionEffect = FindPrefab(kFxExplosion);
    obj->SetActive(false);
    return obj;
}

// Unlike the bomb it belongs to, the sensor is left active from the start.
GameObject* BuildSensor(const ZoneData& zone) {
    GameObject* obj = Object(kSensorObject, nullptr, {zone.centreX(), 0});
    obj->AddComponent<BigBallCanExplode>()->myCollider = Zone(obj, zone);
    return obj;
}

// Emits from the top of the zone over half its width to each side, turned by 180 degrees to point
// down. Even the slowest particle, at 9 units per second, travels 14.4 units in its 1.6 seconds
// before gravity adds to that.
ParticleSystem* RainWave(const char* name, GameObject* parent, const RainData& d) {
    GameObject* obj = Object(name, parent, {d.zone.centreX(), d.zone.height});
    auto* rain = obj->AddComponent<ParticleSystem>();
    rain->main.startLifetime = 1.6f;
    rain->main.startSpeed = {9, 12};
    rain->main.startSize = 0.3f;
    rain->main.gravityModifier = 0.6f;
    rain->main.simulationSpace = ParticleSimulationSpace::World;
    rain->emission.rateOverTime = d.rate;
    rain->shape.radius = d.zone.width() * 0.5f;
    rain->shape.angle = 6;
    rain->shape.rotation = 180;  // falling
    obj->AddComponent<ArrowRainParticle>()->damage = d.damage;
    auto* look = obj->AddComponent<ParticleSystemRenderer>();
    look->sprite = Sprite::Make("bowman.arrow", {0.9f, 0.12f});
    // Reads the start size set above, so it has to come after it: 1 / 0.3 is about 3.33, which
    // brings a particle of size 0.3 back to a scale of 1 and the sprite's full 0.9 length.
    look->sizeScale = 1 / rain->main.startSize.max;  // each particle one arrow long
    look->stretch = true;  // pointing where it falls
    look->sortingOrder = kRainOrder;
    return rain;
}

// The first and last waves are built from the same values and sit at the same spot as the
// controller, so a change in RainWave alters both.
ArrowRainController* BuildArrowRain(const RainData& d) {
    GameObject* obj = Object("ArrowRain", nullptr, {d.zone.centreX(), d.zone.height});
    auto* rain = obj->AddComponent<ArrowRainController>();
    rain->beginFX = RainWave("RainBegin", obj, d);
    rain->endFX = RainWave("RainEnd", obj, d);
    rain->soundShoot = {Sounds().arrowWhoosh, Sounds().arrowRelease};
    return rain;
}

}  // namespace

// The lookout and the shake go just to the two area guns. The result holds bare pointers and frees
// nothing, so an entry must not be used once its object is destroyed.
Armament BuildArmament(const DefenceData& data, Player_Archer* lookout, ShakeCamera* shake) {
    Armament out;
    BuildUnits(data, out);
    BuildEquipment(data, lookout, shake, out);
    BuildEffects(data, out);
    out.bomb = BuildBomb(data.bomb);
    out.sensor = BuildSensor(data.sensor);
    out.arrowRain = BuildArrowRain(data.arrowRain);
    return out;
}

}  // namespace bowhold::content
