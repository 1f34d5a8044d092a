#pragma once
// The advertising SDK as the game uses it. The desktop build has none: NullAdService does nothing
// and reports nothing loaded. This interface grows with the ads feature.

#include <functional>

namespace bowhold {

class IAdService {
public:
    virtual ~IAdService() = default;
    // The completion callback may be called at once or never; the game does not depend on it.
    virtual void Initialize(std::function<void()> onComplete) = 0;
    virtual void RequestInterstitial() = 0;
    // Releases the interstitial held, if any.
    virtual void DestroyAd() = 0;
    virtual bool IsInterstitialLoaded() const = 0;
    virtual void ShowInterstitial() = 0;
};

class NullAdService final : public IAdService {
public:
    void Initialize(std::function<void()>) override {}
    void RequestInterstitial() override {}
    void DestroyAd() override {}
    bool IsInterstitialLoaded() const override { return false; }
    void ShowInterstitial() override {}
};

// The process's ad service; NullAdService until another is installed.
IAdService& AdService();
// Installs `service` (not owned; it must outlive its use). Null restores the NullAdService.
void SetAdService(IAdService* service);

}  // namespace bowhold
