/*
 * Checks which clips SoundManager plays, on which channel and how loud, by reading the events that
 * a recording backend collects. Load builds a scene with a manager and runs its first frame, in
 * which the scene name decides the music; the static calls then act on that manager. The recording
 * is cleared before this frame, so a test sees the music start but nothing from the loading
 * itself. Switches in GlobalValue are set before Load when a test needs them off from the start.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "engine/GameObject.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "game/core/GlobalValue.h"
#include "game/services/SoundManager.h"
#include "tests/support/game/RuntimeFixture.h"

using namespace bowhold;

namespace {

// A short clip named after the field it fills, so the recording says which field played.
AudioClipPtr Clip(const char* name, double seconds = 0.1) {
    // The samples all hold the same value; only name and length matter here. At 44100 samples per
    // second, 4 s make 176400 of them.
    return AudioClip::FromFloat(name, std::vector<float>(static_cast<size_t>(seconds * 44100), 0.1f));
}

void FillClips(SoundManager& sm) {
    // Music is 4 s long so that the playing positions checked below, up to 1 s, come before the
    // first loop back to the start.
    sm.musicEnemy1 = Clip("musicEnemy1", 4);
    sm.musicEnemy2 = Clip("musicEnemy2", 4);
    sm.musicEnemy3 = Clip("musicEnemy3", 4);
    sm.musicBoss1 = Clip("musicBoss1", 4);
    sm.musicBoss2 = Clip("musicBoss2", 4);
    sm.soundClick = Clip("soundClick");
    sm.soundLose = Clip("soundLose");
    sm.soundPurchased = Clip("soundPurchased");
    sm.soundUpgrade = Clip("soundUpgrade");
    sm.soundNotEnoughCoin = Clip("soundNotEnoughCoin");
    sm.soundVictoryPanel = Clip("soundVictoryPanel");
    sm.soundVictoryPanel2 = Clip("soundVictoryPanel2");
    sm.soundStar1 = Clip("soundStar1");
    sm.soundStar2 = Clip("soundStar2");
    sm.soundStar3 = Clip("soundStar3");
    sm.BTsoundUseBoost = Clip("BTsoundUseBoost");
    sm.soundBomb = Clip("soundBomb");
    sm.soundExplosion = Clip("soundExplosion");
    sm.soundFire = Clip("soundFire");
    sm.soundRain = Clip("soundRain");
}

class SoundManagerTest : public test::RuntimeFixture {
protected:
    // The base fixture has made rt by the time this initializer runs, so the recording is in place
    // before any scene loads.
    SoundManagerTest() : rec(AudioSystem::InstallRecording(*rt)) {}

    // Loads a scene of that name holding a sound manager, and runs its first frame.
    SoundManager* Load(const std::string& scene) {
        rt->RegisterScene(scene, [](Scene&) {
            // The clips are filled in while the scene is being built, because the first frame
            // already picks one of them as music.
            FillClips(*GameObject::Create("SoundManager")->AddComponent<SoundManager>());
        });
        rt->LoadSceneNow(scene);
        rec.Clear();
        rt->RunFrames(1);
        // Valid until the next scene load, which brings another manager; tests that load twice
        // take the new pointer.
        return SoundManager::Instance;
    }

    std::vector<AudioEvent> On(const AudioSource* channel, AudioEventKind kind) const {
        std::vector<AudioEvent> out;
        // Music, rain and fire all record Play events, so the channel is needed to tell them
        // apart. Matches keep their recorded order, which MusicOf uses to take the latest.
        for (const AudioEvent& e : rec.Find(kind))
            if (e.channel == channel->channel()) out.push_back(e);
        return out;
    }

    std::string MusicOf(const std::string& scene) {
        SoundManager* sm = Load(scene);
        auto plays = On(sm->musicAudio, AudioEventKind::Play);
        // A scene that starts no music leaves no Play event on the music channel, and this is
        // reported as "none".
        return plays.empty() ? "none" : plays.back().clip;
    }

    RecordingAudioBackend& rec;
};

TEST_F(SoundManagerTest, TheSceneNameChoosesTheMusic) {
    const std::map<std::string, std::string> cases{
        {"150", "musicBoss1"},  {"151", "musicEnemy2"}, {"152", "musicEnemy1"}, {"147", "musicBoss2"},
        {"2", "musicEnemy3"},   {"Menu", "musicEnemy1"}, {"LOGO", "musicEnemy1"}, {"memory", "musicEnemy1"},
        {"511", "musicBoss1"},  {"519", "musicBoss2"},  {"88", "musicBoss2"},   {"905", "musicBoss2"},
        {"715", "musicEnemy2"}, {"202", "musicEnemy1"}, {"123", "musicEnemy2"}, {"124", "musicEnemy1"},
        {"Tutorial", "none"},   {"12abc", "none"},      {"", "none"},
    };
    // Every case loads its own scene in the same runtime, so the choice must also hold when
    // another track was playing before. The "12abc" case shows that leading digits alone do not
    // make a level number.
    for (const auto& [scene, music] : cases) EXPECT_EQ(MusicOf(scene), music) << "scene '" << scene << "'";
}

TEST_F(SoundManagerTest, MusicLoopsAtTheSceneVolumeAndEnemy3BringsItsOwnVictoryJingle) {
    SoundManager* sm = Load("2");
    auto plays = On(sm->musicAudio, AudioEventKind::Play);
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_FLOAT_EQ(plays[0].volume, 0.5f);
    EXPECT_TRUE(plays[0].loop);
    // The jingle depends on the music chosen at load: after musicEnemy3 the same call plays
    // soundVictoryPanel2, and after a boss track soundVictoryPanel.
    sm->Victory();
    EXPECT_EQ(rec.Count(AudioEventKind::OneShot, "soundVictoryPanel2"), 1);

    sm = Load("150");
    sm->Victory();
    EXPECT_EQ(rec.Count(AudioEventKind::OneShot, "soundVictoryPanel"), 1);
}

TEST(SoundManagerMusic, LevelsLeftToChanceMostlyFollowParity) {
    // A fixed seed makes the counts the same on each run.
    RandomSource random(7);
    std::map<SoundManager::SceneMusic, int> even, odd;
    for (int i = 0; i < 1000; ++i) {
        ++even[SoundManager::ChooseMusic("12", random)];
        ++odd[SoundManager::ChooseMusic("13", random)];
    }
    using M = SoundManager::SceneMusic;
    // Two keys in each map mean that exactly two tracks came up for each parity.
    EXPECT_EQ(even.size(), 2u);
    EXPECT_EQ(odd.size(), 2u);
    // Two values out of ten, 1 and 2, give 1000 x 0.2 = 200. The spread of such a count is about
    // 13, so 50 leaves ample room.
    EXPECT_NEAR(even[M::Enemy3], 200, 50);  // r in 1..10 below 3
    EXPECT_NEAR(even[M::Enemy1], 800, 50);
    EXPECT_NEAR(odd[M::Enemy2], 800, 50);
    // Both sources start from the same seed, and only a is used for choosing. If a choice had
    // taken a number from a, the next values of the two would be expected to differ.
    RandomSource a(3), b(3);
    SoundManager::ChooseMusic("150", a);
    SoundManager::ChooseMusic("124", a);
    EXPECT_EQ(a.Range(0, 1000000), b.Range(0, 1000000)) << "table levels draw nothing";
}

TEST_F(SoundManagerTest, WithMusicOffTheTrackStartsSilentAndSwitchingOnDoesNotRestartIt) {
    GlobalValue::SetisMusic(false);
    SoundManager* sm = Load("150");
    auto plays = On(sm->musicAudio, AudioEventKind::Play);
    ASSERT_EQ(plays.size(), 1u);
    // The track is started even with music off, at volume 0, so that its position moves on and
    // switching on later needs no new start.
    EXPECT_FLOAT_EQ(plays[0].volume, 0.0f);
    rt->RunFrames(30);

    GlobalValue::SetisMusic(true);
    SoundManager::SetMusicVolume(sm->musicEnemyVolume);
    EXPECT_FLOAT_EQ(SoundManager::MusicVolume(), 0.5f);
    EXPECT_EQ(On(sm->musicAudio, AudioEventKind::Play).size(), 1u);
    EXPECT_TRUE(sm->musicAudio->isPlaying());
    // The 30 silent frames count as 0.5 s of playing; a restart would have put the position back
    // to 0.
    EXPECT_NEAR(sm->musicAudio->time(), 0.5, 1e-3);
}

TEST_F(SoundManagerTest, WithMusicOffASceneWithoutMusicStaysSilentWhenMusicIsPlayedLater) {
    GlobalValue::SetisMusic(false);
    SoundManager* sm = Load("Tutorial");
    SoundManager::PlayMusic(sm->musicEnemy2);
    auto plays = On(sm->musicAudio, AudioEventKind::Play);
    // The Play event comes from the PlayMusic call, as this scene starts none itself. A track
    // begun later must respect the switch too.
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_FLOAT_EQ(plays[0].volume, 0.0f);
}

TEST_F(SoundManagerTest, NamedSoundsPlayAtTheirVolumesTimesSoundVolume) {
    SoundManager* sm = Load("Menu");
    SoundManager::SetSoundVolume(0.5f);
    struct Case {
        void (SoundManager::*op)();
        const char* clip;
        float volume;
    } cases[] = {
        {&SoundManager::Lose, "soundLose", 1},           {&SoundManager::Victory, "soundVictoryPanel", 0.6f},
        {&SoundManager::Star1, "soundStar1", 1},         {&SoundManager::Star2, "soundStar2", 1},
        {&SoundManager::Star3, "soundStar3", 1},         {&SoundManager::ClickBut, "soundClick", 0.3f},
        {&SoundManager::UpgradeSound, "soundUpgrade", 0.3f}, {&SoundManager::NotEnoughCoinSound, "soundNotEnoughCoin", 0.9f},
        {&SoundManager::Purchased, "soundPurchased", 1}, {&SoundManager::UseBoost, "BTsoundUseBoost", 0.3f},
        {&SoundManager::PlayBomb, "soundBomb", 0.5f},    {&SoundManager::PlayExplosion, "soundExplosion", 0.6f},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so the single shot found below belongs to the method just called.
        rec.Clear();
        (sm->*c.op)();
        auto shots = On(sm->soundFx, AudioEventKind::OneShot);
        ASSERT_EQ(shots.size(), 1u) << c.clip;
        EXPECT_EQ(shots[0].clip, c.clip);
        // The recorded volume is the product of both: ClickBut at 0.3 with the sound volume at 0.5
        // gives 0.15.
        EXPECT_FLOAT_EQ(shots[0].volume, 0.5f * c.volume) << c.clip;
    }
}

TEST_F(SoundManagerTest, WithSoundOffOnlyTheOneArgumentSfxPlays) {
    GlobalValue::SetisSound(false);
    SoundManager* sm = Load("202");
    // Level 202 starts rain when sound is on, which makes it the scene in which the missing rain
    // means something.
    EXPECT_TRUE(rec.Find(AudioEventKind::Play, "soundRain").empty()) << "no rain with sound off";
    rec.Clear();
    SoundManager::SetSoundVolume(0);  // what the sound switch does alongside
    sm->ClickBut();
    sm->PlayFire();
    sm->PlayRain();
    // The list form with a volume obeys the switch as well, so none of these four calls may leave
    // an event.
    SoundManager::PlaySfx(std::vector<AudioClipPtr>{sm->soundBomb}, 1.0f);
    EXPECT_EQ(rec.Count(AudioEventKind::OneShot), 0);
    EXPECT_EQ(rec.Count(AudioEventKind::Play), 0);

    // Lose still records its shot with the switch off. It is silent because of the volume of 0 set
    // above, so the switch and the volume have to change together.
    sm->Lose();
    auto shots = rec.Find(AudioEventKind::OneShot, "soundLose");
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_FLOAT_EQ(shots[0].volume, 0.0f);
}

TEST_F(SoundManagerTest, Level202StartsTheRainAndTheLoopsPauseAndResume) {
    SoundManager* sm = Load("202");
    // Rain has a channel of its own, so stopping it does not touch the music or the fire.
    auto rain = On(sm->soundRainFX, AudioEventKind::Play);
    ASSERT_EQ(rain.size(), 1u);
    EXPECT_EQ(rain[0].clip, "soundRain");
    EXPECT_FLOAT_EQ(rain[0].volume, 0.9f);
    EXPECT_TRUE(rain[0].loop);
    sm->StopRain();
    EXPECT_FALSE(sm->soundRainFX->isPlaying());
    sm->PlayRain();
    EXPECT_TRUE(sm->soundRainFX->isPlaying());

    sm->PlayFire();
    auto fire = On(sm->soundFireFX, AudioEventKind::Play);
    ASSERT_EQ(fire.size(), 1u);
    EXPECT_EQ(fire[0].clip, "soundFire");
    EXPECT_FLOAT_EQ(fire[0].volume, 0.3f);
    EXPECT_TRUE(fire[0].loop);
    sm->StopFire();
    // Stopping the fire is recorded as a pause of its channel.
    EXPECT_EQ(On(sm->soundFireFX, AudioEventKind::Pause).size(), 1u);
    EXPECT_FALSE(sm->soundFireFX->isPlaying());

    sm = Load("201");
    // A new level means a new manager and a cleared recording, so neither the old rain nor a new
    // one may show up here.
    EXPECT_FALSE(sm->soundRainFX->isPlaying());
    EXPECT_EQ(rec.Count(AudioEventKind::Play, "soundRain"), 0);
}

TEST_F(SoundManagerTest, PauseMusicMutesWithoutLosingThePlace) {
    SoundManager* sm = Load("Menu");
    sm->PauseMusic(true);
    rt->RunFrames(60);
    EXPECT_TRUE(sm->musicAudio->mute());
    EXPECT_TRUE(sm->musicAudio->isPlaying());
    // Muting lets the track run on: 60 frames move it to 1 s, and no second Play event appears, so
    // unmuting continues the same playback.
    EXPECT_NEAR(sm->musicAudio->time(), 1.0, 1e-3);
    EXPECT_EQ(On(sm->musicAudio, AudioEventKind::Play).size(), 1u);
    sm->PauseMusic(false);
    EXPECT_FALSE(sm->musicAudio->mute());
}

TEST_F(SoundManagerTest, ClipListsDrawEachClipAndAnEmptyListPlaysNothing) {
    SoundManager* sm = Load("Menu");
    SoundManager::PlaySfx(std::vector<AudioClipPtr>{});
    EXPECT_EQ(rec.Count(AudioEventKind::OneShot), 0);
    const std::vector<AudioClipPtr> hits{sm->soundBomb, sm->soundExplosion};
    for (int i = 0; i < 40; ++i) SoundManager::PlaySfx(hits);
    for (int i = 0; i < 40; ++i) SoundManager::PlaySfx(hits, 0.5f);
    // About 40 of the 80 shots should fall to each clip. Asking for more than 10 proves that both
    // are drawn without depending on the exact random order.
    EXPECT_GT(rec.Count(AudioEventKind::OneShot, "soundBomb"), 10);
    EXPECT_GT(rec.Count(AudioEventKind::OneShot, "soundExplosion"), 10);
    // Every call with a filled list plays exactly one clip, 40 for each of the two forms.
    EXPECT_EQ(rec.Count(AudioEventKind::OneShot), 80);
}

TEST_F(SoundManagerTest, NothingPlaysWithoutAManagerOrAClip) {
    // No scene has been loaded yet, so there is no manager. The static calls must return quietly,
    // and the music volume reads as 0.
    SoundManager::PlaySfx(Clip("x"));
    SoundManager::PlayMusic(Clip("x"), 1);
    SoundManager::PlaySfxRain(Clip("x"), 1, true);
    SoundManager::SetSoundVolume(1);
    EXPECT_EQ(SoundManager::MusicVolume(), 0.0f);
    EXPECT_TRUE(rec.events().empty());

    // This scene starts no music, so the recording stays empty unless one of the calls with a null
    // clip plays something.
    SoundManager* sm = Load("Tutorial");
    SoundManager::PlayMusic(nullptr, 1);
    SoundManager::PlaySfx(nullptr, 1.0f, true);
    sm->soundLose = nullptr;
    sm->Lose();
    EXPECT_TRUE(rec.events().empty());
    // A real clip plays at once, which shows that the silence before came from the null clips and
    // not from a manager that does not work.
    SoundManager::PlayMusic(sm->musicBoss2);
    EXPECT_EQ(rec.Count(AudioEventKind::Play, "musicBoss2"), 1);

    rt->RegisterScene("Empty", [](Scene&) {});
    rt->LoadSceneNow("Empty");
    // The old manager goes away with its scene and has to clear the static pointer, or later
    // static calls would reach a destroyed object.
    EXPECT_EQ(SoundManager::Instance, nullptr);
}

}  // namespace
