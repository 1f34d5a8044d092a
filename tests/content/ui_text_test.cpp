// The words of the level's screens: every phrase in both languages, and a level scene or the level
// select built in Portuguese with no English left on any of its labels, shown or hidden.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "content/Content.h"
#include "content/ui/UiText.h"
#include "engine/FindInTree.h"
#include "engine/Runtime.h"
#include "engine/ui/Text.h"
#include "game/core/GlobalValue.h"
#include "game/defence/TheFortrest.h"
#include "game/level_ui/MenuManager.h"
#include "game/level_ui/Tutorial.h"
#include "tests/support/game/RuntimeFixture.h"

namespace bowhold::test {
namespace {

using content::Phrase;

class UiTextTest : public RuntimeFixture {
protected:
    void Build(SystemLanguage language, const std::string& scene) {
        rt->app().systemLanguage = language;
        content::RegisterContent(*rt);
        content::CreateBootObjects();
        GlobalValue::levelPlaying = 3;
        rt->LoadSceneNow(scene);
        Advance(1.2);  // the HUD shows, and sets its title, once the opening banner is gone
    }
    std::vector<const Text*> Labels() const {
        std::vector<const Text*> out;
        for (GameObject* obj : rt->activeScene().Objects())
            for (const Text* t : obj->GetComponents<Text>()) out.push_back(t);
        return out;
    }
    const Text* Label(const std::string& name) const {
        for (GameObject* obj : rt->activeScene().Objects())
            if (obj->name == name) return obj->GetComponent<Text>();
        return nullptr;
    }
};

TEST(UiTextTable, EveryPhraseHasBothLanguages) {
    std::set<std::string> english;
    for (const Phrase& p : content::AllPhrases()) {
        ASSERT_NE(p.en, nullptr);
        ASSERT_NE(p.pt, nullptr);
        EXPECT_FALSE(std::string(p.en).empty());
        EXPECT_FALSE(std::string(p.pt).empty()) << p.en;
        EXPECT_TRUE(english.insert(p.en).second) << "twice in the table: " << p.en;
    }
}

TEST_F(UiTextTest, PortugueseScreensShowNoEnglishWord) {
    for (const char* scene : {"3", "Menu"}) {
        Restart();
        Build(SystemLanguage::Portuguese, scene);
        const std::vector<const Text*> labels = Labels();
        ASSERT_GT(labels.size(), 10u) << scene;
        for (const Text* label : labels)
            for (const Phrase& p : content::AllPhrases()) {
                if (std::string(p.en) == p.pt) continue;
                EXPECT_EQ(label->text.find(p.en), std::string::npos)
                    << scene << ": " << label->gameObject()->name << " reads \"" << label->text << "\"";
            }
    }
}

TEST_F(UiTextTest, ResultScreensAndTitleFollowTheLanguage) {
    struct Case {
        SystemLanguage language;
        const char* title;
        const char* defeat;
        const char* fallen;
    };
    for (const Case& c : {Case{SystemLanguage::English, "LEVEL 3", "DEFEAT", "The castle has fallen"},
                          Case{SystemLanguage::Portuguese, "NÍVEL 3", "DERROTA", "O castelo caiu"}}) {
        Restart();
        Build(c.language, "3");
        ASSERT_NE(Label("LevelName"), nullptr);
        EXPECT_EQ(Label("LevelName")->text, c.title);
        const MenuManager* menu = MenuManager::Instance;
        ASSERT_TRUE(menu && menu->FailUI);
        std::set<std::string> fail;
        for (GameObject* obj : rt->activeScene().Objects())
            if (const Text* t = obj->GetComponent<Text>(); t && obj->transform().IsChildOf(&menu->FailUI->transform()))
                fail.insert(t->text);
        EXPECT_TRUE(fail.count(c.defeat));
        EXPECT_TRUE(fail.count(c.fallen));
    }
}

// A new player reads what the bars count: the multiplier in the health numbers is named, and is the
// level's own from the first frame (the epic 511 steals three times), and the wave bar counts arrivals.
TEST_F(UiTextTest, TheHudSaysWhatItsBarsCount) {
    struct Case {
        SystemLanguage language;
        const char* scene;
        const char* mark;
        const char* steal;
        const char* enemies;
    } cases[] = {
        {SystemLanguage::English, "3", "(1X)", "LIFE STEAL 1X", "ENEMIES "},
        {SystemLanguage::Portuguese, "511", "(3X)", "ROUBO DE VIDA 3X", nullptr},  // the player sends the enemies
        {SystemLanguage::Portuguese, "4", "(1X)", "ROUBO DE VIDA 1X", "INIMIGOS "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        Restart();
        rt->app().systemLanguage = c.language;
        content::RegisterContent(*rt);
        content::CreateBootObjects();
        GlobalValue::levelPlaying = std::stoi(c.scene);
        rt->LoadSceneNow(c.scene);
        const Text* health = Label("HealthText");
        ASSERT_TRUE(health && Label("LifeStealText") && Label("WaveText"));
        for (int i = 0; i < 120 && !health->gameObject()->activeInHierarchy(); ++i) Frames(1);  // the first frame it shows
        EXPECT_NE(health->text.find(c.mark), std::string::npos) << health->text;
        EXPECT_EQ(Label("LifeStealText")->text, c.steal);
        if (!c.enemies) continue;
        Advance(3);
        EXPECT_EQ(Label("WaveText")->text.rfind(c.enemies, 0), 0u) << Label("WaveText")->text;
    }
}

// A gauge the player has not met yet is hidden with its icon: no bolt floats beside an empty space.
TEST_F(UiTextTest, TheTiredGaugeAndItsIconShowTogether) {
    for (const int reached : {2, 5}) {
        SCOPED_TRACE(reached);
        Restart();
        GlobalValue::SetLevelPass(reached);
        Build(SystemLanguage::English, "3");
        const GameObject *bar = nullptr, *icon = nullptr;
        for (const GameObject* obj : rt->activeScene().Objects()) {
            if (obj->name == "TiredBar") bar = obj;
            if (obj->name == "TiredImage") icon = obj;
        }
        ASSERT_TRUE(bar && icon);
        EXPECT_EQ(bar->activeInHierarchy(), reached > 3);
        EXPECT_EQ(icon->activeInHierarchy(), bar->activeInHierarchy());
    }
}

// The bar shows the pool in use; the caption names it and the slim bar shows the other one.
TEST_F(UiTextTest, TheHealthBarNamesItsPoolAndShowsTheOther) {
    Build(SystemLanguage::English, "3");
    TheFortrest* fortress = TheFortrest::Instance;
    MenuManager* menu = MenuManager::Instance;
    ASSERT_TRUE(fortress && menu);
    ASSERT_NE(Label("HealthCaption"), nullptr);
    EXPECT_EQ(Label("HealthCaption")->text, "WALL");
    fortress->currentHealth = 400;
    fortress->maxHealth = 1000;
    Frames(1);
    EXPECT_EQ(Label("OtherPoolText")->text, "CASTLE 400/1000");

    menu->MyStrongerCastle();
    fortress->currentLifeGray = -20;  // a pool is never shown below empty
    Frames(1);
    EXPECT_EQ(Label("HealthCaption")->text, "CASTLE");
    EXPECT_EQ(Label("OtherPoolText")->text, "WALL 0/" + std::to_string(static_cast<int>(fortress->maxLifeGray)));
}

// A refused swipe's warning names what the swipe waits for, in the player's language.
TEST_F(UiTextTest, TheSwipeWarningSaysWhatTheSwipeWaitsFor) {
    struct Case {
        SystemLanguage language;
        Vector2 to;  // from the middle of the field
        Phrase says;
        bool english;
    };
    const Case cases[] = {{SystemLanguage::English, {940, 300}, content::phrase::kSwipeRightLocked, true},
                          {SystemLanguage::English, {650, 80}, content::phrase::kSwipeDownLocked, true},
                          {SystemLanguage::Portuguese, {940, 300}, content::phrase::kSwipeRightLocked, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says.en);
        Restart();
        Build(c.language, "3");  // a fresh store: neither swipe is open yet
        for (Tutorial* card : rt->FindObjectsOfType<Tutorial>()) card->gameObject()->SetActive(false);
        rt->input().QueuePress({640, 300});
        Frames(1);
        rt->input().QueueRelease(c.to);
        Frames(2);
        GameObject* warning = MenuManager::Instance->objSwipeWarning.get();
        ASSERT_NE(warning, nullptr);
        EXPECT_TRUE(warning->activeInHierarchy());
        const Text* words = FindInTree(warning, "Text")->GetComponent<Text>();
        EXPECT_EQ(words->text, c.english ? c.says.en : c.says.pt);
    }
}

}  // namespace
}  // namespace bowhold::test
