// The in-level menu's flow: the opening, the pause and the back key, the indicators, the result
// screens, the scene changes with their return flags, the loading panel, the switches, the dodge
// mini-game, the shop panel and the tutorials. The scene is built here with every panel as a bare
// object, a wave spawner that never ends and a sound manager with named clips.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/Input.h"
#include "engine/PlayerPrefs.h"
#include "engine/Runtime.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/GlobalValue.h"
#include "game/core/LevelEnemyManager.h"
#include "game/defence/TheFortrest.h"
#include "game/level_ui/MenuManager.h"
#include "game/level_ui/SceneLoading.h"
#include "game/services/AnalyticsService.h"
#include "game/services/SoundManager.h"
#include "tests/support/game/RuntimeFixture.h"

namespace bowhold::test {
namespace {

// The clip's name is what counts here: the recording backend tallies starts by it, so
// Starts("soundClick") counts the clip made by Clip("soundClick").
AudioClipPtr Clip(const char* name) { return AudioClip::FromFloat(name, std::vector<float>(441, 0.1f)); }

// Sees each frame's widgets as they are after the routines ran.
class LateRecorder : public Behaviour {
public:
    std::function<void()> record;
    void LateUpdate() override {
        // The component is added before its callback is assigned, and calling an empty
        // std::function throws, so the check is needed.
        if (record) record();
    }
};

// Fixture for a level scene that tests drive frame by frame. The raw pointers below are filled by
// Build and belong to the level built last. After a change to another scene they must not be
// followed, so a test that keeps watching a widget across one holds a Ref instead.
class LevelFlowTest : public RuntimeFixture {
protected:
    // The base class is constructed first, so rt already exists when the recording backend is
    // installed on it.
    LevelFlowTest() : rec(&AudioSystem::InstallRecording(*rt)) {}

    // Loads a level scene named `scene`, calls `configure` before anything has woken, then runs
    // one frame. Every other scene name loads an empty scene.
    void Load(const std::string& scene = "1", const std::function<void()>& configure = {}) {
        // The callback is captured by value because it outlives this call: restarting the level
        // runs the same builder again, long after the caller's argument is gone.
        rt->RegisterScene(scene, [this, configure](Scene&) {
            Build();
            if (configure) configure();
        });
        // The level's own name is skipped, or the empty scene would replace the builder registered
        // just above.
        for (const char* other : {"Menu", "2", "6", "7", "71"})
            if (scene != other) rt->RegisterScene(other, [](Scene&) { GameObject::Create("Arrived"); });
        rt->LoadSceneNow(scene);
        Frames(1);
    }
    // The backend is installed on one particular runtime, so it has to be installed again, and rec
    // pointed at it, after each Restart.
    void Reload() {
        Restart();
        rec = &AudioSystem::InstallRecording(*rt);
    }
    // Past the opening banner: the run is on.
    void Open() { Advance(1.05); }
    // The key is queued first and then handled by the frame that follows, so a test can check its
    // effect as soon as this returns.
    void Key(KeyCode key) {
        rt->input().QueueKey(key);
        Frames(1);
    }
    // Asks about the whole chain of parents: a button panel that is itself active still counts as
    // hidden while its result screen is off. Null counts as hidden too.
    static bool Shown(const GameObject* g) { return g && g->activeInHierarchy(); }
    // A key that was never written reads as 0, so an expected 0 does not prove that the code wrote
    // it.
    static int Pref(const char* key) { return PlayerPrefs::GetInt(key, 0); }
    float Scale() const { return rt->time().timeScale; }
    // Frames until the active scene changes (at most two seconds of them).
    std::string SceneAfterLoading() {
        // If the scene never changes, the old name is returned when the frames run out, and the
        // caller's comparison then reports the failure.
        const std::string before = rt->ActiveSceneName();
        for (int i = 0; i < 120 && rt->ActiveSceneName() == before; ++i) Frames(1);
        return rt->ActiveSceneName();
    }

    RecordingAudioBackend* rec = nullptr;
    // Restarting keeps the scene's name, so this count is how a test sees that the level was
    // really built again.
    int builds = 0;  // level scenes built
    GameManager* gm = nullptr;
    LevelEnemyManager* waves = nullptr;
    SoundManager* sound = nullptr;
    MenuManager* menu = nullptr;
    TheFortrest* fortress = nullptr;
    GameObject *startUI = nullptr, *hud = nullptr, *victoryUI = nullptr, *failUI = nullptr, *pauseUI = nullptr;
    GameObject *loadingUI = nullptr, *shop = nullptr, *victoryButtons = nullptr, *failButtons = nullptr;
    Slider *loadBar = nullptr, *arrowBar = nullptr, *tiredBar = nullptr;
    Text *loadText = nullptr, *timeText = nullptr, *coinText = nullptr;
    Image *soundImage = nullptr, *musicImage = nullptr, *grayImage = nullptr;
    // The four sprites belong to the fixture and not to the scene, so they stay the same objects
    // when a test reloads the level and compares an image's sprite with them.
    SpritePtr soundOn = Sprite::Make("soundOn", {1, 1}), soundOff = Sprite::Make("soundOff", {1, 1});
    SpritePtr musicOn = Sprite::Make("musicOn", {1, 1}), musicOff = Sprite::Make("musicOff", {1, 1});

private:
    // Gives each object a RectTransform and sets its own active flag only. Whether it can be seen
    // also depends on its parent.
    GameObject* Panel(const char* name, GameObject* parent, bool shown = true) {
        GameObject* g = GameObject::Create(name, parent);
        RectTransform::Of(*g);
        g->SetActive(shown);
        return g;
    }
    // Puts the component on a panel of its own that starts active, so a widget can be shown or
    // hidden without touching its neighbours.
    template <class T>
    T* Widget(const char* name, GameObject* parent) {
        return Panel(name, parent)->AddComponent<T>();
    }
    void Build();
    void BuildSound();
    void BuildPanels(GameObject* root);
    void BuildControls(GameObject* root);
};

// Runs as the builder of the level scene. It assigns every scene pointer afresh, so a restarted
// level leaves the fixture pointing at the new objects.
void LevelFlowTest::Build() {
    ++builds;
    gm = GameObject::Create("GameManager")->AddComponent<GameManager>();
    waves = GameObject::Create("LevelEnemyManager")->AddComponent<LevelEnemyManager>();
    EnemyWave never;
    never.wait = 1e6f;  // the run never runs out of waves here
    waves->EnemyWaves = {never};
    fortress = GameObject::Create("Fortress")->AddComponent<TheFortrest>();
    BuildSound();
    GameObject* root = Panel("MenuManager", nullptr);
    BuildPanels(root);
    BuildControls(root);
}

void LevelFlowTest::BuildSound() {
    sound = GameObject::Create("SoundManager")->AddComponent<SoundManager>();
    // All three music fields share one clip, so the music is the same whichever of them is played.
    sound->musicEnemy1 = sound->musicEnemy2 = sound->musicEnemy3 = Clip("music");
    sound->soundNotEnoughCoin = Clip("soundNotEnoughCoin");
    sound->soundClick = Clip("soundClick");
    sound->soundRain = Clip("soundRain");
    sound->soundFire = Clip("soundFire");
}

// The chained assignments give the menu its reference and the fixture its own pointer in one go.
// The result, pause and loading panels start active on purpose: the opening has to hide them, and
// the banner test would prove nothing if they began hidden.
void LevelFlowTest::BuildPanels(GameObject* root) {
    menu = root->AddComponent<MenuManager>();
    menu->StartUI = startUI = Panel("StartUI", root);
    menu->UI = hud = Panel("UI", root);
    menu->VictotyUI = victoryUI = Panel("VictotyUI", root);
    menu->objVictoryButtons = victoryButtons = Panel("VictoryButtons", victoryUI);
    menu->FailUI = failUI = Panel("FailUI", root);
    menu->objFailButtons = failButtons = Panel("FailButtons", failUI);
    menu->PauseUI = pauseUI = Panel("PauseUI", root);
    menu->LoadingUI = loadingUI = Panel("LoadingUI", root);
    menu->slider = loadBar = Widget<Slider>("Bar", loadingUI);
    menu->progressText = loadText = Widget<Text>("Percent", loadingUI);
    // The shop starts closed, and its coin text and floating texts are its children, so they
    // cannot be seen until it opens, whatever their own flags say.
    menu->objShop = shop = Panel("Shop", root, false);
    menu->textCoin = coinText = Widget<Text>("Coins", shop);
    menu->objTextFloating = Panel("TextFloating", shop);
    menu->objTextFloating2 = Panel("TextFloating2", shop);
    menu->objDialogInfo = Panel("DialogInfo", root, false);
    menu->objTimerInfo = Panel("TimerInfo", root, false);
    menu->textTime = timeText = Widget<Text>("Time", menu->objTimerInfo.get());
    menu->objSpeed = Panel("Speed", root, false);
    menu->objSwipeWarning = Panel("SwipeWarning", root, false);
    menu->objCoinGetInGame = Panel("CoinGetInGame", hud);
}

void LevelFlowTest::BuildControls(GameObject* root) {
    menu->soundImage = soundImage = Widget<Image>("Sound", pauseUI);
    menu->musicImage = musicImage = Widget<Image>("Music", pauseUI);
    menu->soundImageOn = soundOn;
    menu->soundImageOff = soundOff;
    menu->musicImageOn = musicOn;
    menu->musicImageOff = musicOff;
    GameObject* pause = Panel("ButtonPause", hud);
    // One object fills both pause fields, and the castle button below does the same for its two.
    // Hiding or showing it through either field therefore affects both.
    menu->objButtonPause = menu->objPauseButton = pause;
    menu->buttonPause = pause->AddComponent<Button>();
    GameObject* stronger = Panel("ButtonStrongerCastle", hud);
    menu->objButtonStrongerCastle = menu->objStrongerButton = stronger;
    // The tutorial is a child of the castle button: it can be seen only while the button is shown,
    // and it disappears with it.
    menu->objTutorialStronger = Panel("TutorialStronger", stronger, false);
    menu->objDialogTutorialLifeGray = Panel("DialogLifeGray", root, false);
    menu->MyIncreaseArrowSlider = arrowBar = Widget<Slider>("ArrowBar", hud);
    menu->MyTiredSlider = tiredBar = Widget<Slider>("TiredBar", hud);
    menu->imageIncreaseLifeGray = grayImage = Widget<Image>("GrayLife", hud);
    menu->myImageLifeBar = Widget<Image>("LifeBar", hud);
    menu->myColorLifeBar = Color::red();
    menu->objPotionsPanel = Panel("Potions", root, false);
}

// The frame run by Load plus 0.95 s stays under the one second, and the next 0.1 s crosses it. The
// two checks thus bracket the moment the run starts.
TEST_F(LevelFlowTest, TheBannerHoldsTheRunForOneSecond) {
    Load();
    EXPECT_TRUE(Shown(startUI));
    for (GameObject* hidden : {hud, victoryUI, failUI, pauseUI, loadingUI}) EXPECT_FALSE(Shown(hidden)) << hidden->name;
    Advance(0.95);
    EXPECT_EQ(gm->State, GameState::Menu);
    Advance(0.1);
    EXPECT_EQ(gm->State, GameState::Playing);
    EXPECT_FALSE(Shown(startUI));
    EXPECT_TRUE(Shown(hud));
}

// StartGame is called while the banner is still up, so the banner's end finds a run already on.
// The HUD must still appear then, without the listeners being gathered a second time.
TEST_F(LevelFlowTest, ARunStartedByHandIsNotStartedAgain) {
    Load();
    gm->StartGame();
    const size_t listeners = gm->listeners.size();
    Open();
    EXPECT_EQ(gm->listeners.size(), listeners);  // each listener heard IPlay once
    EXPECT_TRUE(Shown(hud));
}

TEST_F(LevelFlowTest, TheOpeningShowsTheControlsThePlayerHasLearnt) {
    struct Case {
        const char* scene;
        int levelPass;
        bool arrow, tired, gray, stronger, pause;
    };
    // In scene 1 the arrow bar shows from LevelPass 2, the tired bar from 4 and the gray life from
    // 5. Scene 3 differs: with LevelPass 2 the castle button is hidden and the pause button shown,
    // with 3 it is the other way round.
    const std::vector<Case> cases = {
        {"1", 1, false, false, false, true, true},  {"1", 2, true, false, false, true, true},
        {"1", 4, true, true, false, true, true},    {"1", 5, true, true, true, true, true},
        {"3", 2, true, false, false, false, true},  {"3", 3, true, false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " with LevelPass " + std::to_string(c.levelPass));
        Reload();
        // Written after the reload and before Load, so the value is in place when the opening
        // decides which controls to show.
        GlobalValue::SetLevelPass(c.levelPass);
        Load(c.scene);
        Open();
        EXPECT_EQ(Shown(arrowBar->gameObject()), c.arrow);
        EXPECT_EQ(Shown(tiredBar->gameObject()), c.tired);
        EXPECT_EQ(Shown(grayImage->gameObject()), c.gray);
        EXPECT_EQ(Shown(menu->objStrongerButton.get()), c.stronger);
        EXPECT_EQ(Shown(menu->objPauseButton.get()), c.pause);
    }
}

TEST_F(LevelFlowTest, TheBackKeyPausesAndResumesAtTheSpeedInForce) {
    // The key value -2 stands for a speed-up in force. Resuming must then return to 1.25, while
    // with the key at 0 it returns to 1, so a resume that always set 1 would fail the second pair.
    for (const auto& [change, running] : std::vector<std::pair<int, float>>{{0, 1}, {-2, 1.25f}}) {
        SCOPED_TRACE(change);
        Reload();
        Load();
        Open();
        PlayerPrefs::SetInt("isChangeSpeed", change);
        rt->SetTimeScale(running);
        // Drops what the opening played, so that the count below covers the pause alone.
        rec->Clear();
        Key(KeyCode::Escape);
        EXPECT_EQ(Scale(), 0);
        EXPECT_TRUE(Shown(pauseUI));
        EXPECT_FALSE(sound->musicAudio->isPlaying());
        // Pausing plays the clip in the soundNotEnoughCoin field, although no coins are involved.
        EXPECT_EQ(rec->Starts("soundNotEnoughCoin"), 1);
        // Escape and B work the same toggle: here one pauses and the other resumes.
        Key(KeyCode::B);
        EXPECT_FLOAT_EQ(Scale(), running);
        EXPECT_FALSE(Shown(pauseUI));
        EXPECT_TRUE(sound->musicAudio->isPlaying());
    }
}

// Each case sets up a single obstacle, which has to be enough by itself to refuse the pause.
TEST_F(LevelFlowTest, ThePauseIsRefusedWhereItCouldHideTheRunsEnd) {
    struct Case {
        const char* what;
        std::function<void()> arrange;
    };
    const std::vector<Case> cases = {
        {"the run has ended", [] { PlayerPrefs::SetInt("isGameEnd", 1); }},
        {"the waves are over", [this] { waves->victoryFomrLevel = true; }},
        {"the pause button is disabled", [this] { menu->buttonPause->SetEnabled(false); }},
        {"a tutorial runs at a quarter speed", [this] { rt->SetTimeScale(0.25f); }},
        {"the result screen is up", [this] { failUI->SetActive(true); }},
        {"the scene is loading", [this] { loadingUI->SetActive(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reload();
        Load();
        Open();
        // Arranged after the opening, because the opening hides the result and loading panels and
        // would undo some of these cases.
        c.arrange();
        // Read after the arrangement, since one case changes the speed: the refused key must leave
        // 0.25 at 0.25 and not bring it back to 1.
        const float before = Scale();
        Key(KeyCode::Escape);
        EXPECT_EQ(Scale(), before);
        EXPECT_FALSE(Shown(pauseUI));
    }
}

// One press does one thing. With the potions open at a stopped clock it closes them and lets time
// run again, and it does not go on to open the pause panel.
TEST_F(LevelFlowTest, TheBackKeyClosesAnOpenPanelBeforePausing) {
    Load();
    Open();
    GameObject* potions = menu->objPotionsPanel.get();
    potions->SetActive(true);
    rt->SetTimeScale(0);
    Key(KeyCode::Escape);
    EXPECT_FALSE(Shown(potions));
    EXPECT_EQ(Scale(), 1);
    EXPECT_FALSE(Shown(pauseUI));

    // The shop is opened over a result screen here. Closing it must bring back the victory
    // buttons, which can be seen only because their screen was made active first.
    victoryUI->SetActive(true);
    menu->OpenShop(true);
    Key(KeyCode::Escape);
    EXPECT_FALSE(Shown(shop));
    EXPECT_TRUE(Shown(victoryButtons));
    EXPECT_FALSE(Shown(pauseUI));
}

// Pause is a toggle, so at a time scale of 0 it would normally resume. The tutorial image decides:
// while it is active the scale stays 0, and once it is hidden the same call gives 1, even though
// the tutorial object around it is still active.
TEST_F(LevelFlowTest, ATutorialHeldOpenIsNotResumedByThePause) {
    Load();
    Open();
    GameObject* root = menu->gameObject();
    menu->objTutorial = GameObject::Create("Tutorial", root);
    menu->objTutorialImage = GameObject::Create("TutorialImage", menu->objTutorial.get());
    rt->SetTimeScale(0);
    menu->Pause();
    EXPECT_EQ(Scale(), 0);
    menu->objTutorialImage->SetActive(false);
    menu->Pause();
    EXPECT_EQ(Scale(), 1);
}

// Focus is lost three times: during the banner, where nothing may change, during play, where it
// pauses, and while paused. The third would start the game again if the handler simply used the
// toggle.
TEST_F(LevelFlowTest, LosingFocusPausesButNeverResumes) {
    Load();
    const auto lose = [this] { rt->app().onFocusLost(); };
    // Calling an unset handler would throw, so the test stops here if the menu has not installed
    // one.
    ASSERT_TRUE(rt->app().onFocusLost);
    lose();  // the banner is up
    EXPECT_EQ(Scale(), 1);
    Open();
    lose();
    EXPECT_EQ(Scale(), 0);
    EXPECT_TRUE(Shown(pauseUI));
    lose();
    EXPECT_EQ(Scale(), 0);
    EXPECT_TRUE(Shown(pauseUI));
}

TEST_F(LevelFlowTest, ResultScreensComeAfterTheirDelaysAndEndTheSpeedUp) {
    for (const bool won : {true, false}) {
        SCOPED_TRACE(won ? "victory" : "loss");
        Reload();
        Load();
        Open();
        PlayerPrefs::SetInt("isChangeSpeed", -2);
        rt->SetTimeScale(1.25f);
        menu->objSpeed->SetActive(true);
        const double t0 = rt->time().time;
        won ? gm->Victory() : gm->GameOver();
        // Checked before any frame has run, so ending the run has to reset the speed at once. The
        // key and the indicator are given one frame to follow.
        EXPECT_EQ(Scale(), 1);
        Frames(1);
        EXPECT_EQ(Pref("isChangeSpeed"), -1);
        EXPECT_FALSE(Shown(menu->objSpeed.get()));
        EXPECT_FALSE(Shown(hud));
        GameObject* screen = won ? victoryUI : failUI;
        // Measured on the game clock from the moment the run ended. The screen must be hidden
        // until 0.05 s before the delay and shown 0.05 s after it: for a victory, hidden at 1.95 s
        // and up by about 2.05 s.
        const double delay = won ? 2 : 1.5;
        while (rt->time().time - t0 < delay - 0.05) Frames(1);
        EXPECT_FALSE(Shown(screen));
        Advance(0.1);
        EXPECT_TRUE(Shown(screen));
        Key(KeyCode::Escape);  // a result screen cannot be paused away
        EXPECT_EQ(Scale(), 1);
    }
}

TEST_F(LevelFlowTest, TheSpeedIndicatorAndTheSwipeWarningFollowTheirKeys) {
    Load();
    Open();
    GameObject* speed = menu->objSpeed.get();
    GameObject* warning = menu->objSwipeWarning.get();
    struct Step {
        const char* key;
        int value;
        float scale;
        int stored;
        GameObject* indicator;
        bool shown;
    };
    // A positive value is a request, and the menu answers by storing a negative one. A speed
    // request of 1 becomes -2 with the indicator on at 1.25, and -1 with it off at normal speed.
    // At 0.25 it is left at 1, still waiting. The swipe warning turns 1 into -1 and shows, and 2
    // into -2 and hides. The steps run in one scene, so each starts from the state the last one
    // left.
    const std::vector<Step> steps = {
        {"isChangeSpeed", 1, 1.25f, -2, speed, true}, {"isChangeSpeed", 1, 1, -1, speed, false},
        {"isChangeSpeed", 1, 0.25f, 1, speed, false}, {"isSwipeWarning", 1, 1, -1, warning, true},
        {"isSwipeWarning", 2, 1, -2, warning, false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.key) + " " + std::to_string(s.value) + " at " + std::to_string(s.scale));
        PlayerPrefs::SetInt(s.key, s.value);
        rt->SetTimeScale(s.scale);
        Frames(1);
        EXPECT_EQ(Pref(s.key), s.stored);
        EXPECT_EQ(Shown(s.indicator), s.shown);
    }
}

// The operations are sent by name, so renaming a method of the menu without changing its callers
// shows up here as a failed send.
TEST_F(LevelFlowTest, EverySceneChangeWritesItsReturnFlag) {
    struct Case {
        const char* operation;
        const char* argument;
        const char* flag;  // null: none
        const char* scene;
    };
    const std::vector<Case> cases = {
        {"LoadHomeMenuScene", nullptr, nullptr, "Menu"},
        {"RestarLevel", nullptr, nullptr, "1"},
        {"LoadLevel", "7", nullptr, "7"},
        {"LoadChallengeMap", nullptr, "isFnishAndGoToChallengeMap", "Menu"},
        {"LoadEpicMap", nullptr, "isFnishAndGoToEpicMap", "Menu"},
        {"LoadLegendaryMap", nullptr, "isFnishAndGoToLegendaryMap", "Menu"},
        {"LoadMainMenuFromInfernalMode", nullptr, "LoadMainMenuFromInfernalMode", "Menu"},
        {"LoadMainMenuFromFinalMode", nullptr, "LoadMainMenuFromFinalMode", "Menu"},
        {"LoadMainMenu2", nullptr, "LoadMainMenu2", "Menu"},
    };
    const char* flags[] = {"isFnishAndGoToChallengeMap", "isFnishAndGoToEpicMap", "isFnishAndGoToLegendaryMap",
                           "LoadMainMenuFromInfernalMode", "LoadMainMenuFromFinalMode", "LoadMainMenu2"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.operation);
        Reload();
        // Clears all the flags first, so that a 1 found later can only come from the operation
        // under test.
        for (const char* f : flags) PlayerPrefs::SetInt(f, 0);
        Load();
        Open();
        // Leaving with the clock stopped is the hard case: the loading must still advance at scale
        // 0, and the next scene must start at 1.
        rt->SetTimeScale(0);  // from the pause panel
        const int built = builds;
        const SendResult sent = c.argument ? menu->gameObject()->SendMessage(c.operation, std::string(c.argument))
                                           : menu->gameObject()->SendMessage(c.operation);
        ASSERT_EQ(sent, SendResult::Ok);
        EXPECT_TRUE(Shown(loadingUI));
        // The null test comes first, because building a std::string from a null pointer is
        // undefined. Every flag is checked, so an operation that also set another one's flag would
        // fail.
        for (const char* f : flags) EXPECT_EQ(Pref(f), c.flag && std::string(c.flag) == f ? 1 : 0) << f;
        // Waiting for a new scene name would be useless here, since the restarted level is called
        // "1" as well. The build count is compared instead.
        if (std::string(c.scene) == "1") {
            Frames(2);
            EXPECT_EQ(builds, built + 1);  // the level again, from its start
        } else {
            EXPECT_EQ(SceneAfterLoading(), c.scene);
        }
        EXPECT_EQ(Scale(), 1);  // the pause does not outlive the level
    }
}

// Each call is made twice, like a double tap. From level 6 the level number must end at 7 and not
// 8, and at the last story level it stays 70, with the home menu loaded instead.
TEST_F(LevelFlowTest, TheNextLevelLoadsOnceAndGoesHomeAfterTheLastStoryLevel) {
    for (const bool android : {false, true}) {
        SCOPED_TRACE(android ? "android" : "desktop");
        Reload();
        GlobalValue::levelPlaying = 6;
        Load("6");
        menu->LoadNextLevel();
        menu->LoadNextLevel();
        EXPECT_EQ(GlobalValue::levelPlaying, 7);
        EXPECT_EQ(SceneAfterLoading(), "7");

        Reload();
        // Set after the reload and before the level loads, so that it applies to the runtime this
        // half of the test uses.
        if (android) rt->app().platform = RuntimePlatform::Android;
        GlobalValue::levelPlaying = GlobalValue::finishGameAtLevel;
        RecordingAnalyticsService analytics;
        SetAnalyticsService(&analytics);
        Load("70");
        menu->gameObject()->SendMessage("LoadNextLevel");
        menu->gameObject()->SendMessage("LoadNextLevel");
        EXPECT_EQ(GlobalValue::levelPlaying, 70);
        EXPECT_EQ(Pref("isFnishAndGoToNextGame"), 1);
        EXPECT_EQ(SceneAfterLoading(), "Menu");
        using Event = RecordingAnalyticsService::Event;
        // The event is expected on Android alone, and once despite the two calls. The trailing
        // space is part of its name and has to match.
        const std::vector<Event> expected =
            android ? std::vector<Event>{{"game_for_free_completed ", "status", "game for free completed"}}
                    : std::vector<Event>{};
        EXPECT_EQ(analytics.events, expected);
        // The service is a local of this pass of the loop, so the global pointer must be cleared
        // before it is destroyed.
        SetAnalyticsService(nullptr);
    }
}

TEST_F(LevelFlowTest, TheLoadingPanelCountsUpToAHundredPercent) {
    // Ten steps spread the build over several frames, which gives the label values between its two
    // ends.
    std::vector<SceneStep> steps(10, [](Scene&) { GameObject::Create("Part"); });
    rt->RegisterScene("Big", steps);
    Load();
    std::vector<std::string> labels;
    std::vector<float> bars;
    auto* recorder = GameObject::Create("Recorder")->AddComponent<LateRecorder>();
    // Runs in LateUpdate, after the frame's routines have set the label. The Refs let it notice
    // when the widgets are gone with the old scene, where the raw pointers would dangle.
    recorder->record = [&, text = Ref<Text>(loadText), bar = Ref<Slider>(loadBar)] {
        if (text && bar && Shown(text->gameObject())) {
            labels.push_back(text->text);
            bars.push_back(bar->value());
        }
    };
    menu->LoadLevel("Big");
    for (int i = 0; i < 30 && rt->ActiveSceneName() != "Big"; ++i) Frames(1);
    ASSERT_EQ(rt->ActiveSceneName(), "Big");
    ASSERT_GE(labels.size(), 3u);
    EXPECT_EQ(labels.front(), "0%");
    EXPECT_EQ(labels.back(), "100%");
    for (size_t i = 1; i < bars.size(); ++i) EXPECT_GE(bars[i], bars[i - 1]);
    EXPECT_FLOAT_EQ(bars.back(), 1);

    // The bar is full at a progress of 0.9: 0.45 / 0.9 gives 50%, and 0.3 / 0.9 gives 33%. Values
    // outside the range are clamped, so 1 still reads 100% and -1 reads 0%.
    const std::vector<std::pair<float, const char*>> table = {
        {0, "0%"}, {0.45f, "50%"}, {0.3f, "33%"}, {0.9f, "100%"}, {1, "100%"}, {-1, "0%"}};
    for (const auto& [progress, label] : table)
        EXPECT_EQ(SceneLoading::Percent(SceneLoading::BarValue(progress)), label) << progress;
}

// A scene built in one step would replace the level within the frame: the panel gets one frame
// of its own first, at 0%, so it is seen while the build runs.
TEST_F(LevelFlowTest, TheLoadingPanelIsDrawnBeforeTheFirstBuildStep) {
    rt->RegisterScene("Small", [](Scene&) { GameObject::Create("Part"); });
    Load();
    Open();
    auto* click = GameObject::Create("Click")->AddComponent<LateRecorder>();
    // The recorder runs every frame, so the captured flag makes it ask for the scene only once.
    // The lambda is mutable because it changes that captured copy.
    click->record = [this, clicked = false]() mutable {
        if (!clicked) menu->LoadLevel("Small");
        clicked = true;
    };
    Frames(1);  // the frame of the click ends on the level, panel shown
    EXPECT_EQ(rt->ActiveSceneName(), "1");
    EXPECT_TRUE(Shown(loadingUI));
    EXPECT_EQ(loadText->text, "0%");
    EXPECT_EQ(SceneAfterLoading(), "Small");
}

// A name that was never registered must take the loading panel away again. If it stayed, it would
// cover the level and the back key could no longer pause.
TEST_F(LevelFlowTest, AnUnknownSceneLeavesTheLevelUsable) {
    Load();
    Open();
    menu->LoadLevel("no such scene");
    Frames(2);
    EXPECT_FALSE(Shown(loadingUI));
    EXPECT_EQ(rt->ActiveSceneName(), "1");
}

TEST_F(LevelFlowTest, TheSwitchesWriteTheInvertedKeysAndSetTheVolumes) {
    Load();
    Open();
    // The stored key is inverted: 1 means off. The one sound switch governs the general, fire and
    // rain volumes together.
    menu->TurnSound();
    EXPECT_EQ(Pref("isSound"), 1);
    EXPECT_EQ(soundImage->sprite, soundOff);
    for (float v : {SoundManager::SoundVolume(), SoundManager::SoundVolumeFire(), SoundManager::SoundVolumeRain()})
        EXPECT_EQ(v, 0);
    menu->TurnSound();
    EXPECT_EQ(Pref("isSound"), 0);
    EXPECT_EQ(soundImage->sprite, soundOn);
    for (float v : {SoundManager::SoundVolume(), SoundManager::SoundVolumeFire(), SoundManager::SoundVolumeRain()})
        EXPECT_EQ(v, 1);

    menu->gameObject()->SendMessage("TurnMusic");
    EXPECT_EQ(Pref("isMusic"), 1);
    EXPECT_EQ(musicImage->sprite, musicOff);
    EXPECT_EQ(SoundManager::MusicVolume(), 0);
    menu->gameObject()->SendMessage("TurnMusic");
    EXPECT_EQ(Pref("isMusic"), 0);
    EXPECT_EQ(musicImage->sprite, musicOn);
    // Music returns to the level's own music volume, not to 1 as the sounds do.
    EXPECT_FLOAT_EQ(SoundManager::MusicVolume(), sound->musicEnemyVolume);
}

// The switches are turned off before the level loads, so the images and volumes must come from the
// saved settings and not from a press in this scene.
TEST_F(LevelFlowTest, TheOpeningHonoursSwitchesLeftOff) {
    GlobalValue::SetisSound(false);
    GlobalValue::SetisMusic(false);
    Load();
    EXPECT_EQ(soundImage->sprite, soundOff);
    EXPECT_EQ(musicImage->sprite, musicOff);
    EXPECT_EQ(SoundManager::SoundVolume(), 0);
    EXPECT_EQ(SoundManager::MusicVolume(), 0);
}

TEST_F(LevelFlowTest, TheDodgeTimerPaysOutWhenItRunsDown) {
    PlayerPrefs::SetInt("isMinigameDodge", 1);
    // A fixed clock makes the stored date exact: 1,000,000 plus thirty minutes at ten million
    // ticks a second is 18,001,000,000, however long the test plays.
    rt->clock().SetFixed(1'000'000);
    Load();
    EXPECT_TRUE(Shown(hud));  // the dodge game plays without the banner's pause
    EXPECT_TRUE(Shown(menu->objDialogInfo.get()));
    EXPECT_EQ(Scale(), 0);
    const int coins = GlobalValue::SavedCoins();
    Advance(3);
    EXPECT_EQ(Scale(), 0);  // waits for the dialog
    menu->gameObject()->SendMessage("CloseDialogInfo");
    EXPECT_FALSE(Shown(menu->objDialogInfo.get()));
    EXPECT_TRUE(Shown(menu->objTimerInfo.get()));
    EXPECT_EQ(Scale(), 1);
    // The text rounds to the nearest second. One frame in, about 49.98 s are left and it reads
    // 00:50. After 41 s more about 8.98 s are left and it reads 00:09.
    Frames(1);
    EXPECT_EQ(timeText->text, "00:50");
    Advance(41);
    EXPECT_EQ(timeText->text, "00:09");
    Advance(10);
    EXPECT_EQ(gm->State, GameState::Success);
    EXPECT_EQ(GlobalValue::SavedCoins(), coins + 5000);
    EXPECT_EQ(Pref("isMiniGameWin"), 1);
    EXPECT_EQ(Pref("miniGameDodgeDone"), 1);
    EXPECT_EQ(Pref("finishMiniGameDodge"), 1);
    EXPECT_EQ(PlayerPrefs::GetString("miniGameDodgeDate"), std::to_string(1'000'000 + 30LL * 60 * 10'000'000));
    // Long enough for the victory screen's two-second delay. The finished timer must stay at 0 all
    // that while and not pay a second time.
    Advance(2.1);
    EXPECT_TRUE(Shown(victoryUI));
    EXPECT_EQ(GlobalValue::SavedCoins(), coins + 5000);  // paid once
    EXPECT_EQ(menu->myTimer, 0);

    const std::vector<std::pair<float, const char*>> texts = {
        {50, "00:50"}, {9.4f, "00:09"}, {0, "00:00"}, {-3, "00:00"}};
    for (const auto& [seconds, text] : texts) EXPECT_EQ(MenuManager::TimerText(seconds), text) << seconds;
}

TEST_F(LevelFlowTest, TheShopOpensAndClosesOnceEach) {
    Load();
    Open();
    // The shop hides the buttons of the result screen it covers, so one of those screens has to be
    // up for the check to mean anything.
    failUI->SetActive(true);
    PlayerPrefs::SetInt("isRewardedVideo", 1);
    rec->Clear();
    menu->gameObject()->SendMessage("OpenShop", true);
    menu->OpenShop(true);
    EXPECT_TRUE(Shown(shop));
    EXPECT_FALSE(Shown(failButtons));
    EXPECT_EQ(Pref("isLoadAdVideo"), 1);
    EXPECT_EQ(Pref("isRewardedVideo"), 0);
    EXPECT_EQ(rec->Starts("soundClick"), 1);
    GlobalValue::SetSavedCoins(4321);
    Frames(1);
    EXPECT_EQ(coinText->text, "4321");

    // The second close must do nothing. The click count of 2 is one for the opening and one for
    // the closing, with none for the repeated calls.
    menu->OpenShop(false);
    menu->OpenShop(false);
    EXPECT_FALSE(Shown(shop));
    EXPECT_TRUE(Shown(failButtons));
    // Asks for the objects' own flags, because under a closed shop they would count as hidden
    // anyway. They were built active, so closing has to switch them off.
    EXPECT_FALSE(menu->objTextFloating->activeSelf());
    EXPECT_FALSE(menu->objTextFloating2->activeSelf());
    EXPECT_EQ(rec->Starts("soundClick"), 2);
}

TEST_F(LevelFlowTest, TheStrengtheningTutorialHoldsLevelThreeUntilTheButtonIsUsed) {
    GlobalValue::SetLevelPass(2);
    Load("3");
    Open();
    // The limit is exact: 101 does not start the tutorial and 100 does. The opening leaves the
    // castle button hidden at this LevelPass, so the button must be shown as well for the tutorial
    // on it to be seen.
    fortress->currentLifeGray = 101;
    Frames(1);
    EXPECT_FALSE(Shown(menu->objTutorialStronger.get()));
    fortress->currentLifeGray = 100;
    Frames(1);
    EXPECT_TRUE(Shown(menu->objTutorialStronger.get()));
    EXPECT_FALSE(Shown(menu->objPauseButton.get()));
    EXPECT_EQ(Scale(), 0);
    menu->gameObject()->SendMessage("MyStrongerCastle");
    EXPECT_EQ(Scale(), 1);
    EXPECT_TRUE(menu->isRealLife());
    EXPECT_FALSE(Shown(menu->objTutorialStronger.get()));  // it rides on the button
    EXPECT_TRUE(Shown(menu->objPauseButton.get()));
}

TEST_F(LevelFlowTest, TheGrayLifeTutorialSlowsLevelSixOnce) {
    GlobalValue::SetLevelPass(5);
    Load("6");
    Open();
    fortress->currentLifeGray = 199;
    Frames(1);
    EXPECT_TRUE(Shown(menu->objDialogTutorialLifeGray.get()));
    EXPECT_FLOAT_EQ(Scale(), 0.25f);
    Key(KeyCode::Escape);  // nothing to pause or resume at a quarter speed
    EXPECT_FLOAT_EQ(Scale(), 0.25f);
    EXPECT_FALSE(Shown(pauseUI));
    // Ends the lesson by hand. The gray life is still 199, so only the menu's memory of having
    // shown the lesson keeps it from opening again in the next frame.
    rt->SetTimeScale(1);
    menu->objDialogTutorialLifeGray->SetActive(false);
    Frames(1);
    EXPECT_FALSE(Shown(menu->objDialogTutorialLifeGray.get()));
    EXPECT_EQ(Scale(), 1);
}

// The lesson asks for the right swipe, which the real life refuses: the castle button must end it,
// or the level plays on at a quarter speed with the archers holding their fire.
TEST_F(LevelFlowTest, StrengtheningTheCastleEndsTheGrayLifeTutorial) {
    GlobalValue::SetLevelPass(5);
    Load("6");
    Open();
    fortress->currentLifeGray = 150;
    Frames(1);
    ASSERT_FLOAT_EQ(Scale(), 0.25f);
    menu->gameObject()->SendMessage("MyStrongerCastle");
    // The gray life is still 150 during this frame, so it also shows that the lesson does not
    // start over once the real life is in use.
    Frames(1);
    EXPECT_TRUE(menu->isRealLife());
    EXPECT_FALSE(Shown(menu->objDialogTutorialLifeGray.get()));
    EXPECT_EQ(Scale(), 1);
}

TEST_F(LevelFlowTest, ALevelThatPaysNoCoinsHidesItsCoinCounter) {
    for (const auto& [maxCoin, shown] : std::vector<std::pair<int, bool>>{{0, false}, {300, true}}) {
        SCOPED_TRACE(maxCoin);
        Reload();
        PlayerPrefs::SetInt("maxCoin", maxCoin);
        Load();
        // The counter sits on the HUD, which the banner keeps hidden, so it cannot be seen before
        // the run is on.
        Open();
        EXPECT_EQ(Shown(menu->objCoinGetInGame.get()), shown);
    }
}

}  // namespace
}  // namespace bowhold::test
