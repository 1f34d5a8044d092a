#pragma once
// The victory screen's star sequence. The first time the screen is shown, stars appear one by one
// for the fortress's remaining real life (every victory outside the story mode earns all three),
// the interstitial may follow, a story level's stars are saved, and then the buttons appear.

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace bowhold {

class Menu_Victory : public Behaviour {
public:
    Ref<GameObject> ObjButtons;
    Ref<GameObject> Star1, Star2, Star3;
    int starsNumber = 0;
    bool isShowInterstitialAd = true;  // the advertisement may still be shown once

    void Awake() override;
    void OnEnable() override;

    // Shows the loaded interstitial, at most once per screen.
    void ShowInterstitialAd();
    // Stars earned for a remaining fraction f of real life in the story mode.
    static int StarsFor(float fraction);

private:
    Routine ShowStars();
    bool starsShown_ = false;
};

}  // namespace bowhold
