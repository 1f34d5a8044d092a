/*
 * Checks the switch level, where a signal changes between a player and an enemy state and a press
 * opens one side's attack for a second. Load sets both blocking flags to 1, builds the scene with
 * a recording audio backend and runs one frame. Nothing is drawn or accepted until six seconds
 * have passed; after that the component draws a new state about every half second. The tests read
 * the result through the two preference flags, the draw counters, the button and the recorded lose
 * sound.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Runtime.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "game/level_ui/GCSwitch.h"
#include "game/services/SoundManager.h"
#include "tests/support/game/RuntimeFixture.h"

using namespace bowhold;

namespace {

SpritePtr MakeSprite() { return std::make_shared<Sprite>(); }

class GCSwitchTest : public test::RuntimeFixture {
protected:
    // Held as a reference, so it can't be moved to another backend later; each test stays with the
    // runtime it began with.
    GCSwitchTest() : rec(AudioSystem::InstallRecording(*rt)) {}

    // The switch level's start: both sides blocked, a signal and a button.
    void Load(uint64_t seed = 1) {
        // Seeded before the scene exists, so the draws come out the same on each run.
        rt->random().Seed(seed);
        PlayerPrefs::SetInt("IsEnemyNoAttack", 1);
        PlayerPrefs::SetInt("IsPlayNoAttack", 1);
        PlayerPrefs::SetInt("isGameEnd", 0);
        rt->RegisterScene("903", [this](Scene&) {
            GameObject::Create("SoundManager")->AddComponent<SoundManager>();
            auto* signal = GameObject::Create("SwitchSignal")->AddComponent<SpriteRenderer>();
            button = GameObject::Create("buttonSwitchPlayer")->AddComponent<Button>();
            sw = GameObject::Create("GCSwitch")->AddComponent<GCSwitch>();
            sw->spriteSwitchPlayer = signal;
            sw->spriteSwitchStatus = {playerSprite, enemySprite};
            sw->buttonSwitchPlayer = button;
            sw->clipLose = AudioClip::FromFloat("clipLose", std::vector<float>(64, 0.1f));
        });
        rt->LoadSceneNow("903");
        Frames(1);
    }

    // A missing key reads as -1, which matches neither 0 nor 1, so an unset flag can't pass for a
    // real value.
    int Flag(const char* key) const { return PlayerPrefs::GetInt(key, -1); }
    bool PlayerState() const { return sw->IsPlayerState(); }

    // Runs frames until the signal shows the wanted state.
    void WaitForState(bool player) {
        // The state is drawn at random, so the wait is capped at 600 frames. The ASSERT below ends
        // only this helper, not the test that called it.
        for (int i = 0; i < 600 && PlayerState() != player; ++i) Frames(1);
        ASSERT_EQ(PlayerState(), player);
    }

    int Loses() const { return rec.Count(AudioEventKind::OneShot, "clipLose"); }

    RecordingAudioBackend& rec;
    SpritePtr playerSprite = MakeSprite(), enemySprite = MakeSprite();
    GCSwitch* sw = nullptr;
    Button* button = nullptr;
};

TEST_F(GCSwitchTest, BeforeSixSecondsAPressDoesNothingAndTheSignalStands) {
    Load();
    Advance(5.9);
    EXPECT_FALSE(sw->isStart);
    sw->ChangeSwitch();
    EXPECT_EQ(Flag("IsPlayNoAttack"), 1);
    EXPECT_EQ(Flag("IsEnemyNoAttack"), 1);
    EXPECT_EQ(sw->draws()[0] + sw->draws()[1], 0);
    EXPECT_TRUE(button->interactable);
    // From 5.9 to 6.1 seconds: just enough to cross the start and make the first draw, but not a
    // second.
    Advance(0.2);
    EXPECT_TRUE(sw->isStart);
    EXPECT_EQ(sw->draws()[0] + sw->draws()[1], 1);
}

TEST_F(GCSwitchTest, APressOnEachStateOpensOneSecondForThatSideOnly) {
    Load();
    Advance(6.1);
    for (bool player : {true, false}) {
        SCOPED_TRACE(player ? "player state" : "enemy state");
        WaitForState(player);
        // The recorder keeps counting through both rounds, so each round compares with the count
        // before its own press.
        const int losesBefore = Loses();
        sw->ChangeSwitch();
        // A flag of 0 lets that side attack. In the enemy state the press opens the enemy's side
        // and plays the lose sound once.
        EXPECT_EQ(Flag("IsPlayNoAttack"), player ? 0 : 1);
        EXPECT_EQ(Flag("IsEnemyNoAttack"), player ? 1 : 0);
        EXPECT_EQ(Loses() - losesBefore, player ? 0 : 1);
        EXPECT_FALSE(button->interactable);
        // The signal holds the pressed state while the window is open.
        const int drawn = sw->draws()[0] + sw->draws()[1];
        // The checks sit on both sides of the one-second window: still open at 0.95 s, closed at
        // 1.05 s.
        Advance(0.95);
        EXPECT_EQ(Flag(player ? "IsPlayNoAttack" : "IsEnemyNoAttack"), 0);
        EXPECT_EQ(sw->draws()[0] + sw->draws()[1], drawn);
        EXPECT_EQ(PlayerState(), player);
        Advance(0.1);
        EXPECT_EQ(Flag("IsPlayNoAttack"), 1);
        EXPECT_EQ(Flag("IsEnemyNoAttack"), 1);
        EXPECT_TRUE(button->interactable);
    }
}

TEST_F(GCSwitchTest, NoSecondPressWithinTheSecondEvenByTheOperation) {
    Load();
    Advance(6.1);
    WaitForState(true);
    sw->ChangeSwitch();
    Advance(0.5);
    sw->ChangeSwitch();  // what `send GCSwitch ChangeSwitch` would do while the button rests
    // 1.05 seconds after the first press but 0.55 after the second. Had the second opened or
    // prolonged a window, the player's flag would still be 0 here.
    Advance(0.55);
    // The first window closed on time; the refused press opened none of its own.
    EXPECT_EQ(Flag("IsPlayNoAttack"), 1);
    EXPECT_EQ(Flag("IsEnemyNoAttack"), 1);
    EXPECT_EQ(Loses(), 0);
    // The flags are checked first; the button gets one more frame before it must accept presses
    // again.
    Frames(1);
    EXPECT_TRUE(button->interactable);
}

TEST_F(GCSwitchTest, TheEndOfTheLevelDisablesTheButtonAndFreezesTheSignal) {
    Load();
    Advance(7);
    PlayerPrefs::SetInt("isGameEnd", 1);
    Frames(1);
    EXPECT_FALSE(button->interactable);
    Advance(0.6);  // a draw that was pending finishes; no new one starts
    const int drawn = sw->draws()[0] + sw->draws()[1];
    Advance(3);
    EXPECT_EQ(sw->draws()[0] + sw->draws()[1], drawn);
    // Pressed by a direct call, which passes the disabled button by, so the refusal must come from
    // the component itself.
    sw->ChangeSwitch();
    EXPECT_EQ(Flag("IsPlayNoAttack"), 1);
    EXPECT_EQ(Flag("IsEnemyNoAttack"), 1);
}

TEST_F(GCSwitchTest, TheSignalSplitsEvenlyAndAMinuteHoldsFewRoutines) {
    Load(42);
    Advance(6);
    size_t most = 0;
    for (int second = 0; second < 60; ++second) {
        Advance(1);
        // Sampled once a second and kept as a maximum, so routines that pile up would show as a
        // rising count.
        most = std::max(most, rt->scheduler().RoutineCount());
    }
    EXPECT_LE(most, 3u);  // one draw, and at most the button and its window after a press
    // With the minute above this makes 1200 seconds. A draw exactly every 0.5 s would give 2400,
    // and the extra frame each one takes lowers that to just over 2300.
    Advance(60 * 19);  // a draw every 0.5 s and a frame: over 2300 in all
    const int zero = sw->draws()[0], one = sw->draws()[1];
    EXPECT_GT(zero + one, 2300);
    // For about 2300 even draws the share varies by roughly 0.01, so 0.03 leaves room for chance
    // but still catches a lopsided signal.
    EXPECT_NEAR(static_cast<double>(zero) / (zero + one), 0.5, 0.03);
}

}  // namespace
