/*
 * Checks the synthesised sounds by their samples: loudness, silent edges, loop joins and
 * repeatable output. Sounds() hands out one shared bank, which AllClips flattens so that the same
 * measurements run over its clips. The music tests compare the track definitions with the clips
 * made from them, and the last test feeds short patterns to the parser and compares the notes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>

#include "content/audio/ContentSounds.h"
#include "content/audio/MusicLibrary.h"
#include "content/audio/MusicTrack.h"
#include "content/audio/SoundManagerClips.h"
#include "game/services/SoundManager.h"

using namespace bowhold;
using namespace bowhold::synth;

namespace {

// The list is kept by hand: a clip added to ContentSounds is measured only once it is named here
// too.
std::vector<AudioClipPtr> AllClips(const ContentSounds& s) {
    return {s.click, s.switchItem, s.menuBegin, s.arrowRelease, s.arrowWhoosh, s.arrowHitWood, s.arrowHitFlesh,
            s.arrowHitGround, s.swordHit, s.explosion, s.bomb, s.electricZap, s.gunFire, s.witchSkill,
            s.witchDeath, s.enemyDie, s.enemyDieBlow, s.enemySpawn, s.fireLoop, s.rainLoop, s.lose, s.victory,
            s.victory2, s.star1, s.star2, s.star3, s.purchased, s.upgrade, s.notEnoughCoin, s.boost, s.reward,
            s.musicEnemy1, s.musicEnemy2, s.musicEnemy3, s.musicBoss1, s.musicBoss2};
}

// The largest absolute sample, so a negative swing counts as much as a positive one; an empty clip
// gives 0.
float Peak(const AudioClip& c) {
    float p = 0;
    for (size_t i = 0; i < c.samples(); ++i) p = std::max(p, std::fabs(c.Sample(i)));
    return p;
}

// The jump from the last sample back to the first, against the clip's own sample-to-sample steps.
bool LoopsWithoutAClick(const AudioClip& c) {
    std::vector<float> steps;
    for (size_t i = 1; i < c.samples(); ++i) steps.push_back(std::fabs(c.Sample(i) - c.Sample(i - 1)));
    // Only the element at the 99th percentile has to be in its sorted place, so a full sort is not
    // needed. With 1000 steps that is index 990. The clip needs at least two samples, or there is
    // no step to pick.
    std::nth_element(steps.begin(), steps.begin() + steps.size() * 99 / 100, steps.end());
    const float p99 = steps[steps.size() * 99 / 100];
    // The floor of 0.01 keeps a very smooth loop from failing over a tiny jump: a p99 of 0.004
    // still allows 0.01, while a p99 of 0.05 allows 0.05.
    return std::fabs(c.Sample(0) - c.Sample(c.samples() - 1)) <= std::max(p99, 0.01f);
}

TEST(ContentSounds, EveryClipIsAudibleNamedOnceAndUnclipped) {
    const ContentSounds& s = Sounds();
    std::set<std::string> names;
    for (const AudioClipPtr& c : AllClips(s)) {
        ASSERT_NE(c, nullptr);
        // insert reports false in second when the name is already in the set, which exposes two
        // clips sharing a name.
        EXPECT_TRUE(names.insert(c->name()).second) << c->name();
        EXPECT_GT(c->length(), 0.04f) << c->name();
        const float peak = Peak(*c);
        EXPECT_GT(peak, 0.3f) << c->name();
        EXPECT_LT(peak, 0.99f) << c->name();
    }
    EXPECT_EQ(&Sounds(), &s) << "synthesised once";

    SoundManager m;
    AssignSoundManagerClips(m, s);
    // Pointers to the fields let one loop find a clip that AssignSoundManagerClips left null.
    for (const AudioClipPtr* field : {&m.musicEnemy1, &m.musicEnemy2, &m.musicEnemy3, &m.musicBoss1, &m.musicBoss2,
                                      &m.beginSoundInMainMenu, &m.soundClick, &m.soundLose, &m.soundPurchased,
                                      &m.soundUpgrade, &m.soundNotEnoughCoin, &m.soundVictoryPanel,
                                      &m.soundVictoryPanel2, &m.soundStar1, &m.soundStar2, &m.soundStar3,
                                      &m.BTsoundUseBoost, &m.soundBomb, &m.soundExplosion, &m.soundFire, &m.soundRain,
                                      &m.soundGunFire, &m.soundGunEletric, &m.soundWitchSkill, &m.soundWitchDie})
        EXPECT_NE(*field, nullptr);
    // A null check cannot tell swapped clips apart, so one assignment is also checked by name.
    EXPECT_EQ(m.soundVictoryPanel2->name(), "victory2");
}

TEST(ContentSounds, OneShotsStartAndEndInSilenceAndLoopsJoinCleanly) {
    const ContentSounds& s = Sounds();
    // Clips are recognised by address, which works because AllClips copies the pointers and not
    // the audio. A new looping clip must be added here, or it is held to the silent edges of a
    // one-shot.
    const std::set<const AudioClip*> loops{s.fireLoop.get(), s.rainLoop.get(), s.musicEnemy1.get(), s.musicEnemy2.get(),
                                     s.musicEnemy3.get(), s.musicBoss1.get(), s.musicBoss2.get()};
    for (const AudioClipPtr& c : AllClips(s)) {
        if (loops.count(c.get())) {
            EXPECT_TRUE(LoopsWithoutAClick(*c)) << c->name();
            continue;
        }
        EXPECT_LT(std::fabs(c->Sample(0)), 0.01f) << c->name();
        EXPECT_LT(std::fabs(c->Sample(c->samples() - 1)), 0.01f) << c->name();
    }
}

TEST(ContentSounds, MusicLoopsDifferInKeyAndTempoAndBossesAreFaster) {
    const auto& tracks = MusicTracks();
    ASSERT_EQ(tracks.size(), 5u);
    // A key is the root's pitch class with its scale. Roots 60 and 72 both give 0, so moving a
    // track by an octave does not make its key different.
    std::set<std::pair<int, std::array<int, 7>>> keys;
    double fastestEnemy = 0;
    for (const TrackDef& t : tracks) {
        EXPECT_TRUE(keys.insert({t.rootMidi % 12, t.scale}).second) << t.name;
        EXPECT_GE(TrackSeconds(t), 8.0) << t.name;
        EXPECT_LE(TrackSeconds(t), 20.0) << t.name;
        // rfind with position 0 matches only at the start of the name, so it is a prefix test.
        if (t.name.rfind("musicEnemy", 0) == 0) fastestEnemy = std::max(fastestEnemy, t.bpm);
    }
    // A second pass, because the fastest enemy tempo is known only after all the tracks have been
    // seen.
    for (const TrackDef& t : tracks) {
        if (t.name.rfind("musicBoss", 0) == 0) {
            EXPECT_GT(t.bpm, fastestEnemy) << t.name;
        }
    }
    const ContentSounds& s = Sounds();
    EXPECT_EQ(s.musicBoss2->name(), "musicBoss2");
    // The clip must last as long as the track's computed length, within a millisecond. This relies
    // on musicEnemy1 being the first track.
    EXPECT_NEAR(s.musicEnemy1->length(), TrackSeconds(tracks[0]), 1e-3);
}

TEST(ContentSounds, SynthesisIsDeterministic) {
    const ContentSounds& s = Sounds();
    const AudioClipPtr again = ComposeTrack(MusicTracks()[3]);
    // The lengths must agree first, since std::equal reads as many samples from the second clip as
    // the first one has.
    ASSERT_EQ(again->samples(), s.musicBoss1->samples());
    EXPECT_TRUE(std::equal(again->int16Data(), again->int16Data() + again->samples(), s.musicBoss1->int16Data()));
}

TEST(MusicTrack, PatternsReadHoldsRestsChordsAndAccidentals) {
    Instrument inst;
    TrackDef track{"t", 120, 4, 1, 60, {0, 2, 4, 5, 7, 9, 11}, {}};
    // Numbers are scale degrees above root 60: 2 gives 64, 7 gives 72 and -1 gives 59. 3# is 65
    // raised to 66, and 6b is 71 lowered to 70. A dash lengthens the note before it, but after a
    // rest it adds nothing.
    struct Case {
        const char* pattern;
        std::vector<NoteEvent> notes;  // step, length, midi, velocity
    } cases[] = {
        {"0 - 2 .", {{0, 2, 60, 1}, {2, 1, 64, 1}}},
        {"0/2/4 - | .2", {{0, 2, 60, 1}, {0, 2, 64, 1}, {0, 2, 67, 1}}},
        {"3# 6b -1 7", {{0, 1, 66, 1}, {1, 1, 70, 1}, {2, 1, 59, 1}, {3, 1, 72, 1}}},
        {"x o . -", {{0, 1, 0, 1}, {1, 1, 0, 0.5f}}},
        {"-8 -7", {{0, 1, 47, 1}, {1, 1, 48, 1}, {2, 1, 47, 1}, {3, 1, 48, 1}}},  // repeats to fill
    };
    for (const Case& c : cases) {
        TrackPart part{&inst, 0, 1, 1, c.pattern};
        const auto got = ParsePattern(part, track, 4);
        ASSERT_EQ(got.size(), c.notes.size()) << c.pattern;
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].step, c.notes[i].step) << c.pattern;
            EXPECT_EQ(got[i].length, c.notes[i].length) << c.pattern;
            EXPECT_EQ(got[i].midi, c.notes[i].midi) << c.pattern;
            EXPECT_FLOAT_EQ(got[i].velocity, c.notes[i].velocity) << c.pattern;
        }
    }
    // An unknown letter, a degree with a stray suffix and a chord stroke without notes must each
    // throw.
    for (const char* bad : {"0 q", "2z", "/"}) {
        TrackPart part{&inst, 0, 1, 1, bad};
        EXPECT_THROW(ParsePattern(part, track, 4), std::invalid_argument) << bad;
    }
}

}  // namespace
