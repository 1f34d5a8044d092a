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

namespace {

// Each effect is made the first time it is played or looked at.
template <class Make>
AudioClipPtr Later(Make make) { return AudioClip::OnFirstUse(make); }

}  // namespace

ContentSounds ContentSounds::Synthesise() {
    using namespace synth;
    ContentSounds s;
    s.click = Later(MakeClick);
    s.switchItem = Later(MakeSwitch);
    s.menuBegin = Later(MakeMenuBegin);
    s.arrowRelease = Later(MakeArrowRelease);
    s.arrowWhoosh = Later(MakeArrowWhoosh);
    s.arrowHitWood = Later(MakeArrowHitWood);
    s.arrowHitFlesh = Later(MakeArrowHitFlesh);
    s.arrowHitGround = Later(MakeArrowHitGround);
    s.swordHit = Later(MakeSwordHit);
    s.explosion = Later(MakeExplosion);
    s.bomb = Later(MakeBomb);
    s.electricZap = Later(MakeElectricZap);
    s.gunFire = Later(MakeGunFire);
    s.witchSkill = Later(MakeWitchSkill);
    s.witchDeath = Later(MakeWitchDeath);
    s.enemyDie = Later(MakeEnemyDie);
    s.enemyDieBlow = Later(MakeEnemyDieBlow);
    s.enemySpawn = Later(MakeEnemySpawn);
    s.fireLoop = Later(MakeFireLoop);
    s.rainLoop = Later(MakeRainLoop);
    s.lose = Later(MakeLose);
    s.victory = Later(MakeVictory);
    s.victory2 = Later(MakeVictory2);
    s.star1 = Later([] { return MakeStar(1); });
    s.star2 = Later([] { return MakeStar(2); });
    s.star3 = Later([] { return MakeStar(3); });
    s.purchased = Later(MakePurchased);
    s.upgrade = Later(MakeUpgrade);
    s.notEnoughCoin = Later(MakeNotEnoughCoin);
    s.boost = Later(MakeBoost);
    s.reward = Later(MakeReward);
    // The music is most of the work and only a sound device reads its samples: it is composed
    // when first read, but its length is known at once.
    AudioClipPtr* tracks[] = {&s.musicEnemy1, &s.musicEnemy2, &s.musicEnemy3, &s.musicBoss1, &s.musicBoss2};
    const std::vector<TrackDef>& defs = MusicTracks();
    for (size_t i = 0; i < defs.size() && i < std::size(tracks); ++i) *tracks[i] = DeferTrack(defs[i]);
    return s;
}

std::vector<AudioClipPtr> ContentSounds::All() const {
    return {click, switchItem, menuBegin, arrowRelease, arrowWhoosh, arrowHitWood, arrowHitFlesh, arrowHitGround,
            swordHit, explosion, bomb, electricZap, gunFire, witchSkill, witchDeath, enemyDie, enemyDieBlow,
            enemySpawn, fireLoop, rainLoop, lose, victory, victory2, star1, star2, star3, purchased, upgrade,
            notEnoughCoin, boost, reward, musicEnemy1, musicEnemy2, musicEnemy3, musicBoss1, musicBoss2};
}

std::vector<std::future<void>> ContentSounds::PrepareInBackground() const {
    std::vector<std::future<void>> jobs;
    std::vector<AudioClipPtr> effects;
    for (const AudioClipPtr& clip : All()) {
        if (!clip || clip->ready()) continue;
        const bool music = clip == musicEnemy1 || clip == musicEnemy2 || clip == musicEnemy3 || clip == musicBoss1 ||
                           clip == musicBoss2;
        if (music) jobs.push_back(std::async(std::launch::async, [clip] { clip->Prepare(); }));
        else effects.push_back(clip);
    }
    // The effects are small: one thread makes them all, while the music tracks render.
    jobs.push_back(std::async(std::launch::async, [effects] {
        for (const AudioClipPtr& clip : effects) clip->Prepare();
    }));
    return jobs;
}

namespace {

// A game that may open a sound device makes its sounds in the background from the start, so the
// first level's music is ready when it plays; a headless one makes only what it plays.
void PrepareIfHeard(const ContentSounds& sounds) {
    static std::vector<std::future<void>> jobs;  // waited for at exit, before the clips go
    if (jobs.empty() && Runtime::HasCurrent() && !Runtime::Current().options().headless) jobs = sounds.PrepareInBackground();
}

}  // namespace

const ContentSounds& Sounds() {
    static const ContentSounds sounds = ContentSounds::Synthesise();
    PrepareIfHeard(sounds);
    return sounds;
}

}  // namespace bowhold
