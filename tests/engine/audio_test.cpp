/*
 * Checks sound from the source component down to the device. The source tests install a recording
 * backend, run frames to move the clock and read back the events and the channel's time, so they
 * need no sound hardware. The mixer tests call the mixer directly and compare samples, which
 * constant-level clips make easy to predict. The SDL tests open a device under SDL's dummy driver,
 * where mixing goes on in real time and has to be waited for. The last test floods the recorder to
 * bound its memory.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <thread>

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/audio/SdlAudioBackend.h"

using namespace bowhold;

namespace {

// A clip of `seconds` at a constant level, so a mix can be read back exactly.
AudioClipPtr Tone(const char* name, double seconds, float level = 0.5f) {
    // The sample count is cut to a whole number, and each sample has the same level, so the value
    // heard does not depend on where in the clip it is read.
    return AudioClip::FromFloat(name, std::vector<float>(static_cast<size_t>(seconds * AudioClip::kFrequency), level));
}

class AudioTest : public ::testing::Test {
protected:
    // The runtime is declared before the recorder reference and so exists when the backend is
    // installed. The source is created afterwards, in the body, and its requests go to this
    // recorder.
    AudioTest() : rec(AudioSystem::InstallRecording(rt)) {
        source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
    }
    Runtime rt;
    RecordingAudioBackend& rec;
    AudioSource* source;
};

TEST_F(AudioTest, ChannelRequestsAreRecordedWithTheirSettings) {
    source->SetClip(Tone("music", 1.0));
    source->SetLoop(true);
    source->SetVolume(0.4f);
    // Three frames pass before Play so that the event carries frame 3, not 0. The one frame after
    // Play moves the later events to frame 4.
    rt.RunFrames(3);
    source->Play();
    rt.RunFrames(1);
    source->Pause();
    source->UnPause();
    source->SetMute(true);
    source->Stop();

    const auto& ev = rec.events();
    // Setting the clip, loop and volume before Play records nothing by itself; the Play event
    // carries those settings. The five events are Play, Pause, UnPause, Mute and Stop.
    ASSERT_EQ(ev.size(), 5u);
    EXPECT_EQ(ev[0].kind, AudioEventKind::Play);
    EXPECT_EQ(ev[0].clip, "music");
    EXPECT_EQ(ev[0].channel, source->channel());
    EXPECT_FLOAT_EQ(ev[0].volume, 0.4f);
    EXPECT_TRUE(ev[0].loop);
    EXPECT_EQ(ev[0].frame, 3u);
    EXPECT_EQ(ev[1].kind, AudioEventKind::Pause);
    EXPECT_EQ(ev[1].frame, 4u);
    EXPECT_EQ(ev[2].kind, AudioEventKind::UnPause);
    EXPECT_EQ(ev[3].kind, AudioEventKind::Mute);
    EXPECT_TRUE(ev[3].mute);
    EXPECT_EQ(ev[4].kind, AudioEventKind::Stop);
    EXPECT_EQ(ev[4].clip, "music");
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, PlaybackAdvancesByRealTimeAndEndsOrLoops) {
    source->SetClip(Tone("jingle", 0.5));
    source->Play();
    rt.SetTimeScale(0);  // audio follows real time, not game time
    // Fifteen frames are 0.25 s. Sixteen more make 31 / 60, about 0.517 s, just past the end of
    // the 0.5 s clip.
    rt.RunFrames(15);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.25, 1e-3);
    rt.RunFrames(16);
    EXPECT_FALSE(source->isPlaying());

    source->SetLoop(true);
    source->Play();
    // 45 frames are 0.75 s, one whole loop of 0.5 s and 0.25 s into the next.
    rt.RunFrames(45);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.25, 1e-3);
}

// Music that may never be heard is made only when its samples are read; its length is known at
// once, so a headless game plays it, loops it and ends it without making it.
TEST_F(AudioTest, DeferredClipsPlayByTheirLengthAndAreMadeOnceWhenRead) {
    // Counts the runs of the maker. It is atomic because the maker is called from whichever
    // reading thread gets there.
    std::atomic<int> made{0};
    const size_t length = AudioClip::kFrequency / 2;
    auto clip = AudioClip::Deferred("music", length, [&] {
        ++made;
        // Ten samples fewer than promised. The promised length wins: samples() still gives the
        // full length and the last sample reads 0. The level 16384 is half of 32768 and reads as
        // 0.5.
        return std::vector<int16_t>(length - 10, 16384);  // made short: padded with silence
    });
    EXPECT_FLOAT_EQ(clip->length(), 0.5f);
    source->SetClip(clip);
    source->Play();
    rt.RunFrames(15);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.25, 1e-3);
    rt.RunFrames(16);
    EXPECT_FALSE(source->isPlaying());
    // Playing to the end used the known length alone, so the samples have still not been made.
    EXPECT_FALSE(clip->ready());
    EXPECT_EQ(made, 0);

    std::vector<std::thread> readers;
    // Four threads ask for the samples at once; each must see finished data while the maker runs a
    // single time.
    for (int i = 0; i < 4; ++i) readers.emplace_back([&] { EXPECT_EQ(clip->int16Data()[0], 16384); });
    for (auto& r : readers) r.join();
    EXPECT_TRUE(clip->ready());
    EXPECT_EQ(made, 1);
    EXPECT_EQ(clip->samples(), length);
    EXPECT_FLOAT_EQ(clip->Sample(length - 1), 0.0f);
    EXPECT_FLOAT_EQ(clip->Sample(0), 0.5f);

    // An effect known by nothing but its maker is made whole, name and length, when first used.
    auto effect = AudioClip::OnFirstUse([&] {
        ++made;
        return Tone("zap", 0.25);
    });
    EXPECT_FALSE(effect->ready());
    // Playing the effect needs its name and length, so this call makes it and the count goes from
    // 1 to 2.
    source->PlayOneShot(effect);
    EXPECT_TRUE(effect->ready());
    EXPECT_EQ(made, 2);
    EXPECT_EQ(rec.Starts("zap"), 1);
    EXPECT_EQ(effect->samples(), static_cast<size_t>(AudioClip::kFrequency / 4));
    EXPECT_TRUE(effect->isFloat());
}

TEST_F(AudioTest, AMutedOrSilentLoopKeepsItsPlace) {
    source->SetClip(Tone("music", 4.0));
    source->SetLoop(true);
    source->Play();
    source->SetMute(true);
    rt.RunFrames(60);
    source->SetMute(false);
    source->SetVolume(0);
    rt.RunFrames(30);
    EXPECT_TRUE(source->isPlaying());
    // 60 muted frames and 30 at volume 0 still add up to 1.5 s. Music that is turned back on is
    // therefore where it would have been.
    EXPECT_NEAR(source->time(), 1.5, 1e-3);
}

TEST_F(AudioTest, PlayAfterPauseResumesButPlayWhilePlayingRestarts) {
    source->SetClip(Tone("music", 4.0));
    source->Play();
    rt.RunFrames(60);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    // Time spent paused does not count: the place stays at 1.0 s. The first Play then resumes from
    // there, and the second, with the channel already playing, goes back to 0.
    rt.RunFrames(60);
    EXPECT_NEAR(source->time(), 1.0, 1e-3);
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 1.0, 1e-3);
    source->Play();
    EXPECT_NEAR(source->time(), 0.0, 1e-9);
}

TEST_F(AudioTest, OneShotsAreRecordedWithTheGainHeard) {
    auto boom = Tone("explosion", 0.3);
    auto click = Tone("click", 0.05);
    source->SetVolume(0.5f);
    source->PlayOneShot(boom, 0.6f);
    source->PlayOneShot(click, 0.3f);
    source->PlayOneShot(click);
    source->PlayOneShot(nullptr, 1.0f);

    EXPECT_EQ(rec.Count(AudioEventKind::OneShot, "explosion"), 1);
    EXPECT_EQ(rec.Starts("click"), 2);
    auto shots = rec.Find(AudioEventKind::OneShot, "click");
    ASSERT_EQ(shots.size(), 2u);
    // The recorded volume is the source's volume times the shot's scale, 0.5 * 0.3 = 0.15. The
    // shot without a scale uses 1 and is heard at 0.5.
    EXPECT_FLOAT_EQ(shots[0].volume, 0.15f);
    EXPECT_FLOAT_EQ(shots[0].scale, 0.3f);
    EXPECT_FLOAT_EQ(shots[1].volume, 0.5f);
    EXPECT_FALSE(source->isPlaying()) << "one-shots are not the channel's clip";
}

TEST_F(AudioTest, VolumesAreClampedToTheUnitRange) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Values outside 0 to 1 go to the nearer end, but NaN and infinity both become 0, so a broken
    // number gives silence and not full volume.
    struct Case { float in, out; } cases[] = {{0.25f, 0.25f}, {-1, 0}, {2, 1}, {nan, 0}, {inf, 0}, {1, 1}};
    auto clip = Tone("tick", 0.1);
    for (const Case& c : cases) {
        source->SetVolume(c.in);
        EXPECT_FLOAT_EQ(source->volume(), c.out) << c.in;
    }
    source->SetVolume(1);
    for (const Case& c : cases) {
        // Cleared for each case so that the one event left is the shot just played.
        rec.Clear();
        source->PlayOneShot(clip, c.in);
        ASSERT_EQ(rec.events().size(), 1u);
        EXPECT_FLOAT_EQ(rec.events()[0].scale, c.out) << c.in;
    }
}

TEST_F(AudioTest, NothingIsRecordedWithoutAClipOrForUnchangedSettings) {
    source->Play();
    // These are the values a new source already has, so setting them again is no change and is not
    // recorded.
    source->SetVolume(1);
    source->SetMute(false);
    EXPECT_TRUE(rec.events().empty());
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, HidingTheSourceStopsItAndDestroyingReleasesItsVoices) {
    source->SetClip(Tone("fire", 1.0));
    source->SetLoop(true);
    source->Play();
    source->PlayOneShot(Tone("hit", 1.0));
    source->gameObject()->SetActive(false);
    EXPECT_EQ(rec.Count(AudioEventKind::Stop, "fire"), 1);
    EXPECT_FALSE(source->isPlaying());

    source->gameObject()->SetActive(true);
    source->Play();
    rt.Destroy(source->gameObject(), 0);
    rt.RunFrames(2);
    // Neither voice could have ended by itself in two frames: one loops and the shot lasts 1 s.
    // The count reaches 0 because destroying the object lets go of them.
    EXPECT_EQ(rec.mixer().activeVoiceCount(), 0u);
}

TEST(AudioSystem, HeadlessRuntimesRecord) {
    Runtime rt;
    auto& sys = AudioSystem::Ensure(rt);
    // Ensure creates the system on the first call and hands back the same one afterwards.
    EXPECT_EQ(&sys, &AudioSystem::Ensure(rt));
    ASSERT_NE(sys.recording(), nullptr);
    EXPECT_STREQ(sys.backend().name(), "recording");
}

TEST(AudioMixer, SumsVoicesWithTheirGainAndLetsMutedOnesAdvance) {
    AudioMixer m;
    auto f = AudioClip::FromFloat("f", std::vector<float>(1000, 0.5f));
    auto i = AudioClip::FromInt16("i", std::vector<int16_t>(1000, 16384));
    m.Play(1, f, ChannelMix{0.5f, false, false});
    m.PlayOneShot(2, i, 0.5f, ChannelMix{1, false, false});
    m.Play(3, f, ChannelMix{1, true, true});
    std::vector<float> out(600, 0.0f);
    m.Mix(out.data(), 600);
    // The float clip adds 0.5 * 0.5 and the 16-bit one, 16384 read as 0.5, adds the same again.
    // The muted third voice adds nothing but its time moves on.
    EXPECT_FLOAT_EQ(out[0], 0.25f + 0.25f);
    EXPECT_FLOAT_EQ(out[599], 0.5f);
    EXPECT_NEAR(m.Status(3).time, 600.0 / AudioClip::kFrequency, 1e-9);

    // Cleared so that the samples checked next come from the second block alone.
    std::fill(out.begin(), out.end(), 0.0f);
    m.Mix(out.data(), 600);  // 400 left of each clip; only the looping one carries on
    EXPECT_FLOAT_EQ(out[399], 0.5f);
    EXPECT_FLOAT_EQ(out[400], 0.0f);
    // Drops the two voices that have ended. The loop is left, at 1200 - 1000 = 200 samples into
    // its second round.
    m.Reap();
    EXPECT_EQ(m.voiceCount(), 1u);
    EXPECT_NEAR(m.Status(3).time, 200.0 / AudioClip::kFrequency, 1e-9);
}

TEST(AudioMixer, AVolumeChangeRampsOverOneBlock) {
    AudioMixer m;
    m.Play(1, AudioClip::FromFloat("c", std::vector<float>(1000, 1.0f)), ChannelMix{1, false, true});
    std::vector<float> out(100, 0.0f);
    // The first block plays at full gain, which gives the change something to ramp from. A sudden
    // jump to 0 would be heard as a click; here the second block slides from 1 through about 0.5
    // at its middle to almost 0.
    m.Mix(out.data(), 100);
    m.SetVolume(1, 0);
    std::fill(out.begin(), out.end(), 0.0f);
    m.Mix(out.data(), 100);
    EXPECT_FLOAT_EQ(out[0], 1.0f);
    EXPECT_NEAR(out[50], 0.5f, 0.02f);
    EXPECT_LT(out[99], 0.02f);
}

// The dummy driver runs the device callback in wall-clock time without sound hardware.
TEST(SdlAudioBackend, OpensUnderTheDummyDriverAndMixes) {
    // Must come before the device is opened, since SDL reads the variable when it starts its
    // audio.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto b = SdlAudioBackend::Open();
    ASSERT_NE(b, nullptr) << SDL_GetError();
    EXPECT_EQ(b->driver(), "dummy");
    {
        auto clip = Tone("loop", 0.05, 0.5f);
        b->Play(1, clip, ChannelMix{0.5f, false, true});
        b->PlayOneShot(2, Tone("shot", 0.01, 0.25f), 1.0f, ChannelMix{});
    }  // the mixer's voices keep both clips alive
    // Mixing runs apart from the test, so the test polls until enough is mixed. The deadline keeps
    // a device that never calls back from hanging it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (b->mixedFrames() < 4096 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_GE(b->mixedFrames(), 4096u);
    // The loop alone reaches 0.5 * 0.5 = 0.25, and the shot can add another 0.25 at most.
    EXPECT_GT(b->peak(), 0.2f);
    EXPECT_LE(b->peak(), 1.0f);
    EXPECT_TRUE(b->Status(1).playing);
    // Ended voices are dropped when a frame begins, so the count is read after this call; the
    // stopped loop goes the same way at the next one.
    b->BeginFrame(1, 1.0 / 60);
    EXPECT_EQ(b->voiceCount(), 1u) << "the one-shot has ended and is dropped";
    b->Stop(1);
    b->BeginFrame(2, 1.0 / 60);
    EXPECT_EQ(b->voiceCount(), 0u);
}

TEST(SdlAudioBackend, IsChosenForAWindowedRuntime) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // These options give the SDL backend, where a default-constructed runtime records.
    Runtime rt(RuntimeOptions{0, false});
    EXPECT_STREQ(AudioSystem::Ensure(rt).backend().name(), "sdl");
    auto* src = GameObject::Create("Speaker")->AddComponent<AudioSource>();
    src->SetClip(Tone("music", 1.0));
    src->Play();
    rt.RunFrames(2);
    EXPECT_TRUE(src->isPlaying());
}

}  // namespace

// A game without a sound device records for as long as it runs: a minute or an hour of sounds
// must leave the recorder the same size, while its counts stay exact.
TEST(RecordingAudio, KeepsTheLatestEventsAndCountsEveryOne) {
    struct Case { size_t kept; int frames; };
    // At 60 frames a second, 3600 frames are a minute and 216000 an hour. Keeping a single event
    // is the smallest size tried.
    const Case cases[] = {{1, 3600}, {64, 3600}, {64, 216000}, {RecordingAudioBackend::kDefaultKeptEvents, 3600}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kept) + " kept, " + std::to_string(c.frames) + " frames");
        Runtime rt;
        AudioSystem& audio = AudioSystem::Ensure(rt);
        audio.SetBackend(std::make_unique<RecordingAudioBackend>(c.kept));
        // Taken after the swap, so that it refers to the new recorder and not to the one Ensure
        // put in place.
        RecordingAudioBackend& rec = *audio.recording();
        auto* source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
        const AudioClipPtr shot = Tone("shot", 0.01);
        for (int frame = 0; frame < c.frames; ++frame) {
            source->PlayOneShot(shot, 1);
            rt.RunFrames(1);
        }
        EXPECT_EQ(rec.Count(AudioEventKind::OneShot, "shot"), c.frames);
        EXPECT_EQ(rec.Starts("shot"), c.frames);
        EXPECT_GE(rec.events().size(), std::min<size_t>(c.kept, static_cast<size_t>(c.frames)));
        // The log may grow to twice the number kept but no further, however long the run; the
        // lower bound above allows for a run shorter than that number.
        EXPECT_LE(rec.events().size(), 2 * c.kept);
        ASSERT_FALSE(rec.events().empty());
        // Each shot is played before its frame runs, so the first is at frame 0 and the last at
        // frames - 1.
        EXPECT_EQ(rec.events().back().frame, static_cast<uint64_t>(c.frames - 1));
        rec.Clear();
        EXPECT_EQ(rec.Count(AudioEventKind::OneShot), 0);
    }
}
