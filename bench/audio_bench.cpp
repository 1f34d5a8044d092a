#include <benchmark/benchmark.h>

#include <vector>

#include "content/audio/ContentSounds.h"
#include "engine/audio/AudioMixer.h"

using namespace bowhold;

namespace {

// Start-up cost of the sounds without a device: nothing is made until it is played.
void BM_SynthesiseAllSounds(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(ContentSounds::Synthesise());
}
BENCHMARK(BM_SynthesiseAllSounds)->Unit(benchmark::kMillisecond)->Iterations(5);

// With a device: every clip made, the music tracks in parallel, as the game does.
void BM_SynthesiseAllSoundsAndMusic(benchmark::State& state) {
    for (auto _ : state) {
        const ContentSounds sounds = ContentSounds::Synthesise();
        for (auto& job : sounds.PrepareInBackground()) job.get();
        benchmark::DoNotOptimize(sounds.musicBoss2->int16Data());
    }
}
BENCHMARK(BM_SynthesiseAllSoundsAndMusic)->Unit(benchmark::kMillisecond)->Iterations(5);

// One device callback's work: 1024 frames over `voices` playing voices.
void BM_MixVoices(benchmark::State& state) {
    const int voices = static_cast<int>(state.range(0));
    auto loop = AudioClip::FromInt16("loop", std::vector<int16_t>(44100, 1000));
    AudioMixer mixer;
    for (int i = 0; i < voices; ++i) mixer.Play(i, loop, ChannelMix{0.5f, false, true});
    std::vector<float> out(1024);
    for (auto _ : state) {
        std::fill(out.begin(), out.end(), 0.0f);
        mixer.Mix(out.data(), 1024);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * 1024 * voices);
}
BENCHMARK(BM_MixVoices)->Arg(4)->Arg(16)->Arg(64);

}  // namespace
