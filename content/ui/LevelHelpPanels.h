#pragma once
// The in-level help of a level scene, wired into its in-level menu: the arrow-item panel with its
// HUD button and the active items' icons (BoostItemUI), the five specials' buttons with their
// tutorial pointers (InLevelSpecials), and the potions panel and the two in-level shops with their
// HUD entry buttons (InLevelShop). The panels sit on a canvas of their own, over the HUD and under
// the pause and loading panels.
//
// Build it after the level flow's panels: it finds the menu and its HUD and completes them.

namespace bowhold {
class BoostItemUI;
class Button;
class GameObject;
class InLevelShop;
class InLevelSpecials;
}  // namespace bowhold

namespace bowhold::content {

inline constexpr const char* kLevelHelpCanvas = "LevelHelpCanvas";
inline constexpr const char* kBoostItemObject = "BoostItemUI";
inline constexpr const char* kBoostItemPanel = "boostItemAnim";
inline constexpr const char* kBoostButton = "buttonBoost";

struct LevelHelp {
    BoostItemUI* items = nullptr;
    InLevelSpecials* specials = nullptr;
    InLevelShop* shop = nullptr;
    Button* itemsButton = nullptr;
    GameObject* canvas = nullptr;
};

LevelHelp BuildLevelHelp();

}  // namespace bowhold::content
