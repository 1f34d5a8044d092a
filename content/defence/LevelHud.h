#pragma once
// The screen side of a level scene: the in-level menu's canvas (MenuManager) holding the in-play
// HUD (UI_UI: health bar with numbers, wave bar, level title, coins; the arrow-power and tiredness
// bars; the castle-strengthening and pause buttons; the booster buttons with their gauges) and the
// victory and game-over screens, plus the canvas the floating damage numbers are drawn on.
// The buttons call the menu's operations by name.

#include <array>

namespace bowhold {
class Animator;
class Button;
class FloatingTextManager;
class GameObject;
class Image;
class MenuManager;
class Slider;
class UI_UI;
}  // namespace bowhold

namespace bowhold::content {

// Object names other builders and tests look for.
inline constexpr const char* kMenuObject = "MenuManager";
inline constexpr const char* kHudObject = "UI";
inline constexpr const char* kVictoryObject = "VictoryUI";
inline constexpr const char* kFailObject = "FailUI";
inline constexpr const char* kVictoryButtonsObject = "VictoryButtons";
inline constexpr const char* kFailButtonsObject = "FailButtons";
inline constexpr const char* kBoostersObject = "SpecialBoosters";

// The booster gauges, in the boosters' own order: bomb, shield, slow, damage, archer.
struct BoosterWidget {
    GameObject* group = nullptr;  // the button's object; shown when the booster is in play
    Button* button = nullptr;
    Image* gauge = nullptr;       // its fill is the gauge's level
    Animator* ready = nullptr;    // pulses while full; off until then
};

struct LevelHud {
    MenuManager* menu = nullptr;
    UI_UI* hud = nullptr;
    Slider* arrowPowerBar = nullptr;
    Image* arrowPowerImage = nullptr;
    Slider* tiredBar = nullptr;
    Image* tiredImage = nullptr;
    Button* arrowRainButton = nullptr;  // hidden until something offers the rain
    std::array<BoosterWidget, 5> boosters;  // their calls are wired by the boosters themselves
    FloatingTextManager* floatingTexts = nullptr;
};

LevelHud BuildLevelHud();

}  // namespace bowhold::content
