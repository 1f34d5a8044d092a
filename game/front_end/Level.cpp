/*
 * Works out the state of one map button from the stored progress and shows the matching pictures.
 * InitLevel does all of this, called from Start, from later enablings and in each frame while
 * "isUpdateLevelUnlock" is 1; it also writes "currentWord" when its level is the next to play.
 * Both forms of Play set levelPlaying before they ask the home scene to load.
 */
#include "game/front_end/Level.h"

#include <algorithm>
#include <cstdint>

#include "engine/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/GlobalValue.h"
#include "game/front_end/MainMenuHomeScene.h"

namespace bowhold {
namespace {
void Show(const Ref<GameObject>& obj, bool shown) {
    if (GameObject* g = obj.get()) g->SetActive(shown);
}
}  // namespace

void Level::Awake() {
    Bind("Play", [this] { Play(); });
    Bind("PlayScene", [this](std::string scene) { Play(scene); });
}

void Level::Start() { InitLevel(); }

// The progress may have changed while the map was closed (a developer code in the studio dialog).
void Level::OnEnable() {
    if (startCalled()) InitLevel();
}

void Level::Update() {
    if (PlayerPrefs::GetInt("isUpdateLevelUnlock", 0) == 1) InitLevel();
}

void Level::InitLevel() {
    // A button numbered above the last level hides itself and writes nothing to the store.
    if (GlobalValue::finishGameAtLevel < level) {
        gameObject()->SetActive(false);
        return;
    }
    if (Text* t = numberTxt.get()) t->text = std::to_string(level);
    levelSceneName = std::to_string(level);
    // In 64 bits: a stored level reached of INT_MAX opens every level instead of overflowing, and a
    // negative one (a damaged store) still leaves the first level open.
    const int64_t next = std::max<int64_t>(GlobalValue::LevelPass(), 0) + 1;
    const int pass = GlobalValue::LevelPass();
    const bool open = isUnlock || next >= level;
    const int stars = GlobalValue::LevelStar(level);
    Show(star1, stars > 0 && open);
    Show(star2, stars > 1 && open);
    Show(star3, stars > 2 && open);
    for (const Ref<GameObject>* mark : {&imgLock, &imgOpen, &imgPass, &starGroup}) Show(*mark, false);
    if (open) {
        // With isUnlock unset and 4 as the level reached, next is 5: button 5 is open, 1 to 4 are
        // passed and 6 is locked.
        if (next == level) {
            Show(imgOpen, true);
            PlayerPrefs::SetInt("currentWord", world);
        } else {
            Show(imgPass, true);
            Show(starGroup, true);
        }
    } else {
        Show(imgLock, true);
    }
    if (Button* button = myButton.get()) button->interactable = open;
    if (world == 1 && level == 1) {
        Show(star1, true);
        Show(star2, true);
        Show(star3, true);
    }
    // Once the last level is passed, next lies beyond every visible button and none takes the open
    // branch, so "currentWord" is set here instead.
    if (pass == GlobalValue::finishGameAtLevel) PlayerPrefs::SetInt("currentWord", worldComimgSoon);
}

void Level::Play() {
    if (Button* button = myButton.get()) button->SetEnabled(false);
    GlobalValue::levelPlaying = level;
    PlayerPrefs::SetInt("currentWord", world);
    Show(objParticle1, false);
    Show(objParticle2, false);
    if (MainMenuHomeScene* home = MainMenuHomeScene::Instance) home->LoadScene(levelSceneName);
}

// Loads the scene it is given instead of levelSceneName, and leaves the button and "currentWord"
// untouched.
void Level::Play(const std::string& sceneName) {
    GlobalValue::levelPlaying = level;
    if (MainMenuHomeScene* home = MainMenuHomeScene::Instance) home->LoadScene(sceneName);
}

}  // namespace bowhold
