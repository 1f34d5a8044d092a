#pragma once
// The memory mini-game: pairs of face-down cards. The faces are shown for a moment at the start,
// then turned down and the timer runs; the player turns two at a time, a pair stays up, two that
// differ turn back after a short look. Every pair found before the timer runs out wins the prize
// and starts the game's cool-down ("finishMiniGameMemory", "miniGameMemoryDone" and the end of
// the cool-down in "miniGameMemoryDate", as the dodge game writes its own); a win during a
// cool-down pays nothing. The result panels lead back to the home scene's modes or home, and so
// does the back key.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"

namespace bowhold {

class Image;
class Text;

class MiniGameMemory : public Behaviour {
public:
    static MiniGameMemory* Instance;
    static constexpr int64_t kCooldownTicks = 30LL * 60 * 10'000'000;  // 30 minutes of 100 ns ticks

    std::vector<Ref<Image>> cardImages;  // their objects carry the buttons that call FlipCard(index)
    SpritePtr spriteBack;
    std::vector<SpritePtr> spriteFaces;  // one per pair
    Ref<Text> textTime;
    Ref<GameObject> objPeekHint, objVictory, objFail;
    Ref<Text> textPrize;
    Ref<Text> textPairs;          // on the time-up panel: "<pairsCaption>: found/all"
    std::string pairsCaption = "Pairs found";
    AudioClipPtr soundFlip, soundMatch, soundMiss;

    float peekSeconds = 2;
    float myTimer = 45;        // seconds of game time to find every pair
    float lookSeconds = 0.7f;  // how long two different cards stay up
    int prize = 1000;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void FlipCard(int index);
    void LoadMainMenu2();
    void LoadHomeMenuScene();
    void RestarLevel();

    // The face of each card, by pair index, in the dealt order.
    const std::vector<int>& deal() const { return deal_; }
    bool IsFaceUp(int index) const;
    bool isPlaying() const { return playing_; }
    int pairsFound() const { return pairsFound_; }

private:
    Routine PeekCo();
    Routine TurnBackCo(int a, int b);
    void Show(int index, bool faceUp);
    void Win();
    void Lose();
    void ShowTime();

    std::vector<int> deal_;
    std::vector<bool> up_, matched_;
    int first_ = -1;
    bool looking_ = false;  // two different cards are up
    bool playing_ = false;
    bool ended_ = false;
    int pairsFound_ = 0;
};

}  // namespace bowhold
