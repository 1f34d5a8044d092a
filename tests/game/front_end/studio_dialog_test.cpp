// The studio dialog: the developer codes in their order with their numbers, codes left unset,
// the magic word, the story view opened by the return from the final mode, and sharing.

#include <gtest/gtest.h>

#include <string>

#include "engine/PlayerPrefs.h"
#include "engine/Runtime.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/GlobalValue.h"
#include "game/core/MyInit.h"
#include "game/front_end/StudioDialog.h"
#include "tests/support/game/RuntimeFixture.h"

namespace bowhold::test {
namespace {

// Builds the dialog hidden, fills in its texts and codes, and then shows it, since showing it is
// what reads the version, the story and the return key. Codes go through Submit, which acts at
// once on coins, progress and flags. Loading a scene and lowering the map's refresh key take a
// frame. The reset test relies on the Logo scene registered in Build.
class StudioDialogTest : public RuntimeFixture {
protected:
    void Build(bool withCodes = true) {
        rt->RegisterScene("Logo", [](Scene&) {});
        GameObject* obj = Make("objStudioDialog");
        obj->SetActive(false);
        dialog = obj->AddComponent<StudioDialog>();
        dialog->ifield = Make("ifield", obj)->AddComponent<InputField>();
        dialog->textInput = Make("textInput", obj)->AddComponent<InputField>();
        dialog->textInfo = Make("textInfo", obj)->AddComponent<Text>();
        dialog->textPlot = Make("textPlot", obj)->AddComponent<Text>();
        dialog->textVersion = Make("textVersion", obj)->AddComponent<Text>();
        for (Ref<GameObject>* part : {&dialog->objTittle, &dialog->objTextPlot, &dialog->objButtonBack, &dialog->objSaveMsg,
                                      &dialog->objButtonMore, &dialog->objButtonLess, &dialog->objButtonCode,
                                      &dialog->objInputCode, &dialog->objBaseMenu})
            *part = Make("part", obj);
        dialog->storyEnglish = "the long story";
        dialog->gameUrlTemplate = "https://example.org/game?hl={hl}";
        // Without codes the fields keep their empty defaults, the state in which no input may
        // match. Even with codes some fields, such as tfield4, are left unset.
        if (withCodes) {
            dialog->tfield = "RESET";
            // COINS+ and LEVELS+ are prefixes: the number follows them in the typed text. The
            // other codes set here are typed whole.
            dialog->tfield2 = "COINS+";
            dialog->tfield3 = "NOADS";
            dialog->tfield7 = "SPECIAL";
            dialog->tfield8 = "LEVELS+";
            dialog->tfield10 = "EPIC";
        }
        // Set before the dialog is shown, because the version text is filled in by then.
        rt->app().version = "1.2.3";
        obj->SetActive(true);
        Frames(1);
    }
    // Puts the text in and calls the handler directly, with no frame in between, so what the tests
    // check right after it happened during the call.
    void Submit(const std::string& text) {
        dialog->ifield->text = text;
        dialog->toField();
    }
    int Pref(const char* key) const { return PlayerPrefs::GetInt(key, 0); }

    StudioDialog* dialog = nullptr;
};

TEST_F(StudioDialogTest, ShowsTheVersionAndTheStoreLinkInTheSharedText) {
    Build();
    EXPECT_EQ(dialog->textVersion->text, "Version: 1.2.3");
    EXPECT_EQ(dialog->gameUrl, "https://example.org/game?hl=en-US");
    // Searches for a part of the message, so the rest of its wording may change freely. The link
    // must already have its language filled in.
    EXPECT_NE(dialog->body.find("Prepare for battle! https://example.org/game?hl=en-US"), std::string::npos);
    EXPECT_EQ(dialog->textPlot->text, "the long story");
    EXPECT_EQ(dialog->textInput->text, StudioDialog::kMagicPrompt);
}

TEST_F(StudioDialogTest, NumberedCodesAddCoinsOrSetTheProgress) {
    Build();
    GlobalValue::SetSavedCoins(100);
    GlobalValue::SetLevelPass(0);
    struct Case {
        const char* text;
        int coins;
        int levelPass;
        // An accepted code empties the field. Text whose number cannot be read stays, so it can be
        // corrected.
        const char* fieldAfter;
    };
    // The rows build on one another. 100 + 5000 = 5100 coins, and no later row changes that. The
    // progress is held to its range: 200 becomes 70 and -4 becomes 0.
    const Case cases[] = {
        {"COINS+5000", 5100, 0, ""},
        {"COINS+lots", 5100, 0, "COINS+lots"},
        {"COINS+99999999999", 5100, 0, "COINS+99999999999"},  // past an int: nothing
        {"LEVELS+200", 5100, 70, ""},
        {"LEVELS+-4", 5100, 0, ""},
    };
    for (const Case& c : cases) {
        Submit(c.text);
        EXPECT_EQ(GlobalValue::SavedCoins(), c.coins) << c.text;
        EXPECT_EQ(GlobalValue::LevelPass(), c.levelPass) << c.text;
        EXPECT_EQ(dialog->ifield->text, c.fieldAfter) << c.text;
    }
}

TEST_F(StudioDialogTest, TheProgressCodeGivesThreeStarsAndRefreshesTheMapForOneFrame) {
    Build();
    // Stored as one star first, so three afterwards shows that an existing result is overwritten.
    GlobalValue::LevelStar(10, 1);
    Submit("LEVELS+200");
    EXPECT_EQ(GlobalValue::LevelStar(10), 3);
    EXPECT_EQ(GlobalValue::LevelStar(70), 3);
    // Raised at once and lowered a frame later, which gives the level buttons one frame in which
    // to see it.
    EXPECT_EQ(Pref("isUpdateLevelUnlock"), 1);
    Frames(1);
    EXPECT_EQ(Pref("isUpdateLevelUnlock"), 0);
}

TEST_F(StudioDialogTest, FlagCodesSetTheirKeysAndAnUnsetCodeMatchesNothing) {
    Build();
    Submit("NOADS");
    EXPECT_EQ(Pref("removeInterstitialAds"), 1);
    Submit("SPECIAL");
    for (const char* key : {"ChallengeHiddenLevel", "EpicSpecial", "LegendarySpecial", "finishHistoryMode", "finishFinalMode"})
        EXPECT_EQ(Pref(key), 1) << key;
    Submit("EPIC");
    EXPECT_EQ(Pref("Epic5"), 1);

    // An empty field against empty codes (tfield4 and others are unset here) changes nothing.
    PlayerPrefs::SetInt("keep", 7);
    Submit("");
    Submit("anything");
    EXPECT_EQ(Pref("isDiscoveredLevel1"), 0);
    EXPECT_EQ(Pref("keep"), 7);
    EXPECT_EQ(rt->ActiveSceneName(), "");
}

TEST_F(StudioDialogTest, WithNoCodesSetNothingEverMatches) {
    Build(false);
    GlobalValue::SetSavedCoins(10);
    for (const char* text : {"", "x", "1234567890"}) Submit(text);
    // The reset code loads its scene in the next frame, so a frame must pass before its absence
    // means anything.
    Frames(1);
    EXPECT_EQ(GlobalValue::SavedCoins(), 10);
    EXPECT_NE(rt->ActiveSceneName(), "Logo");
}

TEST_F(StudioDialogTest, TheResetCodeClearsTheStoreButWritesTheStartDefaultsAgain) {
    Build();
    GlobalValue::SetSavedCoins(999);
    PlayerPrefs::SetInt("currentWord", 5);
    Submit("RESET");
    // Asks for the key itself, because a missing key and a stored 0 would read the same through
    // Pref.
    EXPECT_FALSE(PlayerPrefs::HasKey("SavedCoins"));
    EXPECT_EQ(Pref("currentWord"), 1);  // the map's first world, not world 0
    // The store was cleared and then given its start defaults, so this key exists although the
    // test did not write it.
    EXPECT_TRUE(PlayerPrefs::HasKey("isFnishAndGoToNextGame"));
    EXPECT_EQ(dialog->ifield->text, "");
    Frames(1);
    EXPECT_EQ(rt->ActiveSceneName(), "Logo");
}

TEST_F(StudioDialogTest, TheMagicWordIsTypedInCapitalsAndCheckedExactly) {
    Build();
    dialog->textInput->text = "klomb";
    // The handler for typing rewrites the field in place, so the check below compares capitals
    // with capitals.
    dialog->OnValueChangedToCode();
    EXPECT_EQ(dialog->textInput->text, "KLOMB");
    dialog->MyLoadCode();
    EXPECT_EQ(dialog->textInfo->text, "LOADING...");
    // The answer comes after a short wait, during which the text says LOADING.
    Advance(1);
    EXPECT_EQ(dialog->textInfo->text, "SUCCESS!");
    // Begins with the right word but has a letter too many, so a comparison of the beginning alone
    // would accept it.
    dialog->textInput->text = "KLOMBS";
    // Checks the word directly, without the wait that MyLoadCode puts before it.
    dialog->GetSecretWord();
    EXPECT_EQ(dialog->textInfo->text, "ERROR :(");
}

TEST_F(StudioDialogTest, TheReturnFromTheFinalModeOpensTheStoryOnceAndClearsItsKey) {
    // Set before Build, because the request is read as the dialog is shown for the first time.
    PlayerPrefs::SetInt("LoadMainMenuFromFinalMode", 1);
    Build();
    EXPECT_TRUE(dialog->objTextPlot->activeSelf());
    EXPECT_FALSE(dialog->objTittle->activeSelf());
    EXPECT_EQ(Pref("LoadMainMenuFromFinalMode"), 0);
    // Hiding and showing again is a second visit to the same dialog. With the key cleared, the
    // story must not come back.
    dialog->gameObject()->SetActive(false);
    dialog->gameObject()->SetActive(true);
    EXPECT_FALSE(dialog->objTextPlot->activeSelf());  // each later showing opens on the title
}

TEST_F(StudioDialogTest, SharingOnTheDesktopCopiesTheMessage) {
    std::string copied;
    // Takes the place of the system clipboard and reports success, which leads to the notice that
    // the text was copied.
    rt->app().clipboardWriter = [&copied](const std::string& text) {
        copied = text;
        return true;
    };
    Build();
    dialog->textShareNotice = Make("notice", dialog->gameObject())->AddComponent<Text>();
    dialog->shareCopied = "copied";
    dialog->myShare();
    EXPECT_EQ(copied, dialog->body);
    EXPECT_EQ(dialog->textShareNotice->text, "copied");
    EXPECT_TRUE(dialog->textShareNotice->gameObject()->activeSelf());
    // Long enough for the notice to hide itself and for isShare to drop back to false.
    Advance(3);
    EXPECT_FALSE(dialog->textShareNotice->gameObject()->activeSelf());
    EXPECT_FALSE(dialog->isShare);
}

}  // namespace
}  // namespace bowhold::test
