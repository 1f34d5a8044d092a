#pragma once
// The front end's own drawings: a backdrop for each page of the story map ("map.world1" to
// "map.world8"), each with a sky, a land and scenery of its own, and the splash's emblem.

#include "engine/gfx/ArtRegistry.h"

namespace bowhold::content {

// The size every map page's art is drawn for, in art units (16:9, like the page).
inline constexpr float kMapArtWidth = 20, kMapArtHeight = 11.25f;

void RegisterFrontEndArt(gfx::ArtRegistry& registry);

}  // namespace bowhold::content
