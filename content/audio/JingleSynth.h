#pragma once
// Short musical cues: the end-of-run jingles, the victory stars, shop and booster sounds.

#include "content/audio/Synth.h"

namespace bowhold::synth {

AudioClipPtr MakeLose();
AudioClipPtr MakeVictory();
AudioClipPtr MakeVictory2();
AudioClipPtr MakeStar(int n);  // 1..3, each a step higher
AudioClipPtr MakePurchased();
AudioClipPtr MakeUpgrade();
AudioClipPtr MakeNotEnoughCoin();
AudioClipPtr MakeBoost();
AudioClipPtr MakeMenuBegin();
AudioClipPtr MakeReward();

}  // namespace bowhold::synth
