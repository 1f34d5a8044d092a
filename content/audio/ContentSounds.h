#pragma once
// Every sound of the game, synthesised from code the first time Sounds() is called (no files).
// The scene builders hand these clips to the behaviours' clip fields.

#include <future>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace bowhold {

struct ContentSounds {
    // Interface
    AudioClipPtr click, switchItem, menuBegin;
    // Archery and combat
    AudioClipPtr arrowRelease, arrowWhoosh, arrowHitWood, arrowHitFlesh, arrowHitGround, swordHit;
    AudioClipPtr explosion, bomb, electricZap, gunFire, witchSkill, witchDeath;
    AudioClipPtr enemyDie, enemyDieBlow, enemySpawn;
    // Ambience loops
    AudioClipPtr fireLoop, rainLoop;
    // Results and shop
    AudioClipPtr lose, victory, victory2, star1, star2, star3;
    AudioClipPtr purchased, upgrade, notEnoughCoin, boost, reward;
    // Music loops
    AudioClipPtr musicEnemy1, musicEnemy2, musicEnemy3, musicBoss1, musicBoss2;

    // Every clip, to be made on first use (deterministic: the same samples every time). The
    // music loops' lengths are known before they are made.
    static ContentSounds Synthesise();
    // Every clip, in the order of the fields above.
    std::vector<AudioClipPtr> All() const;
    // Makes the clips not made yet: each music loop on a thread of its own, the effects on another.
    std::vector<std::future<void>> PrepareInBackground() const;
};

// The game's sounds, synthesised once on first use. Under a runtime that is not headless they
// are all made in the background from then on.
const ContentSounds& Sounds();

}  // namespace bowhold
