/*
 * Runs the rewarded-video cycle: Start creates the handle and asks for a first video, closing a
 * video asks for the next, and a saved flag lets other code ask again through Update. Coins are
 * paid only in the earned-reward event, so closing a video pays nothing by itself.
 */
#include "game/services/GameMode.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "engine/Application.h"
#include "engine/PlayerPrefs.h"
#include "engine/Runtime.h"
#include "game/core/GlobalValue.h"
#include "game/services/SoundManager.h"

namespace bowhold {

GameMode* GameMode::Instance = nullptr;

namespace {
bool OnAndroid() { return Application::platform() == RuntimePlatform::Android; }
}  // namespace

void GameMode::Awake() {
    Instance = this;
    Bind("MyShowAdRewarded", [this] { MyShowAdRewarded(); });
    Bind("MyNewAdRequest", [this] { MyNewAdRequest(); });
}

void GameMode::Start() {
    runtime().DontDestroyOnLoad(gameObject());
    Application::SetTargetFrameRate(setFPS);
    StartAdvertising();
}

void GameMode::StartAdvertising() {
    // An existing handle ends a repeated call, so the events are registered once per handle. If
    // creation returned null, a later call tries again.
    if (!OnAndroid() || rewardedAd) return;
    AdService().Initialize([] {});
    CreateRewardedAd();
    MyNewAdRequest();
}

void GameMode::OnDestroy() {
    // An older copy destroyed after a newer one woke must not clear the newer one's pointer.
    if (Instance == this) Instance = nullptr;
}

// The SDK's events may outlive this object only as long as the handle does, and the handle is ours.
void GameMode::CreateRewardedAd() {
    rewardedAd = AdService().CreateRewardedAd(rewardAdsId);
    if (!rewardedAd) return;
    RewardedAdEvents events;
    events.onLoaded = [this] { HandleRewardedAdLoaded(); };
    events.onFailedToLoad = [this] { HandleRewardedAdFailedToLoad(); };
    events.onOpening = [this] { HandleRewardedAdOpening(); };
    events.onFailedToShow = [this] { HandleRewardedAdFailedToShow(); };
    events.onUserEarnedReward = [this] { HandleUserEarnedReward(); };
    events.onClosed = [this] { HandleRewardedAdClosed(); };
    rewardedAd->SetEvents(std::move(events));
}

// Loads only when asked: without the request a failing network would be asked again every frame.
void GameMode::Update() {
    if (PlayerPrefs::GetInt("isLoadAdVideo", 0) != 1) return;
    // Cleared before the checks, so one request gives at most one load; a request made while a
    // video is ready is used up without loading.
    PlayerPrefs::SetInt("isLoadAdVideo", 0);
    if (OnAndroid() && !IsRewardedAdLoaded()) MyNewAdRequest();
}

void GameMode::MyNewAdRequest() {
    if (rewardedAd) rewardedAd->Load(AdRequest{});
}

void GameMode::MyShowAdRewarded() {
    if (IsRewardedAdLoaded()) rewardedAd->Show();
}

void GameMode::HandleUserEarnedReward() {
    SoundManager::PlaySfx(soundReward);
    // Summed in 64 bits and clamped, because an int would overflow near its limit: 2147483600 +
    // 500 is stored as 2147483647.
    const int64_t coins = static_cast<int64_t>(GlobalValue::SavedCoins()) + watchVideoAdRewarded;
    GlobalValue::SetSavedCoins(static_cast<int>(std::clamp<int64_t>(coins, INT_MIN, INT_MAX)));
    PlayerPrefs::SetInt("isRewardedVideo", 1);
}

void GameMode::HandleRewardedAdClosed() { MyNewAdRequest(); }

}  // namespace bowhold
