// The console's stand-in for a phone's ad network: `ads phone` poses as Android with a scripted
// network, the other words tell the network what happens next, and `ads log` prints what the game
// asked of it. The desktop game never makes an ad; this is for trying the phone's paths.

#include <ostream>

#include "app/Console.h"
#include "engine/Runtime.h"
#include "game/services/AnalyticsService.h"
#include "game/services/FakeAdService.h"
#include "game/services/GameMode.h"

namespace bowhold::app {

Console::~Console() {
    if (ads_) SetAdService(nullptr);
    if (analytics_) SetAnalyticsService(nullptr);
    if (reportsAddresses_) runtime_.app().urlOpener = nullptr;
}

bool Console::Ads(const Args& args) {
    const std::string& what = args[0];
    if (what == "phone") {
        if (!ads_) {
            ads_ = std::make_unique<FakeAdService>();
            analytics_ = std::make_unique<RecordingAnalyticsService>();
            SetAdService(ads_.get());
            SetAnalyticsService(analytics_.get());
        }
        runtime_.app().platform = RuntimePlatform::Android;
        if (GameMode::Instance) GameMode::Instance->StartAdvertising();
        return true;
    }
    if (!ads_) return Fail("ads", "no phone: run `ads phone` first");
    if (what == "log") {
        for (const std::string& call : ads_->calls) out_ << "ads: " << call << '\n';
        for (const auto& e : analytics_->events) out_ << "analytics: " << e.name << '|' << e.parameter << '|' << e.value << '\n';
        return true;
    }
    bool done = false;
    if (what == "load") done = ads_->FinishRewardedLoad();
    else if (what == "fail") done = ads_->FailRewardedLoad();
    else if (what == "earn") done = ads_->EarnReward();
    else if (what == "close") done = ads_->CloseRewarded();
    else if (what == "fail-show") done = ads_->FailRewardedShow();
    else if (what == "interstitial-load") done = ads_->FinishInterstitialLoad();
    else if (what == "interstitial-close") done = ads_->CloseInterstitial();
    else return Fail("ads", "unknown word " + what);
    if (!done) return Fail("ads", what + ": no ad in a state for that");
    return true;
}

}  // namespace bowhold::app
