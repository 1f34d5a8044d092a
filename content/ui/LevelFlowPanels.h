#pragma once
// The level flow's panels of a level scene, on a canvas over the HUD, wired into the scene's
// in-level menu: the opening banner, the pause panel with the sound and music switches, the
// loading panel, the speed indicator, the swipe warning, the dodge mini-game's dialog and timer,
// the tutorials of the strengthening button and of the gray life, the shop panel's shell (opened
// from the result screens) and the black screen its fades use.
//
// Build it after the HUD: it finds the menu the HUD made and completes it. A scene without one
// gets a bare menu here.

namespace bowhold {
class MenuManager;
}

namespace bowhold::content {

// Object names tests and other builders look for.
inline constexpr const char* kLevelFlowCanvas = "LevelFlowCanvas";
inline constexpr const char* kStartObject = "StartUI";
inline constexpr const char* kPauseObject = "PauseUI";
inline constexpr const char* kLoadingObject = "LoadingUI";
inline constexpr const char* kShopObject = "objShop";
inline constexpr const char* kShopButtonObject = "ButtonShop";

// `level` is the scene's level number, for the banner.
MenuManager* BuildLevelFlowPanels(int level);

}  // namespace bowhold::content
