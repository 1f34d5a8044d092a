#pragma once
// The scene "Logo", where the game starts: the emblem and the title on a dusk sky for two
// seconds, then the home scene.

namespace bowhold::content {

void BuildLogoScene();

}  // namespace bowhold::content
