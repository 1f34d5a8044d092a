#include "content/audio/ContentSounds.h"

#include <functional>
#include <iterator>
#include <future>
#include <vector>

#include "content/audio/AmbienceSynth.h"
#include "content/audio/JingleSynth.h"
#include "content/audio/MusicLibrary.h"
#include "content/audio/SfxSynth.h"
#include "engine/Runtime.h"

namespace bowhold {

ContentSounds ContentSounds::Synthesise() {
    using namespace synth;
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
    // The music is most of the work and only a sound device reads its samples: it is composed
    // when first read (see PrepareMusic).
    AudioClipPtr* tracks[] = {&s.musicEnemy1, &s.musicEnemy2, &s.musicEnemy3, &s.musicBoss1, &s.musicBoss2};
    const std::vector<TrackDef>& defs = MusicTracks();
    for (size_t i = 0; i < defs.size() && i < std::size(tracks); ++i) *tracks[i] = DeferTrack(defs[i]);
    return s;
}

std::vector<std::future<void>> ContentSounds::PrepareMusic() const {
    std::vector<std::future<void>> jobs;
    for (const AudioClipPtr& track : {musicEnemy1, musicEnemy2, musicEnemy3, musicBoss1, musicBoss2})
        if (track && !track->ready()) jobs.push_back(std::async(std::launch::async, [track] { track->Prepare(); }));
    return jobs;
}

namespace {

// A game that may open a sound device composes its music in the background from the start, so the
// first level's music is ready when it plays; a headless one never plays a sample of it.
void PrepareMusicIfHeard(const ContentSounds& sounds) {
    static std::vector<std::future<void>> jobs;  // waited for at exit, before the clips go
    if (jobs.empty() && Runtime::HasCurrent() && !Runtime::Current().options().headless) jobs = sounds.PrepareMusic();
}

}  // namespace

const ContentSounds& Sounds() {
    static const ContentSounds sounds = ContentSounds::Synthesise();
    PrepareMusicIfHeard(sounds);
    return sounds;
}

}  // namespace bowhold
