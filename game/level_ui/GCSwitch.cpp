/*
 * After a start delay, Update keeps random signal draws coming until a press. ChangeSwitch judges
 * the sprite then on show, opens the attack preference of one side and starts two routines of
 * equal length: ButtonCo rests the button and lets the signal run again afterwards, and
 * AttackWindowCo closes both sides. The isGameEnd preference stops new draws and presses.
 */
#include "game/level_ui/GCSwitch.h"

#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/services/SoundManager.h"

namespace bowhold {

namespace {

void Show(const Ref<GameObject>& obj, bool shown) {
    if (GameObject* g = obj.get()) g->SetActive(shown);
}

void BlockBothSides() {
    // In both keys 1 forbids attacking and 0 allows it.
    PlayerPrefs::SetInt("IsEnemyNoAttack", 1);
    PlayerPrefs::SetInt("IsPlayNoAttack", 1);
}

}  // namespace

void GCSwitch::Awake() {
    Bind("ChangeSwitch", [this] { ChangeSwitch(); });
    Show(objWaitHint, true);
    Show(objPressResult, false);
}

void GCSwitch::Start() { StartRoutine(StartCo()); }

Routine GCSwitch::StartCo() {
    co_await WaitSeconds(kStartDelay);
    isStart = true;
    Show(objWaitHint, false);
}

void GCSwitch::Update() {
    if (!isStart) return;
    if (PlayerPrefs::GetInt("isGameEnd", 0) != 0) {
        if (Button* button = buttonSwitchPlayer.get(); button && button->interactable) button->interactable = false;
        return;
    }
    // One draw pending at a time: a routine a frame would pile up for the whole level.
    if (isChangeSwitch && isChangeSwitchRandom) StartRoutine(SignalCo());
}

Routine GCSwitch::SignalCo() {
    if (!isChangeSwitchRandom) co_return;
    isChangeSwitchRandom = false;
    // Results 1 to 5 give state 0 and higher ones state 1. The same state can come up twice
    // running, so the signal need not change at every draw.
    const int state = Random::Range(1, 11) <= 5 ? 0 : 1;
    ++draws_[state];
    if (SpriteRenderer* signal = spriteSwitchPlayer.get()) signal->sprite = spriteSwitchStatus[state];
    co_await WaitSeconds(kDrawInterval);
    isChangeSwitchRandom = true;
}

bool GCSwitch::IsPlayerState() const {
    const SpriteRenderer* signal = spriteSwitchPlayer.get();
    // Compares the sprite itself, not a stored state. A missing signal or sprite reads as false,
    // so a press then goes to the enemies.
    return signal && signal->sprite && signal->sprite == spriteSwitchStatus[0];
}

// A press while the button rests (the console or a script can call the operation directly) is
// refused like a press on the disabled button: a second press would start a second window that
// the first one's end would cut short.
void GCSwitch::ChangeSwitch() {
    if (!isCanPressSwitch || !isStart || buttonResting_) return;
    if (PlayerPrefs::GetInt("isGameEnd", 0) != 0) return;
    if (isCanSwitchPlayer) StartRoutine(ButtonCo());
    // Stops new draws, so the judged state stays visible until ButtonCo allows them again.
    isChangeSwitch = false;
    isCanSwitchPlayer = true;
    const bool playerTurn = IsPlayerState();
    if (playerTurn) {
        // One key is cleared and the other set in either branch, so the two sides are never open
        // together.
        PlayerPrefs::SetInt("IsPlayNoAttack", 0);
        PlayerPrefs::SetInt("IsEnemyNoAttack", 1);
    } else {
        PlayerPrefs::SetInt("IsEnemyNoAttack", 0);
        PlayerPrefs::SetInt("IsPlayNoAttack", 1);
        SoundManager::PlaySfx(clipLose);
    }
    ShowResult(playerTurn);
    // An older window still waiting would block both sides in the middle of the new one.
    if (attackWindowPending_) StopRoutine(attackWindow_);
    attackWindow_ = StartRoutine(AttackWindowCo());
    isCanPressSwitch = true;
}

Routine GCSwitch::ButtonCo() {
    isCanSwitchPlayer = false;
    buttonResting_ = true;
    Button* button = buttonSwitchPlayer.get();
    if (button) button->interactable = false;
    co_await WaitSeconds(kAttackWindow);
    buttonResting_ = false;
    // The button is fetched again because it may have gone during the wait, and it stays disabled
    // if the level ended meanwhile.
    if ((button = buttonSwitchPlayer.get()) && PlayerPrefs::GetInt("isGameEnd", 0) == 0) button->interactable = true;
    isChangeSwitch = true;
}

Routine GCSwitch::AttackWindowCo() {
    attackWindowPending_ = true;
    co_await WaitSeconds(kAttackWindow);
    BlockBothSides();
    attackWindowPending_ = false;
    // The result line disappears together with the window it describes.
    Show(objPressResult, false);
}

void GCSwitch::ShowResult(bool playerTurn) {
    if (Text* text = textPressResult.get()) {
        text->text = playerTurn ? messagePlayerTurn : messageEnemyTurn;
        text->color = playerTurn ? Color{0.55f, 1, 0.55f, 1} : Color{1, 0.45f, 0.4f, 1};
    }
    Show(objPressResult, true);
}

}  // namespace bowhold
