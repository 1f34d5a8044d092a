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

    // "pt-BR" or "en-US", for the store pages' hl parameter.
    static std::string StoreLanguage();

private:
    void BindOperations();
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
