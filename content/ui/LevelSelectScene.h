#pragma once
// The scene "Menu" as it stands for now: a title, the sound and music switches, and the level
// select (LevelSelectMenu) over the story levels, the finale and the final mode.

namespace bowhold::content {

inline constexpr const char* kLevelSelectObject = "LevelSelect";

void BuildLevelSelectScene();

}  // namespace bowhold::content
