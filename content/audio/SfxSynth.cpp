/*
 * Builds each effect from a few decaying layers in a float buffer. A maker allocates silence,
 * fills it with its own loop or with AddTone, AddNoise and AddMetal, and passes it to Finish,
 * which fades the edges and scales the peak. The gains in a recipe therefore set only the balance
 * between layers, not the final loudness. Loops that assign samples must run before the helpers,
 * which add to what is there. Noise seeds are fixed, so a sound comes out the same each time.
 */
#include "content/audio/SfxSynth.h"

#include <algorithm>
#include <cmath>

namespace bowhold::synth {

namespace {

// A decaying sine whose pitch glides from `from` to `to` Hz (exponentially, at `glide` per second).
void AddTone(Samples& s, double start, double seconds, float from, float to, float glide, float decay, float gain) {
    // A layer that would run past the buffer is cut at its end, so the buffer length set by the
    // maker decides how long the sound lasts.
    const size_t begin = ToSamples(start), n = ToSamples(seconds);
    double phase = 0;
    float p = 1, a = gain;
    const float pd = DecayPerSample(glide), ad = DecayPerSample(decay);
    for (size_t i = 0; i < n && begin + i < s.size(); ++i) {
        s[begin + i] += Sin(phase) * a;
        // The phase counts cycles and is accumulated, which keeps the wave continuous while the
        // pitch moves. p falls from 1 towards 0, so the frequency starts at from and closes in on
        // to; when both are equal, glide has no effect.
        phase += (to + (from - to) * p) / kRate;
        p *= pd;
        a *= ad;
    }
}

// Band-passed noise with an exponential decay and a linear centre glide.
void AddNoise(Samples& s, double start, double seconds, float fromHz, float toHz, float q, float decay, float gain,
              uint32_t seed) {
    const size_t begin = ToSamples(start), n = ToSamples(seconds);
    Noise noise(seed);
    Svf f(fromHz, q);
    float a = gain;
    const float ad = DecayPerSample(decay);
    for (size_t i = 0; i < n && begin + i < s.size(); ++i) {
        // Retuning costs a sine, so it is done once per 32 samples, close enough together for the
        // glide to sound smooth.
        if (i % 32 == 0) f.Set(fromHz + (toHz - fromHz) * static_cast<float>(i) / static_cast<float>(n), q);
        s[begin + i] += f.Band(noise.Next()) * a;
        a *= ad;
    }
}

// Inharmonic partials of a struck metal bar.
void AddMetal(Samples& s, double start, float baseHz, float decay, float gain) {
    // The partials are not whole multiples of the base, which makes the sound clang instead of
    // giving a clear note. Higher ones also die faster: with decay 6 the four rates are 6, 9.6,
    // 13.2 and 16.8.
    static constexpr float kRatios[] = {1.0f, 2.76f, 5.40f, 8.93f};
    static constexpr float kLevels[] = {1.0f, 0.6f, 0.35f, 0.2f};
    for (int k = 0; k < 4; ++k)
        AddTone(s, start, 0.9, baseHz * kRatios[k], baseHz * kRatios[k], 1, decay * (1 + k * 0.6f), gain * kLevels[k]);
}

// The fades come before normalising, so the peak is measured on what will be heard. The fade-out
// brings the last sample to zero, which avoids a click where a layer is cut off.
AudioClipPtr Finish(const char* name, Samples s, float peak = 0.85f) {
    FadeEdges(s, 0.001, 0.01);
    return ToClip(name, s, peak);
}

}  // namespace

AudioClipPtr MakeClick() {
    Samples s = Silence(0.06);
    AddTone(s, 0, 0.06, 2200, 1500, 60, 70, 0.8f);
    AddNoise(s, 0, 0.01, 4000, 4000, 1, 300, 0.5f, 11);
    return Finish("click", s, 0.7f);
}

// Two steady blips, the second higher and starting just as the first one's 0.05 s ends.
AudioClipPtr MakeSwitch() {
    Samples s = Silence(0.12);
    AddTone(s, 0, 0.05, 1400, 1400, 1, 60, 0.6f);
    AddTone(s, 0.05, 0.07, 2100, 2100, 1, 55, 0.6f);
    return Finish("switch", s, 0.6f);
}

AudioClipPtr MakeArrowRelease() {
    Samples s = Silence(0.4);
    // The string: a low twang whose upper partials die first.
    for (int k = 1; k <= 5; ++k) AddTone(s, 0, 0.4, 105.0f * k * 1.04f, 105.0f * k, 40, 9.0f + 5.0f * k, 0.5f / k);
    AddNoise(s, 0.01, 0.3, 700, 2400, 1.5f, 9, 0.6f, 21);
    return Finish("arrowRelease", s);
}

AudioClipPtr MakeArrowWhoosh() {
    Samples s = Silence(0.45);
    Noise n(31);
    Svf f(600, 3);
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(s.size());
        // Half a sine drives both the filter and the level, so the centre rises from 600 to 2400
        // Hz at the middle and returns while the sound swells and fades.
        if (i % 32 == 0) f.Set(600 + 1800 * std::sin(t * 3.14159f), 3);
        s[i] = f.Band(n.Next()) * std::sin(t * 3.14159f);
    }
    return Finish("arrowWhoosh", s, 0.6f);
}

AudioClipPtr MakeArrowHitWood() {
    Samples s = Silence(0.3);
    AddTone(s, 0, 0.3, 260, 170, 50, 22, 0.8f);
    AddTone(s, 0, 0.2, 430, 430, 1, 35, 0.35f);
    AddTone(s, 0, 0.15, 790, 790, 1, 45, 0.25f);
    AddNoise(s, 0, 0.03, 3000, 1500, 1, 120, 0.9f, 41);
    return Finish("arrowHitWood", s);
}

AudioClipPtr MakeArrowHitFlesh() {
    Samples s = Silence(0.22);
    AddTone(s, 0, 0.22, 130, 80, 30, 25, 0.9f);
    AddNoise(s, 0, 0.12, 900, 300, 0.8f, 30, 0.8f, 51);
    return Finish("arrowHitFlesh", s);
}

AudioClipPtr MakeArrowHitGround() {
    Samples s = Silence(0.2);
    AddTone(s, 0, 0.2, 95, 70, 25, 28, 0.7f);
    AddNoise(s, 0, 0.15, 500, 250, 0.7f, 28, 0.9f, 61);
    return Finish("arrowHitGround", s, 0.7f);
}

AudioClipPtr MakeSwordHit() {
    Samples s = Silence(0.7);
    // The 0.9 s partials are cut by the 0.7 s buffer; by then even the slowest has decayed to
    // about 1.5%.
    AddMetal(s, 0, 920, 6, 0.6f);
    AddNoise(s, 0, 0.08, 6000, 3000, 1, 60, 0.8f, 71);
    return Finish("swordHit", s);
}

AudioClipPtr MakeExplosion() {
    Samples s = Silence(1.8);
    Noise n(81);
    OnePole lp(3000);
    float a = 1;
    const float ad = DecayPerSample(2.6f);
    for (size_t i = 0; i < s.size(); ++i) {
        // The cutoff follows the square of the envelope, from 2950 Hz down towards 150, so the
        // roar grows dull faster than it grows quiet.
        if (i % 64 == 0) lp.SetCutoff(150 + 2800 * a * a);
        // Sparse crackle on top of the roar.
        const float crackle = (n.NextBits() & 0x3FF) == 0 ? n.Next() * 3.0f : 0.0f;
        s[i] = (lp.Low(n.Next()) * 2.2f + crackle * a) * a;
        a *= ad;
    }
    AddTone(s, 0, 1.2, 90, 38, 4, 3.5f, 0.9f);
    return Finish("explosion", s);
}

AudioClipPtr MakeBomb() {
    Samples s = Silence(0.7);
    AddTone(s, 0, 0.6, 170, 55, 14, 7, 1.0f);
    AddNoise(s, 0, 0.25, 900, 200, 0.7f, 14, 0.8f, 91);
    AddNoise(s, 0.05, 0.6, 5000, 7000, 2, 4, 0.15f, 92);  // the fuse
    return Finish("bomb", s);
}

AudioClipPtr MakeElectricZap() {
    Samples s = Silence(0.6);
    Noise n(101);
    double phase = 0;
    float a = 1, jitter = 0;
    const float ad = DecayPerSample(4.5f);
    for (size_t i = 0; i < s.size(); ++i) {
        // Holding each random value for 441 samples makes the buzz jump between pitches from 35 to
        // 155 Hz instead of blurring into noise.
        if (i % 441 == 0) jitter = n.Next();
        phase += (95.0 + 60.0 * jitter) / kRate;
        const float buzz = Frac(phase) < 0.5 ? 0.6f : -0.6f;
        // Slices with jitter above 0.3 get the full noise, the others a fifth of it. Clipping
        // comes before the envelope, so the harshness stays constant as the zap fades.
        s[i] = std::clamp((buzz + n.Next() * 0.5f * (jitter > 0.3f ? 1.0f : 0.2f)) * 1.6f, -1.0f, 1.0f) * a;
        a *= ad;
    }
    return Finish("electricZap", s, 0.7f);
}

AudioClipPtr MakeGunFire() {
    Samples s = Silence(0.4);
    AddNoise(s, 0, 0.4, 2500, 600, 0.6f, 18, 1.2f, 111);
    AddTone(s, 0, 0.3, 160, 60, 25, 12, 0.9f);
    return Finish("gunFire", s);
}

AudioClipPtr MakeWitchSkill() {
    Samples s = Silence(1.0);
    double phase = 0, mod = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // Rises from 400 to 1200 Hz over the second. Both phases are accumulated from it, and the
        // modulator stays at 1.5 times the carrier while its depth grows from 0.4 to 0.8 cycles.
        const double hz = 400 + 800 * t;
        const float env = static_cast<float>(std::sin(3.14159 * t));
        s[i] = Sin(phase + 0.4 * Sin(mod) * (1 + t)) * env * (0.7f + 0.3f * Sin(9 * t));
        phase += hz / kRate;
        mod += hz * 1.5 / kRate;
    }
    AddNoise(s, 0, 1.0, 3000, 9000, 4, 1.5f, 0.25f, 121);
    return Finish("witchSkill", s, 0.7f);
}

AudioClipPtr MakeWitchDeath() {
    Samples s = Silence(1.3);
    double phase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // Falls from 700 to 180 Hz in 1.2 s and then holds, with a 3% wobble six times a second.
        const double hz = (700 - 520 * std::min(t / 1.2, 1.0)) * (1 + 0.03 * Sin(6 * t));
        const float env = static_cast<float>(std::min(t * 20, 1.0) * std::exp(-1.6 * t));
        // The harmonics are multiples of one phase, so they stay locked together through the fall
        // and wobble.
        s[i] = (Sin(phase) * 0.8f + Sin(2 * phase) * 0.25f + Sin(3 * phase) * 0.1f) * env;
        phase += hz / kRate;
    }
    AddNoise(s, 0, 1.2, 1200, 400, 1.5f, 2.5f, 0.2f, 131);
    return Finish("witchDeath", s, 0.75f);
}

AudioClipPtr MakeEnemyDie() {
    Samples s = Silence(0.6);
    OnePole lp(800);
    double phase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        phase += (130 - 60 * t / 0.6) / kRate;
        // Ramps up over 25 ms, then decays; the falling sawtooth below would otherwise start
        // abruptly.
        const float env = static_cast<float>(std::min(t * 40, 1.0) * std::exp(-4.5 * t));
        s[i] = lp.Low(static_cast<float>(2 * Frac(phase) - 1)) * env;
    }
    return Finish("enemyDie", s, 0.75f);
}

AudioClipPtr MakeEnemyDieBlow() {
    Samples s = Silence(0.7);
    AddNoise(s, 0, 0.5, 1500, 300, 0.7f, 9, 1.0f, 141);
    AddTone(s, 0, 0.5, 120, 45, 12, 8, 0.9f);
    return Finish("enemyDieBlow", s);
}

AudioClipPtr MakeEnemySpawn() {
    Samples s = Silence(0.9);
    Noise n(151);
    OnePole lp(300);
    for (size_t i = 0; i < s.size(); ++i) {
        // A fraction of the whole buffer here, not seconds, so the swell spans the sound whatever
        // its length.
        const double t = static_cast<double>(i) / s.size();
        // The factor 3 makes up for the level lost in the 300 Hz low-pass, which matters for the
        // balance with the noise layer added next.
        s[i] = lp.Low(n.Next()) * static_cast<float>(std::sin(3.14159 * t)) * 3.0f;
    }
    AddNoise(s, 0.3, 0.5, 2500, 1200, 1.2f, 6, 0.15f, 152);
    return Finish("enemySpawn", s, 0.7f);
}

}  // namespace bowhold::synth
