#pragma once
// The home scene's small dialogs and screens: the quit dialog, the free-coin dialogs, the shop's
// get-coins dialog, and the loading panel with its bar. Each is hidden until asked for and wired
// into the controller's fields.

namespace bowhold {
class GameObject;
class MainMenuHomeScene;
}  // namespace bowhold

namespace bowhold::content {

void BuildQuitDialog(GameObject* parent, MainMenuHomeScene& home);
void BuildCoinDialogs(GameObject* parent, MainMenuHomeScene& home);
void BuildLoadingPanel(GameObject* parent, MainMenuHomeScene& home);
// The black fade the panels and page turns go through, on a canvas over everything.
void BuildMenuBlackScreen();

}  // namespace bowhold::content
