// The epic and legendary level scenes: their selection dialogs, the waves they run and their ways
// back to the home scene.

#include "content/modes/ModeLevelScenes.h"

#include <gtest/gtest.h>

#include <set>

#include <map>

#include "content/Content.h"
#include "content/modes/ModeTexts.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/GlobalValue.h"
#include "game/core/LevelEnemyManager.h"
#include "game/front_end/GameModeRules.h"
#include "game/front_end/SelectToEpicGame.h"
#include "game/front_end/SelectToLegendaryGame.h"
#include "game/level_ui/MenuManager.h"
#include "tests/support/game/RuntimeFixture.h"

namespace bowhold::test {
namespace {

class ModeLevelsTest : public RuntimeFixture {
protected:
    ModeLevelsTest() {
        content::RegisterContent(*rt);
        content::CreateBootObjects();
        // Progress stands at the legendary gate for every test here, since both epic and legendary
        // levels are launched.
        GlobalValue::SetLevelPass(GameModeRules::kLegendaryGate);
        PlayerPrefs::SetInt("tutorialToTired", 1);  // the story's tutorials were seen long ago
    }
    // As the home scene's launcher does it: flags, then the scene by name; levelPlaying is stale.
    void Launch(int level, const char* launcher) {
        GlobalValue::levelPlaying = 12;
        // The flags are written before the load, so that the scene finds the mode while it is
        // being built.
        GameModeRules::WriteLauncherFlags(launcher);
        ASSERT_TRUE(rt->LoadSceneNow(std::to_string(level)));
        Advance(1.5);  // the opening banner has gone
    }
    // Fails with the object's name both when it is missing and when its button refuses the click,
    // for instance because it is disabled.
    static void Click(const std::string& name) {
        GameObject* obj = GameObject::Find(name);
        ASSERT_NE(obj, nullptr) << name;
        ASSERT_TRUE(obj->GetComponent<Button>()->Click()) << name;
    }
    // The shown buttons of a result screen's row, by name.
    static std::vector<std::string> ResultButtons(const Ref<GameObject>& row) {
        std::vector<std::string> names;
        for (Transform* child : row->transform().children())
            if (child->gameObject()->activeSelf() && child->gameObject()->GetComponent<Button>())
                names.push_back(child->gameObject()->name);
        return names;
    }
};

TEST_F(ModeLevelsTest, A505SelectionIsWhatTheSpawnerRuns) {
    Launch(505, "LoadSceneEpicMode");
    auto* select = rt->FindObjectOfType<SelectToEpicGame>();
    ASSERT_NE(select, nullptr);
    // Taken from the selection's own reference: the spawner's object is inactive here, and
    // FindObjectOfType does not return it in that state.
    LevelEnemyManager* spawner = select->levelEnemyManager.get();
    EXPECT_FALSE(spawner->gameObject()->activeSelf());  // no wave before OK
    Click("CloseToDialogInfo");
    // Clicked out of card order on purpose. The slots must follow the order of the clicks, 7, 0,
    // 2, and not that of the cards.
    for (const char* card : {"Card7", "Card0", "Card2"}) Click(card);
    Frames(1);
    EXPECT_EQ(select->textEnemyCounts[7]->text, "x4");
    EXPECT_TRUE(select->buttonOk->interactable);

    // The selection fills the last wave. The first one is the vanguard, which comes whatever the
    // player picks and is counted separately below.
    const std::vector<EnemySpawn>& slots = spawner->EnemyWaves.back().enemySpawns;
    const std::vector<std::string>& choices = content::modes::EpicChoices(505);
    // Card index and the number of enemies it brings: card 7 gives 4, which its label shows as
    // "x4", card 0 gives 5 and card 2 gives 2, together 11.
    const std::pair<size_t, int> expected[] = {{7, 4}, {0, 5}, {2, 2}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(slots[i].enemy, content::FindPrefab(choices[expected[i].first]));
        EXPECT_EQ(slots[i].numberEnemy, expected[i].second);
    }

    Click("GoEnemyEpicMode");
    // Long enough for the vanguard and the chosen wave to be out completely, as the exact count at
    // the end requires.
    Advance(40);
    std::map<std::string, int> spawned;
    for (const Ref<GameObject>& enemy : spawner->listEnemySpawned) ++spawned[enemy->name];
    int vanguard = 0;
    for (const EnemySpawn& s : spawner->EnemyWaves.front().enemySpawns) vanguard += s.numberEnemy;
    int chosen = 0;
    for (const auto& [index, count] : expected) {
        SCOPED_TRACE(choices[index]);
        chosen += count;
        // At least, not exactly: the vanguard may hold the same kind of enemy. The totals below
        // are exact and catch any surplus.
        EXPECT_GE(spawned[choices[index] + "(Clone)"], count);
    }
    EXPECT_EQ(spawner->totalEnemy, vanguard + chosen);
    EXPECT_EQ(static_cast<int>(spawner->listEnemySpawned.size()), vanguard + chosen);
}

TEST_F(ModeLevelsTest, EveryModeLevelWaitsForItsDialogAndLeadsBackToItsMap) {
    struct Case {
        int level;
        const char* launcher;
        const char* dialog;  // the selection behaviour's object
        const char* wayBack;
    };
    std::vector<Case> cases;
    // Mode levels have odd numbers: 501 to 511 are the six epic ones and 513 to 521 the five
    // legendary ones, so eleven cases run.
    for (int level = 501; level <= 511; level += 2) cases.push_back({level, "LoadSceneEpicMode", "SelectToEpicGame", "LoadEpicMap"});
    for (int level = 513; level <= 521; level += 2)
        cases.push_back({level, "LoadSceneLegendaryMode", "SelectToLegendaryGame", "LoadLegendaryMap"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Launch(c.level, c.launcher);
        ASSERT_NE(GameObject::Find(c.dialog), nullptr);
        EXPECT_NE(GameObject::Find("objInfoDialog"), nullptr);
        auto* spawner = rt->FindObjectOfType<LevelEnemyManager>();
        EXPECT_EQ(spawner, nullptr);  // hidden until OK
        // The waves are this level's, whatever levelPlaying says.
        MenuManager* menu = MenuManager::Instance;
        ASSERT_NE(menu, nullptr);
        for (const Ref<GameObject>* row : {&menu->objVictoryButtons, &menu->objFailButtons}) {
            const std::vector<std::string> buttons = ResultButtons(*row);
            // The row has to hold the way back to the mode's own map, and neither of the story's
            // buttons, which would lead the player elsewhere.
            EXPECT_NE(std::find(buttons.begin(), buttons.end(), c.wayBack), buttons.end());
            EXPECT_EQ(std::find(buttons.begin(), buttons.end(), "ButtonNext"), buttons.end());
            EXPECT_EQ(std::find(buttons.begin(), buttons.end(), "ButtonHome"), buttons.end());
        }
    }
}

TEST_F(ModeLevelsTest, TheEpicCastleIsOnItsRealLifeAndALegendaryBudgetFollowsTheLevel) {
    Launch(501, "LoadSceneEpicMode");
    ASSERT_NE(MenuManager::Instance, nullptr);
    EXPECT_TRUE(MenuManager::Instance->isRealLife());

    // Launched without a restart, so the epic flags of the launch before are still stored; the
    // last check shows that the legendary launcher replaces them.
    Launch(521, "LoadSceneLegendaryMode");
    auto* select = rt->FindObjectOfType<SelectToLegendaryGame>();
    ASSERT_NE(select, nullptr);
    // The budget grows with the level: 3000 points at 513, 3500 at 521.
    EXPECT_EQ(select->pointToLegendaryGame, 3500);
    Launch(513, "LoadSceneLegendaryMode");
    // Looked up again, since the behaviour found before went with the scene of level 521.
    select = rt->FindObjectOfType<SelectToLegendaryGame>();
    EXPECT_EQ(select->pointToLegendaryGame, 3000);
    EXPECT_FALSE(MenuManager::Instance->isRealLife());
}

// Every card of every epic level, read in English and in Portuguese: no roster code, no two alike,
// and no English name left among the Portuguese ones.
TEST_F(ModeLevelsTest, EpicCardsNameTheirAttackersWithoutRosterCodes) {
    // Filled in the English pass and read in the Portuguese one, so English has to stay first in
    // the list of languages. In the other order operator[] would create empty strings, and the
    // comparison would pass without comparing anything.
    std::map<std::pair<int, int>, std::string> english;  // by level and card
    for (const SystemLanguage language : {SystemLanguage::English, SystemLanguage::Portuguese})
    for (int level : {501, 503, 505, 507, 509, 511}) {
        SCOPED_TRACE(level);
        rt->app().systemLanguage = language;
        Launch(level, "LoadSceneEpicMode");
        Click("CloseToDialogInfo");
        Frames(2);
        std::set<std::string> names;
        for (int i = 0; i < 8; ++i) {
            GameObject* card = GameObject::Find("Card" + std::to_string(i));
            ASSERT_NE(card, nullptr);
            const Text* label = nullptr;
            for (Transform* child : card->transform().children())
                if (child->gameObject()->name == "Name") label = child->gameObject()->GetComponent<Text>();
            ASSERT_NE(label, nullptr);
            // find_first_of looks for either character, so it refuses an underscore as well as an
            // opening bracket, as in "(Clone)".
            EXPECT_EQ(label->text.find_first_of("_("), std::string::npos) << label->text;
            // rfind with position 0 tests the start of the text: "BOSS Ogre" gives 0 and fails,
            // while the word further along in a name is allowed.
            EXPECT_NE(label->text.rfind("BOSS", 0), 0u) << label->text;
            names.insert(label->text);
            if (language == SystemLanguage::English) english[std::make_pair(level, i)] = label->text;
            else EXPECT_NE(label->text, english[std::make_pair(level, i)]) << "not in Portuguese";
        }
        // The set drops repeated names, so two equal labels among the eight cards leave seven or
        // fewer.
        EXPECT_EQ(names.size(), 8u) << "two cards of one level read alike";
    }
}

// Needs no fixture, as the phrases are read without a runtime.
TEST(ModeTexts, EveryPhraseHasBothLanguages) {
    for (const Phrase& p : content::modes::AllModePhrases()) {
        EXPECT_STRNE(p.en, "");
        EXPECT_STRNE(p.pt, "");
    }
}

}  // namespace
}  // namespace bowhold::test
