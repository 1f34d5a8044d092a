#pragma once
// Every drawing of the game, registered by art name with the runtime's art registry: the enemy
// rigs, their bullets and effects, the battlefield's backdrop, the fortress and its defenders, and
// the pieces the screens are made of.

#include "engine/gfx/ArtRegistry.h"

namespace bowhold::content {

void RegisterArt(gfx::ArtRegistry& registry);

}  // namespace bowhold::content
