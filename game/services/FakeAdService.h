#pragma once
// An advertising SDK that does only what it is told, standing in for a phone's: tests and the
// console script every outcome (a load finishing or failing, a video shown, its reward earned, its
// closing) and read back what the game asked for. The scripted outcomes act on the latest handle
// of each kind and fire its events at once, as an adapter would between frames.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/services/AdService.h"

namespace bowhold {

class FakeAdService final : public IAdService {
public:
    FakeAdService();
    ~FakeAdService() override;

    // What the game asked, in order: "Initialize", "CreateRewardedAd <unit>", "LoadRewarded",
    // "ShowRewarded", "CreateInterstitial <unit>", "LoadInterstitial", "ShowInterstitial",
    // "DestroyInterstitial".
    std::vector<std::string> calls;
    // A load succeeds inside the call that asks for it, instead of waiting to be told.
    bool loadsAtOnce = false;

    void Initialize(std::function<void()> onComplete) override;
    std::unique_ptr<IRewardedAd> CreateRewardedAd(const std::string& unitId) override;
    std::unique_ptr<IInterstitialAd> CreateInterstitial(const std::string& unitId) override;

    int Count(std::string_view call) const;

    // Each returns false, and does nothing, when there is no such handle or it is not in a state
    // where that can happen (a load to finish must be pending, a reward needs a video on screen).
    bool FinishRewardedLoad();
    bool FailRewardedLoad();
    bool FailRewardedShow();  // the video on screen could not play
    bool EarnReward();
    bool CloseRewarded();
    bool FinishInterstitialLoad();
    bool FailInterstitialLoad();
    bool CloseInterstitial();

    bool RewardedLoaded() const;
    bool RewardedShowing() const;
    bool InterstitialLoaded() const;
    bool InterstitialShowing() const;
    bool HasInterstitial() const;  // created and not destroyed

    struct State;
    struct Owner;

private:
    std::shared_ptr<State> Rewarded() const;
    std::shared_ptr<State> Interstitial() const;

    std::shared_ptr<Owner> owner_;  // handles that outlive the service stop logging
    std::weak_ptr<State> rewarded_, interstitial_;
};

}  // namespace bowhold
