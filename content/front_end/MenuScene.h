#pragma once
// The home scene "Menu": its controller (MainMenuHomeScene), the first screen, the mode choice,
// the story map, the shop, the challenge, epic and legendary maps, the studio and quit dialogs,
// the first-run story, the loading panel and the fade. Each panel's contents come from a builder
// of their own.

namespace bowhold::content {

void BuildMenuScene();

}  // namespace bowhold::content
