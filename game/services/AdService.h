#pragma once
// The advertising SDK as the game uses it: one rewarded-video unit and one interstitial unit, each
// reached through a handle the game creates, loads, asks and shows. Ads run on Android only; the
// desktop build has no SDK, so NullAdService creates no handle at all and every caller treats a
// missing handle as "no ad". An SDK adapter must deliver the handles' events on the main thread,
// between frames or inside the call that caused them.

#include <functional>
#include <memory>
#include <string>

namespace bowhold {

// A request with no options: the game never targets or filters its ads.
struct AdRequest {};

struct RewardedAdEvents {
    std::function<void()> onLoaded, onFailedToLoad, onOpening, onFailedToShow, onUserEarnedReward, onClosed;
};

class IRewardedAd {
public:
    virtual ~IRewardedAd() = default;
    virtual void SetEvents(RewardedAdEvents events) = 0;
    virtual void Load(const AdRequest& request) = 0;
    virtual bool IsLoaded() const = 0;
    // Shows the video when it is loaded; the events tell what became of it.
    virtual void Show() = 0;
};

struct InterstitialEvents {
    std::function<void()> onLoaded, onFailedToLoad, onOpened, onClosed;
};

class IInterstitialAd {
public:
    virtual ~IInterstitialAd() = default;
    virtual void SetEvents(InterstitialEvents events) = 0;
    virtual void Load(const AdRequest& request) = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
    // Releases the SDK's resources; the handle is dropped right after.
    virtual void Destroy() = 0;
};

class IAdService {
public:
    virtual ~IAdService() = default;
    // The completion callback may be called at once or never; the game does not depend on it.
    virtual void Initialize(std::function<void()> onComplete) = 0;
    // Null when the platform has no advertising.
    virtual std::unique_ptr<IRewardedAd> CreateRewardedAd(const std::string& unitId) = 0;
    virtual std::unique_ptr<IInterstitialAd> CreateInterstitial(const std::string& unitId) = 0;
};

class NullAdService final : public IAdService {
public:
    void Initialize(std::function<void()>) override {}
    std::unique_ptr<IRewardedAd> CreateRewardedAd(const std::string&) override { return nullptr; }
    std::unique_ptr<IInterstitialAd> CreateInterstitial(const std::string&) override { return nullptr; }
};

// The process's ad service; NullAdService until another is installed.
IAdService& AdService();
// Installs `service` (not owned; it must outlive its use). Null restores the NullAdService.
void SetAdService(IAdService* service);

}  // namespace bowhold
