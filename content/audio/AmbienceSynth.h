#pragma once
// Seamless ambience loops: burning fire and rain.

#include "content/audio/Synth.h"

namespace bowhold::synth {

AudioClipPtr MakeFireLoop();
AudioClipPtr MakeRainLoop();

}  // namespace bowhold::synth
