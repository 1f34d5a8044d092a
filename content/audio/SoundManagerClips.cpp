/*
 * Copies the clips of a ContentSounds into the matching fields of a SoundManager, replacing what
 * they held. Names do not always match: beginSoundInMainMenu takes menuBegin and soundGunEletric
 * takes electricZap. A new clip needs its own line here, and the full SoundManager type is
 * required for these member assignments.
 */
#include "content/audio/SoundManagerClips.h"

#include "game/services/SoundManager.h"

namespace bowhold {

void AssignSoundManagerClips(SoundManager& m, const ContentSounds& s) {
    m.musicEnemy1 = s.musicEnemy1;
    m.musicEnemy2 = s.musicEnemy2;
    m.musicEnemy3 = s.musicEnemy3;
    m.musicBoss1 = s.musicBoss1;
    m.musicBoss2 = s.musicBoss2;
    m.beginSoundInMainMenu = s.menuBegin;
    m.soundClick = s.click;
    m.soundLose = s.lose;
    m.soundPurchased = s.purchased;
    m.soundUpgrade = s.upgrade;
    m.soundNotEnoughCoin = s.notEnoughCoin;
    m.soundVictoryPanel = s.victory;
    m.soundVictoryPanel2 = s.victory2;
    m.soundStar1 = s.star1;
    m.soundStar2 = s.star2;
    m.soundStar3 = s.star3;
    m.BTsoundUseBoost = s.boost;
    m.soundBomb = s.bomb;
    m.soundExplosion = s.explosion;
    m.soundFire = s.fireLoop;
    m.soundRain = s.rainLoop;
    m.soundGunFire = s.gunFire;
    m.soundGunEletric = s.electricZap;
    m.soundWitchSkill = s.witchSkill;
    m.soundWitchDie = s.witchDeath;
}

}  // namespace bowhold
