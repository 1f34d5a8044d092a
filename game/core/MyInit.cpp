/*
 * Writes the starting values of a set of saved flags: some only when their key is absent, so that
 * they last between sessions, the others on every call.
 */
#include "game/core/MyInit.h"

#include "engine/PlayerPrefs.h"

namespace bowhold {

namespace {
// A stored 0 counts as present and is kept.
void SetIntIfAbsent(const char* key, int value) {
    if (!PlayerPrefs::HasKey(key)) PlayerPrefs::SetInt(key, value);
}
}  // namespace

void MyInit::Awake() { WriteStartDefaults(); }

void MyInit::WriteStartDefaults() {
    SetIntIfAbsent("isFnishAndGoToNextGame", 0);
    PlayerPrefs::SetInt("isLoadAdVideo", 0);
    SetIntIfAbsent("currentWord", 1);
    SetIntIfAbsent("isFirstGameOver", 0);
    for (const char* key : {"isRewardedVideo", "isRewardedCoinSmall", "isRewardedCoinMedium", "isRewardedCoinBig"})
        PlayerPrefs::SetInt(key, 0);
    for (const char* key : {"isShieldBoosterEnabled", "isSlowBoosterEnabled", "isDamageBoosterEnabled"})
        PlayerPrefs::SetInt(key, 0);
    PlayerPrefs::SetInt("isUpdateLevelUnlock", 0);
    SetIntIfAbsent("removeInterstitialAds", 0);
}

}  // namespace bowhold
