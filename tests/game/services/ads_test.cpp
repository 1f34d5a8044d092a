/*
 * Follows a rewarded video from the shop's dialog through GameMode to a fake ad service, and on to
 * the notices that float afterwards. The parts talk through integer flags in PlayerPrefs: a flag
 * set to 1 is served in a following frame and put back to 0, so tests set a flag, run a frame and
 * read it again. Tests that use the dialog or the notices call Boot first. The fake service moves
 * on when a test calls its finish, fail, earn or close step, which puts every stage of the video
 * under the test's control.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/PlayerPrefs.h"
#include "engine/Runtime.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GlobalValue.h"
#include "game/services/Analytics.h"
#include "game/services/FakeAdService.h"
#include "game/services/GCTextRewarded.h"
#include "game/services/GameMode.h"
#include "game/services/SoundManager.h"
#include "game/shop/NotEnoughCoins.h"
#include "tests/support/game/RuntimeFixture.h"

using namespace bowhold;

namespace {

int Pref(const char* key) { return PlayerPrefs::GetInt(key, 0); }

class AdsTest : public test::RuntimeFixture {
protected:
    // The fake is a member of this fixture, so the global service pointer is cleared here, before
    // the members are destroyed.
    ~AdsTest() override { SetAdService(nullptr); }

    // The persistent GameMode on a phone (or not), with the fake SDK, and a shop's free-coins
    // dialog and floating notices.
    void Boot(bool android) {
        rec = &AudioSystem::InstallRecording(*rt);
        // The fake and the platform are in place before GameMode is added, so its start-up already
        // sees both.
        SetAdService(&ads);
        if (android) rt->app().platform = RuntimePlatform::Android;
        Add<SoundManager>("SoundManager");
        mode = Add<GameMode>("GameMode");
        // The 441 samples last a hundredth of a second at 44100 per second; tests look the clip up
        // in the recording by its name.
        mode->soundReward = AudioClip::FromFloat("soundReward", std::vector<float>(441, 0.1f));
        BuildDialog();
        BuildNotices();
        Frames(1);
    }
    void BuildDialog() {
        GameObject* holder = Make("NotEnoughCoins");
        dialog = holder->AddComponent<NotEnoughCoins>();
        dialog->Panel = Make("Panel", holder);
        dialog->buttonAdRewarded = Make("buttonAdRewarded", dialog->Panel.get())->AddComponent<Button>();
        dialog->buttonAdRewarded->gameObject()->AddComponent<Image>();
        dialog->spriteOnAdRewarded = std::make_shared<Sprite>();
        dialog->spriteOffAdRewarded = std::make_shared<Sprite>();
        dialog->objInfoToWatchButton = Make("Watch", dialog->Panel.get());
        dialog->objInfoToNotWatchButton = Make("NoVideo", dialog->Panel.get());
    }
    void BuildNotices() {
        auto* notices = Add<GCTextRewarded>("Notices");
        notices->objRewarded = Make("objRewarded");
        notices->textRewarded = notices->objRewarded->AddComponent<Text>();
        notices->objNotEnoughCoin = Make("objNotEnoughCoin");
        // Both notices start hidden, so finding one active later means that a flag was served.
        notices->objRewarded->SetActive(false);
        notices->objNotEnoughCoin->SetActive(false);
        floating = notices;
    }
    bool VideoOffered() const {
        Button* button = dialog->buttonAdRewarded.get();
        // An offer needs both an enabled button and the "on" sprite. The sprites compare as
        // pointers, so the two blank ones from BuildDialog still differ. The two hint objects must
        // be opposites of each other, whichever answer comes out.
        const bool on = button->enabled() && button->GetComponent<Image>()->sprite == dialog->spriteOnAdRewarded;
        EXPECT_EQ(dialog->objInfoToWatchButton->activeSelf(), on);
        EXPECT_EQ(dialog->objInfoToNotWatchButton->activeSelf(), !on);
        return on;
    }

    FakeAdService ads;
    RecordingAudioBackend* rec = nullptr;
    GameMode* mode = nullptr;
    NotEnoughCoins* dialog = nullptr;
    GCTextRewarded* floating = nullptr;
};

TEST_F(AdsTest, OnTheDesktopNoAdIsMadeAndTheVideoShowsAsUnavailable) {
    Boot(false);
    PlayerPrefs::SetInt("isLoadAdVideo", 1);
    Frames(1);
    EXPECT_TRUE(ads.calls.empty());
    EXPECT_EQ(mode->rewardedAd, nullptr);
    EXPECT_EQ(Pref("isLoadAdVideo"), 0);  // the request is still served
    dialog->ShowUp();
    Frames(1);
    EXPECT_FALSE(VideoOffered());
    // Asking for a video where none exists still closes the dialog, so the player is not left in
    // front of it.
    dialog->MyShowAdRewarded();
    EXPECT_FALSE(dialog->Panel->activeSelf());
    EXPECT_EQ(rt->app().targetFrameRate, 60);
}

TEST_F(AdsTest, AWatchedVideoGrantsFiveHundredCoinsAndFloatsTheNoticeOnce) {
    Boot(true);
    // Comparing the whole list fixes the order as well: the ad is created after initialization and
    // loaded after creation, once each.
    EXPECT_EQ(ads.calls, (std::vector<std::string>{"Initialize", "CreateRewardedAd bowhold-rewarded", "LoadRewarded"}));
    dialog->ShowUp();
    Frames(1);
    EXPECT_FALSE(VideoOffered());
    ASSERT_TRUE(ads.FinishRewardedLoad());
    Frames(1);
    EXPECT_TRUE(VideoOffered());

    GlobalValue::SetSavedCoins(120);
    // Sent by name, so the test also covers the message route to the method.
    dialog->gameObject()->SendMessage("MyShowAdRewarded");
    EXPECT_FALSE(dialog->Panel->activeSelf());
    EXPECT_TRUE(ads.RewardedShowing());
    // Coins are added when the reward is earned, before the video closes and with no frame in
    // between: 120 + 500 = 620. The flag stays at 1 until the notices run.
    ASSERT_TRUE(ads.EarnReward());
    EXPECT_EQ(GlobalValue::SavedCoins(), 620);
    EXPECT_EQ(Pref("isRewardedVideo"), 1);
    EXPECT_EQ(rec->Starts("soundReward"), 1);
    ASSERT_TRUE(ads.CloseRewarded());
    EXPECT_EQ(ads.Count("LoadRewarded"), 2);  // the next video is asked for at once

    Frames(1);
    EXPECT_TRUE(floating->objRewarded->activeSelf());
    EXPECT_EQ(floating->textRewarded->text, "+500");
    EXPECT_EQ(Pref("isRewardedVideo"), 0);
    // Hidden by hand with the flag already at 0; if the flag had been left set, the next frame
    // would show the notice again.
    floating->objRewarded->SetActive(false);
    Frames(1);
    EXPECT_FALSE(floating->objRewarded->activeSelf());  // one notice per reward
}

TEST_F(AdsTest, LoadRequestsAreServedOnceAndOnlyWhenNoVideoIsReady) {
    Boot(true);
    mode->MyShowAdRewarded();
    EXPECT_EQ(ads.Count("ShowRewarded"), 0);  // nothing loaded: nothing shown
    ads.FinishRewardedLoad();
    // The shop opened twice in a row while a video is loaded.
    for (int i = 0; i < 2; ++i) {
        PlayerPrefs::SetInt("isLoadAdVideo", 1);
        Frames(1);
        EXPECT_EQ(Pref("isLoadAdVideo"), 0);
    }
    // Still the single load made by Boot: both requests were cleared without loading, because a
    // video was ready.
    EXPECT_EQ(ads.Count("LoadRewarded"), 1);

    // A failed load is not retried by itself, nor every frame; the next request loads again.
    mode->MyShowAdRewarded();
    // Closing the shown video starts load number two, and that is the one made to fail. Thirty
    // idle frames leave the count at 2, and the new flag raises it to 3.
    ads.CloseRewarded();
    ASSERT_TRUE(ads.FailRewardedLoad());
    Frames(30);
    EXPECT_EQ(ads.Count("LoadRewarded"), 2);
    PlayerPrefs::SetInt("isLoadAdVideo", 1);
    Frames(1);
    EXPECT_EQ(ads.Count("LoadRewarded"), 3);
}

TEST_F(AdsTest, TheNotEnoughNoticeFloatsOncePerFlag) {
    Boot(false);
    PlayerPrefs::SetInt("isMyShowNotEnough", 1);
    Frames(1);
    EXPECT_TRUE(floating->objNotEnoughCoin->activeSelf());
    EXPECT_EQ(Pref("isMyShowNotEnough"), 0);
}

TEST_F(AdsTest, AnalyticsKeepsAPhoneAwakeOnly) {
    for (const bool android : {false, true}) {
        Restart();
        if (android) rt->app().platform = RuntimePlatform::Android;
        // A different rate is set beforehand, so reading 60 afterwards proves that the component
        // wrote it.
        rt->app().targetFrameRate = 30;
        Add<Analytics>("Analytics");
        EXPECT_EQ(rt->app().targetFrameRate, 60);
        EXPECT_EQ(rt->app().screenMaySleep, !android);
    }
}

}  // namespace
