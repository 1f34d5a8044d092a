#pragma once
// The tutorial level's guide: one lesson at a time, each shown with its words and a pointer and
// held until the player has done it: taps that power the arrows up, the double tap that wakes
// tired archers, the right swipe for the extra power, the down swipe for speed, the
// castle-strengthening button and one arrow item. Then the last enemies come and the level is won.
// The lessons run on the game's own controls; the guide only keeps the castle standing (a
// tutorial is not lost) and lends one of each arrow item the player lacks, for the level only.

#include <array>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Prefab.h"
#include "engine/Routine.h"
#include "game/core/EnemyWave.h"
#include "game/core/IListener.h"

namespace bowhold {

class LevelEnemyManager;
class Text;

class TutorialSteps : public Behaviour, public IListener {
public:
    enum class Step { ArrowPower, WakeArchers, ExtraPower, SpeedUp, StrongerCastle, ArrowItem, Finish, Count };
    static constexpr int kSteps = static_cast<int>(Step::Count);
    static constexpr int kControlsLevelPass = 6;  // every control of the shooting is open
    static constexpr float kStepPause = 1.5f;     // game time between two lessons
    static constexpr float kKeepLifeShare = 0.3f;  // the castle's pool in use never falls below

    std::array<std::string, kSteps> stepTexts;
    std::array<Ref<GameObject>, kSteps> stepPointers;  // each optional
    // Shown when their lesson starts and kept (the controls a fresh player's HUD does not show yet).
    std::array<std::vector<Ref<GameObject>>, kSteps> stepReveals;
    Ref<Text> textStep;
    Ref<GameObject> objStep;  // the strip holding the words
    Ref<Text> levelName;      // the HUD's title
    std::string title = "TUTORIAL";
    Ref<LevelEnemyManager> spawner;
    std::vector<EnemyWave> waves;  // the lessons' steady trickle; the spawner takes them at start
    const Prefab* finaleEnemy = nullptr;
    int finaleCount = 3;
    std::string doneKey = "TutorialSceneDone";  // -1 once the tutorial has been won
    Ref<GameObject> objVictory;  // the victory screen: the key is written once it has read it

    Step step() const { return step_; }
    bool IsDone(Step s) const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void ISuccess() override;
    void IGameOver() override;

private:
    void ResetRunKeys();
    void LendItems();
    void GiveItemsBack();
    void Show(Step s, bool shown);
    void KeepCastleStanding();
    void StartFinale();
    Routine RunCo();
    Routine MarkDoneCo();

    Step step_ = Step::ArrowPower;
    bool sawTired_ = false;
    bool lent_ = false;
    std::array<int, 4> stocks_{};
};

}  // namespace bowhold
