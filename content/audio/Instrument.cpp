/*
 * Renders a single note or drum hit into its own buffer. Pitched notes start as an envelope; the
 * oscillator for the chosen wave is multiplied into it, then tremolo and level are applied. Drums
 * skip that path and are built from falling sine sweeps and band-passed noise with fixed lengths.
 * Phases are counted in cycles, not radians, throughout.
 */
#include "content/audio/Instrument.h"

#include <algorithm>
#include <cmath>

namespace bowhold::synth {

namespace {

// The ADSR shape, written into out: linear attack and decay, a held sustain, a release that
// falls quadratically from wherever the gate closed.
void FillEnvelope(Samples& out, const Instrument& in, size_t gate) {
    const size_t a = ToSamples(in.attack), d = ToSamples(in.decay);
    float level = 0;
    size_t i = 0;
    // The variable level always holds the last value reached, so a gate that closes during the
    // attack or decay releases from there without a jump.
    for (; i < gate && i < a; ++i) out[i] = level = static_cast<float>(i) / static_cast<float>(a);
    if (a <= gate) level = 1;
    for (size_t k = 0; i < gate && k < d; ++i, ++k)
        out[i] = level = 1.0f - (1.0f - in.sustain) * static_cast<float>(k) / static_cast<float>(d);
    // The decay loop stops one step short of the sustain level, so it is set exactly here.
    if (a + d <= gate) level = in.sustain;
    for (; i < gate; ++i) out[i] = level;
    const size_t r = out.size() - gate;
    for (size_t k = 0; i < out.size(); ++i, ++k) {
        // The first release sample equals the level at the gate, and halfway through a quarter of
        // it is left: 0.6 falls to 0.15. With no release the loop doesn't run, so r = 0 is never
        // divided by.
        const float u = 1.0f - static_cast<float>(k) / static_cast<float>(r);
        out[i] = level * u * u;
    }
}

// sin(2π·p) for p in [0, 1).
inline float SinUnit(double p) {
    // A phase just below 1 reads entry kSineSize as the right neighbour, so the table needs one
    // entry beyond its size.
    const double x = p * detail::kSineSize;
    const int i = static_cast<int>(x);
    const float f = static_cast<float>(x - i);
    return detail::kSineTable[i] + (detail::kSineTable[i + 1] - detail::kSineTable[i]) * f;
}

inline void Wrap(double& phase) {
    // One subtraction is enough only while a step is shorter than a cycle.
    if (phase >= 1.0) phase -= 1.0;
}

// Smooths the saw's jump over one sample on each side of the wrap. The correction rises from 0 to
// 1 before it and from -1 to 0 after it, so the saw passes through 0 instead of leaping from 1 to
// -1, which reduces aliasing.
float PolyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return static_cast<float>(t + t - t * t - 1.0);
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return static_cast<float>(t * t + t + t + 1.0);
    }
    return 0.0f;
}

float Saw(double phase, double dt) { return static_cast<float>(2.0 * phase - 1.0) - PolyBlep(phase, dt); }

// Two saws half a cycle apart cancel each other's ramps and leave the steps: at phase 0.25 it is
// -0.5 - 0.5 = -1, at 0.75 it is 1.
float Square(double phase, double dt) {
    double half = phase + 0.5;
    Wrap(half);
    return Saw(phase, dt) - Saw(half, dt);
}

// Phase increments (cycles per sample), bent by the vibrato every 32 samples.
std::vector<double> Increments(const Instrument& in, double hz, size_t n) {
    std::vector<double> inc(n, hz / kRate);
    if (in.vibratoCents <= 0) return inc;
    const size_t delay = ToSamples(in.vibratoDelay);
    for (size_t i = delay; i < n; i += 32) {
        const double t = static_cast<double>(i - delay) / kRate;
        // 1731 is about 1200 / ln 2, which turns small cents into a ratio: 18 cents swing the
        // pitch by about 1%.
        const double bend = 1.0 + in.vibratoCents * (1.0 / 1731.0) * Sin(in.vibratoHz * t);
        for (size_t k = i; k < std::min(n, i + 32); ++k) inc[k] *= bend;
    }
    return inc;
}

void Additive(Samples& out, const Instrument& in, const std::vector<double>& inc, double hz) {
    std::array<float, 6> amp{}, fade{};
    std::array<double, 6> phase{};
    int count = 0;
    for (int k = 0; k < 6; ++k) {
        // Partials at or above half the sample rate would alias, so they are muted; a fundamental
        // that high gives silence.
        amp[k] = (k + 1) * hz < kRate / 2 ? in.harmonics[k] : 0.0f;
        // The rate grows with k, so the fundamental (k = 0) gets no extra fade.
        fade[k] = DecayPerSample(in.harmonicDecay * static_cast<float>(k));
        if (amp[k] != 0) count = k + 1;
    }
    for (size_t i = 0; i < out.size(); ++i) {
        float s = 0;
        for (int k = 0; k < count; ++k) {
            s += amp[k] * SinUnit(phase[k]);
            amp[k] *= fade[k];
            phase[k] += inc[i] * (k + 1);
            Wrap(phase[k]);
        }
        // Decayed upper harmonics are no longer worth computing.
        while (count > 1 && amp[count - 1] < 1e-3f) --count;
        out[i] *= s;
    }
}

void Fm(Samples& out, const Instrument& in, const std::vector<double>& inc) {
    double phase = 0, mod = 0;
    float index = in.fmIndex;
    const float indexFade = DecayPerSample(in.fmIndexDecay);
    for (size_t i = 0; i < out.size(); ++i) {
        // Dividing by kTau turns the index from radians into cycles. The sum can leave [0, 1), so
        // it needs Sin and not SinUnit.
        out[i] *= Sin(phase + index * SinUnit(mod) * (1.0 / kTau));
        index *= indexFade;
        phase += inc[i];
        Wrap(phase);
        // The ratio can push a step past a whole cycle, which Wrap couldn't undo, hence Frac.
        mod = Frac(mod + inc[i] * in.fmRatio);
    }
}

// Saw or square; the low-pass opens with the envelope already in out.
void Filtered(Samples& out, const Instrument& in, const std::vector<double>& inc) {
    OnePole filter(in.cutoff);
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        // The envelope must be read before out[i] is overwritten with sound below. With cutoff 900
        // and cutoffEnv 600 the filter reaches 1500 Hz at full level.
        if (i % 16 == 0) filter.SetCutoff(in.cutoff + in.cutoffEnv * out[i]);
        const float raw = in.wave == Wave::Saw ? Saw(phase, inc[i]) : Square(phase, inc[i]);
        out[i] *= filter.Low(raw);
        phase += inc[i];
        Wrap(phase);
    }
}

void Tremolo(Samples& out, const Instrument& in) {
    if (in.tremoloDepth <= 0) return;
    for (size_t i = 0; i < out.size(); i += 32) {
        const float g = 1.0f - in.tremoloDepth * (0.5f + 0.5f * Sin(in.tremoloHz * static_cast<double>(i) / kRate));
        for (size_t k = i; k < std::min(out.size(), i + 32); ++k) out[k] *= g;
    }
}

Samples RenderPitched(const Instrument& in, double midi, double seconds, float velocity) {
    const size_t gate = ToSamples(EffectiveGate(in, seconds));
    Samples out(gate + ToSamples(in.release), 0.0f);
    // The envelope goes in first, because every oscillator multiplies into out and Filtered also
    // steers its cutoff by it.
    FillEnvelope(out, in, gate);
    const double hz = MidiToHz(midi);
    const std::vector<double> inc = Increments(in, hz, out.size());
    if (in.wave == Wave::Fm) Fm(out, in, inc);
    else if (in.wave == Wave::Saw || in.wave == Wave::Square) Filtered(out, in, inc);
    else Additive(out, in, inc, hz);
    Tremolo(out, in);
    const float k = velocity * in.gain;
    for (float& v : out) v *= k;
    return out;
}

// A pitch that falls from `from` towards `to` Hz, with an exponential body.
Samples Sweep(double seconds, float from, float to, float fall, float body) {
    Samples out = Silence(seconds);
    double phase = 0;
    float p = 1, a = 1;
    const float pd = DecayPerSample(fall), ad = DecayPerSample(body);
    for (float& s : out) {
        s = Sin(phase) * a;
        // p falls from 1 towards 0, so a kick with drumPitch 120 starts at 360 Hz and settles
        // towards 120.
        phase += (to + (from - to) * p) / kRate;
        p *= pd;
        a *= ad;
    }
    return out;
}

// Noise shaped by a band-pass and an exponential decay; attack in seconds.
Samples NoiseHit(double seconds, float centre, float q, float body, float attack, uint32_t seed) {
    Samples out = Silence(seconds);
    Noise n(seed);
    Svf f(centre, q);
    float a = 1;
    const float ad = DecayPerSample(body);
    // At least one sample of rise keeps the divisor above zero and starts the hit from silence.
    const size_t rise = std::max<size_t>(1, ToSamples(attack));
    for (size_t i = 0; i < out.size(); ++i) {
        const float ramp = i < rise ? static_cast<float>(i) / static_cast<float>(rise) : 1.0f;
        out[i] = f.Band(n.Next()) * a * ramp;
        a *= ad;
    }
    return out;
}

// The envelope fields and the held length play no part here, and only the noise-based drums use
// the seed.
Samples RenderDrum(const Instrument& in, float velocity, uint32_t seed) {
    Samples out;
    switch (in.wave) {
        case Wave::Kick: out = Sweep(0.35, in.drumPitch * 3.0f, in.drumPitch, 28, 9); break;
        case Wave::Tom: out = Sweep(0.45, in.drumPitch * 1.6f, in.drumPitch, 12, 7); break;
        case Wave::Snare: {
            out = NoiseHit(0.25, 3000, 0.7f, 16, 0.001f, seed);
            AddInto(out, Sweep(0.25, 330, 185, 40, 22), 0, 0.6f, false);
            break;
        }
        case Wave::Hat: out = NoiseHit(0.09, 8000, 1.2f, 55, 0.0005f, seed); break;
        case Wave::Shaker: out = NoiseHit(0.12, 6000, 1.5f, 35, 0.015f, seed); break;
        default: out = NoiseHit(1.4, 5000, 0.6f, 3.2f, 0.002f, seed); break;
    }
    for (float& s : out) s *= velocity * in.gain;
    return out;
}

}  // namespace

double EffectiveGate(const Instrument& in, double seconds) {
    // With no sustain, a 2 s note with attack 0.002 and decay 0.4 closes its gate at 0.402 s,
    // which also keeps its buffer short.
    return in.sustain <= 0 ? std::min<double>(seconds, in.attack + in.decay) : seconds;
}

Samples RenderNote(const Instrument& in, double midi, double seconds, float velocity, uint32_t seed) {
    // Relies on the enum's order: Kick and everything after it are drums, so a new pitched wave
    // must go before Kick.
    if (in.wave >= Wave::Kick) return RenderDrum(in, velocity, seed);
    return RenderPitched(in, midi, seconds, velocity);
}

}  // namespace bowhold::synth
