#pragma once
// The one object that outlives every scene for the shop and the rewarded video: the sixteen shop
// prices, the coins one watched video grants, and on Android the rewarded-video handle, loaded on
// request ("isLoadAdVideo") and again after every video. Reached through Instance; the cards and
// the free-coins panel do without it (scene texts, price 1, no video) when there is none.

#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/audio/AudioClip.h"
#include "game/services/AdService.h"

namespace bowhold {

class GameMode : public Behaviour {
public:
    static GameMode* Instance;

    AudioClipPtr soundReward;  // played when a video's reward is granted

    // The shop's prices, in coins.
    int doubleArrowPrice = 1000, tripleArrowPrice = 1000, poisonArrowPrice = 1000, freezeArrowPrice = 1000;
    int upgradeFortressPrice = 1000, upgradeLongShootrice = 1000, upgradeArcherPrice = 1000, upgradeCannonPrice = 1000;
    int specialFirePrice = 1000, specialDamagePrice = 1000, specialShieldPrice = 1000, specialSlowPrice = 1000;
    int isIncreasesFirePrice = 1000, epicPoisonCloudPrice = 1000, epicFireWeaponPrice = 1000,
        epicLightningWeaponPrice = 1000;

    int watchVideoAdRewarded = 500;  // coins per watched rewarded video
    int setFPS = 60;                 // target frame rate applied at start
    std::unique_ptr<IRewardedAd> rewardedAd;  // Android only; null elsewhere
    std::string rewardAdsId = "bowhold-rewarded";

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Creates and loads the rewarded video on Android when there is none yet (the start-up's ad
    // steps; a console posing as a phone calls it again).
    void StartAdvertising();
    void MyNewAdRequest();
    // Shows the rewarded video when one is loaded; otherwise nothing.
    void MyShowAdRewarded();
    bool IsRewardedAdLoaded() const { return rewardedAd && rewardedAd->IsLoaded(); }

    void HandleRewardedAdLoaded() {}
    void HandleRewardedAdFailedToLoad() {}
    void HandleRewardedAdOpening() {}
    void HandleRewardedAdFailedToShow() {}
    void HandleUserEarnedReward();
    void HandleRewardedAdClosed();

private:
    void CreateRewardedAd();
};

}  // namespace bowhold
