/*
 * Assembles the player's half of a level scene and connects its parts. BuildPlayerSide fills one
 * PlayerSide value step by step, and later steps read what earlier ones stored: the armament needs
 * the first archer and the stage, the archer manager needs the archers, armament and HUD, and the
 * boosters need the manager. Pointers are copied at that moment, so a step moved too early would
 * wire in nulls or empty lists. AddPlayerSidePool separately turns the pooled templates into
 * preload entries.
 */
#include "content/defence/PlayerSide.h"

#include "content/Content.h"
#include "content/audio/ContentSounds.h"
#include "content/audio/SoundManagerClips.h"
#include "content/defence/ArcherRig.h"
#include "content/defence/DefenceData.h"
#include "content/defence/PlayerPrefabs.h"
#include "engine/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/physics/Physics2D.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/core/SpawnSystemHelper.h"
#include "game/defence/ArcherManager.h"
#include "game/defence/ArrowRainBtn.h"
#include "game/defence/Player_Archer.h"
#include "game/defence/Player_Cannon.h"
#include "game/defence/SpecialBoosters.h"
#include "game/level_ui/FloatingTextManager.h"
#include "game/level_ui/ShakeCamera.h"
#include "engine/render/Camera.h"
#include "game/services/SoundManager.h"

namespace bowhold::content {
namespace {

constexpr int kBurstOrder = 30;  // over the wall and the archers

// A short burst that plays only when the game restarts it.
ParticleSystem* Burst(const char* name, Vector2 at, Color color) {
    GameObject* obj = GameObject::Create(name);
    obj->layer = kLayerPlayer;
    obj->transform().localPosition = {at.x, at.y, 0};
    auto* ps = obj->AddComponent<ParticleSystem>();
    ps->main.loop = false;
    ps->main.playOnAwake = false;
    ps->main.duration = 0.5f;
    // Particles live 0.8 seconds against a duration of 0.5, so they can still be fading after the
    // emission time is over.
    ps->main.startLifetime = 0.8f;
    ps->main.startSpeed = {1, 3};
    ps->main.startSize = 0.2f;
    ps->main.startColor = color;
    // There is no steady stream; the particles come from the single burst entry added next.
    ps->emission.rateOverTime = 0;
    ps->emission.bursts.push_back({});
    ps->shape.shapeType = ParticleShapeType::Circle;
    ps->shape.radius = 1;
    auto* look = obj->AddComponent<ParticleSystemRenderer>();
    look->blend = ParticleBlendMode::Additive;  // a glow over the wall and the archers
    look->fadeOverLifetime = true;
    look->sortingOrder = kBurstOrder;
    return ps;
}

// Wraps raw pointers in Ref handles through the vector's range constructor, keeping their order;
// an empty list gives an empty list.
template <class T>
std::vector<Ref<T>> Refs(const std::vector<T*>& units) {
    return {units.begin(), units.end()};
}

ArcherManager* BuildArcherManager(const PlayerSide& side, const DefenceData& data) {
    auto* m = GameObject::Create(kArcherManagerObject)->AddComponent<ArcherManager>();
    m->archers = Refs(side.archers);
    const Armament& a = side.armament;
    m->cannons = Refs(a.cannons);
    m->weapons = Refs(a.weapons);
    m->super_weapons = Refs(a.superWeapons);
    m->switchAbilitySound = m->switchArrowSound = Sounds().switchItem;
    const Vector2 row = data.archers.front();
    m->particlesystemToTired = Burst("TiredCure", {row.x, row.y + 1}, {0.4f, 1, 0.4f, 1});
    const FortressData& f = data.fortress;
    // Half the height above the fortress's position: a position y of 1 and a height of 4 put the
    // burst at 3.
    m->particleSystemToLifeGray = Burst("LifeGrayBurst", {f.position.x, f.position.y + f.size.y * 0.5f}, {0.8f, 0.8f, 1, 1});
    const LevelHud& hud = side.hud;
    m->MyIncreaseArrowSlider = hud.arrowPowerBar;
    m->MyIncreaseArrowImage = hud.arrowPowerImage;
    m->MyTiredSlider = hud.tiredBar;
    m->MyTiredImage = hud.tiredImage;
    m->objSpecialFire = a.specialFire;
    // The booster slots follow a fixed order that BuildBoosters relies on too: 0 skill, 1 shield,
    // 2 slow, 3 damage, 4 archer. Reordering the HUD's slots means changing the indices in both
    // functions.
    m->objSpecialShield = hud.boosters[1].group;
    m->objSpecialSlow = hud.boosters[2].group;
    m->objSpecialDamage = hud.boosters[3].group;
    m->objPoisonCloud = a.poisonCloud;
    m->objGunFire = a.gunFire;
    m->objGunEletric = a.gunEletric;
    m->objSuperSpecialSlow = a.superSlowEffect;
    m->objSuperSpecialForce = a.superForceEffect;
    // The same group as objSpecialShield, so switching it through one field also shows through the
    // other; the slow group is held twice in the same way.
    m->objImageShield = hud.boosters[1].group;
    m->objImageSlow = hud.boosters[2].group;
    m->objImageTpm = hud.boosters[4].group;
    m->objWeapons = a.weaponGroup;
    m->objCannons = a.cannonGroup;
    return m;
}

SpecialBoosters* BuildBoosters(const PlayerSide& side) {
    auto* b = GameObject::Create(kBoostersObject)->AddComponent<SpecialBoosters>();
    const auto& w = side.hud.boosters;
    b->imageBoosterSkill = w[0].gauge;
    b->imageBoosterShield = w[1].gauge;
    b->imageBoosterSlow = w[2].gauge;
    b->imageBoosterDamage = w[3].gauge;
    b->imageBoosterArcher = w[4].gauge;
    b->animBoosterSkill = w[0].ready;
    b->animBoosterShield = w[1].ready;
    b->animBoosterSlow = w[2].ready;
    b->animBoosterDamage = w[3].ready;
    b->animBoosterArcher = w[4].ready;
    b->buttonSpecialBoostBomb = w[0].button;
    b->buttonSpecialBoostShield = w[1].button;
    b->buttonSpecialBoostStun = w[2].button;
    b->buttonSpecialBoostDamage = w[3].button;
    b->buttonSpecialBoostArcher = w[4].button;
    const Armament& a = side.armament;
    b->objBigBallCannon = a.bomb;
    b->objShiedlEffect = a.shieldEffect;
    b->objSlowlEffect = a.slowEffect;
    b->objDamagelEffect = a.damageEffect;
    // Copies the pointer as it stands now, so BuildArcherManager's result must already be stored
    // in the side, or this would be null.
    b->manager = side.archerManager;
    return b;
}

void WireArrowRain(const LevelHud& hud) {
    GameObject* button = hud.arrowRainButton->gameObject();
    button->AddComponent<ArrowRainBtn>();
    // The handler is named by a string, so the compiler cannot catch a renamed method. The
    // component added above sits on the same object that the call is aimed at.
    hud.arrowRainButton->onClick.AddCall(button, "Shoot");
}

// Balls leave from inside the wall and the bomb is thrown through it; neither may catch on it.
void SetCollisionRules() {
    Physics2D::IgnoreLayerCollision(kLayerPlayer, kLayerFortress);
    Physics2D::IgnoreLayerCollision(kLayerPlayer, kLayerPlayer);
}

}  // namespace

PlayerSide BuildPlayerSide() {
    const DefenceData& data = ShippedDefence();
    SetCollisionRules();
    PlayerSide side;
    auto* sound = GameObject::Create(kSoundManagerObject)->AddComponent<SoundManager>();
    AssignSoundManagerClips(*sound);
    side.sound = sound;
    side.stage = BuildStage(data);
    for (size_t i = 0; i < data.archers.size(); ++i)
        side.archers.push_back(BuildArcher(static_cast<int>(i), data.archers[i].x, data.archers[i].y, data.archer));
    // Calling front() needs a non-empty row, so the loop above must have run and the data must
    // list at least one archer.
    side.armament = BuildArmament(data, side.archers.front(), side.stage.shake);
    side.hud = BuildLevelHud();
    // Joins the HUD's text manager to the stage's camera, so it has to follow both builds.
    side.hud.floatingTexts->myCamera = side.stage.camera;
    WireArrowRain(side.hud);
    side.archerManager = BuildArcherManager(side, data);
    side.boosters = BuildBoosters(side);
    return side;
}

void AddPlayerSidePool(SpawnSystemHelper& pool) {
    for (const PooledTemplate& entry : PooledPlayerTemplates()) {
        const Prefab* prefab = FindPrefab(entry.name);
        // A template without a prefab is left out of both lists, so it cannot shift the pairing of
        // the others.
        if (!prefab) continue;
        pool.objectsToPreload.push_back(prefab);
        // The two lists run in parallel: the count at index i belongs to the prefab at index i, so
        // they must be appended together.
        pool.objectsToPreloadTimes.push_back(entry.copies);
    }
}

}  // namespace bowhold::content
