#include "content/audio/ContentSounds.h"

#include <functional>
#include <iterator>
#include <future>
#include <vector>

#include "content/audio/AmbienceSynth.h"
#include "content/audio/JingleSynth.h"
#include "content/audio/MusicLibrary.h"
#include "content/audio/SfxSynth.h"

namespace bowhold {

ContentSounds ContentSounds::Synthesise() {
    using namespace synth;
    // The music is most of the work; each track renders on its own thread while the effects are made.
    std::vector<std::future<AudioClipPtr>> music;
    for (const TrackDef& t : MusicTracks()) music.push_back(std::async(std::launch::async, ComposeTrack, std::cref(t)));
    ContentSounds s;
    s.click = MakeClick();
    s.switchItem = MakeSwitch();
    s.menuBegin = MakeMenuBegin();
    s.arrowRelease = MakeArrowRelease();
    s.arrowWhoosh = MakeArrowWhoosh();
    s.arrowHitWood = MakeArrowHitWood();
    s.arrowHitFlesh = MakeArrowHitFlesh();
    s.arrowHitGround = MakeArrowHitGround();
    s.swordHit = MakeSwordHit();
    s.explosion = MakeExplosion();
    s.bomb = MakeBomb();
    s.electricZap = MakeElectricZap();
    s.gunFire = MakeGunFire();
    s.witchSkill = MakeWitchSkill();
    s.witchDeath = MakeWitchDeath();
    s.enemyDie = MakeEnemyDie();
    s.enemyDieBlow = MakeEnemyDieBlow();
    s.enemySpawn = MakeEnemySpawn();
    s.fireLoop = MakeFireLoop();
    s.rainLoop = MakeRainLoop();
    s.lose = MakeLose();
    s.victory = MakeVictory();
    s.victory2 = MakeVictory2();
    s.star1 = MakeStar(1);
    s.star2 = MakeStar(2);
    s.star3 = MakeStar(3);
    s.purchased = MakePurchased();
    s.upgrade = MakeUpgrade();
    s.notEnoughCoin = MakeNotEnoughCoin();
    s.boost = MakeBoost();
    s.reward = MakeReward();
    AudioClipPtr* tracks[] = {&s.musicEnemy1, &s.musicEnemy2, &s.musicEnemy3, &s.musicBoss1, &s.musicBoss2};
    for (size_t i = 0; i < music.size() && i < std::size(tracks); ++i) *tracks[i] = music[i].get();
    return s;
}

const ContentSounds& Sounds() {
    static const ContentSounds sounds = ContentSounds::Synthesise();
    return sounds;
}

}  // namespace bowhold
