/*
 * Opens and closes the panel and, on every Update, matches the video button to whether GameMode
 * has a video loaded. The button can therefore change while the panel is open, as a video finishes
 * loading or is used up.
 */
#include "game/shop/NotEnoughCoins.h"

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/services/GameMode.h"

namespace bowhold {

NotEnoughCoins* NotEnoughCoins::Instance = nullptr;

void NotEnoughCoins::Awake() {
    Instance = this;
    Bind("ShowUp", [this] { ShowUp(); });
    Bind("Close", [this] { Close(); });
    Bind("MyShowAdRewarded", [this] { MyShowAdRewarded(); });
}

void NotEnoughCoins::Start() {
    if (Panel) Panel->SetActive(false);
}

void NotEnoughCoins::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void NotEnoughCoins::Update() {
    if (Input::GetKeyDown(KeyCode::Escape)) Close();
    const GameMode* mode = GameMode::Instance;
    // Without a GameMode the button keeps the look the scene gave it.
    if (!mode) return;
    ShowVideoState(mode->IsRewardedAdLoaded());
}

void NotEnoughCoins::ShowVideoState(bool ready) {
    Button* button = buttonAdRewarded.get();
    // An animation switched off partway could leave the button tilted, so it is set upright.
    if (!ready && button) button->transform()->localEulerAngles = {0, 0, 0};
    if (Animator* anim = animAdRewarded.get()) anim->SetEnabled(ready);
    if (button) {
        button->SetEnabled(ready);
        if (Image* face = button->GetComponent<Image>()) face->sprite = ready ? spriteOnAdRewarded : spriteOffAdRewarded;
    }
    if (objInfoToWatchButton) objInfoToWatchButton->SetActive(ready);
    if (objInfoToNotWatchButton) objInfoToNotWatchButton->SetActive(!ready);
}

void NotEnoughCoins::ShowUp() {
    if (Panel) Panel->SetActive(true);
}

void NotEnoughCoins::Close() {
    // Update calls this on every Escape press, even when the panel is already hidden.
    if (Panel && Panel->activeSelf()) Panel->SetActive(false);
}

void NotEnoughCoins::MyShowAdRewarded() {
    Close();
    if (GameMode::Instance) GameMode::Instance->MyShowAdRewarded();
}

}  // namespace bowhold
