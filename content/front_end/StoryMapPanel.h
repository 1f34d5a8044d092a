#pragma once
// The story map's contents, inside the home scene's `MapUI` panel: one page per world (seven
// worlds of ten levels and the witch's keep, where the story finale waits and more worlds are
// announced), the arrows, the dots, the snow and spirits, and the way back to the mode choice.

namespace bowhold {
class GameObject;
}

namespace bowhold::content {

// `home` carries the home scene's controller, which the back button calls.
void BuildStoryMap(GameObject* mapUI, GameObject* home);

}  // namespace bowhold::content
