// The legendary selection: items bought with the budget switch on through the shooting controller.

#include "game/front_end/SelectToLegendaryGame.h"

#include <gtest/gtest.h>

#include "engine/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/defence/ArcherManager.h"
#include "tests/support/game/RuntimeFixture.h"

namespace bowhold::test {
namespace {

// Sets up a shop of items paid for from a budget, with one mark for each item and a gun that item
// 7 switches on. A purchase goes through the shared ArcherManager::Instance, so that has to be in
// place before buying. Buying takes effect during the call, with no frame in between.
class SelectToLegendaryGameTest : public RuntimeFixture {
protected:
    // The flag is written before the selection is created, since the budget is settled by the end
    // of the first frame: 3500 when master is true, 3000 when it is not.
    void Build(bool master) {
        PlayerPrefs::SetInt("isLevel521", master ? 1 : 0);
        archers = Add<ArcherManager>("ArcherManager");
        gun = Make("GunEletric");
        gun->SetActive(false);
        archers->objGunEletric = gun;
        // Set by hand so that the selection finds this controller, and so that a test can take it
        // away again.
        ArcherManager::Instance = archers;
        select = Add<SelectToLegendaryGame>("SelectToLegendaryGame");
        select->textPointToLegendaryGame = Add<Text>("Points");
        for (size_t i = 0; i < SelectToLegendaryGame::kItems; ++i) {
            GameObject* mark = Make(std::to_string(i) + "_Mark");
            mark->SetActive(false);
            marks.push_back(mark);
            select->objImageSelected.push_back(mark);
        }
        Frames(1);
    }
    void Buy(size_t item) { select->SetButtonItemLegendaryMode(marks[item]); }

    ArcherManager* archers = nullptr;
    SelectToLegendaryGame* select = nullptr;
    GameObject* gun = nullptr;
    std::vector<GameObject*> marks;
};

TEST_F(SelectToLegendaryGameTest, Level521HasTheLargerBudgetAndEachItemIsBoughtOnce) {
    Build(true);
    EXPECT_EQ(select->pointToLegendaryGame, 3500);
    EXPECT_EQ(select->textPointToLegendaryGame->text, "3500");
    // Three presses on the same item charge once: 3500 - 1050 = 2450.
    for (int i = 0; i < 3; ++i) Buy(7);
    EXPECT_EQ(select->pointToLegendaryGame, 3500 - 1050);
    EXPECT_TRUE(marks[7]->activeSelf());
    EXPECT_TRUE(gun->activeSelf());
    // Holds the price of the item just bought and does not add up over the repeated presses.
    EXPECT_EQ(select->pointitemToLegendaryGame, 1050);
}

TEST_F(SelectToLegendaryGameTest, AnItemDearerThanThePointsLeftIsRefused) {
    Build(false);
    EXPECT_EQ(select->pointToLegendaryGame, 3000);
    // The last item costs exactly the 300 points still left, so a price equal to the budget is
    // accepted.
    for (size_t item : {7u, 5u, 2u, 4u, 0u}) Buy(item);  // 1050 + 850 + 450 + 350 + 300
    EXPECT_EQ(select->pointToLegendaryGame, 0);
    select->GoResetSelectItem();
    EXPECT_EQ(select->pointToLegendaryGame, 3000);
    for (GameObject* mark : marks) EXPECT_FALSE(mark->activeSelf());
    for (size_t item : {0u, 1u, 4u, 2u, 3u, 5u}) Buy(item);  // 300 + 300 + 350 + 450 + 450 + 850: 300 left
    EXPECT_EQ(select->pointToLegendaryGame, 300);
    Buy(7);
    EXPECT_FALSE(marks[7]->activeSelf());
    // The first round had switched the gun on. Finding it off shows that the reset took it back
    // and that the refused purchase did not switch it on again.
    EXPECT_FALSE(gun->activeSelf());
    EXPECT_EQ(select->pointToLegendaryGame, 300);
}

TEST_F(SelectToLegendaryGameTest, WithoutAShootingControllerNothingIsSpent) {
    Build(false);
    // Removed after Build, so the purchase itself must notice the missing controller before it
    // takes points or shows the mark.
    ArcherManager::Instance = nullptr;
    Buy(0);
    EXPECT_EQ(select->pointToLegendaryGame, 3000);
    EXPECT_FALSE(marks[0]->activeSelf());
}

TEST_F(SelectToLegendaryGameTest, OkStartsWithPointsLeftAndEndsTheFirstVisitHint) {
    Build(false);
    GameObject* spawner = Make("LevelEnemyManager");
    spawner->SetActive(false);
    select->objLevelManager = spawner;
    // Nothing was bought and all 3000 points remain, yet the spawner wakes: this selection does
    // not ask for the budget to be spent.
    select->GoItemLegendaryMode();
    EXPECT_TRUE(spawner->activeSelf());
    EXPECT_EQ(PlayerPrefs::GetInt("isTutorialLegendary"), -1);
}

// ItemIndex works on the name alone, so a plain TEST without a runtime is enough.
TEST(SelectToLegendaryGameItems, TheFirstIndexTheMarkNameContainsIsTheItem) {
    EXPECT_EQ(SelectToLegendaryGame::ItemIndex("0_Selected"), 0u);
    EXPECT_EQ(SelectToLegendaryGame::ItemIndex("9_Selected"), 9u);
    EXPECT_EQ(SelectToLegendaryGame::ItemIndex("Item 3_"), 3u);
    // No index gives an empty result and not 0, which would be mistaken for the first item.
    EXPECT_EQ(SelectToLegendaryGame::ItemIndex("Selected"), std::nullopt);
}

}  // namespace
}  // namespace bowhold::test
