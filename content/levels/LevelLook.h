#pragma once
// The time of day of a level outside the story: its own sky (dawn, dusk, night, an eclipse, a
// storm) over the story's hills, meadow and soil, which take the sky's light.

#include "content/levels/ModeLevels.h"
#include "engine/gfx/ArtRegistry.h"

namespace bowhold {
class Scene;
}

namespace bowhold::content {

// The skies, the switch's signal and button, and the memory game's cards.
void RegisterModeLevelArt(gfx::ArtRegistry& registry);
void RegisterSkyArt(gfx::ArtRegistry& registry);

// Repaints the backdrop the stage builder made in `scene`. Day leaves it as it is.
void ApplyLevelLook(const Scene& scene, LevelLook look);

}  // namespace bowhold::content
