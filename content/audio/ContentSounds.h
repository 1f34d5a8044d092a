#pragma once
// Every sound of the game, synthesised from code the first time Sounds() is called (no files).
// The scene builders hand these clips to the behaviours' clip fields.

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

    // Builds every clip (deterministic: the same samples every time).
    static ContentSounds Synthesise();
};

// The game's sounds, synthesised once on first use.
const ContentSounds& Sounds();

}  // namespace bowhold
