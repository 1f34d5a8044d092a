#pragma once
// The hints of the early story levels: a short dialog on each of levels 1 to 8 (gone after a few
// seconds, or once the player does what it says), the tutorial card of levels 1 to 7 with its
// help button, and the keeper that hides the bomb hint behind the pause menu.
//
// Build it after the level help: it puts its dialogs on the help canvas.

namespace bowhold::content {

inline constexpr const char* kHintDialogName = "DialogHint";
inline constexpr const char* kTutorialObject = "Tutorial";
inline constexpr int kLastHintLevel = 8;
inline constexpr int kLastCardLevel = 7;

void BuildLevelHints(int level);

}  // namespace bowhold::content
