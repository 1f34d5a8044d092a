/*
 * Plays the star sequence of the victory screen and saves a story level's result. OnEnable starts
 * ShowStars, which derives the star count, reveals stars with a pause before each, and sets
 * starsShown_ only as its last step, so an interrupted run starts over from no stars.
 */
#include "game/level_ui/Menu_Victory.h"

#include "engine/PlayerPrefs.h"
#include "game/core/GlobalValue.h"
#include "game/defence/TheFortrest.h"
#include "game/core/GameManager.h"
#include "game/services/SoundManager.h"

namespace bowhold {

namespace {

constexpr float kStarDelay = 0.6f;   // seconds between stars
constexpr float kButtonsDelay = 0.7f;

void Show(const Ref<GameObject>& obj, bool shown) {
    if (GameObject* g = obj.get()) g->SetActive(shown);
}

// Read once per screen: the health left when the run was won.
float RealLifeFraction() {
    // Without a fortress the fraction is 0, which earns no star in the story mode.
    const TheFortrest* fortress = TheFortrest::Instance;
    return fortress ? fortress->currentHealth / fortress->maxHealth : 0.0f;
}

void PlayStarSound(int star) {
    SoundManager* sound = SoundManager::Instance;
    if (!sound) return;
    if (star == 1) sound->Star1();
    else if (star == 2) sound->Star2();
    else sound->Star3();
}

}  // namespace

void Menu_Victory::Awake() {
    Show(ObjButtons, false);
    for (const Ref<GameObject>* star : {&Star1, &Star2, &Star3}) Show(*star, false);
    Bind("ShowInterstitialAd", [this] { ShowInterstitialAd(); });
}

// A screen hidden mid-sequence (the menu hides its panels at creation) plays it again when shown.
void Menu_Victory::OnEnable() {
    if (!starsShown_) StartRoutine(ShowStars());
}

// Limits belong to the higher step: 0.19 gives 1 star, 0.2 gives 2 and 0.4 gives 3. The negated
// tests send a NaN, as from 0 / 0 health, to 0 stars.
int Menu_Victory::StarsFor(float fraction) {
    if (!(fraction > 0)) return 0;
    if (!(fraction >= 0.2f)) return 1;
    if (!(fraction >= 0.4f)) return 2;
    return 3;
}

Routine Menu_Victory::ShowStars() {
    const bool story = PlayerPrefs::GetInt("isLevelHistoryMode", 0) == 1;
    const int earned = story ? StarsFor(RealLifeFraction()) : 3;
    const Ref<GameObject>* stars[] = {&Star1, &Star2, &Star3};
    for (const Ref<GameObject>* star : stars) Show(*star, false);
    starsNumber = 0;
    for (int i = 0; i < earned; ++i) {
        co_await WaitSeconds(kStarDelay);
        Show(*stars[i], true);
        PlayStarSound(i + 1);
        starsNumber = i + 1;
    }
    co_await WaitSeconds(kButtonsDelay);
    if (PlayerPrefs::GetInt("isShowInterstitialAd", 0) == 1) ShowInterstitialAd();
    // Saved after the last star, so starsNumber equals the number earned.
    if (story) GlobalValue::LevelStar(GlobalValue::levelPlaying, starsNumber);
    Show(ObjButtons, true);
    starsShown_ = true;
}

// The flag is spent even when no advertisement is loaded, so a later call does not try again.
void Menu_Victory::ShowInterstitialAd() {
    if (!isShowInterstitialAd) return;
    isShowInterstitialAd = false;
    GameManager* gm = GameManager::Instance;
    if (gm && gm->interstitial && gm->interstitial->IsLoaded()) gm->interstitial->Show();
}

}  // namespace bowhold
