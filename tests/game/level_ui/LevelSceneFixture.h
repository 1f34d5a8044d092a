#pragma once
// A level scene with the player's side of the HUD: the game manager, the in-level menu with its
// HUD and result screens, the victory screen's stars, the fortress, a sound manager with named
// clips and a main camera. Shared by the fortress and the HUD tests.

#include <functional>
#include <string>

#include "engine/audio/RecordingAudioBackend.h"
#include "tests/support/game/RuntimeFixture.h"

namespace bowhold {
class GameManager;
class Image;
class MenuManager;
class Menu_Victory;
class Slider;
class SoundManager;
class Text;
class TheFortrest;
class UI_UI;
}  // namespace bowhold

namespace bowhold::test {

class LevelSceneFixture : public RuntimeFixture {
protected:
    LevelSceneFixture();

    // Loads a level scene called `name` (set the preference keys first), calls `configure` before
    // anything has started, then runs past the opening banner: every Start has run and the run is on.
    void LoadLevel(const std::string& name = "1", const std::function<void()>& configure = {});
    // A fresh runtime for the next row of a table.
    void Reload();
    // The life bar as the strengthening action leaves it, without touching the health pools.
    void UseRealLife();
    // Steps frames until `seconds` of game time have passed since `from`.
    void AdvanceTo(double from, double seconds);

    static bool Shown(const GameObject* g) { return g && g->activeInHierarchy(); }
    int Pref(const char* key) const;
    void SetPref(const char* key, int value) const;

    RecordingAudioBackend* rec = nullptr;
    GameManager* gm = nullptr;
    MenuManager* menu = nullptr;
    UI_UI* hud = nullptr;
    Slider* healthBar = nullptr;
    Text* healthText = nullptr;
    Slider* waveBar = nullptr;
    Text* pointTxt = nullptr;
    Text* levelName = nullptr;
    Image* lifeBar = nullptr;
    Image* increaseLifeGray = nullptr;
    GameObject* hudRoot = nullptr;
    GameObject* victoryUI = nullptr;
    GameObject* failUI = nullptr;
    GameObject* strongerButton = nullptr;
    GameObject* pauseButton = nullptr;
    Menu_Victory* victory = nullptr;
    GameObject* stars[3] = {};
    GameObject* victoryButtons = nullptr;
    TheFortrest* fortress = nullptr;
    SoundManager* sound = nullptr;

private:
    void Build();
    void BuildHud(GameObject* parent);
    void BuildVictoryScreen(GameObject* parent);
};

}  // namespace bowhold::test
