/*
 * Turns one enemy record into a wired object tree: mover, rig, check point, probe and animator
 * first, then the behaviour component with its numbers and effects, one attack picked by type, and
 * the optional skills. The steps share a Parts value that fills up as Build goes, so the later
 * ones rely on the root, rig and check point being set already. Bullets, bombs, effects and
 * minions are looked up by name in the registry while Build runs.
 */
#include "content/enemies/EnemyPrefab.h"

#include <algorithm>
#include <string>

#include "content/Content.h"
#include "content/enemies/EnemyAnimations.h"
#include "content/enemies/EnemyArt.h"
#include "content/enemies/EnemyBullets.h"
#include "content/enemies/EnemyData.h"
#include "content/enemies/EnemyEffects.h"
#include "content/enemies/EnemyRig.h"
#include "content/enemies/EnemySounds.h"
#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/defence/CheckTargetHelper.h"
#include "game/defence/GiveDamageToTarget.h"
#include "game/enemies/Controller2D.h"
#include "game/enemies/DarkWitchSkill.h"
#include "game/enemies/EnemyCallMinion.h"
#include "game/enemies/EnemyMeleeAttack.h"
#include "game/enemies/EnemyRangeAttack.h"
#include "game/enemies/EnemyThrowAttack.h"
#include "game/enemies/SmartEnemyGrounded.h"

namespace bowhold::content {
namespace {

// Turns a layer's index into its bit, so layer 3 gives 8 and several masks can be joined with |.
// The index must lie between 0 and 31.
constexpr uint32_t Mask(int layer) { return 1u << layer; }

// The pieces one template's parts are wired from. Positions are local to the root, which stands on
// the ground; the enemy faces left (local -x is ahead).
struct Parts {
    // Held by reference, which is enough because a Parts lives only inside one Build call.
    const EnemyData& d;
    GameObject* root = nullptr;
    EnemyRig rig;
    Transform* checkPoint = nullptr;

    // Both helpers multiply by the kind's size: Scaled serves widths and lengths, Height a height
    // measured on the unscaled rig. At size 2 the chest height of 1.45 becomes 2.9.
    float Scaled(float v) const { return v * d.size; }
    float Height(float onRig) const { return onRig * d.size; }
};

GameObject* Point(GameObject* root, const char* name, Vector3 at) {
    GameObject* obj = GameObject::Create(name, root);
    obj->layer = kLayerEnemy;
    obj->transform().localPosition = at;
    return obj;
}

// The art is sized for an unscaled body, 1.2 by 2.4, and the local scale then fits it to the kind.
// The object starts inactive and belongs to this one enemy, unlike the pooled effects, which are
// only referred to by template.
GameObject* EffectObject(Parts& p, const char* name, const char* art, Color tint) {
    GameObject* obj = Point(p.root, name, {0, p.Height(1.1f), 0});
    auto* sprite = obj->AddComponent<SpriteRenderer>();
    sprite->sprite = ArtSprite(art, {1.2f, 2.4f});
    sprite->color = tint;
    sprite->sortingOrder = 10;
    obj->transform().localScale = {p.d.size, p.d.size, 1};
    obj->SetActive(false);
    return obj;
}

// The box only sizes the mover's rays: switched off at creation, so arrows meet the body parts.
Controller2D* AddMover(Parts& p) {
    // At size 1 the box is 0.7 wide and 2.1 high. Lifting it by half its height puts its lower
    // edge at the root's origin, which is the ground line.
    auto* box = p.root->AddComponent<BoxCollider2D>();
    box->size = {p.Scaled(2 * kRigHalfWidth), p.Scaled(kRigTopHeight - 0.2f)};
    box->offset = {0, box->size.y * 0.5f};
    auto* mover = p.root->AddComponent<Controller2D>();
    mover->boxcollider = box;
    mover->disableBoxColliderOnStart = true;
    // The fortress is a wall too: an enemy waiting out its cool-down stands at it, not inside it.
    mover->collisionMask = Mask(kLayerGround) | Mask(kLayerFortress);
    return mover;
}

CheckTargetHelper* AddProbe(Parts& p) {
    auto* probe = p.root->AddComponent<CheckTargetHelper>();
    probe->checkPoint = p.checkPoint;
    probe->targetLayer = Mask(kLayerFortress);
    // The probe looks further than the attack's own distance, which is the plain reach. A melee
    // kind with reach 0.5 gets max(2, 1.5) = 2, one with reach 1.5 gets 2.5; a ranged or throwing
    // kind with reach 6 gets 6.5. Reach is in world units and is not scaled by size.
    probe->detectDistance = p.d.attack == ATTACKTYPE::MELEE ? std::max(2.0f, p.d.reach + 1) : p.d.reach + 0.5f;
    return probe;
}

// Needs the check point in place, since both the damage zone and the attack are positioned from
// it.
void AddMelee(Parts& p, SmartEnemyGrounded& e) {
    const float cp = p.checkPoint->localPosition.x;
    const float width = p.d.reach + 0.3f;
    // The centre lies half a width ahead of the check point, so the zone starts there and extends
    // to the left. At size 1 with reach 1 the check point is at -0.3 and the width 1.3, so the
    // centre is -0.95 and the zone covers -1.6 to -0.3.
    GameObject* zone = Point(p.root, kMeleeDamageObject, {cp - width * 0.5f, p.checkPoint->localPosition.y, 0});
    auto* box = zone->AddComponent<BoxCollider2D>();
    box->isTrigger = true;
    box->size = {width, p.Scaled(1.2f)};
    auto* damage = zone->AddComponent<GiveDamageToTarget>();
    damage->Damage = p.d.damage;
    damage->targetLayer = Mask(kLayerFortress);
    // Handed over inactive, so the zone deals no damage merely by existing on the template.
    zone->SetActive(false);

    auto* melee = p.root->AddComponent<EnemyMeleeAttack>();
    melee->targetPlayer = Mask(kLayerFortress);
    melee->checkPoint = p.checkPoint;
    melee->meleeDamageObj = zone;
    melee->detectDistance = p.d.reach;
    melee->meleeRate = p.d.rate;
    melee->MeleeObj = p.rig.weapon;
    melee->soundAttacks = EnemySoundList(p.d.sounds.attack);
    melee->DestroyEffect = FindPrefab(kFxImpact);
    e.meleeAttack = melee;
}

// For attacks that hold a single clip: names after the first are ignored. An empty list gives
// null, and so does an unknown first name, even if a later one is known.
AudioClipPtr FirstSound(const std::vector<std::string>& names) {
    return names.empty() ? nullptr : EnemySound(names.front());
}

void AddRange(Parts& p, SmartEnemyGrounded& e) {
    auto* range = p.root->AddComponent<EnemyRangeAttack>();
    range->enemyLayer = Mask(kLayerFortress);
    range->checkPoint = p.checkPoint;
    range->shootingPoint = &Point(p.root, "ShootingPoint", {-p.Scaled(0.55f), p.Height(1.3f), 0})->transform();
    for (int i = 1; i <= p.d.muzzles; ++i) {
        // Muzzles alternate above and below the main shooting point, each pair one step further
        // out. The integer division (i + 1) / 2 gives 1, 1, 2, 2, so the offsets are 0.35, -0.35,
        // 0.7, -0.7 before scaling.
        const float up = (i % 2 ? 0.35f : -0.35f) * static_cast<float>((i + 1) / 2);
        const std::string name = "Muzzle " + std::to_string(i);
        range->shootingPointTogether.push_back(
            &Point(p.root, name.c_str(), {-p.Scaled(0.55f), p.Height(1.3f + up), 0})->transform());
    }
    range->bullet = FindPrefab(p.d.bullet);
    range->detectDistance = p.d.reach;
    range->shootingRate = p.d.rate;
    range->multiShoot = p.d.volleys;
    range->multiShootRate = p.d.volleyRate;
    range->GunObj = p.rig.weapon;
    range->skeletonAnimation = p.rig.skeleton;
    range->soundShoot = FirstSound(p.d.sounds.attack);
    e.rangeAttack = range;
}

void AddThrow(Parts& p, SmartEnemyGrounded& e) {
    auto* thrower = p.root->AddComponent<EnemyThrowAttack>();
    thrower->throwPosition = &Point(p.root, "ThrowPosition", {-p.Scaled(0.45f), p.Height(2.0f), 0})->transform();
    // The name comes from the thrower's own record, as the roster makes a bomb template for each
    // throwing enemy.
    thrower->_Grenade = FindPrefab(BombName(p.d));
    thrower->throwRate = p.d.rate;
    thrower->targetPlayer = Mask(kLayerFortress);
    thrower->checkPoint = p.checkPoint;
    thrower->radiusDetectPlayer = p.d.reach;
    thrower->soundAttack = FirstSound(p.d.sounds.attack);
    e.throwAttack = thrower;
}

// Skills are independent of the attack type, and a record may have a minion, a witch part, both or
// neither. The minion block must stay ahead of the early return, or kinds without a witch part
// would lose it.
void AddSkills(Parts& p, SmartEnemyGrounded& e) {
    if (p.d.hasMinion) {
        auto* caller = p.root->AddComponent<EnemyCallMinion>();
        caller->minion = FindPrefab(p.d.minion.enemy);
        caller->layerAsGround = Mask(kLayerGround);
        caller->numberMinionMax = p.d.minion.max;
        caller->delayCallMin = p.d.minion.delayMin;
        caller->delayCallMax = p.d.minion.delayMax;
        e.callMinion = caller;
    }
    if (!p.d.hasWitch) return;
    const WitchData& w = p.d.witch;
    auto* skill = p.root->AddComponent<DarkWitchSkill>();
    skill->rate = w.rate;
    skill->listSkills = w.skills;
    skill->SpecicalBullet = FindPrefab(w.specialBullet);
    skill->restoreSkillTime = w.restoreSkillTime;
    skill->restoreHealthPercent = w.restorePercent;
    skill->restoreFX = FindPrefab(kFxRestore);
    skill->giantHandBullet = FindPrefab(w.giantHand);
    skill->cannonObj = FindPrefab(w.cannon);
    skill->summonFX = FindPrefab(kFxSummon);
    skill->summonTime = w.summonTime;
    e.darkWitchSkill = skill;
}


void SetNumbers(const EnemyData& d, SmartEnemyGrounded& e) {
    e.enemyType = d.fly > 0 ? ENEMYTYPE::FLY : ENEMYTYPE::ONGROUND;
    // Flyers keep the height they appear at (2 above the ground), where the archers aim at them.
    if (d.fly > 0) e.gravity = 0;
    e.walkSpeed = d.walkSpeed;
    e.killPoint = d.killPoint;
    e.killHeadShoot = d.killHeadShoot;
    // Both values start equal, so the enemy appears at full health.
    e.health = e.currentHealth = d.health;
    e.canBeFreeze = d.canBeFreeze;
    e.canBePoison = d.canBePoison;
    e.canBeBurn = d.canBeBurn;
    e.canBeShock = d.canBeShock;
    e.poisonSlowSpeed = d.poisonSlow;
    e.attackType = d.attack;
    e.startBehavior = d.start;
    e.dieBehavior = d.die;
    e.hitBehavior = d.knockback ? HITBEHAVIOR::CANKNOCKBACK : HITBEHAVIOR::NONE;
    // Taken from the spawn clip's length, so the delay follows when that constant changes.
    e.spawnDelay = kSpawnClipLength;
    e.delayChasePlayerWhenDetect = d.chaseDelay;
    e.soundDie = EnemySoundList(d.sounds.die);
    e.soundDieBlow = EnemySoundList(d.sounds.dieBlow);
    e.soundSpawn = EnemySoundList(d.sounds.spawn);
}

void SetEffects(Parts& p, SmartEnemyGrounded& e) {
    const BodyMatter matter = MatterOf(EnemyArtFamily(p.d), p.d.rig);
    e.hitFX = FindPrefab(HitEffectOf(matter));
    // Left unset for bone, stone and metal, just as the explosion below is set only for kinds that
    // blow up when they die.
    if (Bleeds(matter)) e.bloodPuddleFX = FindPrefab(kFxBloodPuddle);
    if (p.d.die == DIEBEHAVIOR::BLOWUP) e.explosionFX = {FindPrefab(kFxExplosion)};
    e.dieFrozenFX = FindPrefab(kFxFrozenDeath);
    e.objFXEnemyDie = FindPrefab(kFxEnemyDie);
    e.spawnDisableFX = &Point(p.root, "SpawnDisableFX", {0, p.Height(0.3f), 0})->transform();
    // A quarter unit above the rig's top before scaling: 2.55 at size 1, 5.1 at size 2.
    e.healthBarOffset = {0, p.Height(kRigTopHeight + 0.25f)};
    e.iceFX = EffectObject(p, "IceFX", "fx.ice_block", {0.7f, 0.9f, 1, 0.6f});
    e.poisonedFX = EffectObject(p, "PoisonedFX", "fx.poison_bubbles", {0.4f, 1, 0.3f, 0.7f});
}

GameObject* Build(const EnemyData& d) {
    Parts p{d, nullptr, {}, nullptr};
    p.root = GameObject::Create(d.name);
    p.root->layer = kLayerEnemy;
    Controller2D* mover = AddMover(p);
    // The rig needs the root as its parent, and it must be stored before the attack helpers run,
    // because they copy its weapon and skeleton pointers.
    p.rig = BuildEnemyRig(p.root, d);
    // Just inside the front edge of the mover's box, at chest height. The inset of 0.05 does not
    // grow with size: x is -0.3 at size 1 and -0.65 at size 2.
    p.checkPoint = &Point(p.root, kCheckPointObject, {-(p.Scaled(kRigHalfWidth) - 0.05f), p.Height(kRigChestHeight), 0})
                        ->transform();
    CheckTargetHelper* probe = AddProbe(p);
    auto* anim = p.root->AddComponent<Animator>();
    anim->cycleOffset = CyclePhase(p.root->GetInstanceID());
    anim->SetController(EnemyController(d));
    auto* e = p.root->AddComponent<SmartEnemyGrounded>();
    e->controller = mover;
    e->checkTarget = probe;
    e->anim = anim;
    e->skeletalRig = p.rig.skeleton;
    e->entityRenderer = p.rig.skeleton;
    SetNumbers(d, *e);
    SetEffects(p, *e);
    // At most one attack component is added; the behaviour's other attack fields keep their
    // defaults.
    if (d.attack == ATTACKTYPE::MELEE) AddMelee(p, *e);
    else if (d.attack == ATTACKTYPE::RANGE) AddRange(p, *e);
    else if (d.attack == ATTACKTYPE::THROW) AddThrow(p, *e);
    AddSkills(p, *e);
    return p.root;
}

}  // namespace

// The lambda's own copy of the record backs the reference that Parts holds while Build runs.
std::unique_ptr<Prefab> MakeEnemyPrefab(const EnemyData& data) {
    return std::make_unique<Prefab>(data.name, [data] { return Build(data); });
}

}  // namespace bowhold::content
