// The home scene's game modes: the launchers and the flags each writes, the unlock rules, the
// progress marks, the mode hints and the mini-games' cool-downs.

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/PlayerPrefs.h"
#include "engine/Runtime.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GlobalValue.h"
#include "game/front_end/GameModeRules.h"
#include "game/front_end/MainMenuHomeScene.h"

namespace bowhold {
namespace {

using GameModeRules::AllOne;
using GameModeRules::NumberedKeys;

// A missing key and a stored 0 look the same here; the hint keys also hold -1, which is why some
// callers need the number and not just Flag.
int Pref(const char* key) { return PlayerPrefs::GetInt(key, 0); }
bool Flag(const char* key) { return Pref(key) == 1; }
// Writes only when the key is absent, so progress already stored, 1 or -1, is kept.
void Default(const std::string& key) {
    if (!PlayerPrefs::HasKey(key)) PlayerPrefs::SetInt(key, 0);
}

void Show(const Ref<GameObject>& obj, bool shown) {
    if (GameObject* g = obj.get()) g->SetActive(shown);
}

void ShowAll(const std::vector<Ref<GameObject>>& objs, bool shown) {
    for (const Ref<GameObject>& obj : objs) Show(obj, shown);
}

void SetSprite(const Ref<Image>& image, const SpritePtr& sprite) {
    if (Image* i = image.get()) i->sprite = sprite;
}

// A mode button coming on: the button, its attention animation and its unlocked picture.
void Enable(const Ref<Button>& button, const Ref<Animator>& anim, const SpritePtr& picture) {
    // Button and animator are guarded separately, so a mode without an attention animation can
    // still be switched on. The picture goes to the image on the button's own object, if it has
    // one.
    if (Button* b = button.get()) {
        b->SetEnabled(true);
        if (Image* face = b->GetComponent<Image>()) face->sprite = picture;
    }
    if (Animator* a = anim.get()) a->SetEnabled(true);
}

// The hints of a mode: 0 hides them, 1 shows them, anything else leaves them as they are.
void ApplyHint(int value, std::initializer_list<const Ref<GameObject>*> hints) {
    // An empty result differs from false: 0 gives false and hides the hints, while -1 gives no
    // value and returns without touching them.
    const std::optional<bool> shown = GameModeRules::HintVisibility(value);
    if (!shown) return;
    for (const Ref<GameObject>* hint : hints) Show(*hint, *shown);
}

// A mode that has just opened and was never entered is new: its hints show until it is entered,
// which writes -1.
void MarkNew(const char* hintKey) {
    // Only 0 moves to 1. A mode already entered holds -1 and stays there, so calling this on every
    // unlock check does not bring its hints back.
    if (Pref(hintKey) == 0) PlayerPrefs::SetInt(hintKey, 1);
}

// A cooling mini-game: its button off, the off picture, unscaled, and a full cool-down shown until
// the first frame replaces it.
void CoolingDown(const Ref<Button>& button, const Ref<Animator>& anim, const Ref<Text>& text, const SpritePtr& off) {
    if (Button* b = button.get()) {
        b->SetEnabled(false);
        if (Image* face = b->GetComponent<Image>()) face->sprite = off;
        // The attention animation is switched off wherever it happens to be, so a button caught in
        // mid-pulse could otherwise keep the wrong size for the whole wait.
        b->transform()->localScale = {1, 1, 1};
    }
    if (Animator* a = anim.get()) a->SetEnabled(false);
    if (Text* t = text.get()) t->text = "12:00:00";
}

// The marks of a map: won levels, then the special portal once all are won, then its won form.
void MapMarks(const std::vector<std::string>& keys, const std::vector<Ref<GameObject>>& success,
              const std::vector<Ref<GameObject>>& portals, size_t special, const Ref<GameObject>& lock,
              const Ref<GameObject>& specialButton, const char* specialKey) {
    // The scene may supply fewer marks than there are keys; the size test skips the surplus keys
    // instead of reading past the end.
    for (size_t i = 0; i < keys.size(); ++i)
        if (PlayerPrefs::GetInt(keys[i], 0) == 1 && i < success.size()) Show(success[i], true);
    if (AllOne(keys)) {
        Show(lock, false);
        if (special < portals.size()) Show(portals[special], true);
        Show(specialButton, true);
    }
    // Runs after the unlock above on purpose, since it hides the special portal which that step
    // has just shown. On the epic map special is 5: entries 0 to 4 belong to the five levels,
    // entry 5 is the special portal and the last entry its won form.
    if (Flag(specialKey)) {
        if (special < portals.size()) Show(portals[special], false);
        if (!portals.empty()) Show(portals.back(), true);
    }
}

}  // namespace

// The launchers share one signature, so a table of names and member pointers binds them all in one
// loop. A new launcher needs a row here, under the name its button uses.
void MainMenuHomeScene::BindModeOperations() {
    const std::pair<const char*, void (MainMenuHomeScene::*)(const std::string&)> launchers[] = {
        {"LoadSceneChallenge", &MainMenuHomeScene::LoadSceneChallenge},
        {"LoadSceneChallengeHiddenLevel", &MainMenuHomeScene::LoadSceneChallengeHiddenLevel},
        {"LoadSceneEpicMode", &MainMenuHomeScene::LoadSceneEpicMode},
        {"LoadSceneLegendaryMode", &MainMenuHomeScene::LoadSceneLegendaryMode},
        {"LoadSceneInfernalMode", &MainMenuHomeScene::LoadSceneInfernalMode},
        {"LoadSceneSpecialLevel", &MainMenuHomeScene::LoadSceneSpecialLevel},
        {"LoadSceneLevelPremium", &MainMenuHomeScene::LoadSceneLevelPremium},
        {"LoadSceneLevelSwitch", &MainMenuHomeScene::LoadSceneLevelSwitch},
        {"LoadSceneMiniGameDodge", &MainMenuHomeScene::LoadSceneMiniGameDodge},
        {"LoadSceneMiniGameMemory", &MainMenuHomeScene::LoadSceneMiniGameMemory},
        {"LoadSceneDiscoveredLevel1", &MainMenuHomeScene::LoadSceneDiscoveredLevel1},
        {"LoadSceneDiscoveredLevel2", &MainMenuHomeScene::LoadSceneDiscoveredLevel2},
    };
    // The init capture copies the member pointer into the lambda, which outlives this local table;
    // it also avoids capturing a structured binding directly, which C++17 does not allow.
    for (const auto& [name, op] : launchers) Bind(name, [this, op = op](std::string scene) { (this->*op)(scene); });
    Bind("CloseTutorialChallenge", [this] { CloseTutorialChallenge(); });
}

// --- launchers

void MainMenuHomeScene::LoadSceneChallenge(const std::string& name) {
    // The flags are stored before the load starts, so they are in place however early the level
    // reads them. The other launchers that write flags keep the same order.
    GameModeRules::WriteLauncherFlags("LoadSceneChallenge");
    Show(objButtonsChallenge, false);
    Show(objButtonsChallenge2, false);
    LoadScene(name);
}

void MainMenuHomeScene::LoadSceneChallengeHiddenLevel(const std::string& name) {
    GameModeRules::WriteLauncherFlags("LoadSceneChallengeHiddenLevel");
    Show(objButtonsChallenge, false);
    Show(objButtonsChallenge2, false);
    LoadScene(name);
}

// The map's effect and its whole list of portals go off before LoadScene brings up the loading
// panel; the legendary launcher does the same with its own lists.
void MainMenuHomeScene::LoadSceneEpicMode(const std::string& name) {
    Show(objEffectEpicMap, false);
    GameModeRules::WriteLauncherFlags("LoadSceneEpicMode");
    ShowAll(objPortals, false);
    LoadScene(name);
}

void MainMenuHomeScene::LoadSceneLegendaryMode(const std::string& name) {
    Show(objEffectLegendaryMap, false);
    GameModeRules::WriteLauncherFlags("LoadSceneLegendaryMode");
    ShowAll(objPortalsLegendary, false);
    LoadScene(name);
}

// Writes no launcher flags: the level finds the mode flags as this visit has left them. Only the
// two portals and the particles are put away.
void MainMenuHomeScene::LoadSceneInfernalMode(const std::string& name) {
    for (const Ref<GameObject>* obj : {&objPortal1LevelInfernal, &objPortal2LevelInfernal, &particle1, &particle2})
        Show(*obj, false);
    LoadScene(name);
}

void MainMenuHomeScene::LoadSceneSpecialLevel(const std::string& name) {
    Show(particle1, false);
    Show(particle2, false);
    LoadScene(name);
}

void MainMenuHomeScene::LoadSceneLevelPremium(const std::string& name) {
    GameModeRules::WriteLauncherFlags("LoadSceneLevelPremium");
    LoadScene(name);
}

void MainMenuHomeScene::LoadSceneLevelSwitch(const std::string& name) {
    GameModeRules::WriteLauncherFlags("LoadSceneLevelSwitch");
    LoadScene(name);
}

void MainMenuHomeScene::LoadSceneMiniGameDodge(const std::string& name) {
    GameModeRules::WriteLauncherFlags("LoadSceneMiniGameDodge");
    LoadScene(name);
}

// Needs neither flags nor hiding, so it is a plain load; it exists to give the button a launcher
// name like the others.
void MainMenuHomeScene::LoadSceneMiniGameMemory(const std::string& name) { LoadScene(name); }

void MainMenuHomeScene::LoadSceneDiscoveredLevel1(const std::string& name) {
    GameModeRules::WriteLauncherFlags("LoadSceneDiscoveredLevel1");
    LoadScene(name);
}

void MainMenuHomeScene::LoadSceneDiscoveredLevel2(const std::string& name) {
    GameModeRules::WriteLauncherFlags("LoadSceneDiscoveredLevel2");
    LoadScene(name);
}

// Only writes to the store: no scene is loaded and no object is switched here.
void MainMenuHomeScene::CloseTutorialChallenge() { GameModeRules::WriteLauncherFlags("CloseTutorialChallenge"); }

// --- unlocks and hints

void MainMenuHomeScene::EnableChallengeMode() {
    // Below the gate the button stays as the scene built it, disabled and with its lock text. At
    // the gate or above, each step can be repeated without harm, which matters because creation,
    // ChoiceGameMode and newCloseMap all call this.
    if (GlobalValue::LevelPass() < GameModeRules::kChallengeGate) return;
    Enable(buttonChallenge, animButtonChallenge, imageButtonChallengeOn);
    if (Image* badge = imageToButtonChallenge.get()) badge->SetEnabled(true);
    Show(objLockedChallenge, false);
    MarkNew("isTutorialChallenge");
}

void MainMenuHomeScene::EnableEpicMode() {
    // The same pattern as the challenge mode with its own gate, but without a badge image to
    // switch on.
    if (GlobalValue::LevelPass() < GameModeRules::kEpicGate) return;
    Enable(buttonEpic, animButtonEpic, imageButtonChallengeOn);
    Show(objLockedEpic, false);
    MarkNew("isTutorialEpic");
}

void MainMenuHomeScene::EnableLegendaryMode() {
    if (GlobalValue::LevelPass() < GameModeRules::kLegendaryGate) return;
    Enable(buttonLegendary, animButtonLegendary, imageButtonChallengeOn);
    Show(objLockedLegendary, false);
    MarkNew("isTutorialLegendary");
}

void MainMenuHomeScene::EnableFinalMode() {
    // Waits for a stored flag and not for a level count. There is no MarkNew either, because this
    // mode's hints follow finishHistoryMode itself.
    if (!Flag("finishHistoryMode")) return;
    Enable(buttonFinal, animButtonFinal, imageButtonChallengeOn);
    if (Image* badge = imageToButtonFinal.get()) badge->SetEnabled(true);
    Show(objLockedFinal, false);
    // A finished final mode keeps its button but swaps the badge picture, after the badge has been
    // enabled above.
    if (Flag("finishFinalMode")) SetSprite(imageToButtonFinal, sriteToButtonFinalDone);
}

void MainMenuHomeScene::EnableChallengeModeTutorial() {
    ApplyHint(Pref("isTutorialChallenge"), {&objTutorialToShowChallende_1, &objTutorialToShowChallende_2,
                                            &objTutorialToShowChallende_3, &objTutorialToShowChallende_4});
}

void MainMenuHomeScene::EnableEpicModeTutorial() {
    ApplyHint(Pref("isTutorialEpic"), {&objTutorialToShowEpic_1, &objTutorialToShowEpic_2});
}

void MainMenuHomeScene::EnableLegendaryModeTutorial() {
    ApplyHint(Pref("isTutorialLegendary"),
              {&objTutorialToShowLegendary_1, &objTutorialToShowLegendary_2, &objTutorialToShowLegendary_3});
}

void MainMenuHomeScene::EnableFinalModeTutorial() {
    ApplyHint(Pref("finishHistoryMode"), {&objTutorialToShowFinal_1, &objTutorialToShowFinal_2});
}

// --- creation

void MainMenuHomeScene::GameModesAtCreation() {
    // Read once for the mini-game and single-level gates below; the Enable methods read the level
    // again for themselves.
    const int pass = GlobalValue::LevelPass();
    // 1 to 2: first-run defaults, and the mini-games won at least once.
    Default("finishMiniGameMemory");
    Default("finishMiniGameDodge");
    if (Flag("finishMiniGameMemory"))
        if (Image* mark = imageFinishMiniGameMemory.get()) mark->SetEnabled(true);
    if (Flag("finishMiniGameDodge"))
        if (Image* mark = imageFinishMiniGameDodge.get()) mark->SetEnabled(true);
    const std::vector<std::string> challenges = NumberedKeys("Challenge", 6);
    for (const char* key : {"PassedDiscoveredLevel1", "PassedDiscoveredLevel2", "isTutorialChallenge", "isTutorialFinal"})
        Default(key);
    // A missing key already reads as 0 in this code, so these defaults change no decision here;
    // they make the keys exist in the store.
    for (const std::string& key : challenges) Default(key);
    Default("finishHistoryMode");
    Default("finishFinalMode");
    // 3: the mini-games cooling down.
    if (Flag("miniGameMemoryDone"))
        CoolingDown(buttonMiniGameMemory, animMiniGameMemory, textTimeMiniGameMemory, imageButtonOff);
    // Switches the button off ahead of the entries further down, which skip a mini-game whose done
    // flag is still 1.
    if (Flag("miniGameDodgeDone")) CoolingDown(buttonMiniGameDodge, animMiniGameDodge, textTimeMiniGameDodge, imageButtonOff);
    // 4 to 5: the challenges' warriors and the discovered levels' marks.
    for (size_t i = 0; i < challenges.size(); ++i)
        if (PlayerPrefs::GetInt(challenges[i], 0) == 1 && i < imageWarrior.size()) SetSprite(imageWarrior[i], spriteWarriorOn);
    // The two victory objects need every one of the six keys at 1; five wins light five warriors
    // and nothing more.
    if (AllOne(challenges)) {
        Show(objVictory, true);
        Show(objVictory2, true);
    }
    if (Flag("PassedDiscoveredLevel1")) SetSprite(imageHiddenLevel1, spriteHiddenLevelCompleted);
    if (Flag("PassedDiscoveredLevel2")) SetSprite(imageHiddenLevel2, spriteHiddenLevelCompleted);
    // 6 to 7: the mode buttons and their hints, the hidden challenge's star.
    EnableChallengeMode();
    // Must follow EnableChallengeMode. On the visit that first reaches the gate the key is 0,
    // EnableChallengeMode raises it to 1 and this call shows the four hints; called first, it
    // would read 0 and hide them. The epic and legendary pairs depend on the same order.
    EnableChallengeModeTutorial();
    EnableEpicMode();
    EnableEpicModeTutorial();
    EnableLegendaryMode();
    EnableLegendaryModeTutorial();
    Default("ChallengeHiddenLevel");
    // The star replaces the picture of the badge that EnableChallengeMode switches on, so a badge
    // that is still off gets its star unseen.
    if (Flag("ChallengeHiddenLevel")) SetSprite(imageToButtonChallenge, spriteStar);
    // 8 to 11: the epic and legendary maps.
    const std::vector<std::string> epics = NumberedKeys("Epic", 5), legendaries = NumberedKeys("Legendary", 4);
    // EnableEpicMode may already have raised isTutorialEpic to 1; Default finds the key present
    // and leaves it alone.
    for (const char* key : {"EndlessGoal", "isTutorialEpic"}) Default(key);
    for (const std::string& key : epics) Default(key);
    Default("EpicSpecial");
    MapMarks(epics, objImageSuccess, objPortals, 5, objImageLockEpicSpecial, objButtonEpicSpecial, "EpicSpecial");
    Default("isTutorialLegendary");
    for (const std::string& key : legendaries) Default(key);
    Default("LegendarySpecial");
    // Four legendary levels fill entries 0 to 3, so the special portal is entry 4.
    MapMarks(legendaries, objImageSuccessLegendary, objPortalsLegendary, 4, objImageLockLegendarySpecial,
             objButtonLegendarySpecial, "LegendarySpecial");
    // 12 to 14: the mini-game entries.
    Show(objMinigame2, pass >= GameModeRules::kSecondMiniGameGate);
    // Two conditions: the level reached and no wait running. While the done flag is 1 this entry
    // is left alone, and UpdateCooldowns deals with the end of the wait.
    if (pass >= GameModeRules::kMemoryGate && Pref("miniGameMemoryDone") == 0) {
        SetSprite(imageMinigame3, imageButtonChallengeOn);
        Enable(buttonMinigame3, animMinigame3, imageButtonChallengeOn);
    }
    if (pass >= GameModeRules::kDodgeGate && Pref("miniGameDodgeDone") == 0) {
        SetSprite(imageMinigame4, imageButtonChallengeOn);
        Enable(buttonMinigame4, animMinigame4, imageButtonChallengeOn);
    }
    // The bound is inclusive. With levelPass at 30, a player at 29 sees the lock and one at 30
    // gets the button; the default of 0 is open from the first run.
    for (const SingleLevel& single : singleLevels) {
        const bool open = pass >= single.levelPass;
        if (open) Enable(single.button, single.anim, imageButtonChallengeOn);
        Show(single.locked, !open);
    }
    // A mini-game cooling down is open all the same: it shows its time, not its lock.
    Show(objLockedMiniGameMemory, pass < GameModeRules::kMemoryGate);
    Show(objLockedMiniGameDodge, pass < GameModeRules::kDodgeGate);
    // 15 to 17: the final mode.
    if (Flag("finishHistoryMode")) {
        // The story is finished, so the closed portal gives way to the open one.
        Show(objPortal1LevelInfernal, false);
        Show(objPortal2LevelInfernal, true);
    }
    // Hints are touched only while both keys are 0. They then follow finishHistoryMode: 1 shows
    // them and 0 hides them, so they appear once the story is done.
    if (Pref("isTutorialFinal") == 0 && Pref("finishFinalMode") == 0) EnableFinalModeTutorial();
    EnableFinalMode();
}

void MainMenuHomeScene::UpdateCooldowns() {
    // One reading of the clock serves both mini-games, so their countdowns agree within a frame.
    const int64_t now = runtime().clock().NowTicks();
    // The done flag gates the work: with no wait running, a frame costs two store reads and the
    // clock. The date key beside it holds what UpdateCooldown sets against now.
    if (Flag("miniGameMemoryDone"))
        GameModeRules::UpdateCooldown("miniGameMemoryDate", "miniGameMemoryDone", buttonMiniGameMemory.get(),
                                      animMiniGameMemory.get(), textTimeMiniGameMemory.get(), imageButtonOn, now);
    if (Flag("miniGameDodgeDone"))
        GameModeRules::UpdateCooldown("miniGameDodgeDate", "miniGameDodgeDone", buttonMiniGameDodge.get(),
                                      animMiniGameDodge.get(), textTimeMiniGameDodge.get(), imageButtonOn, now);
}

}  // namespace bowhold
