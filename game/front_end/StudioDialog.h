#pragma once
// The studio dialog of the home scene: the version, the long story in a scroll view, the rate
// and share buttons, the magic word, and a developer field whose codes change the saved progress.
// The codes are settings of the scene; an unset code never matches anything.

#include <array>
#include <string>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace bowhold {

class InputField;
class ScrollRect;
class Text;

class StudioDialog : public Behaviour {
public:
    Ref<GameObject> objBaseMenu;
    bool isRateUs = false, isShare = false;
    std::string subject;
    std::string gameUrl;
    std::string body;
    Ref<Text> textVersion;
    Ref<InputField> ifield;
    std::string tfield, tfield2, tfield3, tfield4, tfield5, tfield6, tfield7, tfield8, tfield9, tfield10, tfield11;
    bool LoadMainMenuFromFinalMode = true;
    RoutineHandle myWaitForUnlockLevel;
    Ref<GameObject> objButtonMore, objButtonLess;
    Ref<GameObject> objButtonCode, objInputCode;
    Ref<InputField> textInput;
    Ref<Text> textInfo;
    bool isShowCode = false;
    Ref<GameObject> objTittle;
    Ref<GameObject> objButtonBack;
    Ref<GameObject> objTextPlot;
    Ref<Text> textPlot;
    Ref<ScrollRect> myScrollRect;
    Ref<GameObject> objSaveMsg;
    Ref<GameObject> objTextMsgSupported, objTextMsgInternet;

    // Scene settings: the store page ("{hl}" stands for the language code), the long story in
    // both languages, and the desktop's share notice with its two wordings.
    std::string gameUrlTemplate;
    std::string storyEnglish, storyPortuguese;
    Ref<Text> textShareNotice;
    std::string shareCopied, shareNotCopied;

    static constexpr const char* kMagicWord = "KLOMB";
    static constexpr const char* kMagicPrompt = "MAGIC WORD...";

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

    void CloseStudioDialog();
    void showTextPlot(bool isShow);
    void myRateUs();
    void myShare();
    void setShowToolsCode();
    void OnValueChangedToCode();
    void MyLoadCode();
    void GetSecretWord();
    void MyShowMore();
    void MyShowLess();
    void MyShowMoreSaveMsg(bool IsSupported);
    void MyShowLessSave();
    void toField();
    void UnlockWorld(int levelPass);

private:
    void BindOperations();
    void showToolsCode(bool isShow);
    void MyAuxToShowLess();
    void enableElements();
    Routine WaitForUnlockLevel();
    // One developer code against the field; false when the tests after it must not run.
    bool RunCode(size_t index);
    void ClearField();
};

}  // namespace bowhold
