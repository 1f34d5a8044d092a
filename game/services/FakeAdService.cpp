/*
 * Each handle shares a State with the service, which keeps only a weak reference, so a scripted
 * outcome has something to act on only while the handle lives. Load and Show move the state's
 * flags forward, and the scripted calls complete or fail those steps and fire the stored
 * callbacks. Flags change before the callback runs, so a callback that loads or shows again sees
 * the new state. Handles log through a shared Owner.
 */
#include "game/services/FakeAdService.h"

#include <algorithm>
#include <utility>

namespace bowhold {

// Shared by the service and its handles. The service pointer goes null when the service dies;
// after that, logging is skipped and loads no longer finish at once.
struct FakeAdService::Owner {
    FakeAdService* service = nullptr;
    void Log(std::string call) const {
        if (service) service->calls.push_back(std::move(call));
    }
    bool LoadsAtOnce() const { return service && service->loadsAtOnce; }
};

// A usual run is loading, then loaded, then loaded and showing together, then all false after
// closing. Each handle uses only the event set of its own kind.
struct FakeAdService::State {
    RewardedAdEvents rewarded;
    InterstitialEvents interstitial;
    bool loading = false, loaded = false, showing = false;
};

namespace {

void Fire(const std::function<void()>& event) {
    // Calling an empty std::function throws, so events the game left unset are skipped.
    if (event) event();
}

template <class Events>
void Loaded(FakeAdService::State& s, const Events& events) {
    // Both flags are settled first so that onLoaded may call Show straight away.
    s.loading = false;
    s.loaded = true;
    Fire(events.onLoaded);
}

class FakeRewardedAd final : public IRewardedAd {
public:
    FakeRewardedAd(std::shared_ptr<FakeAdService::State> state, std::shared_ptr<FakeAdService::Owner> owner)
        : state_(std::move(state)), owner_(std::move(owner)) {}

    void SetEvents(RewardedAdEvents events) override { state_->rewarded = std::move(events); }
    void Load(const AdRequest&) override;
    bool IsLoaded() const override { return state_->loaded; }
    void Show() override;

private:
    std::shared_ptr<FakeAdService::State> state_;
    std::shared_ptr<FakeAdService::Owner> owner_;
};

class FakeInterstitial final : public IInterstitialAd {
public:
    FakeInterstitial(std::shared_ptr<FakeAdService::State> state, std::shared_ptr<FakeAdService::Owner> owner)
        : state_(std::move(state)), owner_(std::move(owner)) {}

    void SetEvents(InterstitialEvents events) override { state_->interstitial = std::move(events); }
    void Load(const AdRequest&) override;
    bool IsLoaded() const override { return state_->loaded; }
    void Show() override;
    void Destroy() override;

private:
    std::shared_ptr<FakeAdService::State> state_;
    std::shared_ptr<FakeAdService::Owner> owner_;
};

}  // namespace

void FakeRewardedAd::Load(const AdRequest&) {
    owner_->Log("LoadRewarded");
    // The request is logged even when ignored. A load already pending passes this test and simply
    // stays pending, unless loadsAtOnce has been turned on since, which completes it.
    if (state_->showing || state_->loaded) return;
    state_->loading = true;
    if (owner_->LoadsAtOnce()) Loaded(*state_, state_->rewarded);
}

void FakeRewardedAd::Show() {
    owner_->Log("ShowRewarded");
    // Showing too early, or twice, reports failure inside the call and leaves the flags as they
    // were.
    if (!state_->loaded || state_->showing) return Fire(state_->rewarded.onFailedToShow);
    state_->showing = true;
    Fire(state_->rewarded.onOpening);
}

void FakeInterstitial::Load(const AdRequest&) {
    owner_->Log("LoadInterstitial");
    if (state_->showing || state_->loaded) return;
    state_->loading = true;
    if (owner_->LoadsAtOnce()) Loaded(*state_, state_->interstitial);
}

void FakeInterstitial::Show() {
    owner_->Log("ShowInterstitial");
    // Interstitials have no failed-to-show event, so a refused show leaves only its log entry.
    if (!state_->loaded || state_->showing) return;
    state_->showing = true;
    Fire(state_->interstitial.onOpened);
}

// Clears the flags and drops the callbacks, so no later scripted outcome can fire on this handle.
void FakeInterstitial::Destroy() {
    owner_->Log("DestroyInterstitial");
    *state_ = {};
}

FakeAdService::FakeAdService() : owner_(std::make_shared<Owner>()) { owner_->service = this; }

FakeAdService::~FakeAdService() { owner_->service = nullptr; }

void FakeAdService::Initialize(std::function<void()> onComplete) {
    calls.emplace_back("Initialize");
    Fire(onComplete);
}

std::unique_ptr<IRewardedAd> FakeAdService::CreateRewardedAd(const std::string& unitId) {
    calls.push_back("CreateRewardedAd " + unitId);
    auto state = std::make_shared<State>();
    // Scripted outcomes now reach this handle alone. An older one keeps its own state, and is not
    // picked up again if the newer one is released.
    rewarded_ = state;
    return std::make_unique<FakeRewardedAd>(state, owner_);
}

std::unique_ptr<IInterstitialAd> FakeAdService::CreateInterstitial(const std::string& unitId) {
    calls.push_back("CreateInterstitial " + unitId);
    auto state = std::make_shared<State>();
    interstitial_ = state;
    return std::make_unique<FakeInterstitial>(state, owner_);
}

int FakeAdService::Count(std::string_view call) const {
    // Entries must match whole: "LoadRewarded" is counted, but "CreateRewardedAd" without its unit
    // id matches nothing.
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

std::shared_ptr<FakeAdService::State> FakeAdService::Rewarded() const { return rewarded_.lock(); }
std::shared_ptr<FakeAdService::State> FakeAdService::Interstitial() const { return interstitial_.lock(); }

bool FakeAdService::FinishRewardedLoad() {
    // This local shared_ptr keeps the state, and the callback stored in it, alive even if the
    // callback releases the handle. The other scripted outcomes rely on the same thing.
    auto s = Rewarded();
    if (!s || !s->loading) return false;
    Loaded(*s, s->rewarded);
    return true;
}

bool FakeAdService::FailRewardedLoad() {
    auto s = Rewarded();
    if (!s || !s->loading) return false;
    s->loading = false;
    Fire(s->rewarded.onFailedToLoad);
    return true;
}

bool FakeAdService::FailRewardedShow() {
    auto s = Rewarded();
    if (!s || !s->showing) return false;
    // A failed show uses up the ad, so the game must load again before another Show can succeed.
    s->showing = s->loaded = false;
    Fire(s->rewarded.onFailedToShow);
    return true;
}

bool FakeAdService::EarnReward() {
    auto s = Rewarded();
    if (!s || !s->showing) return false;
    // The video stays on screen after the reward, so CloseRewarded must still follow; closing
    // without this call plays out a skipped video.
    Fire(s->rewarded.onUserEarnedReward);
    return true;
}

bool FakeAdService::CloseRewarded() {
    auto s = Rewarded();
    if (!s || !s->showing) return false;
    s->showing = s->loaded = false;
    Fire(s->rewarded.onClosed);
    return true;
}

bool FakeAdService::FinishInterstitialLoad() {
    auto s = Interstitial();
    if (!s || !s->loading) return false;
    Loaded(*s, s->interstitial);
    return true;
}

bool FakeAdService::FailInterstitialLoad() {
    auto s = Interstitial();
    if (!s || !s->loading) return false;
    s->loading = false;
    Fire(s->interstitial.onFailedToLoad);
    return true;
}

bool FakeAdService::CloseInterstitial() {
    auto s = Interstitial();
    if (!s || !s->showing) return false;
    s->showing = s->loaded = false;
    Fire(s->interstitial.onClosed);
    return true;
}

bool FakeAdService::RewardedLoaded() const { auto s = Rewarded(); return s && s->loaded; }
bool FakeAdService::RewardedShowing() const { auto s = Rewarded(); return s && s->showing; }
bool FakeAdService::InterstitialLoaded() const { auto s = Interstitial(); return s && s->loaded; }
bool FakeAdService::InterstitialShowing() const { auto s = Interstitial(); return s && s->showing; }
// Tests whether the latest handle still exists, so it turns false when the game releases the
// handle, not on Destroy() itself.
bool FakeAdService::HasInterstitial() const { return Interstitial() != nullptr; }

}  // namespace bowhold
