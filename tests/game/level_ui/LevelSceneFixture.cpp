/*
 * Builds a small level scene in code and drives it to the point where a test can begin. LoadLevel
 * registers Build as the scene's builder, loads the scene, lets the caller adjust it, and then
 * runs the first frame and the opening banner. Build goes from the inside out: the HUD and the
 * victory screen are made first, because the menu is then wired to the objects they left in the
 * fixture's fields. Those fields point into the current scene, so after Reload they must not be
 * used until LoadLevel has filled them again.
 */
#include "tests/game/level_ui/LevelSceneFixture.h"

#include "engine/PlayerPrefs.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/defence/TheFortrest.h"
#include "game/level_ui/MenuManager.h"
#include "game/level_ui/Menu_Victory.h"
#include "game/level_ui/UI_UI.h"
#include "game/services/SoundManager.h"

namespace bowhold::test {

namespace {

// A short clip of 441 equal samples is enough, since the recording backend is there to note which
// clip was played, by name.
AudioClipPtr Clip(const char* name) { return AudioClip::FromFloat(name, std::vector<float>(441, 0.1f)); }

GameObject* Widget(const char* name, GameObject* parent) {
    GameObject* g = GameObject::Create(name, parent);
    // Called for its effect: the widget gets its RectTransform here, before any other component is
    // added.
    RectTransform::Of(*g);
    return g;
}

template <class T>
T* WidgetWith(const char* name, GameObject* parent) {
    return Widget(name, parent)->AddComponent<T>();
}

}  // namespace

// The base class is constructed first, so rt already exists when the recording backend is
// installed on it.
LevelSceneFixture::LevelSceneFixture() : rec(&AudioSystem::InstallRecording(*rt)) {}

void LevelSceneFixture::Reload() {
    Restart();
    // The backend belongs to one runtime, so a restart needs a new one; otherwise rec would still
    // refer to the old runtime's recorder.
    rec = &AudioSystem::InstallRecording(*rt);
}

void LevelSceneFixture::LoadLevel(const std::string& name, const std::function<void()>& configure) {
    rt->RegisterScene(name, [this](Scene&) { Build(); });
    rt->LoadSceneNow(name);
    // Runs after Build has filled the pointers but before the first frame, so a test can change
    // fields that the components read when they start.
    if (configure) configure();
    rt->RunFrames(1);
    rt->Advance(1.05);  // past the opening banner: the HUD is up and the run has started
}

void LevelSceneFixture::Build() {
    gm = GameObject::Create("GameManager")->AddComponent<GameManager>();
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->transform().SetPosition({0, 0, -10});
    cam->AddComponent<Camera>();

    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* menuObj = Widget("MenuManager", canvas);
    BuildHud(menuObj);
    BuildVictoryScreen(menuObj);
    failUI = Widget("FailUI", menuObj);
    // Added after the HUD, victory and fail screens, because the assignments below copy pointers
    // that those steps set.
    menu = menuObj->AddComponent<MenuManager>();
    menu->UI = hudRoot;
    menu->VictotyUI = victoryUI;
    menu->FailUI = failUI;
    menu->myImageLifeBar = lifeBar;
    // Differs from the white that BuildHud gives the bar, so the two states of the life bar can be
    // told apart; UseRealLife copies this colour onto the bar.
    menu->myColorLifeBar = Color::red();
    menu->imageIncreaseLifeGray = increaseLifeGray;
    menu->objButtonStrongerCastle = strongerButton;
    menu->objButtonPause = pauseButton;

    GameObject* castle = GameObject::Create("Fortress");
    castle->transform().SetPosition({-6, 1.5f, 0});
    fortress = castle->AddComponent<TheFortrest>();

    sound = GameObject::Create("SoundManager")->AddComponent<SoundManager>();
    sound->soundStar1 = Clip("soundStar1");
    sound->soundStar2 = Clip("soundStar2");
    sound->soundStar3 = Clip("soundStar3");
    sound->BTsoundUseBoost = Clip("BTsoundUseBoost");
}

void LevelSceneFixture::BuildHud(GameObject* parent) {
    hudRoot = Widget("UI", parent);
    hud = hudRoot->AddComponent<UI_UI>();
    healthBar = WidgetWith<Slider>("HealthBar", hudRoot);
    lifeBar = WidgetWith<Image>("Fill", healthBar->gameObject());
    lifeBar->color = Color::white();
    healthText = WidgetWith<Text>("HealthText", hudRoot);
    waveBar = WidgetWith<Slider>("WaveBar", hudRoot);
    pointTxt = WidgetWith<Text>("Coins", hudRoot);
    levelName = WidgetWith<Text>("LevelName", hudRoot);
    // A recognisable starting text, so a test can see whether the HUD replaced it.
    levelName->text = "Scene title";
    increaseLifeGray = WidgetWith<Image>("IncreaseLifeGray", hudRoot);
    strongerButton = Widget("ButtonStrongerCastle", hudRoot);
    pauseButton = Widget("ButtonPause", hudRoot);
    pauseButton->SetActive(false);
    hud->healthSlider = healthBar;
    hud->health = healthText;
    hud->enemyWavePercentSlider = waveBar;
    hud->pointTxt = pointTxt;
    hud->levelName = levelName;
    hud->imageFillLife = lifeBar;
    hud->spriteFillLife = Sprite::Make("FillLife", {1, 1});
}

void LevelSceneFixture::BuildVictoryScreen(GameObject* parent) {
    victoryUI = Widget("VictotyUI", parent);
    const char* names[] = {"Star1", "Star2", "Star3"};
    for (int i = 0; i < 3; ++i) stars[i] = Widget(names[i], victoryUI);
    victoryButtons = Widget("Buttons", victoryUI);
    // The stars and the buttons are made first as children of the screen, then handed to the
    // component before any frame has run.
    victory = victoryUI->AddComponent<Menu_Victory>();
    victory->Star1 = stars[0];
    victory->Star2 = stars[1];
    victory->Star3 = stars[2];
    victory->ObjButtons = victoryButtons;
}

void LevelSceneFixture::UseRealLife() { lifeBar->color = menu->myColorLifeBar; }

void LevelSceneFixture::AdvanceTo(double from, double seconds) {
    while (rt->time().time - from < seconds - 1e-9) rt->RunFrames(1);
}

// A key that was never set reads as 0, so this can't tell a missing key from a stored 0.
int LevelSceneFixture::Pref(const char* key) const { return PlayerPrefs::GetInt(key, 0); }
void LevelSceneFixture::SetPref(const char* key, int value) const { PlayerPrefs::SetInt(key, value); }

}  // namespace bowhold::test
