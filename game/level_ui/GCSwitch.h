#pragma once
// The switch level's reaction game. A two-state signal on the battlefield flips at random twice a
// second; the switch button judges the state it is pressed on: the first state gives the archers one
// second of shooting while the enemies may not attack, the other gives that second to the enemies
// and plays the losing clip. Both sides are blocked again after each second, and the button rests
// for that second. Nothing happens in the first six seconds, and nothing once the level has ended.
// The two sides are gated only through "IsPlayNoAttack" and "IsEnemyNoAttack".

#include <array>
#include <string>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"

namespace bowhold {

class Button;
class SpriteRenderer;
class Text;

class GCSwitch : public Behaviour {
public:
    static constexpr float kStartDelay = 6;     // seconds of game time before the mode starts
    static constexpr float kDrawInterval = 0.5f;
    static constexpr float kAttackWindow = 1;   // seconds one side may attack after a press

    Ref<SpriteRenderer> spriteSwitchPlayer;  // the signal
    std::array<SpritePtr, 2> spriteSwitchStatus;  // [0] favours the player, [1] the enemies
    Ref<Button> buttonSwitchPlayer;
    AudioClipPtr clipLose;
    bool isChangeSwitch = true;        // the signal keeps changing
    bool isChangeSwitchRandom = true;  // a new state may be drawn now
    bool isCanSwitchPlayer = true;     // the button sequence may run
    bool isCanPressSwitch = true;
    bool isStart = false;

    // Presentation the scene may give: a hint shown until the mode starts, and a line that says for
    // one second who won the press.
    Ref<GameObject> objWaitHint;
    Ref<GameObject> objPressResult;  // shown for the window, holding textPressResult
    Ref<Text> textPressResult;
    std::string messagePlayerTurn, messageEnemyTurn;

    void Awake() override;
    void Start() override;
    void Update() override;

    // The switch button.
    void ChangeSwitch();

    // True while the signal shows the state that favours the player.
    bool IsPlayerState() const;
    // States drawn so far, [0] and [1]: what the signal has shown over the run.
    const std::array<int, 2>& draws() const { return draws_; }

private:
    Routine StartCo();
    Routine SignalCo();
    Routine ButtonCo();
    Routine AttackWindowCo();
    void ShowResult(bool playerTurn);

    std::array<int, 2> draws_{};
    RoutineHandle attackWindow_{};
    bool attackWindowPending_ = false;
    bool buttonResting_ = false;
};

}  // namespace bowhold
