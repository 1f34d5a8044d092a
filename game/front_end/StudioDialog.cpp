/*
 * Runs the studio dialog through operations bound by name, which switch scene objects, open or
 * copy a link, or check typed text. Enabling the dialog puts its views back to their starting
 * state, while Start builds the language-dependent link, share message and story used later. The
 * story view and the magic-word view both reset the more/less pair first and then hide what they
 * do not need. The developer field offers its text to one code after another; a match acts and
 * empties the field, so the codes after it find nothing to match.
 */
#include "game/front_end/StudioDialog.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <optional>

#include "engine/Application.h"
#include "engine/PlayerPrefs.h"
#include "engine/Runtime.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "game/core/GlobalValue.h"
#include "game/core/MyInit.h"
#include "game/services/SoundManager.h"

namespace bowhold {
namespace {

constexpr float kClickVolume = 0.3f;
constexpr float kShareNoticeSeconds = 2.5f;
constexpr float kMagicAnswerDelay = 0.8f;  // the "LOADING..." moment before the answer
// Where the number starts in the text of a numbered code: 6 characters in for coins, 7 for levels.
// The position is fixed and does not follow the length of the configured code, so the code and any
// separator together have to fill it.
constexpr size_t kCoinPrefix = 6, kLevelPrefix = 7;

// A reference with no object behind it is skipped, so callers can switch widgets without checking
// each one.
void Show(const Ref<GameObject>& obj, bool shown) {
    if (GameObject* g = obj.get()) g->SetActive(shown);
}

bool Portuguese() { return Application::systemLanguage() == SystemLanguage::Portuguese; }

void Click() {
    if (SoundManager* sound = SoundManager::Instance) SoundManager::PlaySfx(sound->soundClick, kClickVolume);
}

// A decimal integer as the whole text, blanks around it allowed; nothing on overflow.
std::optional<int> WholeNumber(std::string_view s) {
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos) return std::nullopt;
    s = s.substr(first, s.find_last_not_of(" \t") - first + 1);
    // from_chars accepts a leading minus but no plus, so the plus is dropped first: " +50 " is
    // trimmed to "+50" and gives 50.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    // The end check refuses trailing characters: "12a" parses as 12 but stops before the "a", so
    // the result is nothing.
    if (error != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return value;
}

void SetAll(std::initializer_list<const char*> keys) {
    for (const char* key : keys) PlayerPrefs::SetInt(key, 1);
}

// ASCII letters only: the magic word and the codes are plain ASCII.
std::string UpperAscii(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

}  // namespace

void StudioDialog::Awake() { BindOperations(); }

// "GetSecretWord" and "HideShareNotice" are also the names given to Invoke and CancelInvoke, so
// renaming either means changing every place that spells it.
void StudioDialog::BindOperations() {
    Bind("CloseStudioDialog", [this] { CloseStudioDialog(); });
    Bind("showTextPlot", [this](bool show) { showTextPlot(show); });
    Bind("myRateUs", [this] { myRateUs(); });
    Bind("myShare", [this] { myShare(); });
    Bind("setShowToolsCode", [this] { setShowToolsCode(); });
    Bind("OnValueChangedToCode", [this] { OnValueChangedToCode(); });
    Bind("MyLoadCode", [this] { MyLoadCode(); });
    Bind("GetSecretWord", [this] { GetSecretWord(); });
    Bind("MyShowMore", [this] { MyShowMore(); });
    Bind("MyShowLess", [this] { MyShowLess(); });
    Bind("MyShowMoreSaveMsg", [this](bool supported) { MyShowMoreSaveMsg(supported); });
    Bind("MyShowLessSave", [this] { MyShowLessSave(); });
    Bind("toField", [this] { toField(); });
    Bind("HideShareNotice", [this] {
        if (Text* t = textShareNotice.get()) t->gameObject()->SetActive(false);
    });
}

void StudioDialog::OnEnable() { enableElements(); }

// Closes both views through their own methods, which leaves the more button shown, the less button
// hidden and the save notice closed. An answer or share notice from the last visit is hidden as
// well.
void StudioDialog::enableElements() {
    Show(objTittle, true);
    showTextPlot(false);
    showToolsCode(false);
    if (Text* info = textInfo.get()) info->SetEnabled(false);
    if (InputField* input = textInput.get()) input->text = kMagicPrompt;
    if (Text* notice = textShareNotice.get()) notice->gameObject()->SetActive(false);
}

void StudioDialog::Start() {
    if (Text* version = textVersion.get()) version->text = "Version: " + Application::version();
    // Has to come before body, which ends with this link; myRateUs opens the same string.
    gameUrl = Application::WithLanguage(gameUrlTemplate, Portuguese() ? "pt-BR" : "en-US");
    body = (Portuguese() ? "É um jogo de defesa para proteger o castelo do ataque inimigo. Prepare-se para a batalha! "
                         : "It is a defense game to protect the castle from enemy attack. Prepare for battle! ") +
           gameUrl;
    if (Text* plot = textPlot.get()) plot->text = Portuguese() ? storyPortuguese : storyEnglish;
    if (PlayerPrefs::GetInt("LoadMainMenuFromFinalMode", 0) == 1 && LoadMainMenuFromFinalMode) {
        // Cleared before the call because showTextPlot resets the saved flag only when this member
        // is false. In the other order the saved 1 would survive and the story would open by
        // itself again on a later start.
        LoadMainMenuFromFinalMode = false;
        showTextPlot(true);
    }
}

// The prompt in the magic-word field goes as soon as the player starts on it, as a selected text would.
void StudioDialog::Update() {
    InputField* input = textInput.get();
    if (input && input->isFocused() && input->text == kMagicPrompt) input->text.clear();
}

void StudioDialog::CloseStudioDialog() {
    Click();
    Show(objBaseMenu, true);
    gameObject()->SetActive(false);
}

void StudioDialog::showTextPlot(bool isShow) {
    Show(objSaveMsg, false);
    // Every call resets the scroll position, so the story does not reopen where the last reading
    // stopped.
    if (ScrollRect* scroll = myScrollRect.get()) scroll->SetVerticalNormalizedPosition(1);
    MyAuxToShowLess();
    if (isShow) {
        // When Start opens the story the saved flag is still 1, so no click sounds; a press of the
        // button finds another value and clicks. The test must therefore stay ahead of the reset
        // on the next line.
        if (PlayerPrefs::GetInt("LoadMainMenuFromFinalMode", 0) != 1) Click();
        if (!LoadMainMenuFromFinalMode) PlayerPrefs::SetInt("LoadMainMenuFromFinalMode", 0);
        // MyAuxToShowLess has just brought the more button back, so this has to run after it.
        for (const Ref<GameObject>* hide : {&objTittle, &objButtonLess, &objButtonMore, &objSaveMsg}) Show(*hide, false);
        Show(objTextPlot, true);
        Show(objButtonBack, true);
    } else {
        Show(objTittle, true);
        MyAuxToShowLess();
        Show(objTextPlot, false);
        Show(objButtonBack, false);
    }
}

void StudioDialog::myRateUs() {
    isRateUs = true;
    Application::OpenURL(gameUrl);
    isRateUs = false;
}

// There is no share sheet on the desktop: the message goes to the clipboard, and a notice says so.
void StudioDialog::myShare() {
    isShare = true;
    if (Application::platform() != RuntimePlatform::Android) {
        const bool copied = Application::SetClipboardText(body);
        if (Text* notice = textShareNotice.get()) {
            notice->text = copied ? shareCopied : shareNotCopied;
            notice->gameObject()->SetActive(true);
            // A second share restarts the wait: pressed at 0 s and again at 2 s, the notice goes
            // at 4.5 s and not at 2.5 s.
            CancelInvoke("HideShareNotice");
            Invoke("HideShareNotice", kShareNoticeSeconds);
        }
    }
    isShare = false;
}

// --- more, less and the save notice

void StudioDialog::MyAuxToShowLess() {
    Show(objButtonLess, false);
    Show(objButtonMore, true);
}

void StudioDialog::MyShowLess() { MyAuxToShowLess(); }

void StudioDialog::MyShowMore() {
    Show(objButtonMore, false);
    Show(objButtonLess, true);
    Click();
}

// IsSupported picks the message: true shows the internet text, false the other one, never both.
// Both more and less stay hidden until MyShowLessSave brings the more button back.
void StudioDialog::MyShowMoreSaveMsg(bool IsSupported) {
    Show(objButtonMore, false);
    Show(objButtonLess, false);
    Show(objTextMsgSupported, !IsSupported);
    Show(objTextMsgInternet, IsSupported);
    Show(objSaveMsg, true);
    Click();
}

void StudioDialog::MyShowLessSave() {
    Show(objSaveMsg, false);
    MyAuxToShowLess();
    Click();
}

// --- the magic word

void StudioDialog::setShowToolsCode() {
    isShowCode = !isShowCode;
    showToolsCode(isShowCode);
    // Each switch drops the previous answer and restores the prompt, which Update clears again
    // once the field has focus.
    if (Text* info = textInfo.get()) info->SetEnabled(false);
    if (InputField* input = textInput.get()) input->text = kMagicPrompt;
}

void StudioDialog::showToolsCode(bool isShow) {
    Show(objSaveMsg, false);
    MyAuxToShowLess();
    if (isShow) {
        // The reset above has shown the more button, so it is hidden again here while the code
        // widgets are up.
        Show(objButtonMore, false);
        Show(objButtonLess, false);
        Show(objSaveMsg, false);
        Show(objButtonCode, true);
        Show(objInputCode, true);
    } else {
        Show(objButtonCode, false);
        Show(objInputCode, false);
    }
}

// Upper-casing the text lets GetSecretWord compare exactly: "klomb" becomes "KLOMB". Running it
// again on the result changes nothing.
void StudioDialog::OnValueChangedToCode() {
    if (InputField* input = textInput.get()) input->text = UpperAscii(input->text);
}

void StudioDialog::MyLoadCode() {
    if (Text* info = textInfo.get()) {
        info->SetEnabled(true);
        info->text = "LOADING...";
    }
    // Repeated presses leave one pending answer, timed from the last press.
    CancelInvoke("GetSecretWord");
    Invoke("GetSecretWord", kMagicAnswerDelay);
}

void StudioDialog::GetSecretWord() {
    const InputField* input = textInput.get();
    Text* info = textInfo.get();
    if (!info) return;
    info->SetEnabled(true);
    // The text is read when the delay ends, not when the button was pressed. A missing input field
    // counts as a wrong word.
    info->text = input && input->text == kMagicWord ? "SUCCESS!" : "ERROR :(";
}

// --- developer codes

void StudioDialog::ClearField() {
    if (InputField* field = ifield.get()) field->text.clear();
}

// Tries the codes in order, 11 being the size of the table in RunCode. The pass does not stop on a
// match; it relies on the emptied field, which no set code can match.
void StudioDialog::toField() {
    for (size_t i = 0; i < 11; ++i)
        if (!RunCode(i)) return;
}

bool StudioDialog::RunCode(size_t index) {
    InputField* field = ifield.get();
    if (!field) return false;
    const std::string text = field->text;
    const std::string* codes[] = {&tfield,  &tfield2, &tfield3, &tfield4, &tfield5, &tfield6,
                                  &tfield7, &tfield8, &tfield9, &tfield10, &tfield11};
    const std::string& code = *codes[index];
    // An unset code would match every text (or every empty one): it is simply not there.
    if (code.empty()) return true;
    // Indexes count from 0, so 1 is tfield2 (coins) and 7 is tfield8 (levels). These two need only
    // contain their code; the others must equal it.
    const bool numbered = index == 1 || index == 7;
    if (numbered) {
        if (text.find(code) == std::string::npos) return true;
        const size_t prefix = index == 1 ? kCoinPrefix : kLevelPrefix;
        const std::optional<int> n = text.size() > prefix ? WholeNumber(std::string_view(text).substr(prefix)) : std::nullopt;
        // A matching code without a valid number ends the whole pass and leaves the text in the
        // field.
        if (!n) return false;
        ClearField();
        if (index == 1) {
            // Added as long long so that a large stock plus n cannot overflow int. With 100 saved,
            // 250 gives 350, while -500 gives -400 and is stored as 0.
            const long long coins = static_cast<long long>(GlobalValue::SavedCoins()) + *n;
            GlobalValue::SetSavedCoins(static_cast<int>(std::clamp<long long>(coins, 0, INT_MAX)));
        } else {
            UnlockWorld(std::clamp(*n, 0, GlobalValue::finishGameAtLevel));
        }
        return true;
    }
    if (text != code) return true;
    switch (index) {
        case 0:
            PlayerPrefs::DeleteAll();
            // The start-up defaults go back in before any scene reads them again.
            MyInit::WriteStartDefaults();
            ClearField();
            runtime().LoadScene("Logo");
            return true;
        case 2: PlayerPrefs::SetInt("removeInterstitialAds", 1); break;
        case 3: SetAll({"isDiscoveredLevel1", "isDiscoveredLevel2", "PassedDiscoveredLevel1", "PassedDiscoveredLevel2"}); break;
        case 4: SetAll({"Challenge1", "Challenge2", "Challenge3", "Challenge4", "Challenge5", "Challenge6"}); break;
        case 5: SetAll({"finishMiniGameMemory", "finishMiniGameDodge"}); break;
        case 6: SetAll({"ChallengeHiddenLevel", "EpicSpecial", "LegendarySpecial", "finishHistoryMode", "finishFinalMode"}); break;
        case 8:
            runtime().LoadScene("Logo");
            break;
        case 9: SetAll({"Epic1", "Epic2", "Epic3", "Epic4", "Epic5"}); break;
        case 10: SetAll({"Legendary1", "Legendary2", "Legendary3", "Legendary4"}); break;
        default: break;
    }
    ClearField();
    return true;
}

// Passes 3 to LevelStar for levels 1 to levelPass; with 0 the loop does not run and only the pass
// level and the flag are written.
void StudioDialog::UnlockWorld(int levelPass) {
    GlobalValue::SetLevelPass(levelPass);
    for (int level = 1; level <= levelPass; ++level) GlobalValue::LevelStar(level, 3);
    PlayerPrefs::SetInt("isUpdateLevelUnlock", 1);
    // An earlier routine still waiting would set the flag back to 0 too soon for this unlock.
    StopRoutine(myWaitForUnlockLevel);
    myWaitForUnlockLevel = StartRoutine(WaitForUnlockLevel());
}

// Holds the flag at 1 until the next frame, which gives other code one chance to see it.
Routine StudioDialog::WaitForUnlockLevel() {
    co_await NextFrame();
    PlayerPrefs::SetInt("isUpdateLevelUnlock", 0);
}

}  // namespace bowhold
