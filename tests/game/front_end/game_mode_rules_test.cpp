// What the home scene's launchers write, the idle presets, the hints' rule and the cool-downs.

#include "game/front_end/GameModeRules.h"

#include <gtest/gtest.h>

#include "engine/Clock.h"
#include "engine/PlayerPrefs.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/support/game/RuntimeFixture.h"

namespace bowhold::test {
namespace {

using namespace GameModeRules;

class GameModeRulesTest : public RuntimeFixture {};

// Each row lists only the keys that matter for its launcher. An expected 7 means that the launcher
// must leave the key alone: CloseTutorialChallenge, for example, touches its tutorial flag but not
// the idle preset.
TEST_F(GameModeRulesTest, LaunchersWriteTheirFlagsWithTheRightPreset) {
    struct Case {
        const char* launcher;
        std::vector<std::pair<const char*, int>> expect;
    };
    const Case cases[] = {
        {"LoadSceneChallenge", {{"GameModeChallenge", 1}, {"GameMode100Idle", -1}, {"GameMode25Idle", 1}, {"isTutorialChallenge", -1}}},
        {"LoadSceneChallengeHiddenLevel", {{"GameModeChallenge", 0}, {"GameMode100Idle", -1}, {"GameMode25Idle", 1}}},
        {"LoadSceneEpicMode", {{"GameMode100Idle", 1}, {"GameMode25Idle", 0}, {"isMinigameDodge", 0}}},
        {"LoadSceneLegendaryMode", {{"GameMode100Idle", -1}, {"GameMode25Idle", 1}}},
        {"LoadSceneLevelPremium", {{"isPremiumLevel", 1}, {"GameMode100Idle", -1}}},
        {"LoadSceneLevelSwitch", {{"isSwitchLevel", 1}, {"IsEnemyNoAttack", 1}, {"IsPlayNoAttack", 1}, {"GameMode25Idle", 1}}},
        {"LoadSceneMiniGameDodge", {{"isMinigameDodge", 1}, {"isShowInterstitialAd", 1}, {"GameMode100Idle", -1}, {"GameMode25Idle", 1}}},
        {"LoadSceneDiscoveredLevel1", {{"isDiscoveredLevel1", 1}, {"isDiscoveredLevel2", 0}, {"isMinigameDodge", 0}}},
        {"LoadSceneDiscoveredLevel2", {{"isDiscoveredLevel1", 0}, {"isDiscoveredLevel2", 1}, {"GameMode100Idle", -1}}},
        {"GameMode100Idle", {{"GameMode100Idle", 1}, {"GameMode25Idle", 0}}},
        {"GameMode50Idle", {{"GameMode100Idle", -1}, {"GameMode25Idle", 1}}},
        {"CloseTutorialChallenge", {{"isTutorialChallenge", -1}, {"GameMode100Idle", 7}}},
        {"LoadSceneInfernalMode", {{"GameMode100Idle", 7}, {"isDiscoveredLevel1", 7}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.launcher);
        // Emptied for each row, so that a flag written by one launcher cannot satisfy the next.
        PlayerPrefs::DeleteAll();
        // Values no launcher writes, to see which keys each one leaves alone.
        for (const char* key : {"GameMode100Idle", "GameMode25Idle", "isMinigameDodge", "isDiscoveredLevel1",
                                "isDiscoveredLevel2", "GameModeChallenge"})
            PlayerPrefs::SetInt(key, 7);
        // Starts at 0 and not at 7, so the 1 expected after LoadSceneChallenge must have been
        // written by it.
        PlayerPrefs::SetInt("GameModeChallenge", 0);
        ASSERT_TRUE(WriteLauncherFlags(c.launcher));
        for (const auto& [key, value] : c.expect) EXPECT_EQ(PlayerPrefs::GetInt(key), value) << key;
    }
    // An unknown name is reported by the return value, so the caller can tell it from a launcher
    // that wrote its flags.
    EXPECT_FALSE(WriteLauncherFlags("LoadSceneNowhere"));
}

TEST_F(GameModeRulesTest, PresetsWriteEveryColumn) {
    set100Idle();
    for (const auto& [key, value] : std::vector<std::pair<const char*, int>>{
             {"GameMode100Idle", 1}, {"GameMode25Idle", 0}, {"isMinigameDodge", 0}, {"isDiscoveredLevel1", 0}, {"isDiscoveredLevel2", 0}})
        EXPECT_EQ(PlayerPrefs::GetInt(key, 9), value) << key;
    set50Idle();
    EXPECT_EQ(PlayerPrefs::GetInt("GameMode100Idle"), -1);
    EXPECT_EQ(PlayerPrefs::GetInt("GameMode25Idle"), 1);
}

// An empty result is a third answer, neither show nor hide: the caller then leaves the hint as it
// is.
TEST_F(GameModeRulesTest, HintsHideAtZeroShowAtOneAndOtherwiseStayAsTheyAre) {
    EXPECT_EQ(HintVisibility(0), false);
    EXPECT_EQ(HintVisibility(1), true);
    EXPECT_EQ(HintVisibility(-1), std::nullopt);
    EXPECT_EQ(HintVisibility(2), std::nullopt);
}

TEST_F(GameModeRulesTest, CooldownTextsDropWholeDays) {
    // Times are counted in clock ticks, so each case multiplies seconds by this factor.
    constexpr int64_t s = Clock::kTicksPerSecond;
    EXPECT_EQ(CooldownText(10 * s), "00:00:10");
    EXPECT_EQ(CooldownText((29 * 60 + 59) * s), "00:29:59");
    // 26 hours is one day and 2 hours; the day is dropped and "02:00:00" remains. Parts of a
    // second are dropped as well, so one tick less than a second reads as zero.
    EXPECT_EQ(CooldownText(26 * 3600 * s), "02:00:00");
    EXPECT_EQ(CooldownText(s - 1), "00:00:00");
    // The whole string must be a number that fits in 64 bits. "12x" is refused and not read as 12,
    // and the twenty nines exceed the largest value, about 9.2e18.
    EXPECT_EQ(ParseTicks("638000000000000000"), 638000000000000000);
    EXPECT_EQ(ParseTicks("-5"), -5);
    EXPECT_EQ(ParseTicks(""), std::nullopt);
    EXPECT_EQ(ParseTicks("12x"), std::nullopt);
    EXPECT_EQ(ParseTicks("99999999999999999999"), std::nullopt);
}

// Holds a mini-game button in its locked state: button and animator off, and the done flag at 1.
// Each test then adds the stored date it needs.
class CooldownDisplayTest : public RuntimeFixture {
protected:
    CooldownDisplayTest() {
        GameObject* obj = Make("buttonMiniGameDodge");
        face = obj->AddComponent<Image>();
        button = obj->AddComponent<Button>();
        button->SetEnabled(false);
        anim = obj->AddComponent<Animator>();
        anim->SetEnabled(false);
        text = Add<Text>("textTimeMiniGameDodge");
        on = std::make_shared<Sprite>();
        // The clock stands still until a test advances it, so the remaining time is exact. The
        // member now already has its value here, because default member initialisers run before
        // the constructor's body.
        rt->clock().SetFixed(now);
        PlayerPrefs::SetInt("miniGameDodgeDone", 1);
    }
    // Reads the clock on every call, so a test can move the time between two updates.
    void Update() { UpdateCooldown("miniGameDodgeDate", "miniGameDodgeDone", button, anim, text, on, rt->clock().NowTicks()); }

    const int64_t now = 638'000'000'000'000'000;
    // Not passed to UpdateCooldown; the tests look at it to see that the picture on the button's
    // object was changed.
    Image* face = nullptr;
    Button* button = nullptr;
    Animator* anim = nullptr;
    Text* text = nullptr;
    SpritePtr on;
};

TEST_F(CooldownDisplayTest, CountsDownThenFreesTheMiniGame) {
    // The stored date is the moment the cool-down ends, not the moment it began.
    PlayerPrefs::SetString("miniGameDodgeDate", std::to_string(now + 10 * Clock::kTicksPerSecond));
    Update();
    EXPECT_EQ(text->text, "00:00:10");
    EXPECT_FALSE(button->enabled());

    // This lands exactly on the end, leaving zero ticks, and the mini-game must already be free at
    // that point.
    rt->clock().Advance(10 * Clock::kTicksPerSecond);
    Update();
    EXPECT_EQ(text->text, "MINI-GAME");
    EXPECT_TRUE(button->enabled());
    EXPECT_TRUE(anim->enabled());
    EXPECT_EQ(face->sprite, on);
    // The date is removed along with the reset of the done flag, so the next update finds no
    // cool-down to count.
    EXPECT_FALSE(PlayerPrefs::HasKey("miniGameDodgeDate"));
    EXPECT_EQ(PlayerPrefs::GetInt("miniGameDodgeDone", 9), 0);
}

TEST_F(CooldownDisplayTest, NoDateLeavesTheTextAndABrokenDateEndsTheCooldown) {
    text->text = "12:00:00";
    // Without a stored date the update changes nothing: the old text stays and the done flag is
    // still 1.
    Update();
    EXPECT_EQ(text->text, "12:00:00");
    EXPECT_EQ(PlayerPrefs::GetInt("miniGameDodgeDone"), 1);

    // A stored date that is not a number could never pass: the mini-game is freed, not locked for good.
    PlayerPrefs::SetString("miniGameDodgeDate", "tomorrow");
    Update();
    EXPECT_EQ(text->text, "MINI-GAME");
    EXPECT_EQ(PlayerPrefs::GetInt("miniGameDodgeDone"), 0);
}

}  // namespace
}  // namespace bowhold::test
