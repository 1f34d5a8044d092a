/*
 * Loads level scenes and checks the help they carry: hint dialogs, the item and shop panels, and
 * the tutorials that stop or slow the game. Progress and the level number go into GlobalValue
 * first, then the scene of that number is loaded, and the tests reach its objects through
 * singletons or by name. Time::timeScale is the state the panels and tutorials share, so a test
 * that closes one checks the scale or whatever is still open. A runtime has to have the content
 * registered and the boot objects made before it loads a level.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/Content.h"
#include "content/ui/HelpText.h"
#include "content/ui/LevelHints.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/GlobalValue.h"
#include "game/defence/ArcherManager.h"
#include "game/level_ui/BoostItemUI.h"
#include "game/level_ui/InLevelShop.h"
#include "game/level_ui/InLevelSpecials.h"
#include "game/level_ui/MenuManager.h"
#include "game/level_ui/Tutorial.h"
#include "tests/support/game/RuntimeFixture.h"

using namespace bowhold;
using namespace bowhold::test;

namespace {

class LevelHelpTest : public RuntimeFixture {
protected:
    LevelHelpTest() {
        content::RegisterContent(*rt);
        content::CreateBootObjects();
    }

    // levelPlaying is written before the load, so whatever reads it while the scene is built finds
    // the new number. The scene's name is the same number as text: 9 loads "9".
    void LoadLevel(int level) {
        GlobalValue::levelPlaying = level;
        rt->LoadSceneNow(std::to_string(level));
        Frames(2);
    }

    static bool Exists(const char* name) { return GameObject::Find(name) != nullptr; }
};

TEST_F(LevelHelpTest, EveryWordIsInBothLanguages) {
    for (const Phrase& p : content::help::AllHelpPhrases()) {
        // The trace puts the English text into a failure, so a missing Portuguese half can be
        // traced to its phrase. EXPECT_STRNE compares characters, where EXPECT_NE would compare
        // two addresses.
        SCOPED_TRACE(p.en);
        EXPECT_STRNE(p.en, "");
        EXPECT_STRNE(p.pt, "");
    }
}

TEST_F(LevelHelpTest, ALevelSceneWiresThePanelsIntoTheMenu) {
    GlobalValue::SetLevelPass(20);
    LoadLevel(9);
    MenuManager* menu = MenuManager::Instance;
    ASSERT_NE(menu, nullptr);
    auto* shop = menu->GetComponent<InLevelShop>();
    auto* specials = menu->GetComponent<InLevelSpecials>();
    ASSERT_NE(shop, nullptr);
    ASSERT_NE(specials, nullptr);
    BoostItemUI* items = specials->BoostItemUI.get();
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(items->gameObject()->name, "BoostItemUI");
    // The menu and the panel behaviours must hold the same objects. With two copies, one side
    // would open a panel that the other could never close.
    EXPECT_EQ(menu->objPotionsPanel.get(), shop->objPotionsPanel.get());
    EXPECT_EQ(menu->objExtraPanel2.get(), shop->objExtraPanel2.get());
    EXPECT_EQ(menu->objTutoralUseSpecialLife.get(), specials->objTutoralUseSpecialLife.get());
    EXPECT_EQ(specials->buttonPause.get(), menu->buttonPause.get());
    for (const Ref<Button>* b : {&items->DA_Button, &items->TA_Button, &items->PA_Button, &items->FA_Button,
                                 &shop->buttonLifeSteal4x, &shop->buttonIncreaseLife, &shop->buttonIncreaseToEletric})
        EXPECT_TRUE(*b);
    // Compared through Say, so the check holds in whichever language the runtime has.
    EXPECT_EQ(shop->textIncreaseLife->text, content::Say(content::help::kBuy));
    EXPECT_FALSE(Exists(content::kHintDialogName));
    EXPECT_FALSE(Exists("Tutorial"));

    // The item panel opens from its HUD button and an item reaches the archers.
    items->BoostItem();
    // Opening the panel slows the game to a quarter; choosing an item has to bring it back to 1,
    // or the level would go on in slow motion.
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.25f);
    items->ActiveTripleArrow();
    EXPECT_EQ(ArcherManager::Instance->numberArrow, ARCHER_FIRE_ARROWS::TRIPLE);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
}

TEST_F(LevelHelpTest, TheEarlyLevelsCarryTheirHints) {
    // The numbers sit on both sides of two limits: 1 and 7 have all three objects, 8 has lost
    // "Tutorial" but keeps the other two, and 9 has none.
    for (int level : {1, 7, 8, 9}) {
        SCOPED_TRACE(level);
        Restart();
        content::RegisterContent(*rt);
        content::CreateBootObjects();
        LoadLevel(level);
        EXPECT_EQ(Exists(content::kHintDialogName), level <= 8);
        EXPECT_EQ(Exists("Tutorial"), level <= 7);
        EXPECT_EQ(Exists("DisableTutorialBomb"), level <= 8);
    }
}

}  // namespace

// A tutorial that opens over another one is left running the game when the one on top closes.
TEST_F(LevelHelpTest, TheTiredArchersTutorialAndTheCardNeverShareTheScreen) {
    GlobalValue::SetLevelPass(5);
    LoadLevel(5);
    ArcherManager* archers = ArcherManager::Instance;
    ASSERT_NE(archers, nullptr);
    const std::vector<Tutorial*> cards = rt->FindObjectsOfType<Tutorial>();
    // Exactly one, because the test follows a single card and front() needs a list that is not
    // empty.
    ASSERT_EQ(cards.size(), 1u);
    Tutorial* card = cards.front();
    GameObject* tired = archers->objTutorialToTired.get();
    ASSERT_NE(tired, nullptr);
    // Puts the shot count far up at a moment the test picks: after the card has come up, so that
    // the order of the two tutorials is certain.
    const auto tire = [] { PlayerPrefs::SetInt("countShootToTired", 1000); };

    // The card holds the game first: the archers' tutorial waits for it.
    PlayerPrefs::SetInt("IsPlayNoAttack", 1);  // archers that do not shoot do not tire
    Advance(14);
    ASSERT_TRUE(card->objTutorial->activeSelf());
    tire();
    Frames(5);
    EXPECT_FALSE(tired->activeSelf());
    card->HideTutorial();
    Frames(2);
    EXPECT_TRUE(tired->activeSelf());
    // Still 0 after the card has closed: the hold passed to the archers' tutorial instead of being
    // released with the card.
    EXPECT_FLOAT_EQ(Time::timeScale(), 0);

    // The archers' tutorial holds the game: the card, due or asked for, waits for it.
    card->ShowTutorial();
    Frames(2);
    // ShowTutorial was called directly, yet the card stays hidden, so the wait applies to a
    // request as well as to the card's own timing.
    EXPECT_FALSE(card->objTutorial->activeSelf());
    EXPECT_TRUE(tired->activeSelf());
}
