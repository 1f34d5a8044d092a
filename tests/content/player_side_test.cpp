// The player's side of the level scenes: its templates, the wiring of a level scene, and whole runs
// of level 1 played by the archers alone.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <set>
#include <string>
#include <vector>

#include "content/Content.h"
#include "content/defence/DefenceData.h"
#include "content/defence/LevelHud.h"
#include "content/defence/PlayerPrefabs.h"
#include "content/defence/PlayerSide.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/PlayerPrefs.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Skeleton.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/GlobalValue.h"
#include "game/core/LevelEnemyManager.h"
#include "game/core/SpawnSystemHelper.h"
#include "game/defence/ArcherManager.h"
#include "game/defence/ArrowProjectile.h"
#include "game/defence/ArrowRainController.h"
#include "game/defence/BigBallCanExplode.h"
#include "game/defence/BigBallCannon.h"
#include "game/defence/FireCollider.h"
#include "game/defence/GunAndSpecialCollider.h"
#include "game/defence/GunAndSpecialExplode.h"
#include "game/defence/PlayerSetIKPosition.h"
#include "game/defence/Player_Archer.h"
#include "game/defence/Player_Cannon.h"
#include "game/defence/SpecialBoosters.h"
#include "game/defence/TheFortrest.h"
#include "game/enemies/SmartEnemyGrounded.h"
#include "game/level_ui/FloatingText.h"
#include "game/level_ui/FloatingTextManager.h"
#include "game/level_ui/MenuManager.h"
#include "game/level_ui/Menu_Victory.h"
#include "game/level_ui/UI_UI.h"
#include "game/services/AnimDisableAuto.h"
#include "game/services/SoundManager.h"
#include "tests/support/game/RuntimeFixture.h"

namespace bowhold::test {
namespace {

using content::FindPrefab;

class PlayerSideTest : public RuntimeFixture {
protected:
    PlayerSideTest() {
        content::RegisterContent(*rt);
        content::CreateBootObjects();
    }

    // Runs no frame after the load, unlike the tests that call Frames or Advance next. A test that
    // depends on the first update has to step it itself.
    void LoadLevel(int level) {
        GlobalValue::levelPlaying = level;
        rt->LoadSceneNow(std::to_string(level));
    }

    // Steps frames until `done` holds or `seconds` of game time pass; true when it held.
    bool RunUntil(const std::function<bool()>& done, double seconds) {
        // The limit is in game time, which stands still while a tutorial holds the game. A
        // condition that may meet such a hold has to release it itself, as the run of level 1
        // does. done is asked before the clock, so a condition that already holds costs no frame.
        const double end = rt->time().time + seconds;
        while (!done()) {
            if (rt->time().time >= end) return false;
            Frames(1);
        }
        return true;
    }

    // Answers Menu while there is no GameManager, so a condition may ask at any moment without
    // checking for one.
    GameState State() const { return GameManager::Instance ? GameManager::Instance->State : GameState::Menu; }
};

// Joins the names of the checks that are false, each followed by a space: {"rig", true}, {"head",
// false} gives "head ". Compared with an empty string, a single expectation then reports every
// missing reference at once instead of stopping at the first.
std::string MissingIn(const std::vector<std::pair<const char*, bool>>& checks) {
    std::string missing;
    for (const auto& [what, set] : checks)
        if (!set) missing += std::string(what) + " ";
    return missing;
}

// --- templates

TEST_F(PlayerSideTest, ProjectilesFlyOnThePlayerLayerAndHitEnemiesAndGround) {
    // A mask with one bit for each of the two layers. It is compared for equality below, so a
    // projectile that also hit a third layer, such as its own side's, would fail.
    const uint32_t wanted = LayerMask::GetMask({"Enemy", "Ground"});
    std::vector<std::string> names = {content::kArrowName, content::kCannonBallName};
    for (const char* ball : content::kSpecialBallNames) names.push_back(ball);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const Prefab* prefab = FindPrefab(name);
        ASSERT_NE(prefab, nullptr);
        // Made 20 units up, well clear of the ground at height 0.
        GameObject* copy = Instantiate(*prefab, {0, 20, 0});
        // Copies carry "(Clone)" after the template's name; the run of level 1 below finds a
        // flying arrow by that name.
        EXPECT_EQ(copy->name, name + "(Clone)");
        EXPECT_EQ(LayerMask::LayerToName(copy->layer), "Player");
        auto* flight = copy->GetComponent<ArrowProjectile>();
        ASSERT_NE(flight, nullptr);
        EXPECT_EQ(flight->LayerCollision, wanted);
        EXPECT_EQ(MissingIn({{"rig", flight->rig.get() != nullptr},
                             {"DestroyEffect", flight->DestroyEffect != nullptr},
                             {"soundHitEnemy", flight->soundHitEnemy != nullptr},
                             {"head", copy->transform().Find(content::kArrowHeadObject) != nullptr}}),
                  "");
        // The true includes inactive children, so a collider on a part that is still switched off
        // is found too.
        EXPECT_EQ(copy->GetComponentsInChildren<Collider2D>(true).size(), 0u) << "the line cast is the hit test";
    }
    GameObject* arrow = Instantiate(*FindPrefab(content::kArrowName), {0, 20, 0});
    // Checked first, because the next lines reach for the child at index 1. The flame has to stay
    // in that place and start switched off: a plain arrow does not burn.
    ASSERT_GE(arrow->transform().childCount(), 2);
    EXPECT_EQ(arrow->transform().GetChild(1)->gameObject()->name, content::kArrowFlameObject);
    EXPECT_FALSE(arrow->transform().GetChild(1)->gameObject()->activeSelf());
    EXPECT_NE(arrow->GetComponent<ArrowProjectile>()->hitImageBlood, nullptr);
}

TEST_F(PlayerSideTest, PooledTemplatesExistAndHideThemselves) {
    for (const content::PooledTemplate& entry : content::PooledPlayerTemplates()) {
        SCOPED_TRACE(entry.name);
        const Prefab* prefab = FindPrefab(entry.name);
        ASSERT_NE(prefab, nullptr);
        GameObject* copy = Instantiate(*prefab);
        // One of these two behaviours has to be there, since nothing else in this test puts the
        // copy away.
        EXPECT_TRUE(copy->GetComponent<AnimDisableAuto>() || copy->GetComponent<FloatingText>());
        // Each template has to be finished within 3 seconds. One that stayed active would remain
        // on screen after its effect was over.
        Advance(3);
        EXPECT_FALSE(copy->activeSelf());
    }
    auto* text = Instantiate(*FindPrefab(content::kFloatingTextName))->GetComponent<FloatingText>();
    ASSERT_NE(text, nullptr);
    EXPECT_NE(text->floatingText.get(), nullptr);
}


// --- a level scene

TEST_F(PlayerSideTest, LevelSceneStagesTheFortressAtTheLeftOfAnEighteenUnitView) {
    LoadLevel(1);
    Frames(1);
    Camera* cam = Camera::main();
    ASSERT_NE(cam, nullptr);
    EXPECT_TRUE(cam->gameObject()->CompareTag("MainCamera"));
    EXPECT_TRUE(cam->orthographic);
    // orthographicSize is half the height of the view, so twice the size times the aspect is its
    // width. At 16:9 a size of 5.0625 gives 5.0625 * 1.7778 * 2 = 18.
    EXPECT_NEAR(cam->orthographicSize * cam->aspect() * 2, 18, 0.01);
    // Half of the 18 units to either side of the camera; the places below are measured from these
    // edges.
    const float left = cam->transform()->position().x - 9, right = cam->transform()->position().x + 9;

    TheFortrest* fortress = TheFortrest::Instance;
    ASSERT_NE(fortress, nullptr);
    EXPECT_EQ(LayerMask::LayerToName(fortress->gameObject()->layer), "Fortress");
    auto* wall = fortress->GetComponent<Collider2D>();
    ASSERT_NE(wall, nullptr);
    EXPECT_FALSE(wall->isTrigger);
    // The wall's right face, which the enemies run up against, has to lie inside the view but
    // within 4 units of its left edge.
    EXPECT_LT(wall->bounds().max().x, left + 4) << "the wall stands at the left edge";
    EXPECT_GT(wall->bounds().max().x, left);
    EXPECT_EQ(fortress->maxLifeGray, 208);  // a fresh store's story progress

    GameObject* ground = GameObject::Find("Ground");
    ASSERT_NE(ground, nullptr);
    EXPECT_EQ(LayerMask::LayerToName(ground->layer), "Ground");
    // A ray dropped from height 5, three units beyond the right edge, against the ground layer
    // alone. It has to strike the surface at height 0, or an enemy coming in from there would have
    // nothing to stand on.
    const RaycastHit2D under = Physics2D::Raycast({right + 3, 5}, {0, -1}, 10, LayerMask::GetMask({"Ground"}));
    ASSERT_TRUE(under) << "the ground reaches past the enemies' entry";
    EXPECT_NEAR(under.point.y, 0, 1e-4);
    EXPECT_LT(content::kSpawnerX, right) << "enemies enter on screen";
}

TEST_F(PlayerSideTest, LevelSceneWiresEveryRequiredReference) {
    LoadLevel(1);
    ArcherManager* m = ArcherManager::Instance;
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(m->archers.size(), 5u);
    for (const Ref<Player_Archer>& ref : m->archers) {
        Player_Archer* a = ref.get();
        ASSERT_NE(a, nullptr);
        SCOPED_TRACE(a->gameObject()->name);
        EXPECT_TRUE(a->isFacingRight());
        // The list is evaluated in full before MissingIn sees it, so an entry that looks inside
        // the skeleton tests the pointer first. Without that, a missing skeleton would crash the
        // test instead of being named.
        EXPECT_EQ(MissingIn({{"arrow", a->arrow == FindPrefab(content::kArrowName)},
                             {"skeleton", a->skeleton.get() != nullptr},
                             {"fireBone", a->skeleton && a->skeleton->FindBone(a->fireBone)},
                             {"ik", a->playerSetIKPosition && a->skeleton &&
                                        a->skeleton->FindBone(a->playerSetIKPosition->boneName)},
                             {"anim", a->anim.get() != nullptr},
                             {"weaponEffect", a->weaponEffect != nullptr},
                             {"soundShoot", !a->soundShoot.empty()}}),
                  "");
        // Each later archer is compared with the first. A shared record would let a change to one
        // archer's weapon reach the others.
        if (a != m->archers.front().get()) {
            EXPECT_NE(a->weaponEffect, m->archers.front()->weaponEffect) << "each archer keeps its own record";
        }
    }
    ASSERT_EQ(m->weapons.size(), 4u);
    ASSERT_EQ(m->super_weapons.size(), 2u);
    std::vector<Player_Cannon*> units;
    // The order matters for the index sums below: plain cannons first, then the 4 weapons, then
    // the 2 super weapons.
    for (const auto* list : {&m->cannons, &m->weapons, &m->super_weapons})
        for (const Ref<Player_Cannon>& ref : *list) units.push_back(ref.get());
    // One name for each unit after the plain cannons: the first four for the weapons, the last two
    // for the super weapons. The sizes asserted above keep the index within these six.
    const char* balls[] = {"b1", "b2", "b3", "b4", "b5", "b6"};
    for (size_t i = 0; i < units.size(); ++i) {
        Player_Cannon* c = units[i];
        ASSERT_NE(c, nullptr);
        SCOPED_TRACE(c->gameObject()->name);
        EXPECT_EQ(MissingIn({{"arrow", c->arrow != nullptr},
                             {"cannonBody", c->cannonBody.get() != nullptr},
                             {"firePoint", c->firePoint.get() != nullptr},
                             {"startFX", c->startFX != nullptr}}),
                  "");
        // Counts from the first unit after the plain cannons: with n of them, unit n gets index 0
        // and "b1", unit n + 4 gets index 4 and "b5". For a plain cannon the unsigned subtraction
        // wraps round to a huge number, so the value may be used only behind the comparison in the
        // next line.
        const size_t special = i - m->cannons.size();
        const Prefab* ball = i >= m->cannons.size() ? FindPrefab(balls[special]) : FindPrefab(content::kCannonBallName);
        EXPECT_EQ(c->arrow, ball);
    }
    // The manager's own references, compared as one text like those of the units, so a failure
    // lists all that are unset.
    EXPECT_EQ(MissingIn({{"objSpecialFire", m->objSpecialFire.get() != nullptr},
                         {"objSpecialShield", m->objSpecialShield.get() != nullptr},
                         {"objSpecialSlow", m->objSpecialSlow.get() != nullptr},
                         {"objSpecialDamage", m->objSpecialDamage.get() != nullptr},
                         {"objPoisonCloud", m->objPoisonCloud.get() != nullptr},
                         {"objGunFire", m->objGunFire.get() != nullptr},
                         {"objGunEletric", m->objGunEletric.get() != nullptr},
                         {"objSuperSpecialSlow", m->objSuperSpecialSlow.get() != nullptr},
                         {"objSuperSpecialForce", m->objSuperSpecialForce.get() != nullptr},
                         {"MyIncreaseArrowSlider", m->MyIncreaseArrowSlider.get() != nullptr},
                         {"MyIncreaseArrowImage", m->MyIncreaseArrowImage.get() != nullptr},
                         {"MyTiredSlider", m->MyTiredSlider.get() != nullptr},
                         {"MyTiredImage", m->MyTiredImage.get() != nullptr},
                         {"particlesystemToTired", m->particlesystemToTired.get() != nullptr},
                         {"particleSystemToLifeGray", m->particleSystemToLifeGray.get() != nullptr},
                         {"switchArrowSound", m->switchArrowSound != nullptr},
                         {"objWeapons", m->objWeapons.get() != nullptr},
                         {"objCannons", m->objCannons.get() != nullptr}}),
              "");
}

TEST_F(PlayerSideTest, LevelSceneWiresTheAreaWeaponsBoostersAndScreens) {
    LoadLevel(1);
    ArcherManager* m = ArcherManager::Instance;
    ASSERT_NE(m, nullptr);
    for (GameObject* gun : {m->objGunFire.get(), m->objGunEletric.get()}) {
        auto* g = gun->GetComponent<GunAndSpecialExplode>();
        ASSERT_NE(g, nullptr) << gun->name;
        // Both guns have to name the first archer of the list, not just any archer.
        EXPECT_TRUE(g->objGun && g->explodeCollider && g->archer == m->archers.front() && g->myShakeCamera) << gun->name;
        auto* zone = g->explodeCollider->GetComponent<GunAndSpecialCollider>();
        ASSERT_NE(zone, nullptr);
        // Zones are also looked up by the name of their object, so renaming one in the scene
        // without its entry here would leave the lookup empty.
        EXPECT_NE(GunAndSpecialCollider::Find(zone->gameObject()->name), nullptr) << zone->gameObject()->name;
        EXPECT_GT(zone->myDamageExplode, 0);
    }
    // The same behaviour serves fire and poison, and IsPoison tells them apart. Inactive children
    // are searched too, so the effects need not be burning for this check.
    auto* fire = m->objSpecialFire->GetComponentInChildren<FireCollider>(true);
    auto* poison = m->objPoisonCloud->GetComponentInChildren<FireCollider>(true);
    ASSERT_TRUE(fire && poison);
    EXPECT_FALSE(fire->IsPoison());
    EXPECT_TRUE(poison->IsPoison());
    EXPECT_TRUE(fire->fireCollider && poison->fireCollider);

    SpecialBoosters* b = SpecialBoosters::Instance;
    ASSERT_NE(b, nullptr);
    // Each entry covers a group, so a failure names the group and not the single reference. In the
    // last one the bomb's reference is tested before GetComponent is called through it.
    EXPECT_EQ(MissingIn({{"gauges", b->imageBoosterSkill && b->imageBoosterShield && b->imageBoosterSlow &&
                                        b->imageBoosterDamage && b->imageBoosterArcher},
                         {"animators", b->animBoosterSkill && b->animBoosterShield && b->animBoosterSlow &&
                                           b->animBoosterDamage && b->animBoosterArcher},
                         {"buttons", b->buttonSpecialBoostBomb && b->buttonSpecialBoostDamage &&
                                         b->buttonSpecialBoostShield && b->buttonSpecialBoostStun},
                         {"effects", b->objShiedlEffect && b->objSlowlEffect && b->objDamagelEffect},
                         {"bomb", b->objBigBallCannon && b->objBigBallCannon->GetComponent<BigBallCannon>()}}),
              "");
    auto* sensor = GameObject::Find(content::kSensorObject);
    ASSERT_NE(sensor, nullptr);
    // A trigger reports the enemies that enter it without stopping them; a solid collider here
    // would hold them off the wall.
    EXPECT_TRUE(sensor->GetComponent<BigBallCanExplode>()->myCollider->isTrigger);
    ASSERT_NE(ArrowRainController::Instance, nullptr);
    EXPECT_TRUE(ArrowRainController::Instance->beginFX && ArrowRainController::Instance->endFX);

    MenuManager* menu = MenuManager::Instance;
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->uiControl);
    UI_UI* hud = menu->uiControl.get();
    EXPECT_EQ(MissingIn({{"UI", menu->UI.get() != nullptr},
                         {"VictotyUI", menu->VictotyUI && menu->VictotyUI->GetComponent<Menu_Victory>()},
                         {"FailUI", menu->FailUI.get() != nullptr},
                         {"myImageLifeBar", menu->myImageLifeBar.get() != nullptr},
                         {"imageIncreaseLifeGray", menu->imageIncreaseLifeGray.get() != nullptr},
                         {"objButtonStrongerCastle", menu->objButtonStrongerCastle.get() != nullptr},
                         {"healthSlider", hud->healthSlider.get() != nullptr},
                         {"health", hud->health.get() != nullptr},
                         {"enemyWavePercentSlider", hud->enemyWavePercentSlider.get() != nullptr},
                         {"pointTxt", hud->pointTxt.get() != nullptr},
                         {"levelName", hud->levelName.get() != nullptr}}),
              "");
    auto* stars = menu->VictotyUI->GetComponent<Menu_Victory>();
    EXPECT_TRUE(stars->Star1 && stars->Star2 && stars->Star3 && stars->ObjButtons);
    ASSERT_NE(FloatingTextManager::Instance, nullptr);
    // Compares the addresses of templates: the manager has to hold the registered one, not a copy
    // that looks the same.
    EXPECT_EQ(FloatingTextManager::Instance->FloatingText, FindPrefab(content::kFloatingTextName));
    ASSERT_NE(SoundManager::Instance, nullptr);
    EXPECT_NE(SoundManager::Instance->soundExplosion, nullptr);

    std::set<std::string> pooled;
    // Collected by name, so the check does not depend on the order of the preload list.
    for (const Prefab* p : SpawnSystemHelper::instance->objectsToPreload) pooled.insert(p->name);
    for (const char* name : {content::kFloatingTextName, content::kFxArrowDust, content::kFxMuzzleFlash, "[FX] Explosion"})
        EXPECT_TRUE(pooled.count(name)) << name;
}


// --- reach of the defences, on the level's own stage

// An enemy of the roster standing at x (a flyer hovering where the spawner lets it out, 2 units up),
// alive and idle once its spawn is over.
SmartEnemyGrounded* Stand(const std::string& name, float x) {
    GameObject* obj = Instantiate(*FindPrefab(name), {x, 0.01f, 0});
    auto* enemy = obj->GetComponent<SmartEnemyGrounded>();
    // Moved after Instantiate, because the kind is known only from the copy's own behaviour.
    if (enemy->enemyType == ENEMYTYPE::FLY) obj->transform().SetPosition({x, 2, 0});
    // Keeps the enemy at x, so a hit or a miss depends on the aim alone.
    enemy->walkSpeed = 0;
    return enemy;
}

// The tracking is not what is tried here: every archer is handed the target. An enemy standing
// still is the hard case (a walker walks into arrows aimed at where it stood): a marksman stops to
// shoot about 7 units from the wall, and flyers hover over the field.
TEST_F(PlayerSideTest, ArrowsReachWalkersAndFlyersAcrossTheField) {
    struct Case {
        const char* enemy;
        float x;
    };
    // Walkers and flyers each stand at a nearer and a farther place, since arrows that reach one
    // distance or height may fall short of another.
    const Case cases[] = {{"[Enemy] M1 Basic Skeleton", -3}, {"[Enemy] M13 Marksmen", 1},
                          {"[Enemy] Flying One Eye", -2},    {"[Enemy] Flying One Eye", 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.enemy) + " at " + std::to_string(c.x));
        // Each enemy gets a runtime of its own, which is why content and boot objects are
        // registered again. An arrow or enemy left from the case before could otherwise decide the
        // result.
        Restart();
        content::RegisterContent(*rt);
        content::CreateBootObjects();
        LoadLevel(1);
        SmartEnemyGrounded* enemy = Stand(c.enemy, c.x);
        // Read before the first frame of the case, when no arrow can have struck yet.
        const int full = enemy->currentHealth;
        const bool hurt = RunUntil(
            [&] {
                for (const Ref<Player_Archer>& a : ArcherManager::Instance->archers)
                    if (a && !a->target) a->target = enemy;
                return enemy->currentHealth < full;
            },
            5);
        EXPECT_TRUE(hurt);
    }
}

TEST_F(PlayerSideTest, SensorSeesEnemiesAtTheWallAndTheBombStrikesThem) {
    LoadLevel(1);
    // Close to the wall, where the sensor can see the enemy; it does not walk, so it stays there
    // for the bomb.
    SmartEnemyGrounded* enemy = Stand("[Enemy] M3 Heavy Warrior", -4.5f);
    Advance(1.5);
    // The sensor reports through preferences, one key for the bomb and one for the guns. The
    // fallback of 0 makes a missing key fail.
    EXPECT_EQ(PlayerPrefs::GetInt("BigBallCanExplode", 0), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("GunAndSpecialExplode", 0), 1);
    // Taken after the wait, so that what the archers did in those 1.5 seconds is not credited to
    // the bomb.
    const int before = enemy->currentHealth;
    GameObject* bomb = SpecialBoosters::Instance->objBigBallCannon.get();
    // Switching the object on is what sets the bomb off. Half a second later it has struck and
    // switched itself off again, ready for the next use.
    bomb->SetActive(true);
    Advance(0.5);
    EXPECT_FALSE(bomb->activeSelf());
    // The archers keep shooting meanwhile, so the bomb's damage is the least it lost.
    EXPECT_LE(enemy->currentHealth, before - bomb->GetComponent<BigBallCannon>()->damageBomb);
}

// --- whole runs, with a player who does nothing

TEST_F(PlayerSideTest, ArchersAloneWinLevelOne) {
    LoadLevel(1);
    bool arrowFlew = false;
    // The condition does three jobs on each frame: it puts the card away, notes an arrow in flight
    // and looks for the end. The card has to be handled here, because game time would otherwise
    // stop before the 120 seconds could run out.
    const bool ended = RunUntil(
        [&] {
            // The tutorial card holds the game until it is put away, as a player would.
            if (GameObject* card = MenuManager::Instance->objTutorial.get(); card && card->activeSelf())
                GameObject::Find("Tutorial")->SendMessage("HideTutorial");
            // Once true it stays true. Arrows are short-lived and none may be left at the end, so
            // they have to be seen during the run.
            arrowFlew = arrowFlew || GameObject::Find(std::string(content::kArrowName) + "(Clone)");
            // Stops at a defeat as well, so a lost level fails at once on the state below and does
            // not wait for the time limit.
            return State() == GameState::Success || State() == GameState::GameOver;
        },
        120);
    ASSERT_TRUE(ended) << "still running after 120 s";
    EXPECT_EQ(State(), GameState::Success);
    EXPECT_TRUE(arrowFlew);
    // A win has to come after the last enemy was let out, not in a pause between waves.
    EXPECT_EQ(LevelEnemyManager::Instance->currentSpawn, LevelEnemyManager::Instance->totalEnemy);
    EXPECT_GT(GameManager::Instance->Point, 0);
    EXPECT_GT(GameManager::Instance->CoinBattle, 0);
    EXPECT_GT(TheFortrest::Instance->currentLifeGray, 0);
}

// With the archers holding fire, the skeletons walk up to the wall and beat on it.
TEST_F(PlayerSideTest, EnemiesAtTheWallHurtTheFortressUntilItFalls) {
    PlayerPrefs::SetInt("IsPlayNoAttack", 1);
    GlobalValue::SetLevelPass(8);  // past the tutorial card
    LoadLevel(1);
    Frames(1);
    TheFortrest* fortress = TheFortrest::Instance;
    ASSERT_NE(fortress, nullptr);
    // Remembered before anyone arrives, so the first blow shows as a drop. What is measured is the
    // gray life; currentHealth is expected to stay full meanwhile.
    const float full = fortress->currentLifeGray;
    ASSERT_TRUE(RunUntil([&] { return fortress->currentLifeGray < full; }, 40)) << "no enemy reached the wall";
    EXPECT_EQ(State(), GameState::Playing);
    EXPECT_EQ(fortress->currentHealth, fortress->maxHealth) << "the gray life is the pool in use";

    // Leaves one point, so the next blow ends the level and the test need not sit through the
    // whole siege.
    fortress->currentLifeGray = 1;
    ASSERT_TRUE(RunUntil([&] { return State() != GameState::Playing; }, 20));
    EXPECT_EQ(State(), GameState::GameOver);
    // The fail screen does not have to come with the change of state; two seconds leave room for a
    // delay.
    Advance(2);
    EXPECT_TRUE(MenuManager::Instance->FailUI->activeSelf());
}


// --- defence.json

std::string DefenceError(const std::string& text) {
    try {
        content::ParseDefence(text, "defence.json");
    } catch (const content::DefenceDataError& error) {
        return error.what();
    }
    return "";
}

// The same numbers of archers, weapons and super weapons that the level scene is expected to hold
// above, so a change to the file has to be followed there.
TEST(DefenceData, ShippedFileHoldsTheWholeSide) {
    const content::DefenceData& d = content::ShippedDefence();
    EXPECT_EQ(d.archers.size(), 5u);
    EXPECT_EQ(d.weapons.size(), 4u);
    EXPECT_EQ(d.superWeapons.size(), 2u);
    EXPECT_GT(d.fortress.maxHealth, 0);
}

TEST(DefenceData, BrokenFilesAreRefusedWithTheFieldNamed) {
    // The real file is read as plain text, and each broken case is this text with one edit, so
    // everything else in it is valid.
    std::string shipped;
    {
        std::ifstream in(content::DataDir() / "defence.json");
        std::ostringstream text;
        text << in.rdbuf();
        shipped = text.str();
    }
    // The unchanged text has to pass first. Otherwise a case below could be refused for a reason
    // that has nothing to do with its edit.
    ASSERT_EQ(DefenceError(shipped), "");
    // Changes the first place where the text occurs, with spacing and all. If the data file was
    // edited and the snippet is gone, the expectation names it and the text comes back unchanged.
    const auto replaced = [&](const std::string& from, const std::string& to) {
        std::string t = shipped;
        const size_t at = t.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? t : t.replace(at, from.size(), to);
    };
    struct Case {
        std::string text, mentions;
    };
    // In turn: a misspelt key is named as it was written, one archer less is refused, a pair with
    // a single number is refused, and a minimum of 9 is reported through the maximum it exceeds.
    // The last is cut off after its first brace, where no field can be named, so the file is.
    const Case cases[] = {
        {replaced("\"shakeAmount\"", "\"shakeAmont\""), "shakeAmont"},
        {replaced("[[-6.5, 5], ", "["), "archers"},
        {replaced("\"rest\": [0.5, 3.0]", "\"rest\": [0.5]"), "rest"},
        {replaced("\"damageMin\": 5,", "\"damageMin\": 9,"), "damageMax"},
        {"{", "defence.json"},
    };
    for (const Case& c : cases) {
        const std::string error = DefenceError(c.text);
        EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
        // The message stays on one line, so it can be printed as a single entry.
        EXPECT_EQ(error.find('\n'), std::string::npos);
    }
}

}  // namespace
}  // namespace bowhold::test
