#pragma once
// The controller of the home scene "Menu": its three screens (the first screen, the mode choice,
// one open panel), every panel's open and close with its fade and click, the back key, the return
// requests a level leaves in the store before it comes home, scene loading through the loading
// panel, and the sound and music switches. One per scene, reached through Instance.

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/render/Sprite.h"

namespace bowhold {

class Animator;
class Button;
class Image;
class Slider;
class Text;

class MainMenuHomeScene : public Behaviour {
public:
    static MainMenuHomeScene* Instance;

    Ref<GameObject> MapUI;
    Ref<GameObject> ShopUI;
    Ref<GameObject> Loading;
    std::vector<Ref<Text>> coinTxt;
    Ref<Image> soundImage, musicImage;
    SpritePtr soundImageOn, soundImageOff, musicImageOn, musicImageOff;
    Ref<GameObject> objStudioDialog;
    Ref<GameObject> objButtonMain;
    Ref<GameObject> objQuitDialog;
    Ref<GameObject> objTextFloating, objTextFloating2;
    Ref<GameObject> objButtons1, objButtons2;
    Ref<GameObject> objButtons3;
    Ref<GameObject> objDialogGetCoin;
    Ref<GameObject> objDialogMap;
    Ref<GameObject> objDialogFreeGetCoin, objDialogFreeGetCoin2;
    Ref<GameObject> objHistoryPanel;
    bool LoadMainMenu2 = true;
    bool isFnishAndGoToNextGame = true;
    bool isFnishAndGoToChallengeMap = true;
    bool isFnishAndGoToEpicMap = true;
    bool isFnishAndGoToLegendaryMap = true;
    bool isFnishAndGoToFinalMode = true;
    bool isFnishAndGoToHistoryGame = true;
    Ref<GameObject> objChallengeMap, objChallengeMapButtons;
    Ref<GameObject> objDialogChallenge;
    Ref<GameObject> objButtonsChallenge, objButtonsChallenge2;
    Ref<GameObject> MapLegendaryUI, MapChallendeUI, MapEpicUI;
    Ref<Slider> slider;
    Ref<Text> progressText;  // the loading panel's percentage, beside the bar

    // --- game modes and progress marks; the mode buttons start disabled, the unlock rules enable them
    Ref<Button> buttonMiniGameMemory;
    Ref<Animator> animMiniGameMemory;
    Ref<Text> textTimeMiniGameMemory;
    Ref<Button> buttonMiniGameDodge;
    Ref<Animator> animMiniGameDodge;
    Ref<Text> textTimeMiniGameDodge;
    SpritePtr imageButtonOn, imageButtonOff;  // a mini-game button playable and cooling down
    std::vector<Ref<Image>> imageWarrior;     // one per challenge level
    SpritePtr spriteWarriorOn;
    Ref<GameObject> objVictory, objVictory2;  // all six challenges won
    Ref<Image> imageHiddenLevel1, imageHiddenLevel2;
    SpritePtr spriteHiddenLevelCompleted;
    Ref<Image> imageFinishMiniGameMemory, imageFinishMiniGameDodge;
    Ref<GameObject> objPortal1LevelInfernal, objPortal2LevelInfernal;  // the final mode's portal closed and open
    Ref<GameObject> objTutorialToShowFinal_1, objTutorialToShowFinal_2;
    Ref<Animator> animButtonFinal;
    Ref<Button> buttonFinal;
    Ref<Image> imageToButtonFinal;
    SpritePtr sriteToButtonFinalDone;
    Ref<GameObject> objMinigame2;
    Ref<Image> imageMinigame3;
    Ref<Button> buttonMinigame3;
    Ref<Animator> animMinigame3;
    Ref<Image> imageMinigame4;
    Ref<Button> buttonMinigame4;
    Ref<Animator> animMinigame4;
    SpritePtr spriteStar;
    Ref<GameObject> objTutorialToShowChallende_1, objTutorialToShowChallende_2, objTutorialToShowChallende_3,
        objTutorialToShowChallende_4;
    Ref<Animator> animButtonChallenge;
    Ref<Button> buttonChallenge;
    SpritePtr imageButtonChallengeOn;  // every unlocked mode button
    Ref<Image> imageToButtonChallenge;
    Ref<GameObject> objTutorialToShowEpic_1, objTutorialToShowEpic_2;
    Ref<Animator> animButtonEpic;
    Ref<Button> buttonEpic;
    Ref<GameObject> objTutorialToShowLegendary_1, objTutorialToShowLegendary_2, objTutorialToShowLegendary_3;
    Ref<Animator> animButtonLegendary;
    Ref<Button> buttonLegendary;
    Ref<GameObject> particle1, particle2;
    Ref<GameObject> objEffectEpicMap;
    std::vector<Ref<GameObject>> objPortals;      // 501 ... 509, the special portal, the special portal won
    std::vector<Ref<GameObject>> objImageSuccess;  // won marks of the five epic levels
    Ref<GameObject> objButtonEpicSpecial, objImageLockEpicSpecial;
    Ref<GameObject> objEffectLegendaryMap;
    std::vector<Ref<GameObject>> objPortalsLegendary;      // 513 ... 519, the special portal, the special portal won
    std::vector<Ref<GameObject>> objImageSuccessLegendary;  // won marks of the four legendary levels
    Ref<GameObject> objButtonLegendarySpecial, objImageLockLegendarySpecial;
    // What a locked mode button says it waits for; hidden with the lock when the button opens.
    Ref<GameObject> objLockedChallenge, objLockedEpic, objLockedLegendary, objLockedFinal;
    Ref<GameObject> objLockedMiniGameMemory, objLockedMiniGameDodge;
    // The mode choice's single levels, each closed until its level reached, as the map's levels are.
    struct SingleLevel {
        Ref<Button> button;
        Ref<Animator> anim;
        Ref<GameObject> locked;
        int levelPass = 0;
    };
    std::vector<SingleLevel> singleLevels;

    // The premium edition's store page; "{hl}" stands for the language code.
    std::string premiumUrl;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void ChoiceGameMode();
    void OpenMap(bool open);
    void OpenChallengeMap(bool open);
    void CloseDialogChallenge(bool close);
    void OpenEpicMap(bool open);
    void OpenLedengaryMap(bool open);
    void newCloseMap();
    void CloseMapToMainMenu();
    void OpenShop(bool open);
    void OpenDialogGetFreeCoin(bool open);
    void OpenDialogGetFreeCoin2(bool open);
    void OpenStudioDialog();
    void CloseStudioDialog();
    void QuitNo();
    void QuitYes();
    void ExitGame();
    void TurnSound();
    void TurnMusic();
    void Tutorial();
    void GoToVersionPremium();
    // Shows the loading panel and loads the scene in the background. A second call while one load
    // runs is ignored, so a double press never starts two loads.
    void LoadScene(const std::string& name);

    // The game modes' hooks, called where the home scene's flow runs them.
    void EnableChallengeMode();
    void EnableChallengeModeTutorial();
    void set50Idle();
    void set100Idle();
    // The story map through the preset that makes the boosters work by themselves.
    void GameMode100Idle(bool open);
    void GameMode50Idle(bool open);

    // --- game modes: launchers (bound to the mode buttons, the scene name as argument), unlocks, hints
    void LoadSceneChallenge(const std::string& name);
    void LoadSceneChallengeHiddenLevel(const std::string& name);
    void LoadSceneEpicMode(const std::string& name);
    void LoadSceneLegendaryMode(const std::string& name);
    void LoadSceneInfernalMode(const std::string& name);
    void LoadSceneSpecialLevel(const std::string& name);
    void LoadSceneLevelPremium(const std::string& name);
    void LoadSceneLevelSwitch(const std::string& name);
    void LoadSceneMiniGameDodge(const std::string& name);
    void LoadSceneMiniGameMemory(const std::string& name);
    void LoadSceneDiscoveredLevel1(const std::string& name);
    void LoadSceneDiscoveredLevel2(const std::string& name);
    void CloseTutorialChallenge();
    void EnableEpicMode();
    void EnableLegendaryMode();
    void EnableFinalMode();
    void EnableEpicModeTutorial();
    void EnableLegendaryModeTutorial();
    void EnableFinalModeTutorial();
    // The progress marks, unlocks and hints, at creation after the visit's mode flags are reset.
    void GameModesAtCreation();
    // Every frame: the mini-games' cool-down texts, and their end.
    void UpdateCooldowns();

    // "pt-BR" or "en-US", for the store pages' hl parameter.
    static std::string StoreLanguage();

private:
    void BindOperations();
    void BindModeOperations();
    void ApplySoundSettings();
    void BackKey();
    void ServeReturnRequests();
    void Fade(float seconds);
    void Unfade(float seconds);
    void Click();
    void ClickUnless(std::initializer_list<const char*> keys);
    bool loading_ = false;
};

}  // namespace bowhold
