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

    // Builds every clip (deterministic: the same samples every time). The music loops are made
    // when their samples are first read; their lengths are known at once.
    static ContentSounds Synthesise();
    // Composes the music loops not made yet, each on a thread of its own.
    std::vector<std::future<void>> PrepareMusic() const;
};

// The game's sounds, synthesised once on first use. Under a runtime that is not headless the
// music is composed in the background from then on.
const ContentSounds& Sounds();

}  // namespace bowhold
