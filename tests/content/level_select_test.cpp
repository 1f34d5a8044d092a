// The scene "Menu" as a level select: what each level button shows for a store, and what a click
// does. Also the level flow's panels that the same folder adds to every level scene.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/Content.h"
#include "content/ui/LevelFlowPanels.h"
#include "content/ui/LevelSelectScene.h"
#include "engine/PlayerPrefs.h"
#include "engine/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GlobalValue.h"
#include "game/front_end/LevelSelectMenu.h"
#include "game/level_ui/MenuManager.h"
#include "game/services/SoundManager.h"
#include "tests/support/game/RuntimeFixture.h"

namespace bowhold::test {
namespace {

using Mark = LevelSelectMenu::Mark;

class LevelSelectTest : public RuntimeFixture {
protected:
    // The levels are bare scenes with one object, enough to see where a click leads without
    // building a real level. A test that plays another number has to add it to this list. The
    // function may be called again within a test to visit the menu anew; menu is then looked up
    // again, since the old pointer belonged to the scene that was left.
    void LoadMenu() {
        rt->RegisterScene("Menu", [](Scene&) { content::BuildLevelSelectScene(); });
        for (int level : {1, 3, 13, 70, 201, 202})
            rt->RegisterScene(std::to_string(level), [](Scene&) { GameObject::Create("Arrived"); });
        rt->LoadSceneNow("Menu");
        Frames(1);
        menu = rt->FindObjectOfType<LevelSelectMenu>();
        ASSERT_NE(menu, nullptr);
    }
    // Searches by number because the number is no index: the list has 72 entries, yet levels go up
    // to 202. A missing level throws, as a reference has to refer to something, and the exception
    // fails the test with the number in it.
    const LevelSelectMenu::LevelButton& Entry(int level) const {
        for (const auto& e : menu->levels)
            if (e.level == level) return e;
        throw std::out_of_range("no button for level " + std::to_string(level));
    }
    // Asks for activeInHierarchy, so a mark under a hidden parent counts as hidden, and so does a
    // reference that is not set.
    static bool Shown(const Ref<GameObject>& g) { return g && g->activeInHierarchy(); }
    Mark Shows(int level) const {
        const auto& e = Entry(level);
        // Adding the three booleans gives 1 only when exactly one mark is shown. The return below
        // would still name a mark for a sum of 0 (Passed) or 2 (the first found), so this sum is
        // what catches those states.
        const int marks = Shown(e.imgLock) + Shown(e.imgOpen) + Shown(e.imgPass);
        EXPECT_EQ(marks, 1) << "level " << level;
        return Shown(e.imgLock) ? Mark::Locked : Shown(e.imgOpen) ? Mark::Open : Mark::Passed;
    }
    int StarsShown(int level) const {
        int n = 0;
        for (const auto& star : Entry(level).stars) n += Shown(star);
        return n;
    }
    std::string SceneAfterLoading() {
        const std::string before = rt->ActiveSceneName();
        // Gives the load at most 120 frames. If the scene never changes, the old name comes back
        // and the caller's comparison fails with "Menu" instead of looping on.
        for (int i = 0; i < 120 && rt->ActiveSceneName() == before; ++i) Frames(1);
        return rt->ActiveSceneName();
    }

    LevelSelectMenu* menu = nullptr;
};

TEST_F(LevelSelectTest, ButtonsShowTheProgressOfTheStore) {
    struct Expect {
        int level;
        Mark mark;
        int stars;
    };
    struct Store {
        const char* what;
        int levelPass;  // 0: a fresh store
        int finishHistory, finishFinal;
        // Pairs of level and stars to store before the menu loads; a level left out has no star
        // record.
        std::vector<std::pair<int, int>> stars;
        std::vector<Expect> expect;
    };
    // In "midway" the pass value is 12, so 12 is passed, 13 open and 14 locked. Level 5 shows its
    // stored single star and 12 its stored 0, while 11, passed without a record, shows 3. After 70
    // the line goes on at 201, and 202 opens with finishHistoryMode, not with the story's
    // progress.
    const std::vector<Store> stores = {
        {"fresh", 0, 0, 0, {},
         {{1, Mark::Passed, 3}, {2, Mark::Passed, 3}, {3, Mark::Open, 0}, {4, Mark::Locked, 0}, {201, Mark::Locked, 0},
          {202, Mark::Locked, 0}}},
        {"midway", 12, 0, 0, {{5, 1}, {12, 0}},
         {{5, Mark::Passed, 1}, {11, Mark::Passed, 3}, {12, Mark::Passed, 0}, {13, Mark::Open, 0},
          {14, Mark::Locked, 0}}},
        {"story done", 70, 0, 0, {{70, 2}},
         {{70, Mark::Passed, 2}, {201, Mark::Open, 0}, {202, Mark::Locked, 0}}},
        {"finale won", 70, 1, 0, {}, {{201, Mark::Passed, 0}, {202, Mark::Open, 0}}},
        {"all won", 70, 1, 1, {}, {{202, Mark::Passed, 0}}},
    };
    for (const Store& s : stores) {
        SCOPED_TRACE(s.what);
        Restart();
        // A 0 is not written at all, so the fresh row tries the default of a missing key and not a
        // stored zero.
        if (s.levelPass) GlobalValue::SetLevelPass(s.levelPass);
        PlayerPrefs::SetInt("finishHistoryMode", s.finishHistory);
        PlayerPrefs::SetInt("finishFinalMode", s.finishFinal);
        for (const auto& [level, stars] : s.stars) GlobalValue::LevelStar(level, stars);
        LoadMenu();
        EXPECT_EQ(menu->levels.size(), 72u);
        for (const Expect& e : s.expect) {
            SCOPED_TRACE(e.level);
            EXPECT_EQ(Shows(e.level), e.mark);
            EXPECT_EQ(StarsShown(e.level), e.stars);
            // Passed levels stay playable; the lock alone disables a button.
            EXPECT_EQ(Entry(e.level).button->interactable, e.mark != Mark::Locked);
        }
    }
}

TEST_F(LevelSelectTest, AClickPlaysTheLevelThroughTheLoadingPanel) {
    GlobalValue::SetLevelPass(12);
    PlayerPrefs::SetInt("isPlayEpicGameMode", 1);  // left over from another mode
    LoadMenu();
    // The fallback of -1 tells a 0 that the menu wrote from a key that is missing.
    EXPECT_EQ(PlayerPrefs::GetInt("isPlayEpicGameMode", -1), 0);
    // Click returns false for a disabled button. The frame after it gives a wrongly started load
    // time to show its panel.
    EXPECT_FALSE(Entry(14).button->Click());  // locked
    Frames(1);
    EXPECT_FALSE(menu->Loading->activeSelf());

    EXPECT_TRUE(Entry(13).button->Click());
    EXPECT_TRUE(menu->Loading->activeInHierarchy());
    EXPECT_EQ(menu->progressText->text, "0%");
    // Scene 3 is registered and its level is passed or open at this progress, so this click could
    // really lead there. Arriving at 13 shows that a second choice is ignored once loading has
    // begun.
    Entry(3).button->Click();  // the first choice stands
    EXPECT_EQ(SceneAfterLoading(), "13");
    EXPECT_EQ(GlobalValue::levelPlaying, 13);
}

TEST_F(LevelSelectTest, ATapOnAVisibleButtonStartsItsLevel) {
    LoadMenu();
    // Goes through the pointer instead of Click, so the button's place on screen and anything
    // lying over it count too. Level 3 is the open one in a fresh store.
    const Vector2 at = Entry(3).button->rectTransform()->GetScreenRect().center();
    rt->input().QueuePress(at);
    // The frame between press and release lets the press be handled first, as a tap that lasts
    // over a frame would be.
    Frames(1);
    rt->input().QueueRelease(at);
    EXPECT_EQ(SceneAfterLoading(), "3");
    EXPECT_EQ(GlobalValue::levelPlaying, 3);
}

TEST_F(LevelSelectTest, TheSwitchesWriteTheInvertedKeysAndSetTheVolumes) {
    LoadMenu();
    // Called by name, which also checks that the method can be reached through SendMessage;
    // further down the same methods are called directly.
    menu->gameObject()->SendMessage("TurnSound");
    // The keys are inverted: 1 means switched off, hence volume 0. The fallback is always the
    // opposite of the expected value (0 here, 1 when 0 is expected below), so a key that was never
    // written fails the check.
    EXPECT_EQ(PlayerPrefs::GetInt("isSound", 0), 1);
    EXPECT_EQ(SoundManager::SoundVolume(), 0);
    EXPECT_EQ(menu->soundImage->sprite, menu->soundImageOff);
    menu->gameObject()->SendMessage("TurnMusic");
    EXPECT_EQ(PlayerPrefs::GetInt("isMusic", 0), 1);
    EXPECT_EQ(SoundManager::MusicVolume(), 0);
    EXPECT_EQ(menu->musicImage->sprite, menu->musicImageOff);

    LoadMenu();  // the next visit starts from the stored switches
    EXPECT_EQ(SoundManager::SoundVolume(), 0);
    EXPECT_EQ(SoundManager::MusicVolume(), 0);
    menu->TurnSound();
    menu->TurnMusic();
    EXPECT_EQ(PlayerPrefs::GetInt("isSound", 1), 0);
    EXPECT_EQ(SoundManager::SoundVolume(), 1);
    // Music returns to the volume SoundManager keeps for it, not to 1 as sound does.
    EXPECT_FLOAT_EQ(SoundManager::MusicVolume(), SoundManager::Instance->musicEnemyVolume);
}

TEST_F(LevelSelectTest, TextsFollowTheSystemLanguage) {
    for (const auto& [language, subtitle] : std::vector<std::pair<SystemLanguage, std::string>>{
             {SystemLanguage::English, "Choose a level"}, {SystemLanguage::Portuguese, "Escolha um nível"}}) {
        Restart();
        // Set after Restart, which gives a new runtime, and before LoadMenu, which builds the
        // labels with their texts.
        rt->app().systemLanguage = language;
        LoadMenu();
        GameObject* label = rt->FindShown("Subtitle");
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->GetComponent<Text>()->text, subtitle);
    }
}

TEST_F(LevelSelectTest, ALevelSceneGetsItsPanelsOnTheMenuTheHudMade) {
    content::RegisterContent(*rt);
    content::CreateBootObjects();
    rt->app().systemLanguage = SystemLanguage::Portuguese;
    GlobalValue::levelPlaying = 9;
    rt->LoadSceneNow("9");
    Frames(1);
    // The HUD and the flow panels both put references on a MenuManager. With two of them in the
    // scene, Instance could name one that holds just part of the fields, so the count has to be 1.
    size_t menus = 0;
    for (GameObject* obj : rt->activeScene().Objects()) menus += obj->GetComponents<MenuManager>().size();
    EXPECT_EQ(menus, 1u);
    MenuManager* menu = MenuManager::Instance;
    ASSERT_NE(menu, nullptr);
    for (const Ref<GameObject>* field : {&menu->StartUI, &menu->PauseUI, &menu->LoadingUI, &menu->objShop,
                                         &menu->objVictoryButtons, &menu->objFailButtons, &menu->objSpeed,
                                         &menu->objSwipeWarning, &menu->objDialogInfo, &menu->objStrongerButton})
        EXPECT_TRUE(*field);
    EXPECT_TRUE(menu->slider && menu->progressText && menu->soundImage && menu->musicImage && menu->buttonPause);
    EXPECT_TRUE(menu->StartUI->activeInHierarchy());
    // The title is taken as the first child of StartUI, so a child added in front of it would
    // break this lookup.
    const Text* title = menu->StartUI->transform().children().front()->gameObject()->GetComponent<Text>();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text, "NÍVEL 9");

    GameObject* shopButton = nullptr;
    for (Transform* child : menu->objVictoryButtons->transform().children())
        if (child->gameObject()->name == content::kShopButtonObject) shopButton = child->gameObject();
    ASSERT_NE(shopButton, nullptr);
    // The victory screen and its button row are switched on by hand, since the level has not been
    // won; the click then meets a button that is shown.
    menu->VictotyUI->SetActive(true);
    menu->objVictoryButtons->SetActive(true);
    EXPECT_TRUE(shopButton->GetComponent<Button>()->Click());
    EXPECT_TRUE(menu->objShop->activeInHierarchy());
    // Opening the shop puts the button row away, so the two do not lie over each other.
    EXPECT_FALSE(menu->objVictoryButtons->activeSelf());
}

}  // namespace
}  // namespace bowhold::test
