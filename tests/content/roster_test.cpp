// The enemy roster: every template builds whole, the data file is validated, and enemies built from
// it walk to the fortress and hurt it with each kind of attack.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "content/Content.h"
#include "content/enemies/AttackerNames.h"
#include "content/enemies/EnemyData.h"
#include "content/enemies/EnemyPool.h"
#include "content/enemies/EnemyRig.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Skeleton.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/GameLevelSetup.h"
#include "game/core/GameManager.h"
#include "game/core/GlobalValue.h"
#include "game/core/LevelEnemyManager.h"
#include "game/core/SpawnSystemHelper.h"
#include "game/defence/CheckTargetHelper.h"
#include "game/defence/SimpleProjectile.h"
#include "game/defence/TheFortrest.h"
#include "game/enemies/CharacterBodyPart.h"
#include "game/enemies/Controller2D.h"
#include "game/enemies/DarkWitchSkill.h"
#include "game/enemies/EnemyMeleeAttack.h"
#include "game/enemies/EnemyRangeAttack.h"
#include "game/enemies/EnemyThrowAttack.h"
#include "game/enemies/HealthBarEnemyNew.h"
#include "game/enemies/RosterNames.h"
#include "game/enemies/SmartEnemyGrounded.h"
#include "game/enemies/ThrownBomb.h"
#include "tests/support/content/Battlefield.h"
#include "tests/support/game/RuntimeFixture.h"
#include "tests/support/game/StandInFortress.h"

namespace bowhold::test {
namespace {

using content::FindPrefab;

// Gives each test a runtime with the physics world and content registered, but no scene loaded.
// Tests that need the field call LoadArena, those about a real level load that level's scene, and
// checks on bare prefabs load nothing.
class RosterTest : public RuntimeFixture {
protected:
    RosterTest() { Prepare(); }

    // Kept apart from the constructor because a test that restarts the runtime has to run it again
    // before it can load the arena. The scene is only registered here; its objects are built when
    // LoadArena loads it.
    void Prepare() {
        Physics2D::EnsureWorld(*rt);
        content::RegisterContent(*rt);
        rt->RegisterScene("Arena", [](Scene&) {
            GameObject::Create("GameManager")->AddComponent<GameManager>();
            test::BuildBattlefield();
            auto* pool = GameObject::Create("SpawnSystemHelper")->AddComponent<SpawnSystemHelper>();
            content::AddEnemyPool(*pool, content::RequiredEnemyNames());
        });
    }

    // Ground, the stand-in fortress and a pool for every enemy, with the run already playing.
    void LoadArena() {
        // The scene must load first: its builder creates the GameManager that Instance refers to
        // on the next line.
        rt->LoadSceneNow("Arena");
        GameManager::Instance->StartGame();
    }

    // Returns null both for a name without a prefab and for a prefab whose root lacks
    // SmartEnemyGrounded, so a test can report the name instead of crashing. No frame runs here;
    // callers that check state set up at start-up step the runtime themselves.
    SmartEnemyGrounded* Spawn(const std::string& name, float x) {
        const Prefab* prefab = FindPrefab(name);
        if (!prefab) return nullptr;
        return Instantiate(*prefab, Vector3{x, 0.5f, 0})->GetComponent<SmartEnemyGrounded>();
    }
};

// Looks only at components on obj itself, not on its children, so an operation bound on a child
// does not count. Components that are not Behaviours are skipped by the cast.
bool BindsOperation(GameObject& obj, const std::string& op) {
    for (const auto& c : obj.components())
        if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->FindOperation(op)) return true;
    return false;
}

// Expects a whole copy that has already run a frame. An ASSERT here leaves only this helper, so
// after a missing part the calling test still goes on to its other checks.
void ExpectBodyParts(GameObject& root) {
    for (const char* name : {"body", "bone_001", "head"}) {
        SCOPED_TRACE(name);
        CharacterBodyPart* part = nullptr;
        // Searches by object name among the parts in the hierarchy; a null result after the loop
        // means the rig has no such hit box.
        for (CharacterBodyPart* p : root.GetComponentsInChildren<CharacterBodyPart>())
            if (p->gameObject()->name == name) part = p;
        ASSERT_NE(part, nullptr);
        EXPECT_EQ(LayerMask::LayerToName(part->gameObject()->layer), "Enemy");
        // The links are compared as pointers with this very copy, so a part wired to the prefab or
        // to another copy of the same enemy fails.
        EXPECT_EQ(part->owner.get(), &root);
        EXPECT_EQ(part->ownerDamage.get(), root.GetComponent<SmartEnemyGrounded>());
        Collider2D* collider = part->gameObject()->GetComponent<Collider2D>();
        ASSERT_NE(collider, nullptr);
        EXPECT_TRUE(collider->inSimulation());
    }
    // Follows the link from a part through its damage owner to toNameEnemy, which must end at the
    // same component it started from.
    EXPECT_EQ(root.GetComponentInChildren<CharacterBodyPart>()->ownerDamage->toNameEnemy.get(),
              root.GetComponent<SmartEnemyGrounded>());
}

// The hooks each attack clip calls, once per play.
std::vector<std::string> AttackHooks(ATTACKTYPE attack) {
    // The order in each list counts, because the caller compares whole vectors: the melee start
    // must come before its end. NONE leaves the switch and gives an empty list, so an enemy that
    // does not attack may carry no such hook in its clips.
    switch (attack) {
        case ATTACKTYPE::MELEE: return {"AnimMeleeAttackStart", "AnimMeleeAttackEnd"};
        case ATTACKTYPE::RANGE: return {"AnimShoot"};
        case ATTACKTYPE::THROW: return {"AnimThrow"};
        case ATTACKTYPE::NONE: break;
    }
    return {};
}

// Gathers the hooks of all clips into one list and compares it whole with AttackHooks. For a MELEE
// enemy the result must be exactly AnimMeleeAttackStart, AnimMeleeAttackEnd; a hook that is
// missing, doubled, swapped or left in a second clip makes the lists differ.
void ExpectAnimation(GameObject& root, const SmartEnemyGrounded& e) {
    ASSERT_TRUE(e.anim);
    ASSERT_TRUE(e.anim->isInitialized());
    EXPECT_GT(e.anim->GetClipLength("Die"), 0);
    std::vector<std::string> hooks;
    for (const ClipPtr& clip : e.anim->animationClips()) {
        for (const AnimationEvent& event : clip->events()) {
            // Applies to events of every name, not just the attack hooks: one that no behaviour on
            // the root binds would have nothing to call.
            EXPECT_TRUE(BindsOperation(root, event.functionName)) << clip->name << " calls " << event.functionName;
            // With a start position of 0, rfind can match only at the beginning, so this is a
            // prefix test. Other events have been checked for a binding above but stay out of the
            // attack list.
            if (event.functionName.rfind("Anim", 0) == 0) hooks.push_back(event.functionName);
        }
    }
    EXPECT_EQ(hooks, AttackHooks(e.attackType));
}

// Checks only the component that the enemy's own attackType calls for; NONE needs nothing. The
// pointer to the component is asserted first because the following lines read through it.
void ExpectAttack(const SmartEnemyGrounded& e) {
    switch (e.attackType) {
        case ATTACKTYPE::MELEE:
            ASSERT_TRUE(e.meleeAttack);
            EXPECT_TRUE(e.meleeAttack->meleeDamageObj);
            // The damage object must be inactive on a freshly spawned enemy, before any strike.
            EXPECT_FALSE(e.meleeAttack->meleeDamageObj->activeSelf());
            break;
        case ATTACKTYPE::RANGE:
            ASSERT_TRUE(e.rangeAttack);
            EXPECT_NE(e.rangeAttack->bullet, nullptr);
            EXPECT_NE(e.rangeAttack->shootingPoint, nullptr);
            break;
        case ATTACKTYPE::THROW:
            ASSERT_TRUE(e.throwAttack);
            EXPECT_NE(e.throwAttack->_Grenade, nullptr);
            break;
        case ATTACKTYPE::NONE: break;
    }
}

TEST_F(RosterTest, EveryTemplateBuildsWholeAndItsClipsCallWhatItBinds) {
    LoadArena();
    ASSERT_NE(HealthBarEnemyNew::resource, nullptr);
    std::vector<SmartEnemyGrounded*> enemies;
    // A failed Spawn is stored as null rather than skipped, which keeps index i of this list in
    // step with index i of RequiredEnemyNames in the loop below.
    for (const std::string& name : content::RequiredEnemyNames()) enemies.push_back(Spawn(name, 0));
    // One frame runs for all copies together before the checks, which read state such as the
    // initialized animator and the colliders in the simulation.
    Frames(1);
    for (size_t i = 0; i < enemies.size(); ++i) {
        const std::string& name = content::RequiredEnemyNames()[i];
        SCOPED_TRACE(name);
        SmartEnemyGrounded* e = enemies[i];
        ASSERT_NE(e, nullptr);
        GameObject& root = *e->gameObject();
        EXPECT_EQ(root.name, name + "(Clone)");
        EXPECT_EQ(LayerMask::LayerToName(root.layer), "Enemy");
        EXPECT_TRUE(e->controller);
        EXPECT_TRUE(e->checkTarget);
        ASSERT_TRUE(e->skeletalRig);
        EXPECT_NE(e->skeletalRig->FindBone("weapon"), nullptr);
        EXPECT_TRUE(e->healthBar);
        EXPECT_GT(e->health, 0);
        ExpectBodyParts(root);
        ExpectAnimation(root, *e);
        ExpectAttack(*e);
    }
}

TEST_F(RosterTest, BulletsAndBombsAreWiredToHurtTheFortress) {
    const uint32_t fortress = LayerMask::GetMask({"Fortress"});
    for (const std::string& name : content::RequiredBulletNames()) {
        SCOPED_TRACE(name);
        // No arena is loaded here: the wiring is read straight from a fresh copy, and nothing is
        // fired.
        GameObject* copy = Instantiate(*FindPrefab(name));
        auto* bullet = copy->GetComponent<SimpleProjectile>();
        ASSERT_NE(bullet, nullptr);
        EXPECT_GT(bullet->Damage, 0);
        // Equality, not overlap: a mask that held Fortress and also Enemy would fail.
        EXPECT_EQ(bullet->LayerCollision, fortress);
        ASSERT_NE(copy->GetComponent<Collider2D>(), nullptr);
        EXPECT_TRUE(copy->GetComponent<Collider2D>()->isTrigger);
        // The name passed is that of the copy, not of the prefab, so the lookup has to recognise a
        // bullet by its name as it stands in play.
        EXPECT_TRUE(SimpleProjectile::IsHardened(copy->name));
    }
    for (const content::EnemyData& e : content::ShippedRoster().enemies) {
        if (e.attack != ATTACKTYPE::THROW) continue;
        SCOPED_TRACE(e.name);
        // Reaches the bomb through the enemy that throws it and builds it directly, so the link
        // from enemy to bomb is tested along with the bomb, without waiting for a throw.
        GameObject* bomb = Instantiate(*FindPrefab(e.name))->GetComponent<EnemyThrowAttack>()->_Grenade->build();
        ASSERT_NE(bomb->GetComponent<Rigidbody2D>(), nullptr);
        auto* blast = bomb->GetComponent<ThrownBomb>();
        ASSERT_NE(blast, nullptr);
        // The damage travels from the enemy's data entry to the bomb; a bomb left with a default
        // value would fail for an entry whose damage differs from it.
        EXPECT_EQ(blast->damage, e.damage);
        EXPECT_EQ(blast->targetLayer, fortress);
    }
}

TEST_F(RosterTest, TheWitchCarriesHerSkillsAndTheSummonerHisMinions) {
    LoadArena();
    SmartEnemyGrounded* witch = Spawn("[BOSS] WITCH", 0);
    Frames(1);
    ASSERT_TRUE(witch->darkWitchSkill);
    const DarkWitchSkill& skill = *witch->darkWitchSkill;
    EXPECT_FALSE(skill.listSkills.empty());
    // Compares prefab pointers, so the skill must refer to the registered prefab itself; another
    // prefab with equal contents would not do.
    EXPECT_EQ(skill.SpecicalBullet, FindPrefab("[ENEMY] Special Fireball"));
    EXPECT_EQ(skill.giantHandBullet, FindPrefab("[Enemy] Giant hand"));
    EXPECT_EQ(skill.cannonObj, FindPrefab("[Enemy] Cannon"));
    EXPECT_NE(skill.restoreFX, nullptr);
    EXPECT_NE(skill.summonFX, nullptr);

    SmartEnemyGrounded* summoner = Spawn("[BOSS] BOSS M9 Undead Summoner", 4);
    Frames(1);
    ASSERT_TRUE(summoner->callMinion);
    // The summoner needs both halves: the callMinion component and a clip of non-zero length to
    // play with it.
    EXPECT_GT(summoner->anim->GetClipLength("CallMinion"), 0);
}

// Each way of attacking, on foot and in flight, reaches the fortress from where the enemy stops.
TEST_F(RosterTest, EachKindOfAttackHurtsTheFortress) {
    const char* const kCases[] = {
        "[Enemy] M1 Basic Skeleton", "[Enemy] M7 Evil Mage",    "[Enemy] Throw Bomber_3", "[Enemy] Throw Bomber 1",
        "[Enemy] Flying One Eye",    "[Enemy] Flying One Eye 1", "[Enemy] Robot 8",       "[Enemy] Cannon",
        "[BOSS] BOSS M17",
    };
    for (const char* name : kCases) {
        SCOPED_TRACE(name);
        // Every case gets a fresh runtime, so hits by the previous enemy cannot count for this
        // one. Prepare has to follow, since LoadArena needs the scene registered in the new
        // runtime.
        Restart();
        Prepare();
        LoadArena();
        SmartEnemyGrounded* e = Spawn(name, 2);
        ASSERT_NE(e, nullptr);
        test::StandInFortress* fortress = test::StandInFortress::Instance;
        ASSERT_NE(fortress, nullptr);
        // Stops at the first hit, or gives up after 60 * 30 = 1800 frames, which is 30 s at 60
        // frames a second. An enemy that never arrives therefore fails the next check instead of
        // hanging the test.
        for (int i = 0; i < 60 * 30 && fortress->hitsTaken == 0; ++i) Frames(1);
        EXPECT_GT(fortress->hitsTaken, 0);
        EXPECT_LT(fortress->currentHealth, fortress->maxHealth);
        Advance(6);  // and it goes on attacking from outside the wall
        EXPECT_GE(fortress->hitsTaken, 2);
        // The right edge of the wall is its centre plus half its width. For a wall centred at 0
        // and 2 wide the edge is 1, and the enemy must stand beyond 0.99; the 0.01 allows for
        // rounding at the point of contact.
        EXPECT_GT(e->transform()->position().x, test::kFortressX + test::kFortressWidth / 2 - 0.01f);
    }
}

bool AnyShown(Runtime& runtime, const char* name) { return runtime.FindShown(name) != nullptr; }

// A body lies for its die clip and 2 s, a flyer vanishes at once, a robot bursts with pooled effects.
TEST_F(RosterTest, DeathsLeaveTheFieldAsTheirKindSays) {
    LoadArena();
    SmartEnemyGrounded* skeleton = Spawn("[Enemy] M1 Basic Skeleton", 2);
    SmartEnemyGrounded* eye = Spawn("[Enemy] Flying One Eye", 3);
    SmartEnemyGrounded* robot = Spawn("[Enemy] Robot 2", 4);
    Frames(2);
    // A single blow of 1e6 has to kill each of the three, since one frame later the flyer and the
    // robot must already be gone.
    for (SmartEnemyGrounded* e : {skeleton, eye, robot})
        e->TakeDamage(1e6f, {0, 0}, e->transform()->position(), nullptr, BODYPART::BODY);
    Frames(1);
    EXPECT_FALSE(eye->gameObject()->activeSelf());
    EXPECT_FALSE(robot->gameObject()->activeSelf());
    // Looked for right after the deaths, because a burst puts itself away again and would be
    // missed after the long wait below.
    EXPECT_TRUE(AnyShown(*rt, "[FX] Explosion(Clone)"));
    EXPECT_TRUE(skeleton->gameObject()->activeSelf());
    // The length is read from the clip, so the test follows changes to the animation. With a die
    // clip of 1 s the body lies for 3 s: it is checked at about 2.8 s, still there, and at about
    // 3.1 s, gone.
    const double lies = skeleton->anim->GetClipLength("Die") + 2;
    Advance(lies - 0.2);
    EXPECT_TRUE(skeleton->gameObject()->activeSelf());
    Advance(0.3);
    EXPECT_FALSE(skeleton->gameObject()->activeSelf());
    EXPECT_TRUE(AnyShown(*rt, "[FX] Enemy Die(Clone)"));
}

// The level's waves bring the real roster onto the field, walking at the fortress its archers defend.
// Copies let out together do not march in step: their legs swing at phases of their own, while
// where they walk and where their hit boxes are stay the same for both.
TEST_F(RosterTest, CopiesWalkOutOfStepWithTheSameStepsAndHitBoxes) {
    LoadArena();
    // The two start 2 units apart, so later checks compare the distance each has walked, not where
    // it stands.
    SmartEnemyGrounded* a = Spawn(std::string(roster::kBasicSkeleton), 5);
    SmartEnemyGrounded* b = Spawn(std::string(roster::kBasicSkeleton), 7);
    ASSERT_TRUE(a && b);
    Advance(2.2);
    // Both must be in the walk state, or a difference in limb angles could come from two different
    // clips rather than from two phases of one.
    ASSERT_TRUE(a->anim->GetCurrentAnimatorStateInfo().IsName("Walk"));
    ASSERT_TRUE(b->anim->GetCurrentAnimatorStateInfo().IsName("Walk"));
    // Finds the bone by its path below the given enemy's own root, so the same name yields a
    // separate transform for each copy.
    const auto local = [](SmartEnemyGrounded* e, std::string_view bone) -> Transform& {
        Transform* t = e->transform()->Find(content::BonePath(bone));
        EXPECT_NE(t, nullptr) << bone;
        return *t;
    };
    const auto angle = [&](SmartEnemyGrounded* e, std::string_view bone) { return local(e, bone).localEulerAngles.z; };
    // The leg and arm differences are added, so one limb may happen to agree while the other does
    // not: 2 degrees at the leg and 4 at the arm give 6 and pass.
    EXPECT_GT(std::abs(angle(a, "leg_left") - angle(b, "leg_left")) + std::abs(angle(a, "arm") - angle(b, "arm")), 5.0f);
    // Subtracts each start position: if both have walked 1.5 to the left, 3.5 - 5 and 5.5 - 7 both
    // give -1.5.
    EXPECT_FLOAT_EQ(a->transform()->position().x - 5, b->transform()->position().x - 7);
    EXPECT_FLOAT_EQ(angle(a, "body"), angle(b, "body"));
    // From here the body angle, the height of the hip's parent and the head's world height must
    // agree, which holds the hit boxes level while the limbs differ.
    EXPECT_FLOAT_EQ(local(a, "hip").parent()->localPosition.y, local(b, "hip").parent()->localPosition.y);
    EXPECT_FLOAT_EQ(local(a, "head").position().y, local(b, "head").position().y);
}

TEST_F(RosterTest, LevelTenSendsRealEnemiesTowardsTheFortress) {
    // The boot objects and levelPlaying are set up before the scene loads, and levelPlaying
    // matches the scene's name.
    content::CreateBootObjects();
    GlobalValue::levelPlaying = 10;
    rt->LoadSceneNow("10");
    ASSERT_NE(TheFortrest::Instance, nullptr);
    Advance(12);
    // Fatal, because front() on an empty list is undefined.
    ASSERT_FALSE(LevelEnemyManager::Instance->listEnemySpawned.empty());
    GameObject* first = LevelEnemyManager::Instance->listEnemySpawned.front().get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name, "[Enemy] M6 Peasant(Clone)");
    auto* enemy = first->GetComponent<SmartEnemyGrounded>();
    ASSERT_NE(enemy, nullptr);
    // Either sign of progress is enough, because the time of the first arrow is not fixed: the
    // enemy has lost health, or it has walked more than 2 units left of the spawner.
    EXPECT_TRUE(enemy->currentHealth < enemy->health || first->transform().position().x < content::kSpawnerX - 2);
}

TEST_F(RosterTest, LevelPoolHoldsTheEffectsAndTheBulletsItsEnemiesFire) {
    content::CreateBootObjects();
    GlobalValue::levelPlaying = 201;
    rt->LoadSceneNow("201");
    const auto& preload = SpawnSystemHelper::instance->objectsToPreload;
    // Compares by name and scans the whole preload list, so it finds a prefab wherever the level's
    // set-up placed it.
    auto holds = [&](const char* name) {
        for (const Prefab* p : preload)
            if (p->name == name) return true;
        return false;
    };
    EXPECT_TRUE(holds("[FX] Hit"));
    EXPECT_TRUE(holds("[FX] Explosion"));
    EXPECT_TRUE(holds("[ENEMY] Special Fireball"));  // the witch's special fire
    EXPECT_TRUE(holds("Cannon Skeleton"));           // her cannon's
    // The negative check gives the others their meaning: a pool filled with every bullet of the
    // roster would pass them and fail here.
    EXPECT_FALSE(holds("[ENEMY] Robot Bullet 7"));
    // The two lists run in parallel, one count for each prefab, so their sizes must agree.
    EXPECT_EQ(preload.size(), SpawnSystemHelper::instance->objectsToPreloadTimes.size());
}

// Bone sheds dust, metal throws sparks, stone chips, and only flesh bleeds; each effect is a pooled
// burst that plays again every time it is shown and puts itself away.
TEST_F(RosterTest, EachKindShedsWhatItIsMadeOf) {
    LoadArena();
    // The bleeds flag stands for whether a blood puddle effect is set at all; the hit effect is
    // checked by name for every kind.
    struct Case {
        std::string_view kind;
        const char* hit;
        bool bleeds;
    } cases[] = {
        {roster::kBasicSkeleton, "[FX] Bone Dust", false}, {roster::kRobot5, "[FX] Sparks", false},
        {roster::kCannon, "[FX] Sparks", false},           {roster::kE4, "[FX] Stone Chips", false},
        {roster::kPeasant, "[FX] Blood Splash", true},     {roster::kBoss1, "[FX] Blood Splash", true},
        {roster::kBoss21, "[FX] Sparks", false},           {roster::kBoss3, "[FX] Stone Chips", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind));
        // The effects are read straight after spawning, with no frame in between, so they must
        // already be set on the instantiated copy.
        SmartEnemyGrounded* e = Spawn(std::string(c.kind), 3);
        ASSERT_NE(e, nullptr);
        ASSERT_NE(e->hitFX, nullptr);
        EXPECT_EQ(e->hitFX->name, c.hit);
        EXPECT_EQ(e->bloodPuddleFX != nullptr, c.bleeds);
    }
    const Prefab* sparks = FindPrefab("[FX] Sparks");
    ASSERT_NE(sparks, nullptr);
    GameObject* fx = Instantiate(*sparks, Vector3{0, 1, 0});
    // The second round matters most: by then the effect has switched itself off, and showing it
    // must start a new burst. Particles are counted after 2 frames, and a further second must be
    // enough for it to go inactive.
    for (int round = 0; round < 2; ++round) {
        fx->SetActive(true);
        Frames(2);
        EXPECT_GT(fx->GetComponent<ParticleSystem>()->particleCount(), 4) << "round " << round;
        Advance(1);
        EXPECT_FALSE(fx->activeSelf()) << "round " << round;
    }
}

// --- enemies.json ---------------------------------------------------------------------------

std::string ParseError(const std::string& entry, const std::string& bullets = "[]") {
    // Wraps the entry in a complete document, so a test writes only the part it is about. The text
    // may hold several objects separated by commas, as the case of a name defined twice does. Only
    // EnemyDataError is caught; an exception of an unrelated type escapes and fails the test.
    try {
        // The last argument, false, lets a roster of a single enemy through; with true the parser
        // also demands the required templates, as a later test shows.
        content::ParseEnemyRoster(R"({"enemies": [)" + entry + R"(], "bullets": )" + bullets + "}", "enemies.json", false);
    } catch (const content::EnemyDataError& error) {
        return error.what();
    }
    // A fixed text instead of an empty string, so an input that was wrongly accepted shows plainly
    // in the failure output.
    return "(no error)";
}

// The rules name templates by the constants of RosterNames.h: each must be one the data defines,
// of the right kind, and each template the data defines must have its prefab.
TEST(EnemyData, RosterNamesAreTheShippedTemplates) {
    // Checked both ways: each constant must lead to a data entry, and each data entry to a prefab.
    const content::EnemyRoster& roster = content::ShippedRoster();
    for (std::string_view name : roster::kEnemies) EXPECT_NE(roster.FindEnemy(name), nullptr) << name;
    for (std::string_view name : roster::kBullets) EXPECT_NE(roster.FindBullet(name), nullptr) << name;
    // A family is a prefix, not a full name, so at least one enemy must start with it.
    for (std::string_view family : {roster::kBossFamily, roster::kRobotFamily}) {
        const bool named = std::any_of(roster.enemies.begin(), roster.enemies.end(),
                                       [&](const content::EnemyData& e) { return e.name.starts_with(family); });
        EXPECT_TRUE(named) << "no template of the family " << family;
    }
    for (const content::EnemyData& e : roster.enemies) EXPECT_NE(FindPrefab(e.name), nullptr) << e.name;
    for (const content::BulletData& b : roster.bullets) EXPECT_NE(FindPrefab(b.name), nullptr) << b.name;
}

// Every boss has a name for its banner and the epic cards, and each name's key is a boss template
// or a rig of the data: a renamed template would otherwise show its roster code.
TEST(EnemyData, EveryBossAndCodedKindIsNamedInBothLanguages) {
    constexpr std::string_view kBoss = "[BOSS] ";  // the bosses and the witch
    const content::EnemyRoster& roster = content::ShippedRoster();
    for (const content::EnemyData& e : roster.enemies) {
        if (e.name.starts_with(kBoss)) {
            EXPECT_NE(content::BossName(e.name), nullptr) << e.name;
        }
    }
    // The opposite direction: a name whose key no longer matches a boss entry fails, and the null
    // check comes before the boss's name is read.
    for (const content::AttackerName& n : content::BossNames()) {
        const content::EnemyData* boss = roster.FindEnemy(n.key);
        EXPECT_TRUE(boss && boss->name.starts_with(kBoss)) << n.key;
    }
    for (const content::AttackerName& n : content::KindNames()) {
        // Kinds are keyed by rig, not by template name, so one entry serves all enemies drawn with
        // that rig.
        const bool drawn = std::any_of(roster.enemies.begin(), roster.enemies.end(),
                                       [&](const content::EnemyData& e) { return e.rig == n.key; });
        EXPECT_TRUE(drawn) << n.key;
    }
    for (auto table : {content::BossNames(), content::KindNames()})
        for (const content::AttackerName& n : table) {
            EXPECT_STRNE(n.name.en, "") << n.key;
            EXPECT_STRNE(n.name.pt, "") << n.key;
        }
}

TEST(EnemyData, MalformedEntriesAreNamedInOneLine) {
    // Has no braces, so a case can append one more field before closing the object: with health it
    // becomes {"name": "A", "rig": "skeleton", "attack": "MELEE", "health": 0}.
    const std::string kOk = R"("name": "A", "rig": "skeleton", "attack": "MELEE")";
    // Each message is matched as a part of the error, so some cases give only its telling piece.
    // An entry without a name is reported by its position, counted from 1.
    const struct {
        std::string entry;
        std::string message;
    } kCases[] = {
        {"{" + kOk + R"(, "health": 0})", R"(enemies.json: enemy "A": field "health" must be at least 1, got 0)"},
        {"{" + kOk + R"(, "helth": 10})", R"(enemies.json: enemy "A": unknown field "helth")"},
        {"{" + kOk + R"(, "health": 10, "health": 20})", R"(enemies.json: "A": duplicate field "health")"},
        {R"({"name": "A", "rig": "dragon", "attack": "MELEE"})", R"(enemies.json: enemy "A": field "rig" names an unknown rig "dragon")"},
        {R"({"name": "A", "rig": "skeleton"})", R"(enemies.json: enemy "A": missing field "attack")"},
        {R"({"name": "A", "rig": "skeleton", "attack": "RANGE"})", R"(enemies.json: enemy "A": a RANGE attack needs a "bullet")"},
        {R"({"name": "A", "rig": "skeleton", "attack": "RANGE", "bullet": "B"})",
         R"(enemies.json: enemy "A": field "bullet" names an unknown bullet "B")"},
        {"{" + kOk + R"(, "die": "RAGDOLL"})", R"(enemies.json: enemy "A": field "die" must be one of NORMAL, DESTROY, BLOWUP, got "RAGDOLL")"},
        {"{" + kOk + R"(, "start": "PARACHUTE"})", R"(field "start" must be one of NONE, BURROWUP, WALK_LEFT)"},
        {"{" + kOk + R"(, "clips": {"die": -1}})", R"(enemies.json: enemy "A", clips: field "die" must lie in)"},
        {"{" + kOk + R"(, "sounds": {"die": ["boom"]}})", R"(enemy "A", sounds: field "die" names an unknown sound "boom")"},
        {"{" + kOk + R"(, "minion": {"enemy": "Nobody"}})", R"(enemy "A": minion names an unknown enemy "Nobody")"},
        {"{" + kOk + "}, {" + kOk + "}", R"(enemies.json: enemy "A": defined twice)"},
        {R"({"rig": "skeleton", "attack": "MELEE"})", R"(enemies.json: enemy entry 1: missing field "name")"},
        {"{" + kOk + R"(, "tint": [1, 2, 0]})", R"(field "tint" must be [r, g, b] with each in 0..1)"},
    };
    for (const auto& c : kCases) {
        const std::string error = ParseError(c.entry);
        EXPECT_NE(error.find(c.message), std::string::npos) << c.entry << "\n  gave: " << error;
        // Keeps the error on one line, whatever the entry contained.
        EXPECT_EQ(error.find('\n'), std::string::npos);
    }
    // The control case: the bare entry is valid, so the errors above come from the field that was
    // added, changed or left out.
    EXPECT_EQ(ParseError("{" + kOk + "}"), "(no error)");
    // The enemy here is the valid one, so the error can come only from the bullet with speed 0.
    EXPECT_NE(ParseError("{" + kOk + "}", R"([{"name": "B", "art": "x", "speed": 0}])")
                  .find(R"(enemies.json: bullet "B": field "speed" must be positive, got 0)"),
              std::string::npos);
}

TEST(EnemyData, AFileMissingTemplatesOrBrokenJsonSaysSo) {
    // The error must be catchable as LevelDataError here and as EnemyDataError below, so code that
    // handles either type sees it.
    EXPECT_THROW(content::ParseEnemyRoster(R"({"enemies": []})", "enemies.json", true), content::LevelDataError);
    try {
        // Needs no failure after the call, because the check above has shown that the same input
        // throws.
        content::ParseEnemyRoster(R"({"enemies": []})", "enemies.json", true);
    } catch (const content::EnemyDataError& error) {
        EXPECT_NE(std::string(error.what()).find(R"(missing templates: "[Enemy] M1 Basic Skeleton")"), std::string::npos);
    }
    try {
        // The text breaks off inside the array. With false as the last argument, missing templates
        // cannot be the cause of the error.
        content::ParseEnemyRoster(R"({"enemies": [)", "enemies.json", false);
        ADD_FAILURE() << "no error";
    } catch (const content::EnemyDataError& error) {
        // Another prefix test by rfind at 0: the file name and the wording are fixed, while the
        // byte position after them is left open.
        EXPECT_EQ(std::string(error.what()).rfind("enemies.json: invalid JSON at byte", 0), 0u) << error.what();
    }
}

}  // namespace
}  // namespace bowhold::test
