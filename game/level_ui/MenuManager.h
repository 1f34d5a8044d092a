#pragma once
// The in-level menu of a level scene: the opening banner that starts the run, the pause panel and
// the back key, the speed and swipe indicators, the dodge mini-game's timer, the result screens,
// the shop panel's shell, the sound and music switches, every scene change out of the level, the
// castle-strengthening action and its tutorials, and the forwarders of health and wave progress
// to the HUD. Panels and widgets are scene objects set by the scene builder; a missing one is
// skipped. Buttons reach the operations by their names.

#include <functional>
#include <string>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/render/Sprite.h"
#include "game/core/IListener.h"

namespace bowhold {

class Button;
class Image;
class ParticleSystem;
class Slider;
class Text;
class UI_UI;

class MenuManager : public Behaviour, public IListener {
public:
    static MenuManager* Instance;

    // --- panels
    Ref<GameObject> StartUI;  // opening banner, shown for the first second
    Ref<GameObject> UI;       // the in-play HUD
    Ref<GameObject> VictotyUI;
    Ref<GameObject> objVictoryCelebration;  // the banner and confetti between the win and VictotyUI
    Ref<GameObject> FailUI;
    Ref<GameObject> objVictoryButtons, objFailButtons;
    Ref<GameObject> PauseUI;
    Ref<GameObject> LoadingUI;
    Ref<Slider> slider;      // the loading bar
    Ref<Text> progressText;  // the loading percentage
    Ref<UI_UI> uiControl;    // found among this object's children at creation

    // --- the shop panel opened from a result screen
    Ref<GameObject> objShop, objTextFloating, objTextFloating2;
    Ref<Text> textCoin;
    Ref<GameObject> objDialogGetCoin1, objDialogGetCoin2;

    // --- sound and music switches
    Ref<Image> soundImage, musicImage;
    SpritePtr soundImageOn, soundImageOff, musicImageOn, musicImageOff;

    // A level tutorial: while both are shown the pause toggle does not resume.
    Ref<GameObject> objTutorial, objTutorialImage;
    bool isAndroidDevice = false;
    Ref<GameObject> objTutorial25Idle;

    // --- the dodge mini-game
    Ref<GameObject> objDialogInfo, objPauseMiniGame2, objTimerInfo, objCoin;
    Ref<Text> textTime;
    float myTimer = 50;  // seconds of game time left
    bool isEndMinigame = true;

    Ref<GameObject> objSpeed;         // speed-up indicator
    Ref<GameObject> objSwipeWarning;  // shown after a swipe that does nothing
    bool isDisableObjCoinGetInGame = true;
    Ref<GameObject> objCoinGetInGame;

    // --- the castle-strengthening button and its tutorial on level 3
    Ref<GameObject> objStrongerButton, objPauseButton, objTutorialStronger;
    bool isTutorialStronger = true;
    Ref<GameObject> objButtonStrongerCastle, objButtonPause;
    Ref<Image> imageIncreaseLifeGray;
    // The life bar's fill; it takes myColorLifeBar once the castle runs on real life.
    Ref<Image> myImageLifeBar;
    Color myColorLifeBar = Color::red();
    Ref<GameObject> objDialogTutorialLifeGray;  // the gray life's tutorial on level 6
    bool isTutorialLifeGray = true;

    Ref<Slider> MyIncreaseArrowSlider, MyTiredSlider;
    Ref<ParticleSystem> portal;  // the enemies' portal, played when the run starts
    Ref<Button> buttonPause;     // while it is disabled the pause panel cannot open
    bool isMyNext = true;        // the next-level action may still run

    // --- panels of the specials and potions that the back key and the pause respect
    Ref<GameObject> objPotionsPanel, objExtraPanel1, objExtraPanel2;
    Ref<GameObject> objTutoralUseSpecialLife;
    Ref<GameObject> objButtonPotions, objButtonShop1, objButtonShop2;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    void UpdateHealthbar(float currentHealth, float maxHealth);
    // Spawn progress for the HUD: `current` enemies shown out of `total`.
    virtual void UpdateEnemyWavePercent(float current, float total);
    bool isRealLife() const;
    // 1, or the speed-up scale while the speed-up is in force ("isChangeSpeed" = -2).
    void SetTimeScale();
    // Turns the fortress from gray life to real life.
    void MyStrongerCastle();

    // The pause toggle of the pause button and the back key.
    void Pause();
    // Resumes from the pause panel.
    void PlayToPause();
    // Pauses when the game could be paused and is running; never resumes (the window lost focus).
    void PauseIfRunning();
    void CloseDialogInfo();
    void OpenShop(bool open);
    void TurnSound();
    void TurnMusic();

    void LoadHomeMenuScene();
    void RestarLevel();
    void LoadLevel(const std::string& name);
    void LoadChallengeMap();
    void LoadEpicMap();
    void LoadLegendaryMap();
    void LoadMainMenuFromInfernalMode();
    void LoadMainMenuFromFinalMode();
    void LoadMainMenu2();
    void LoadNextLevel();

    Routine VictoryCo();
    Routine GameOverCo();

    void ISuccess() override;
    void IGameOver() override;

    // What the dodge timer shows with `seconds` left: "00:50", "00:09".
    static std::string TimerText(float seconds);

private:
    void BindOperations();
    void ResetRunValues();
    Routine OpeningCo();
    void ApplySoundSwitches();
    void ShowProgressControls();
    void StrengthenFortress();
    void DodgeTimer();
    void EndDodgeMinigame();
    void BackKey();
    bool CloseOpenPanel();
    void ShowSpeed();
    void ShowSwipeWarning();
    void StrongerTutorial();
    void LifeGrayTutorial();
    bool PauseRefused() const;
    bool SpecialPanelOpen() const;
    // Writes `key` := 1 (when given), then loads `scene` through the loading panel.
    void LoadWithFlag(const char* key, const std::string& scene);
    void LoadScene(const std::string& scene);
    Routine LoadingCo(std::string scene);
};

}  // namespace bowhold
