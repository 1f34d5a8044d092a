/*
 * Builds two ambience loops from seeded noise: fire is a low roar with a faint hiss, rain a
 * band-passed wash over a low rumble. Each is rendered a little longer than the loop, folded by
 * FoldLoop and then turned into a clip.
 */
#include "content/audio/AmbienceSynth.h"

#include <cmath>

namespace bowhold::synth {

namespace {

constexpr double kLoopSeconds = 4.0;
constexpr double kFoldSeconds = 0.25;

// Adds a short decaying sine blip (a crackle or a drop).
void Blip(Samples& s, size_t at, float hz, float decay, float gain) {
    double phase = 0;
    float a = gain;
    const float ad = DecayPerSample(decay);
    // Stops at the buffer's end or once the gain falls to 0.001, so a late blip is cut short.
    for (size_t i = at; i < s.size() && a > 1e-3f; ++i) {
        s[i] += Sin(phase) * a;
        phase += hz / kRate;
        a *= ad;
    }
}

}  // namespace

AudioClipPtr MakeFireLoop() {
    Samples s = Silence(kLoopSeconds + kFoldSeconds);
    Noise n(201);
    OnePole roar(380), hiss(5000);
    float flicker = 0.5f;
    for (size_t i = 0; i < s.size(); ++i) {
        // The roar's level moves 40% of the way to a new random target every 512 samples: from 0.5
        // towards 1 it becomes 0.7.
        if (i % 512 == 0) flicker = 0.6f * flicker + 0.4f * (0.5f + 0.5f * n.Unit());
        const float x = n.Next();
        s[i] = roar.Low(x) * 2.5f * flicker + hiss.High(x) * 0.04f;
        // Crackles: a few sharp pops every second.
        if (n.NextBits() % 5000 == 0) Blip(s, i, 1500 + 3000 * n.Unit(), 250, 0.3f + 0.4f * n.Unit());
    }
    FoldLoop(s, ToSamples(kLoopSeconds), ToSamples(kFoldSeconds));
    return ToClip("fireLoop", s, 0.7f);
}

AudioClipPtr MakeRainLoop() {
    Samples s = Silence(kLoopSeconds + kFoldSeconds);
    Noise n(211);
    Svf wash(2500, 0.6f);
    OnePole rumble(200);
    for (size_t i = 0; i < s.size(); ++i) {
        const float x = n.Next();
        s[i] = wash.Band(x) * 0.35f + rumble.Low(x) * 0.6f;
        if (n.NextBits() % 900 == 0) Blip(s, i, 2000 + 4000 * n.Unit(), 120, 0.05f + 0.1f * n.Unit());
    }
    FoldLoop(s, ToSamples(kLoopSeconds), ToSamples(kFoldSeconds));
    return ToClip("rainLoop", s, 0.7f);
}

}  // namespace bowhold::synth
