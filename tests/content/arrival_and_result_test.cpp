// Enemies walking in from past the screen's edge, a boss's banner and bar, the victory
// celebration, and result screens that no lesson covers.

#include <gtest/gtest.h>

#include <map>

#include "content/Content.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Time.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/GlobalValue.h"
#include "game/core/LevelEnemyManager.h"
#include "game/defence/TheFortrest.h"
#include "game/enemies/Enemy.h"
#include "game/level_ui/BossHealthBar.h"
#include "game/level_ui/MenuManager.h"
#include "game/level_ui/Tutorial.h"
#include "game/level_ui/VictoryCelebration.h"
#include "tests/support/game/RuntimeFixture.h"

namespace bowhold::test {
namespace {

// Plays real levels frame by frame and checks what the player would see as enemies arrive, a boss
// appears, and a battle is won or lost. A test loads a level through LoadLevel, then reaches the
// spawner, menu, fortress and game manager through their shared Instance pointers, which are only
// of use once a scene is loaded. Content has to be registered before that: the fixture does it
// once, and a test that calls Restart must do it again. The constant here is the world x beyond
// which an enemy counts as out of view.
constexpr float kScreenRight = 9;

class ArrivalAndResultTest : public RuntimeFixture {
protected:
    ArrivalAndResultTest() { content::RegisterContent(*rt); }

    // Progress and level number are set before the scene loads, so that its objects start up with
    // them. Scenes are named by their number, and callers pass level - 1 as levelPass, as if the
    // player had just reached this level.
    void LoadLevel(int level, int levelPass) {
        content::CreateBootObjects();
        GlobalValue::SetLevelPass(levelPass);
        GlobalValue::levelPlaying = level;
        rt->LoadSceneNow(std::to_string(level));
        Advance(1.2);  // the opening banner
        PutCardsAway();
    }

    // Puts away the lessons found at this moment; one that opens later needs its own handling,
    // like the flag set in the story level test.
    void PutCardsAway() {
        for (Tutorial* t : rt->FindObjectsOfType<Tutorial>()) t->gameObject()->SetActive(false);
    }

    // An object under a hidden parent counts as not shown, and so does an empty reference. A bare
    // EXPECT_FALSE therefore also passes when the object does not exist.
    static bool Shown(const Ref<GameObject>& obj) { return obj && obj->activeInHierarchy(); }

    // Places an enemy without waiting for its wave, at the spawner's height and under its
    // transform, and adds it to the spawned list as well. A level must be loaded and the name must
    // be a known prefab, since both are used unchecked.
    Enemy* SpawnAt(const char* name, float x) {
        LevelEnemyManager* spawner = LevelEnemyManager::Instance;
        Ref<GameObject> copy = Instantiate(*content::FindPrefab(name), Vector3{x, spawner->spawnPosition.y, 0});
        copy->transform().SetParent(spawner->transform());
        spawner->listEnemySpawned.push_back(copy);
        return copy->GetComponent<Enemy>();
    }
};

// Where each enemy of a story level is when it first comes into view: walkers have landed, flyers
// keep their height.
TEST_F(ArrivalAndResultTest, EnemiesComeIntoViewOnTheGroundOrAtTheirFlyingHeight) {
    // Were the spawner inside the view, enemies would be measured at their starting point instead
    // of after walking in.
    EXPECT_GT(content::kStorySpawnerX, kScreenRight);
    for (int level : {5, 9}) {
        SCOPED_TRACE(level);
        Restart();
        content::RegisterContent(*rt);
        PlayerPrefs::SetInt("tutorialToTired", 1);  // its lesson would hold the game before the crowd comes
        LoadLevel(level, level - 1);
        std::map<int, float> firstSeenY;
        for (int frame = 0; frame < 60 * 40; ++frame) {
            Frames(1);
            for (const Ref<GameObject>& obj : LevelEnemyManager::Instance->listEnemySpawned) {
                // Passes over destroyed enemies, inactive ones and those still beyond the right
                // edge.
                if (!obj || !obj->activeInHierarchy() || obj->transform().position().x > kScreenRight) continue;
                auto* enemy = obj->GetComponent<Enemy>();
                const float y = obj->transform().position().y;
                // emplace succeeds only for an id not yet in the map, so an enemy is measured in
                // its first visible frame and skipped from then on.
                if (!firstSeenY.emplace(obj->GetInstanceID(), y).second) continue;
                if (enemy->enemyType == ENEMYTYPE::FLY) EXPECT_NEAR(y, 2, 0.05) << obj->name;
                else EXPECT_NEAR(y, 0, 0.05) << obj->name << " dropped into view";
            }
        }
        // Without this the test would pass even if no enemy ever came into view.
        EXPECT_GT(firstSeenY.size(), 5u);
    }
}

TEST_F(ArrivalAndResultTest, ABossIsAnnouncedAndItsBarFollowsItsHealthUntilItDies) {
    LoadLevel(1, 0);
    auto* bar = rt->FindObjectsOfType<BossHealthBar>().front();
    // One unit short of the arrival line, far enough that half a second of walking must not yet
    // set off the announcement.
    Enemy* boss = SpawnAt("[BOSS] BOSS 1", bar->arriveX + 1);
    Advance(0.5);
    EXPECT_FALSE(Shown(bar->objBar)) << "nothing is announced before the boss shows";
    // The limit of 600 frames keeps a boss that never arrives from hanging the test; the
    // assertions below then fail instead.
    for (int i = 0; i < 600 && boss->transform()->position().x > bar->arriveX; ++i) Frames(1);
    // One more frame, in case the bar updated before the boss took its last step.
    Frames(1);
    ASSERT_TRUE(Shown(bar->objBar));
    ASSERT_TRUE(Shown(bar->objBanner));
    EXPECT_EQ(bar->textBanner->text, "OGRE CHIEF");
    EXPECT_EQ(bar->textName->text, "OGRE CHIEF");
    boss->currentHealth = boss->health / 4;
    Frames(1);
    EXPECT_EQ(bar->textHealth->text, std::to_string(boss->health / 4) + " / " + std::to_string(boss->health));
    // The banner leaves after its own time, while the bar stays as long as the boss lives.
    Advance(bar->bannerSeconds);
    EXPECT_FALSE(Shown(bar->objBanner));
    EXPECT_TRUE(Shown(bar->objBar));
    // Health is written directly, with no hit or death played, so the bar has to notice the zero
    // by itself.
    boss->currentHealth = 0;
    Frames(1);
    EXPECT_FALSE(Shown(bar->objBar));
    // The "[BOSS] " tag and the "(Clone)" ending are both stripped to give the fallback name.
    EXPECT_EQ(bar->TitleOf("[BOSS] BOSS 99(Clone)"), "BOSS 99") << "a boss without a title keeps its own name";
}

TEST_F(ArrivalAndResultTest, VictoryCelebratesThenShowsTheCoinsWonAndTheCap) {
    LoadLevel(1, 0);
    MenuManager* menu = MenuManager::Instance;
    GameManager::Instance->CoinBattle = 120;
    GameManager::Instance->Victory();
    Frames(1);
    EXPECT_TRUE(Shown(menu->objVictoryCelebration));
    EXPECT_FALSE(Shown(menu->VictotyUI));
    Advance(2.1);
    EXPECT_FALSE(Shown(menu->objVictoryCelebration));
    ASSERT_TRUE(Shown(menu->VictotyUI));
    auto* party = menu->objVictoryCelebration->GetComponent<VictoryCelebration>();
    EXPECT_EQ(party->textCoinsWon->text, "+120 coins");
    // Still visible although the celebration is hidden, so this text cannot be a child of the
    // celebration object.
    EXPECT_TRUE(Shown(party->textCoinsWon->gameObject()));
    struct Case {
        int coins, cap;
        bool note;
    };
    // The note appears once the coins reach the cap: 300 of 300 has it, 299 does not. A cap of 0
    // means no limit, so 500 coins bring no note.
    for (const Case& c : {Case{300, 300, true}, Case{299, 300, false}, Case{50, 50, true}, Case{500, 0, false}})
        EXPECT_EQ(party->CoinsLine(c.coins, c.cap).find(party->coinCapNote) != std::string::npos, c.note)
            << c.coins << " of " << c.cap;
}

// The wall falling to nothing is also what opens these two lessons; at the end they must not open
// over the result, nor hold the game still so that the result never comes.
TEST_F(ArrivalAndResultTest, NoLessonOpensOverTheDefeatScreen) {
    struct Case {
        int level, levelPass;
    };
    for (const Case c : {Case{3, 2}, Case{6, 5}}) {
        SCOPED_TRACE(c.level);
        Restart();
        content::RegisterContent(*rt);
        LoadLevel(c.level, c.levelPass);
        MenuManager* menu = MenuManager::Instance;
        TheFortrest* fortress = TheFortrest::Instance;
        // Below zero, not just at it, so the condition that opens the lessons is met before
        // GameOver is called.
        fortress->currentLifeGray = -10;
        GameManager::Instance->GameOver();
        Advance(2);
        EXPECT_TRUE(Shown(menu->FailUI));
        EXPECT_FALSE(Shown(menu->objTutorialStronger));
        EXPECT_FALSE(Shown(menu->objDialogTutorialLifeGray));
        EXPECT_FALSE(Shown(menu->objSwipeWarning));
        // A lesson that stops the game would leave the time scale at 0, so this catches one that
        // paused play without showing.
        EXPECT_EQ(Time::timeScale(), 1);
    }
}

}  // namespace
}  // namespace bowhold::test
