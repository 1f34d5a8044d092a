/*
 * Runs a list of level buttons: it derives each entry's mark from the store, shows it and starts
 * the level that is pressed. Awake clears the mode flags and binds the press names; Start then
 * applies the sound settings, refreshes the entries and scrolls to the next level. StateOf is the
 * one source of the marks for the display, the press check and the scrolling, so the three agree.
 */
#include "game/front_end/LevelSelectMenu.h"

#include <algorithm>
#include <string>

#include "engine/PlayerPrefs.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/GlobalValue.h"
#include "game/level_ui/SceneLoading.h"
#include "game/services/SoundManager.h"

namespace bowhold {
namespace {

// The mode flags a visit of the home scene clears, in this order.
constexpr const char* kModeFlags[] = {
    "GameModeChallenge", "isMinigameDodge",         "isPremiumLevel", "isDiscoveredLevel1",
    "isDiscoveredLevel2", "isChallengeGame",         "isLevelHistoryMode", "isPlayEpicGameMode",
    "isPlayLegendaryGameMode", "isSwitchLevel", "IsEnemyNoAttack", "IsPlayNoAttack",
};

void Show(const Ref<GameObject>& obj, bool shown) {
    if (GameObject* g = obj.get()) g->SetActive(shown);
}

bool Flag(const char* key) { return PlayerPrefs::GetInt(key, 0) == 1; }

// Locked outranks passed, and only a passed entry keeps its stars.
LevelSelectMenu::LevelState Marked(bool open, bool passed, int stars) {
    using M = LevelSelectMenu::Mark;
    if (!open) return {M::Locked, 0};
    return passed ? LevelSelectMenu::LevelState{M::Passed, stars} : LevelSelectMenu::LevelState{M::Open, 0};
}

}  // namespace

// The two special levels go by finish flags and carry no stars; "finishHistoryMode" both marks the
// finale as passed and opens the final mode level. Other levels go by the level reached: with 4,
// levels 1 to 4 are passed, 5 is open and 6 is locked.
LevelSelectMenu::LevelState LevelSelectMenu::StateOf(int level) {
    const int pass = GlobalValue::LevelPass();
    if (level == kFinaleLevel) return Marked(pass >= GlobalValue::finishGameAtLevel, Flag("finishHistoryMode"), 0);
    if (level == kFinalModeLevel) return Marked(Flag("finishHistoryMode"), Flag("finishFinalMode"), 0);
    const int stars = std::clamp(GlobalValue::LevelStar(level), 0, 3);
    return Marked(pass + 1 >= level, level <= pass, stars);
}

void LevelSelectMenu::Awake() {
    PlayerPrefs::SetInt("removeInterstitialAds", 1);
    for (const char* key : kModeFlags) PlayerPrefs::SetInt(key, 0);
    Show(Loading, false);
    Bind("PlayLevel", [this](int level) { PlayLevel(level); });
    Bind("TurnSound", [this] { TurnSound(); });
    Bind("TurnMusic", [this] { TurnMusic(); });
}

void LevelSelectMenu::Start() {
    Time::SetTimeScale(1);
    ApplySoundSettings();
    Refresh();
    ScrollToNextLevel();
}

void LevelSelectMenu::Refresh() {
    for (const LevelButton& entry : levels) ShowLevel(entry);
}

void LevelSelectMenu::ShowLevel(const LevelButton& entry) {
    const LevelState state = StateOf(entry.level);
    Show(entry.imgLock, state.mark == Mark::Locked);
    Show(entry.imgOpen, state.mark == Mark::Open);
    Show(entry.imgPass, state.mark == Mark::Passed);
    for (int i = 0; i < 3; ++i) Show(entry.stars[i], state.mark == Mark::Passed && i < state.stars);
    if (Button* button = entry.button.get()) button->interactable = state.mark != Mark::Locked;
}

void LevelSelectMenu::PlayLevel(int level) {
    // Nothing below resets loading_, so further presses are ignored once a load has begun. A level
    // whose scene does not exist is turned away before any state changes.
    if (loading_ || StateOf(level).mark == Mark::Locked || !runtime().HasScene(std::to_string(level))) return;
    loading_ = true;
    GlobalValue::levelPlaying = level;
    if (SoundManager* sound = SoundManager::Instance) sound->ClickBut();
    StartRoutine(SceneLoading::LoadCo(std::to_string(level), Loading, slider, progressText));
}

// Reads both switches afresh, so the toggles only need to flip the stored value and call this.
// Without a SoundManager the music volume becomes 0.
void LevelSelectMenu::ApplySoundSettings() {
    const bool sound = GlobalValue::isSound(), music = GlobalValue::isMusic();
    if (Image* image = soundImage.get()) image->sprite = sound ? soundImageOn : soundImageOff;
    if (Image* image = musicImage.get()) image->sprite = music ? musicImageOn : musicImageOff;
    SoundManager::SetSoundVolume(sound ? 1.0f : 0.0f);
    const SoundManager* manager = SoundManager::Instance;
    SoundManager::SetMusicVolume(music && manager ? manager->musicEnemyVolume : 0.0f);
}

void LevelSelectMenu::TurnSound() {
    GlobalValue::SetisSound(!GlobalValue::isSound());
    ApplySoundSettings();
    // Tested after the flip, so the click is requested only when the sound has just been turned
    // on.
    if (SoundManager* sound = SoundManager::Instance; sound && GlobalValue::isSound()) sound->ClickBut();
}

void LevelSelectMenu::TurnMusic() {
    GlobalValue::SetisMusic(!GlobalValue::isMusic());
    ApplySoundSettings();
}

// Opens the list on the row of the next level to play.
void LevelSelectMenu::ScrollToNextLevel() {
    ScrollRect* view = scroll.get();
    if (!view || !view->content) return;
    const Rect content = view->content->GetScreenRect();
    const RectTransform* own = view->GetComponent<RectTransform>();
    // Without a viewport the scroll view's own rectangle serves as the visible area.
    const Rect viewRect = view->viewport ? view->viewport->GetScreenRect() : own ? own->GetScreenRect() : Rect{};
    const float room = content.height - viewRect.height;
    const auto next = std::find_if(levels.begin(), levels.end(),
                                   [](const LevelButton& e) { return StateOf(e.level).mark == Mark::Open; });
    // The room is the height that can be scrolled. At zero or less the whole list fits, and the
    // division below must not be reached.
    if (room <= 0 || next == levels.end() || !next->button) return;
    const Rect button = next->button->rectTransform()->GetScreenRect();
    const float fromTop = content.yMax() - button.yMax();
    // The position is 1 at the top and 0 at the bottom, hence the subtraction. With a room of 1000
    // and a button 250 below the content's top the result is 0.75; the clamp keeps rows near the
    // end from going past the bottom.
    view->SetVerticalNormalizedPosition(1 - std::clamp(fromTop / room, 0.0f, 1.0f));
}

}  // namespace bowhold
