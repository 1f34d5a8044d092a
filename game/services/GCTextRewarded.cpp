/*
 * Polls two stored flags every frame, so other code can ask for a notice without a reference to
 * this behaviour. The flags are independent, and both notices may start in the same frame.
 */
#include "game/services/GCTextRewarded.h"

#include <string>

#include "engine/PlayerPrefs.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Text.h"
#include "game/services/GameMode.h"

namespace bowhold {

namespace {

// Takes the one-frame flag: true when it was raised.
bool TakeFlag(const char* key) {
    // Only the value 1 counts as raised. Requests made between two polls merge into one notice,
    // and the flag is cleared even if the widgets are missing.
    if (PlayerPrefs::GetInt(key, 0) != 1) return false;
    PlayerPrefs::SetInt(key, 0);
    return true;
}

void Float(GameObject* notice, Animator* anim) {
    if (notice) notice->SetActive(true);
    if (anim) anim->Play("FloatingText", 0, 0);
}

}  // namespace

std::string GCTextRewarded::RewardText() {
    // The amount is read when the notice appears; 500 is used when no GameMode exists.
    return "+" + std::to_string(GameMode::Instance ? GameMode::Instance->watchVideoAdRewarded : 500);
}

void GCTextRewarded::Update() {
    if (TakeFlag("isMyShowNotEnough")) Float(objNotEnoughCoin.get(), animTextNotEnoughCoin.get());
    if (TakeFlag("isRewardedVideo")) {
        if (Text* text = textRewarded.get()) text->text = RewardText();
        Float(objRewarded.get(), animTextRewarded.get());
    }
}

}  // namespace bowhold
