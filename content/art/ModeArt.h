#pragma once
// The game modes' pictures: the selection dialogs' item icons, cards and marks, the points
// counter, and the home scene's mode maps (portals open, closed and won, paths, locks).

#include "engine/gfx/ArtRegistry.h"

namespace bowhold::content::art {

void RegisterModeArt(gfx::ArtRegistry& registry);

}  // namespace bowhold::content::art
