#pragma once
// Gives a scene's SoundManager the game's synthesised clips.

#include "content/audio/ContentSounds.h"

namespace bowhold {

class SoundManager;

void AssignSoundManagerClips(SoundManager& manager, const ContentSounds& sounds = Sounds());

}  // namespace bowhold
