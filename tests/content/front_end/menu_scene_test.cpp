// The home scene as built: every object the console and the other screens reach by name is there
// under that name, every phrase exists in both languages, and in Portuguese no label of the home
// scene, shown or hidden, is left in English.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/Content.h"
#include "content/front_end/FrontEndText.h"
#include "engine/PlayerPrefs.h"
#include "engine/Runtime.h"
#include "engine/ui/Text.h"
#include "game/front_end/MainMenuHomeScene.h"
#include "tests/support/game/RuntimeFixture.h"

namespace bowhold::test {
namespace {

class MenuSceneTest : public RuntimeFixture {
protected:
    // Called by each test instead of a constructor, because the tests need different languages.
    // The language is set before anything is registered or built, so that every text made
    // afterwards can follow it.
    void Build(SystemLanguage language) {
        rt->app().systemLanguage = language;
        content::RegisterContent(*rt);
        content::CreateBootObjects();
        PlayerPrefs::SetInt("IsShowHistoryOfGame", 1);
        rt->LoadSceneNow("Menu");
        Frames(2);
    }
    // Goes through the scene's object list and compares names only, without asking whether an
    // object is active.
    bool Has(const std::string& name) const {
        for (GameObject* obj : rt->activeScene().Objects())
            if (obj->name == name) return true;
        return false;
    }
};

TEST_F(MenuSceneTest, ObjectsCarryTheNamesOfTheFieldsAndOperationsThatReachThem) {
    Build(SystemLanguage::English);
    ASSERT_NE(MainMenuHomeScene::Instance, nullptr);
    EXPECT_EQ(MainMenuHomeScene::Instance->gameObject()->name, "MainMenuHomeScene");
    // The names must match letter for letter, odd spellings such as MapChallendeUI included, since
    // other code finds the objects by them.
    for (const char* name : {"MapUI", "ShopUI", "MapChallendeUI", "MapEpicUI", "MapLegendaryUI", "objStudioDialog",
                             "objQuitDialog", "objButtonMain", "objButtons1", "objButtons2", "objButtons3", "Loading",
                             "objHistoryPanel", "soundImage", "musicImage", "coinTxt", "ChoiceGameMode", "OpenShop",
                             "QuitYes", "QuitNo", "Tutorial", "GoToVersionPremium", "Next", "Pre", "newCloseMap",
                             "Level1", "Level70", "Level201", "ifield", "textInput", "StartGame", "BlackScreenUI"})
        EXPECT_TRUE(Has(name)) << name;
    // The numbered levels stop at 70 and go on at 201, so a button for 71 would mean the range was
    // built too far.
    EXPECT_FALSE(Has("Level71"));
}

TEST(FrontEndText, EveryPhraseHasBothLanguagesAndTheStoriesTheirLength) {
    std::set<std::string> english;
    for (const Phrase& p : content::FrontEndPhrases()) {
        EXPECT_FALSE(std::string(p.en).empty());
        EXPECT_FALSE(std::string(p.pt).empty()) << p.en;
        // The insert reports false for a phrase already in the set, so a repeated English text
        // fails here.
        EXPECT_TRUE(english.insert(p.en).second) << "twice: " << p.en;
    }
    for (bool pt : {false, true}) {
        const content::Story s = content::ShortStory(pt);
        // Finding the two spaces at position 0 means the paragraph starts with its indent.
        EXPECT_EQ(s.first.rfind("  ", 0), 0u);
        EXPECT_EQ(s.second.rfind("  ", 0), 0u);
        EXPECT_GT(s.first.size(), 300u);
        EXPECT_GT(s.second.size(), 350u);
        // The long story has to contain the short one's first part word for word, so an edit to
        // one must be made in the other too.
        EXPECT_NE(content::LongStory(pt).find(s.first), std::string::npos);
    }
}

TEST_F(MenuSceneTest, PortugueseLeavesNoEnglishOnAnyLabel) {
    Build(SystemLanguage::Portuguese);
    int labels = 0;
    for (GameObject* obj : rt->activeScene().Objects())
        for (const Text* label : obj->GetComponents<Text>()) {
            ++labels;
            for (const Phrase& p : content::FrontEndPhrases()) {
                const std::string en = p.en;
                // A phrase spelled the same in both languages cannot show which one a label uses,
                // so it is skipped.
                if (en == p.pt) continue;
                // Short words are compared whole: "NO" is inside "MENOS".
                const bool english = en.size() > 4 ? label->text.find(en) != std::string::npos : label->text == en;
                EXPECT_FALSE(english) << obj->name << " reads \"" << label->text << "\"";
            }
        }
    // Without this floor the test would pass on a scene that has no labels at all.
    EXPECT_GT(labels, 50);
}

}  // namespace
}  // namespace bowhold::test
