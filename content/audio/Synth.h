#pragma once
// Small signal tools for the sounds synthesised at start-up. Everything is deterministic: noise
// comes from a seeded xorshift, never from a library distribution.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace bowhold::synth {

constexpr int kRate = AudioClip::kFrequency;
constexpr double kTau = 6.283185307179586;

using Samples = std::vector<float>;

inline double Frac(double x) { return x - static_cast<double>(static_cast<int64_t>(x)) + (x < 0 ? 1.0 : 0.0); }

namespace detail {
constexpr int kSineSize = 4096;
std::array<float, kSineSize + 1> MakeSineTable();
inline const std::array<float, kSineSize + 1> kSineTable = MakeSineTable();
}  // namespace detail

// sin(2π·cycles) from a table, with linear interpolation. Inline: it runs millions of times.
inline float Sin(double cycles) {
    const double p = Frac(cycles) * detail::kSineSize;
    int i = static_cast<int>(p);
    i = i < detail::kSineSize ? i : detail::kSineSize - 1;
    const float f = static_cast<float>(p - i);
    return detail::kSineTable[i] + (detail::kSineTable[i + 1] - detail::kSineTable[i]) * f;
}
double MidiToHz(double midi);
// Multiplier per sample for an exponential decay of `rate` nepers per second.
float DecayPerSample(float rate);
size_t ToSamples(double seconds);
Samples Silence(double seconds);

class Noise {
public:
    explicit Noise(uint32_t seed) : s_(seed ? seed : 0x9E3779B9u) {}
    float Next();  // uniform in [-1, 1)
    uint32_t NextBits();
    float Unit() { return static_cast<float>(NextBits() >> 8) * (1.0f / 16777216.0f); }  // [0, 1)

private:
    uint32_t s_;
};

// One-pole low-pass; High() is the input minus the low-pass.
class OnePole {
public:
    explicit OnePole(float cutoffHz = 1000) { SetCutoff(cutoffHz); }
    void SetCutoff(float hz);
    float Low(float x) { y_ += a_ * (x - y_); return y_; }
    float High(float x) { return x - Low(x); }

private:
    float a_ = 0, y_ = 0;
};

// Chamberlin state-variable filter: band-pass and low-pass outputs, cutoff changeable per sample.
class Svf {
public:
    Svf(float cutoffHz, float q) { Set(cutoffHz, q); }
    void Set(float cutoffHz, float q);
    float Band(float x);
    float low() const { return low_; }

private:
    float f_ = 0, damp_ = 1, low_ = 0, band_ = 0;
};

// Adds src into dst from `offset`; circular wraps around the end (for seamless loops).
void AddInto(Samples& dst, const Samples& src, size_t offset, float gain, bool circular);
// Short fades at both ends so a one-shot never starts or stops on a step.
void FadeEdges(Samples& s, double inSeconds, double outSeconds);
// Folds the `fade` samples after `loopLength` back over the start, so the loop point is seamless;
// the result has exactly loopLength samples.
void FoldLoop(Samples& s, size_t loopLength, size_t fade);
// Scales to the given peak and stores as 16-bit PCM.
std::vector<int16_t> ToPcm(const Samples& s, float peak = 0.85f);
AudioClipPtr ToClip(std::string name, const Samples& s, float peak = 0.85f);

}  // namespace bowhold::synth
