// The front end as the console reaches it: widgets listed in draw order, clicks that go through
// the pointer (so a covered button stays unpressed), typed text into the focused field, and the
// developer codes typed into the studio dialog, the reset code included.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

#include "app/Console.h"
#include "content/Content.h"
#include "engine/PlayerPrefs.h"
#include "game/core/GlobalValue.h"
#include "tests/support/app/ConsoleFixture.h"

namespace bowhold::test {
namespace {

using nlohmann::json;

class FrontEndConsoleTest : public ConsoleFixture {
protected:
    json Widgets(const std::string& prefix) { return json::parse(Run("widgets " + prefix)); }
    // The first shown widget of that exact name, or null.
    json Widget(const std::string& name) {
        for (const json& w : Widgets(name))
            if (w["name"] == name) return w;
        return nullptr;
    }
    void Home() {
        PlayerPrefs::SetInt("IsShowHistoryOfGame", 1);
        Run("load Menu");
        Run("frames 2");
    }
};

TEST_F(FrontEndConsoleTest, AFreshStartGoesFromTheSplashThroughTheStoryToALevel) {
    Run("load Logo");
    Run("advance 2.5");
    ASSERT_EQ(rt->ActiveSceneName(), "Menu");
    json skip = Widget("StartGame");
    ASSERT_FALSE(skip.is_null());
    EXPECT_EQ(skip["text"], "SKIP");
    EXPECT_TRUE(skip["interactable"]);
    EXPECT_TRUE(Widget("ChoiceGameMode").is_null());  // the home screen waits behind the story

    Run("click StartGame");
    Run("click ChoiceGameMode");
    Run("advance 0.5");
    Run("click GameMode100Idle");
    Run("advance 0.6");
    const json level3 = Widget("Level3");
    ASSERT_FALSE(level3.is_null());
    EXPECT_TRUE(level3["interactable"]);  // a fresh store counts the first two as won
    EXPECT_FALSE(Widget("Level4")["interactable"]);
    // The press that opened the map turns no page.
    EXPECT_DOUBLE_EQ(Widget("Dot1")["w"].get<double>(), 35);

    Run("click Level1");
    Run("advance 1");
    EXPECT_EQ(rt->ActiveSceneName(), "1");
    EXPECT_EQ(GlobalValue::levelPlaying, 1);
}

// Headless there is no browser to start: the console says what a press would open.
TEST_F(FrontEndConsoleTest, AddressesArePrintedHeadlessNotOpened) {
    Home();
    EXPECT_EQ(Run("click GoToVersionPremium").rfind("open https://", 0), 0u);
    Run("click OpenStudioDialog");
    Run("click MyShowMore");
    EXPECT_EQ(Run("click myRateUs").rfind("open https://", 0), 0u);
}

TEST_F(FrontEndConsoleTest, AClickOnACoveredButtonDoesNothing) {
    Home();
    Run("key Escape");
    Run("frames 1");
    ASSERT_FALSE(Widget("objQuitDialog").is_null());
    Run("click ChoiceGameMode");  // under the quit dialog's dimmed screen
    EXPECT_TRUE(Widget("objButtons3").is_null());
    Run("click QuitNo");
    EXPECT_TRUE(Widget("objQuitDialog").is_null());
    Run("click ChoiceGameMode");
    EXPECT_FALSE(Widget("objButtons3").is_null());
}

TEST_F(FrontEndConsoleTest, TypedTextReachesOnlyTheFocusedField) {
    Home();
    Run("type KLOMB", false);
    EXPECT_NE(err.str().find("type: no text field has the focus"), std::string::npos);
    Run("click OpenStudioDialog");
    Run("click setShowToolsCode");
    Run("click textInput");
    Run("type klomb");
    EXPECT_EQ(Widget("textInput")["text"], "KLOMB");
    Run("key BackSpace");
    Run("frames 1");
    EXPECT_EQ(Widget("textInput")["text"], "KLOM");
    Run("type B");
    Run("click MyLoadCode");
    Run("advance 1");
    EXPECT_EQ(Widget("textInfo")["text"], "SUCCESS!");
    EXPECT_FALSE(Widget("objStudioDialog").is_null());  // the typed "B" was no back key
}

TEST_F(FrontEndConsoleTest, DeveloperCodesTypedIntoTheStudioDialog) {
    Home();
    GlobalValue::SetSavedCoins(100);
    Run("click OpenStudioDialog");
    Run("click ifield");
    Run("type BHGOLD5000");
    Run("key Return");
    Run("frames 1");
    EXPECT_EQ(GlobalValue::SavedCoins(), 5100);
    EXPECT_EQ(Widget("coinTxt"), nullptr);  // hidden while the dialog is open

    // The reset code, then the map: it opens on the first world, as on a first run.
    PlayerPrefs::SetInt("currentWord", 4);
    Run("click ifield");
    Run("type BH-RESET-STORE");
    Run("key Return");
    Run("frames 2");
    EXPECT_EQ(rt->ActiveSceneName(), "Logo");
    EXPECT_FALSE(PlayerPrefs::HasKey("SavedCoins"));
    Run("advance 2.5");
    Run("click StartGame");
    Run("click ChoiceGameMode");
    Run("click GameMode100Idle");
    Run("advance 0.6");
    EXPECT_DOUBLE_EQ(Widget("Dot1")["w"].get<double>(), 35);
    EXPECT_TRUE(Widget("Level1")["interactable"]);
}

TEST_F(FrontEndConsoleTest, ClickNamesAWidgetAndObjectsDescribeEnemies) {
    Home();
    Run("click NoSuchButton", false);
    EXPECT_EQ(err.str(), "click: no shown widget named \"NoSuchButton\"\n");
    Run("level 1");
    Run("advance 1");
    Run("spawn \"[Enemy] M1 Basic Skeleton\" 1 77");
    Run("frames 1");
    const json enemies = json::parse(Run("objects \"[Enemy] M1\""));
    ASSERT_FALSE(enemies.empty());
    EXPECT_EQ(enemies[0]["currentHealth"], 77);
    EXPECT_TRUE(enemies[0]["enemyState"].is_string());
}

}  // namespace
}  // namespace bowhold::test
