// The first-run story: typed a character a frame, then the second paragraph, then the green PLAY;
// skipped at any time; never shown again once read.

#include <gtest/gtest.h>

#include "engine/PlayerPrefs.h"
#include "engine/Runtime.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/front_end/TextHistory.h"
#include "tests/support/game/RuntimeFixture.h"

namespace bowhold::test {
namespace {

// Keeps the scene's pieces in raw pointers that Build fills again on each call, so a test may call
// Restart and then Build a second time.
class TextHistoryTest : public RuntimeFixture {
protected:
    // The panel is switched off before TextHistory is added and switched on as the last step, so
    // the component first becomes active with its texts, button, stories and menu already
    // assigned. The menu starts hidden, which lets a test tell that the story opened it.
    void Build(SystemLanguage language = SystemLanguage::English) {
        rt->app().systemLanguage = language;
        menu = Make("Home");
        menu->SetActive(false);
        panel = Make("objHistoryPanel");
        panel->SetActive(false);
        history = panel->AddComponent<TextHistory>();
        history->textHistory1 = Make("one", panel)->AddComponent<Text>();
        history->textHistory2 = Make("two", panel)->AddComponent<Text>();
        history->buttonPlay = Make("StartGame", panel)->AddComponent<Button>();
        history->buttonPlay->gameObject()->AddComponent<Image>();
        history->textButton = Make("Caption", history->buttonPlay->gameObject())->AddComponent<Text>();
        history->animButton = history->buttonPlay->gameObject()->AddComponent<Animator>();
        history->animButton->SetEnabled(false);
        history->storyEnglish1 = "  Ab";
        history->storyEnglish2 = "  Cdé";
        history->storyPortuguese1 = "  Um";
        history->storyPortuguese2 = "  Dois";
        history->objMenu = menu;
        panel->SetActive(true);
    }

    GameObject* menu = nullptr;
    GameObject* panel = nullptr;
    TextHistory* history = nullptr;
};

TEST_F(TextHistoryTest, TypesOneCharacterAFrameThenTheSecondThenTurnsTheButtonGreen) {
    Build();
    // The fallback of -1 makes this prove that the key was written as 0, not just left unset.
    EXPECT_EQ(PlayerPrefs::GetInt("IsShowHistoryOfGame", -1), 0);
    Frames(1);
    EXPECT_EQ(history->textHistory1->text, " ");
    Frames(3);
    EXPECT_EQ(history->textHistory1->text, "  Ab");
    EXPECT_EQ(history->textHistory2->text, "");
    // The first story took 1 + 3 = 4 frames for its four characters. This one has five characters
    // in six bytes, so five frames finish it, and the caption needs one more.
    Frames(5);  // "é" is one character, not two bytes' worth of frames
    EXPECT_EQ(history->textHistory2->text, "  Cdé");
    EXPECT_EQ(history->textButton->text, "");
    Frames(1);
    EXPECT_EQ(history->textButton->text, "PLAY");
    EXPECT_TRUE(history->animButton->enabled());
    EXPECT_FALSE(menu->activeSelf());
}

TEST_F(TextHistoryTest, PlayWorksWhileTypingAndTheStoryNeverShowsAgain) {
    Build();
    Frames(2);
    // Two frames in, only two of the first story's four characters are typed, so this skips a
    // story that is still running.
    history->StartGame();
    EXPECT_TRUE(menu->activeInHierarchy());
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(PlayerPrefs::GetInt("IsShowHistoryOfGame", 0), 1);

    Restart();
    // Set by hand after the restart, so the second half doesn't depend on preferences outliving
    // the runtime.
    PlayerPrefs::SetInt("IsShowHistoryOfGame", 1);
    Build();
    EXPECT_TRUE(menu->activeInHierarchy());
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(TextHistoryTest, PortugueseTellsThePortugueseStory) {
    Build(SystemLanguage::Portuguese);
    // Four characters, then six, then one frame for the caption make 11 frames; the twelfth is
    // spare.
    Frames(12);
    EXPECT_EQ(history->textHistory1->text, "  Um");
    EXPECT_EQ(history->textHistory2->text, "  Dois");
    EXPECT_EQ(history->textButton->text, "JOGAR");
}

}  // namespace
}  // namespace bowhold::test
