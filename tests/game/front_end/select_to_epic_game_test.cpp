// The epic selection: picks fill the slots of the spawner's last wave by the level's variant.

#include "game/front_end/SelectToEpicGame.h"

#include <gtest/gtest.h>

#include "engine/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/LevelEnemyManager.h"
#include "tests/support/game/RuntimeFixture.h"

namespace bowhold::test {
namespace {

// Builds a selection over an inactive spawner and drives it through its marks. A pick finds its
// enemy by the mark, pays for it from the points, and writes the enemy with its count, wait and
// rate into the next free slot of the last wave. The spawner's waves are the shared state: the
// selection fills them, and the spawner is woken when OK is given. The separate variants fixture
// tests the numbers alone.
class SelectToEpicGameTest : public RuntimeFixture {
protected:
    // Building here gives each test body a ready selection. A level flag set in the body still
    // takes effect, because the variant is read at the time of the pick.
    SelectToEpicGameTest() { Build(); }

    void Build() {
        enemies.clear();
        marks.clear();
        GameObject* host = Make("LevelEnemyManager");
        spawner = host->AddComponent<LevelEnemyManager>();
        // One index ties the lists together: objEnemies[i], enemies[i] and the mark named i_Mark
        // stand for the same enemy.
        for (int i = 0; i < 8; ++i) spawner->objEnemies.push_back(&Prefab8(i));
        // The first wave has a real spawn, to show that picks leave it alone. The last wave has
        // three free slots for them to fill.
        spawner->EnemyWaves = {EnemyWave{3, {EnemySpawn{1, &Prefab8(0), 2, 1}}},
                               EnemyWave{4, {Empty(), Empty(), Empty()}}};
        // Switched off before the first frame, so the spawner waits until GoEnemyEpicMode
        // activates it.
        host->SetActive(false);
        select = Add<SelectToEpicGame>("SelectToEpicGame");
        select->levelEnemyManager = spawner;
        select->objLevelManager = host;
        select->textPointToEpicGame = Add<Text>("Points");
        GameObject* ok = Make("Ok");
        ok->AddComponent<Image>();
        select->buttonOk = ok->AddComponent<Button>();
        for (int i = 0; i < 8; ++i) {
            GameObject* mark = Make(std::to_string(i) + "_Mark");
            // A hidden mark means not picked, so the marks have to start hidden for the first pick
            // to count.
            mark->SetActive(false);
            marks.push_back(mark);
            select->objImageSelected.push_back(mark);
        }
        Frames(1);
    }
    // Makes prefabs on demand up to index i, so on an empty list Prefab8(2) would add Enemy0,
    // Enemy1 and Enemy2. The list holds pointers, so its growth does not move the prefabs already
    // handed out.
    const Prefab& Prefab8(int i) {
        while (enemies.size() <= static_cast<size_t>(i)) enemies.push_back(&MakePrefab("Enemy" + std::to_string(enemies.size())));
        return *enemies[static_cast<size_t>(i)];
    }
    // A free slot: no enemy, and zero for wait, count and rate. A reset must bring the slots back
    // to these values.
    static EnemySpawn Empty() { return {0, nullptr, 0, 0}; }
    // Looked up again at each call, because a reference kept across a change to EnemyWaves could
    // dangle.
    std::vector<EnemySpawn>& Slots() { return spawner->EnemyWaves.back().enemySpawns; }
    // Passes the mark as its button would, then runs a frame so that whatever follows the points
    // is up to date when the test reads it.
    void Pick(int i) {
        select->SetButtonEnemyEpicMode(marks[static_cast<size_t>(i)]);
        Frames(1);
    }

    LevelEnemyManager* spawner = nullptr;
    SelectToEpicGame* select = nullptr;
    std::vector<const Prefab*> enemies;
    std::vector<GameObject*> marks;
};

TEST_F(SelectToEpicGameTest, On505PicksSevenZeroTwoFillTheSlotsInOrderAndOpenOk) {
    PlayerPrefs::SetInt("isLevel505", 1);
    EXPECT_FALSE(select->buttonOk->interactable);
    for (int i : {7, 0, 2}) Pick(i);

    // Paired with picks by position: enemy 7 comes 4 times, enemy 0 comes 5 times and enemy 2
    // twice. The slots follow the order of picking, not the order of the indices.
    const int counts[] = {4, 5, 2};
    const int picks[] = {7, 0, 2};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Slots()[i].enemy, enemies[static_cast<size_t>(picks[i])]);
        EXPECT_EQ(Slots()[i].numberEnemy, counts[i]);
        EXPECT_FLOAT_EQ(Slots()[i].wait, 2);
        EXPECT_FLOAT_EQ(Slots()[i].rate, 0);
    }
    // Three picks at 300 each use up the 900 points, and with that the OK button opens.
    EXPECT_EQ(select->pointToEpicGame, 0);
    EXPECT_EQ(select->textPointToEpicGame->text, "0");
    EXPECT_TRUE(select->buttonOk->interactable);
    // The other waves are the level's own.
    EXPECT_EQ(spawner->EnemyWaves.front().enemySpawns.front().numberEnemy, 2);

    // A fourth pick has no points left to spend.
    Pick(4);
    // The refused pick leaves no trace: its mark stays hidden and the list of picks keeps its
    // three entries.
    EXPECT_FALSE(marks[4]->activeSelf());
    EXPECT_EQ(select->listEnemySpawned.size(), 3u);
}

TEST_F(SelectToEpicGameTest, TheSameEnemyTwiceCostsOnceAndResetClearsEverything) {
    Pick(3);
    Pick(3);
    // 900 - 300 = 600. Had the second pick of enemy 3 been charged too, 300 would be left.
    EXPECT_EQ(select->pointToEpicGame, 600);
    Pick(5);
    EXPECT_EQ(select->pointToEpicGame, 300);

    // Has to undo the points, the marks, the list and the slots together. If one were left behind,
    // the next picks would start from a mixed state.
    select->GoResetSelectEnemy();
    EXPECT_EQ(select->pointToEpicGame, 900);
    EXPECT_EQ(select->textPointToEpicGame->text, "900");
    EXPECT_FALSE(marks[3]->activeSelf());
    EXPECT_FALSE(marks[5]->activeSelf());
    EXPECT_TRUE(select->listEnemySpawned.empty());
    for (const EnemySpawn& slot : Slots()) {
        EXPECT_EQ(slot.enemy, nullptr);
        EXPECT_EQ(slot.numberEnemy, 0);
        EXPECT_FLOAT_EQ(slot.wait, 0);
        EXPECT_FLOAT_EQ(slot.rate, 0);
    }
    // The picks after a reset start again from the first slot.
    Pick(6);
    // Enemy 6 lands in slot 0, so the position of the next free slot was reset as well and not
    // just the contents.
    EXPECT_EQ(Slots()[0].enemy, enemies[6]);
}

TEST_F(SelectToEpicGameTest, OkWakesTheSpawnerAndEndsTheFirstVisitHint) {
    GameObject* pause = Make("Pause");
    pause->SetActive(false);
    select->objButtonPause = pause;
    GameObject* dialog = Make("Dialog");
    select->objEnemySelectedDialog = dialog;
    // Three picks spend all the points, the state in which the button can be pressed. The handler
    // is then called directly.
    for (int i : {0, 1, 2}) Pick(i);
    select->GoEnemyEpicMode();
    EXPECT_TRUE(spawner->gameObject()->activeSelf());
    EXPECT_FALSE(dialog->activeSelf());
    EXPECT_TRUE(pause->activeSelf());
    // The hint for the first visit is over once the key holds -1, which differs from the 0 read
    // for a key that was not set.
    EXPECT_EQ(PlayerPrefs::GetInt("isTutorialEpic"), -1);
}

// A last wave shorter than the picks keeps what it has room for instead of writing past its end.
TEST_F(SelectToEpicGameTest, ALastWaveWithTooFewSlotsKeepsThePicksItHasRoomFor) {
    Slots().resize(1);
    for (int i : {1, 2, 3}) Pick(i);
    // Asserted and not just expected, because the next line reads slot 0. It also shows that the
    // wave did not grow to fit the picks.
    ASSERT_EQ(Slots().size(), 1u);
    EXPECT_EQ(Slots()[0].enemy, enemies[1]);
    // All three picks were paid for, although only the first found a slot.
    EXPECT_EQ(select->pointToEpicGame, 0);
}

// ApplyVariant is static and needs the preferences but no scene, so this fixture skips the
// selection's Build.
class SelectToEpicGameVariants : public RuntimeFixture {};

TEST_F(SelectToEpicGameVariants, EachVariantGivesItsCountsWaitsAndRates) {
    struct Case {
        const char* flag;  // null: no flag
        // The name chooses the row within a variant. A name with no index still gives one enemy at
        // rate 1 on isLevel511, but none when no flag is raised.
        const char* mark;
        int count;
        float wait, rate;
    };
    // wait 2 and rate 0 are what a fresh slot starts from.
    const Case cases[] = {
        {"isLevel511", "0_Mark", 23, 2, 0}, {"isLevel511", "1_Mark", 3, 2, 0}, {"isLevel511", "3_Mark", 3, 2, 0},
        {"isLevel511", "6_Mark", 1, 2, 1},  {"isLevel511", "Mark", 1, 2, 1},   {"isLevel507", "0_Mark", 7, 2, 0},
        {"isLevel507", "3_Mark", 4, 2, 0},  {"isLevel507", "7_Mark", 1, 2, 0}, {"isLevel505", "2_Mark", 2, 2, 0},
        {"isLevel505", "7_Mark", 4, 2, 0},  {"isLevel501", "2_Mark", 13, 1, 0}, {"isLevel501", "6_Mark", 1, 1, 1},
        {nullptr, "0_Mark", 9, 2, 0},       {nullptr, "5_Mark", 3, 2, 0},      {nullptr, "Mark", 0, 2, 0},
        {"isLevel505", "8_Mark", 0, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.flag ? c.flag : "none") + " " + c.mark);
        // Preferences outlast a loop step and the first raised flag wins, so all four are lowered
        // before the case raises its own.
        for (const char* flag : {"isLevel511", "isLevel507", "isLevel505", "isLevel501"}) PlayerPrefs::SetInt(flag, 0);
        if (c.flag) PlayerPrefs::SetInt(c.flag, 1);
        // Starts with wait 2, no enemy, count 0 and rate 0. Rows that expect wait 2 show it was
        // kept, while the isLevel501 rows show it changed to 1.
        EnemySpawn slot{2, nullptr, 0, 0};
        SelectToEpicGame::ApplyVariant(c.mark, slot);
        EXPECT_EQ(slot.numberEnemy, c.count);
        EXPECT_FLOAT_EQ(slot.wait, c.wait);
        EXPECT_FLOAT_EQ(slot.rate, c.rate);
    }
    // The first raised flag wins.
    PlayerPrefs::SetInt("isLevel511", 1);
    PlayerPrefs::SetInt("isLevel501", 1);
    EnemySpawn slot{2, nullptr, 0, 0};
    SelectToEpicGame::ApplyVariant("0_Mark", slot);
    // 0_Mark gives 23 on isLevel511, so this count shows that isLevel501, raised as well, was not
    // used.
    EXPECT_EQ(slot.numberEnemy, 23);
}

}  // namespace
}  // namespace bowhold::test
