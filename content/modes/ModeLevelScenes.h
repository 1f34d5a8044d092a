#pragma once
// What the level scenes of the game modes add to a level scene: the epic levels' choice of
// attackers and the legendary levels' choice of items, shown before any wave runs, and result
// screens that lead back to the mode's map (or, for the finale and the final level, to the home
// scene's own page) instead of to a next story level.

#include <string>
#include <vector>

#include "engine/Runtime.h"

namespace bowhold::content::modes {

bool IsEpicLevel(int level);       // 501, 503, ..., 511
bool IsLegendaryLevel(int level);  // 513, 515, ..., 521

// The eight attackers an epic level offers, by the index their buttons' marks carry; empty for
// other levels.
const std::vector<std::string>& EpicChoices(int level);

// Name of the object of a dialog's selection mark for button `index`: "<index>_Selected".
std::string MarkName(size_t index);

// The steps to run after a level scene's own; none for a story level.
std::vector<SceneStep> ModeLevelSteps(int level);

}  // namespace bowhold::content::modes
