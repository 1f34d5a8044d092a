#pragma once
// The story's worlds: one look for every ten levels (1-10, 11-20, ... 61-70) and the finale's
// for 201 and 202. A theme is a palette and a choice of props and weather; the battlefield's
// backdrop ("scenery.sky.ID", "scenery.hills.ID", "scenery.meadow.ID", "scenery.ground.ID") and
// the story map's pages are drawn from the same theme, so a level looks like its page.

#include <string>

#include "engine/Math.h"

namespace bowhold::content::art {

enum class WorldProp { RoundTrees, Dunes, Pines, DeadTrees, Spires, SnowPines, Reeds, Ruins };
enum class WorldWeather { Clouds, Haze, Snow, Embers, Stars, Mist };

struct WorldTheme {
    const char* id;
    Color skyTop, skyLow, haze;   // the sky from its top to the horizon's glow
    Color farHill, hill, leaf;    // the far range, the near range, the props' foliage
    Color grass, soil, pebble;    // the meadow band and the ground the fight stands on
    WorldProp prop;
    WorldWeather weather;
    bool farKeep;                 // a castle's outline on the far range
};

inline constexpr int kStoryWorlds = 8;  // seven of ten levels and the finale

// World 1 to 8; out-of-range numbers clamp.
const WorldTheme& WorldThemeAt(int world);
// The world of a story level: 1 for 1-10 ... 7 for 61-70, 8 for 201 and 202; 0 outside the story.
int StoryWorldOf(int level);
// The sprite name of a theme's layer ("sky", "hills", "meadow", "ground").
std::string WorldArt(const WorldTheme& theme, const char* layer);

}  // namespace bowhold::content::art
