#pragma once
// Every enemy and boss of the roster in a grid, each in a row of poses (standing, mid-attack, hit,
// falling), drawn by the game's own renderer at one world scale so sizes compare truly.

#include <string>

namespace bowhold::tools {

// Writes the sheet as a PNG. Empty on success, else what went wrong.
std::string WriteContactSheet(const std::string& path);

// The flying kinds at their hovering height over a level's backdrop: do they read against the sky?
std::string WriteFlyerShot(const std::string& path);

// The first level of every world, past its opening and without the HUD, two to a row at half size:
// the backdrops side by side.
std::string WriteWorldSheet(const std::string& path);

// Every effect, bullet and ball drawing in a grid over a level's backdrop.
std::string WriteEffectShot(const std::string& path);

}  // namespace bowhold::tools
