#pragma once
// The switch level's pieces: the signal on its post in the middle of the battlefield, the switch
// button at the bottom of the HUD, the hint shown while the mode waits to start, and the line that
// tells who won a press. The GCSwitch that drives them is named after itself.

namespace bowhold {
class MenuManager;
}

namespace bowhold::content {

inline constexpr const char* kSwitchObject = "GCSwitch";
inline constexpr const char* kSwitchButtonObject = "buttonSwitchPlayer";
inline constexpr const char* kSwitchSignalObject = "spriteSwitchPlayer";

// Signal art: [0] favours the player (green, a bow), [1] the enemies (red, a bomb).
inline constexpr const char* kSwitchPlayerArt = "levels.switch_player";
inline constexpr const char* kSwitchEnemyArt = "levels.switch_enemy";

void BuildSwitchStage(MenuManager& menu);

}  // namespace bowhold::content
