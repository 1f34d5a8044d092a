#pragma once
// The free-coins panel: a rewarded video for coins. Its video button is live, and pulses, only
// while a video is loaded; otherwise it shows as unavailable (always so on a desktop, which has no
// videos). The back key closes the panel.

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/render/Sprite.h"

namespace bowhold {

class Animator;
class Button;

class NotEnoughCoins : public Behaviour {
public:
    static NotEnoughCoins* Instance;

    Ref<GameObject> Panel;
    Ref<Button> buttonAdRewarded;
    Ref<Animator> animAdRewarded;
    SpritePtr spriteOnAdRewarded, spriteOffAdRewarded;
    Ref<GameObject> objInfoToWatchButton, objInfoToNotWatchButton;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void ShowUp();
    void Close();
    // The video button's operation.
    void MyShowAdRewarded();

private:
    void ShowVideoState(bool ready);
};

}  // namespace bowhold
