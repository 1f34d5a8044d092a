/*
 * Supplies the numeric base for the synthesised sounds: unit conversions, noise, two filters, and
 * the buffer steps from mixing to 16-bit clips. Samples stay unbounded floats while layers are
 * added, and ToPcm scales and clips them once at the end.
 */
#include "content/audio/Synth.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace bowhold::synth {

std::array<float, detail::kSineSize + 1> detail::MakeSineTable() {
    std::array<float, kSineSize + 1> t{};
    // The extra last entry completes the turn, so interpolation from the final step needs no wrap.
    for (int i = 0; i <= kSineSize; ++i) t[i] = static_cast<float>(std::sin(kTau * i / kSineSize));
    return t;
}

// Note 69 is 440 Hz and 12 notes double it, so 57 gives 220.
double MidiToHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

float DecayPerSample(float rate) { return static_cast<float>(std::exp(-static_cast<double>(rate) / kRate)); }

size_t ToSamples(double seconds) { return seconds > 0 ? static_cast<size_t>(seconds * kRate + 0.5) : 0; }

Samples Silence(double seconds) { return Samples(ToSamples(seconds), 0.0f); }

// An xorshift step; a state of zero would stay zero for good.
uint32_t Noise::NextBits() {
    s_ ^= s_ << 13;
    s_ ^= s_ >> 17;
    s_ ^= s_ << 5;
    return s_;
}

float Noise::Next() { return static_cast<float>(static_cast<int32_t>(NextBits())) * (1.0f / 2147483648.0f); }

void OnePole::SetCutoff(float hz) {
    a_ = static_cast<float>(1.0 - std::exp(-kTau * std::max(hz, 1.0f) / kRate));
}

void Svf::Set(float cutoffHz, float q) {
    f_ = static_cast<float>(2.0 * std::sin(kTau * 0.5 * std::clamp(cutoffHz, 20.0f, 12000.0f) / kRate));
    damp_ = 1.0f / std::max(q, 0.5f);
}

float Svf::Band(float x) {
    // Uses the band value from the previous sample, so the order of these updates is part of the
    // filter.
    low_ += f_ * band_;
    const float high = x - low_ - damp_ * band_;
    band_ += f_ * high;
    return band_;
}

void AddInto(Samples& dst, const Samples& src, size_t offset, float gain, bool circular) {
    const size_t n = dst.size();
    if (n == 0) return;
    if (!circular) {
        for (size_t i = 0; i < src.size() && offset + i < n; ++i) dst[offset + i] += src[i] * gain;
        return;
    }
    size_t j = offset % n;
    for (size_t i = 0; i < src.size(); ++i) {
        dst[j] += src[i] * gain;
        if (++j == n) j = 0;
    }
}

void FadeEdges(Samples& s, double inSeconds, double outSeconds) {
    const size_t in = std::min(ToSamples(inSeconds), s.size());
    const size_t out = std::min(ToSamples(outSeconds), s.size());
    for (size_t i = 0; i < in; ++i) s[i] *= static_cast<float>(i) / static_cast<float>(in);
    for (size_t i = 0; i < out; ++i) s[s.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(out);
}

void FoldLoop(Samples& s, size_t loopLength, size_t fade) {
    // The fade cannot exceed the samples available beyond loopLength.
    fade = std::min(fade, std::min(loopLength, s.size() - std::min(s.size(), loopLength)));
    for (size_t i = 0; i < fade; ++i) {
        const double t = (static_cast<double>(i) + 0.5) / static_cast<double>(fade);
        const auto in = static_cast<float>(std::sin(t * kTau / 4));
        const auto out = static_cast<float>(std::cos(t * kTau / 4));
        // The start fades in from what followed the loop's end, so the jump back is continuous.
        // Squared sine and cosine sum to 1, which keeps the loudness even.
        s[i] = s[i] * in + s[loopLength + i] * out;
    }
    s.resize(loopLength);
}

std::vector<int16_t> ToPcm(const Samples& s, float peak) {
    float top = 0;
    for (float v : s) top = std::max(top, std::fabs(v));
    // A silent buffer gets gain 0 instead of a division by almost nothing.
    const float gain = top > 1e-6f ? peak / top : 0.0f;
    std::vector<int16_t> pcm(s.size());
    for (size_t i = 0; i < s.size(); ++i)
        pcm[i] = static_cast<int16_t>(std::lrint(std::clamp(s[i] * gain, -1.0f, 1.0f) * 32767.0f));
    return pcm;
}

AudioClipPtr ToClip(std::string name, const Samples& s, float peak) { return AudioClip::FromInt16(std::move(name), ToPcm(s, peak)); }

}  // namespace bowhold::synth
