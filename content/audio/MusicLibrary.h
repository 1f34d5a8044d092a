#pragma once
// The five music loops of the game, as track definitions: two bright enemy themes, a waltz, and
// two darker, faster boss themes.

#include <vector>

#include "content/audio/MusicTrack.h"

namespace bowhold::synth {

// In order: musicEnemy1, musicEnemy2, musicEnemy3, musicBoss1, musicBoss2.
const std::vector<TrackDef>& MusicTracks();

}  // namespace bowhold::synth
