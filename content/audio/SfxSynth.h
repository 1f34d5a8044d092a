/*
 * Declares builders that take no arguments; each call synthesises its sound again from fixed
 * numbers, so callers that play an effect often should keep the returned clip instead of calling
 * for each playback.
 */
#pragma once
// Combat and creature sounds, each a short one-shot.

#include "content/audio/Synth.h"

namespace bowhold::synth {

AudioClipPtr MakeClick();
AudioClipPtr MakeSwitch();
AudioClipPtr MakeArrowRelease();
AudioClipPtr MakeArrowWhoosh();
AudioClipPtr MakeArrowHitWood();
AudioClipPtr MakeArrowHitFlesh();
AudioClipPtr MakeArrowHitGround();
AudioClipPtr MakeSwordHit();
AudioClipPtr MakeExplosion();
AudioClipPtr MakeBomb();
AudioClipPtr MakeElectricZap();
AudioClipPtr MakeGunFire();
AudioClipPtr MakeWitchSkill();
AudioClipPtr MakeWitchDeath();
AudioClipPtr MakeEnemyDie();
AudioClipPtr MakeEnemyDieBlow();
AudioClipPtr MakeEnemySpawn();

}  // namespace bowhold::synth
