// The content registry: templates, scenes and the objects that outlive scenes.

#include "content/Content.h"

#include <gtest/gtest.h>

#include "game/core/GameLevelSetup.h"
#include "game/core/GameManager.h"
#include "game/core/GlobalValue.h"
#include "game/core/LevelEnemyManager.h"
#include "game/core/LevelWave.h"
#include "game/core/MyInit.h"
#include "game/core/SpawnSystemHelper.h"
#include "game/enemies/SmartEnemyGrounded.h"
#include "tests/support/game/RuntimeFixture.h"

namespace bowhold::test {
namespace {

// Each test gets a new fixture, so the constructor registers the content on that test's own
// runtime. Boot objects are not made here; the tests that need them call CreateBootObjects
// themselves.
class ContentTest : public RuntimeFixture {
protected:
    ContentTest() { content::RegisterContent(*rt); }
};

TEST_F(ContentTest, EveryRosterNameIsAnEnemyTemplate) {
    for (const std::string& name : content::RosterNames()) {
        SCOPED_TRACE(name);
        const Prefab* prefab = content::FindPrefab(name);
        ASSERT_NE(prefab, nullptr);
        // A second lookup must give the same pointer, because spawn entries are matched to
        // templates by address, as the boot test below does.
        EXPECT_EQ(prefab, content::FindPrefab(name));
        GameObject* copy = Instantiate(*prefab);
        EXPECT_EQ(copy->name, name + "(Clone)");
        EXPECT_EQ(LayerMask::LayerToName(copy->layer), "Enemy");
        EXPECT_NE(copy->GetComponent<SmartEnemyGrounded>(), nullptr);
    }
    // Unknown and empty names give a null pointer instead of a substitute template.
    EXPECT_EQ(content::FindPrefab("[Enemy] Nobody"), nullptr);
    EXPECT_EQ(content::FindPrefab(""), nullptr);
}

TEST_F(ContentTest, RegistersTheSplashHomeAndEveryLevel) {
    EXPECT_TRUE(rt->HasScene("Logo"));
    EXPECT_TRUE(rt->HasScene("Menu"));
    for (int level : content::RequiredStoryLevels()) EXPECT_TRUE(rt->HasScene(std::to_string(level))) << level;
    for (const char* layer : {"Ground", "Enemy", "Fortress", "Player"}) EXPECT_GE(LayerMask::NameToLayer(layer), 8) << layer;
}

// The two checks bracket the delay: the splash is still up at 1.9 s and gone by 2.4 s. The second
// half loads level 2 over the splash at once, and the scene must still be level 2 two frames
// later.
TEST_F(ContentTest, SplashGoesHomeAfterItsDelayUnlessReplacedFirst) {
    rt->LoadSceneNow("Logo");
    rt->Advance(1.9);
    EXPECT_EQ(rt->ActiveSceneName(), "Logo");
    rt->Advance(0.5);
    EXPECT_EQ(rt->ActiveSceneName(), "Menu");

    rt->LoadSceneNow("Logo");
    rt->LoadSceneNow("2");
    rt->RunFrames(2);
    EXPECT_EQ(rt->ActiveSceneName(), "2");
}

TEST_F(ContentTest, BootObjectsHoldEveryLevelsWavesAndAreMadeOnce) {
    content::CreateBootObjects();
    // The second call must add nothing; the counts below would read 2 if it built the objects
    // again.
    content::CreateBootObjects();
    int setups = 0, inits = 0;
    for (GameObject* obj : rt->persistentScene().Objects()) {
        if (obj->GetComponent<GameLevelSetup>()) ++setups;
        if (obj->GetComponent<MyInit>()) ++inits;
    }
    EXPECT_EQ(setups, 1);
    EXPECT_EQ(inits, 1);

    ASSERT_NE(GameLevelSetup::Instance, nullptr);
    const auto& waves = GameLevelSetup::Instance->levelWaves;
    ASSERT_EQ(waves.size(), content::Levels().size());
    for (LevelWave* wave : waves) EXPECT_EQ(wave->gameObject()->parentObject(), GameLevelSetup::Instance->gameObject());

    // GetLevelWave takes no argument, so the level is chosen through this global, which has to be
    // set before the call.
    GlobalValue::levelPlaying = 1;
    const std::vector<EnemyWave>* level1 = GameLevelSetup::Instance->GetLevelWave();
    ASSERT_NE(level1, nullptr);
    ASSERT_EQ(level1->size(), 1u);
    const EnemySpawn& spawn = level1->front().enemySpawns.at(0);
    EXPECT_EQ(spawn.enemy, content::FindPrefab("[Enemy] M1 Basic Skeleton"));
    EXPECT_EQ(spawn.numberEnemy, 3);
    EXPECT_FLOAT_EQ(spawn.rate, 4.9f);

    // Passing through two scenes must not lose any waves, since their parent lives in the
    // persistent scene.
    rt->LoadSceneNow("1");
    rt->LoadSceneNow("Menu");
    EXPECT_EQ(GameLevelSetup::Instance->levelWaves.size(), content::Levels().size());
}

TEST_F(ContentTest, LevelSceneHoldsTheRunAndItsOpeningStartsIt) {
    content::CreateBootObjects();
    GlobalValue::levelPlaying = 2;
    rt->LoadSceneNow("2");
    for (const char* name : {"GameManager", "LevelEnemyManager", "SpawnSystemHelper", "MenuManager"})
        EXPECT_NE(rt->FindShown(name), nullptr) << name;
    ASSERT_NE(LevelEnemyManager::Instance, nullptr);
    // The spawner's transform and its 2D spawnPosition have to agree, so both are compared with
    // the same constant.
    EXPECT_EQ(LevelEnemyManager::Instance->transform()->position(), (Vector3{content::kStorySpawnerX, 0, 0}));
    EXPECT_EQ(LevelEnemyManager::Instance->spawnPosition, (Vector2{content::kStorySpawnerX, 0}));
    EXPECT_EQ(content::SpawnerXFor(705), content::kSpawnerX) << "the challenges keep the point they were tuned for";

    // The run starts by itself between 0.9 s and 1.1 s after the load. The enemy total is read
    // only after that, when the state is already Playing.
    rt->Advance(0.9);
    EXPECT_EQ(GameManager::Instance->State, GameState::Menu);
    rt->Advance(0.2);
    EXPECT_EQ(GameManager::Instance->State, GameState::Playing);
    EXPECT_EQ(LevelEnemyManager::Instance->totalEnemy, 4);
}

}  // namespace
}  // namespace bowhold::test
