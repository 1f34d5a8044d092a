#pragma once
// The home scene's game modes: the mode buttons of the mode choice (challenge, epic, legendary,
// the final mode, the single levels and the mini-games) with their locks, badges and hints, and
// the contents of the challenge, epic and legendary maps with their portals and progress marks.
// Every button calls a launcher of the home scene's controller with its scene name.

namespace bowhold {
class GameObject;
class MainMenuHomeScene;
}  // namespace bowhold

namespace bowhold::content {

// Into the mode choice `modeChoice` (objButtons3); `story` is the story mode's button, moved into
// the row of modes.
void BuildModeButtons(GameObject* modeChoice, GameObject* story, MainMenuHomeScene& menu);
// Into the panels the home scene made (MapChallendeUI and its parts, MapEpicUI, MapLegendaryUI).
void BuildChallengeMap(MainMenuHomeScene& menu);
void BuildEpicMap(MainMenuHomeScene& menu);
void BuildLegendaryMap(MainMenuHomeScene& menu);

}  // namespace bowhold::content
