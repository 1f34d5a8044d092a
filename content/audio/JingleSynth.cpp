/*
 * Composes the short result, shop and menu jingles. Most are a list of timed notes played on one
 * of the small instruments defined here; Sequence renders each note separately, mixes them into
 * one buffer and makes the clip. The boost sound is the exception and is computed sample by sample
 * as a rising tone.
 */
#include "content/audio/JingleSynth.h"

#include <cmath>
#include <string>

#include "content/audio/Instrument.h"

namespace bowhold::synth {

namespace {

struct Note {
    double start, length;  // seconds
    double midi;
    float velocity;
};

Instrument Brass() {
    Instrument i;
    i.wave = Wave::Fm;
    i.fmIndex = 2.6f;
    i.fmIndexDecay = 2.0f;
    i.attack = 0.02f;
    i.decay = 0.2f;
    i.sustain = 0.7f;
    i.release = 0.2f;
    i.vibratoHz = 5.5f;
    i.vibratoCents = 10;
    return i;
}

Instrument Bell(float decay) {
    Instrument i;
    i.wave = Wave::Fm;
    i.fmRatio = 3.5f;
    i.fmIndex = 2.0f;
    i.fmIndexDecay = 4.0f;
    i.attack = 0.002f;
    i.decay = decay;
    i.sustain = 0.0f;
    i.release = 0.1f;
    return i;
}

Instrument Flute() {
    Instrument i;
    i.harmonics = {1, 0.12f, 0.05f, 0, 0, 0};
    i.attack = 0.05f;
    i.decay = 0.2f;
    i.sustain = 0.8f;
    i.release = 0.2f;
    i.vibratoHz = 5.2f;
    i.vibratoCents = 18;
    return i;
}

Instrument Pluck() {
    Instrument i;
    i.harmonics = {1, 0.5f, 0.33f, 0.2f, 0.12f, 0.08f};
    i.harmonicDecay = 3.0f;
    i.attack = 0.002f;
    i.decay = 0.4f;
    i.sustain = 0;
    i.release = 0.15f;
    return i;
}

// The filter opens to 1500 Hz at the envelope's peak and rests at 1380 Hz on the sustain, which
// keeps the square wave dull.
Instrument Buzzer() {
    Instrument i;
    i.wave = Wave::Square;
    i.cutoff = 900;
    i.cutoffEnv = 600;
    i.attack = 0.005f;
    i.decay = 0.05f;
    i.sustain = 0.8f;
    i.release = 0.04f;
    return i;
}

AudioClipPtr Sequence(const char* name, const Instrument& in, std::initializer_list<Note> notes, double tail,
                      float peak = 0.8f) {
    // The buffer is sized from the latest note end, not the last entry, so notes may overlap and
    // be listed in any order. For "lose" that is 2.1 s, plus 0.2 release and 0.2 tail: 2.5 s.
    double end = 0;
    for (const Note& n : notes) end = std::max(end, n.start + n.length);
    Samples s = Silence(end + in.release + tail);
    for (const Note& n : notes) AddInto(s, RenderNote(in, n.midi, n.length, n.velocity), ToSamples(n.start), 1, false);
    FadeEdges(s, 0.001, 0.02);
    return ToClip(name, s, peak);
}

}  // namespace

AudioClipPtr MakeLose() {
    // G4 Eb4 C4, then a low B resolving down: minor and slow.
    return Sequence("lose", Brass(),
                    {{0.0, 0.35, 67, 0.9f}, {0.4, 0.35, 63, 0.85f}, {0.8, 0.35, 60, 0.8f}, {1.2, 0.9, 59, 0.75f},
                     {1.2, 0.9, 55, 0.5f}},
                    0.2);
}

AudioClipPtr MakeVictory() {
    // A C-major fanfare ending on a full chord.
    return Sequence("victory", Brass(),
                    {{0.0, 0.16, 60, 0.8f}, {0.18, 0.16, 64, 0.8f}, {0.36, 0.16, 67, 0.85f}, {0.54, 0.9, 72, 0.9f},
                     {0.54, 0.9, 67, 0.6f}, {0.54, 0.9, 64, 0.6f}, {0.54, 0.9, 48, 0.5f}},
                    0.3);
}

AudioClipPtr MakeVictory2() {
    // The waltz's key: a flute run in F with a trill before the top note.
    return Sequence("victory2", Flute(),
                    {{0.0, 0.2, 65, 0.8f}, {0.22, 0.2, 69, 0.8f}, {0.44, 0.2, 72, 0.8f}, {0.66, 0.08, 76, 0.7f},
                     {0.74, 0.08, 74, 0.7f}, {0.82, 0.08, 76, 0.7f}, {0.9, 0.9, 77, 0.9f}, {0.9, 0.9, 69, 0.5f},
                     {0.9, 0.9, 53, 0.45f}},
                    0.3);
}

AudioClipPtr MakeStar(int n) {
    const double root = 76 + 4 * (n - 1);  // E5, G#5, C6
    const std::string name = "star" + std::to_string(n);
    // The third star gets a rolled root, fifth and octave (84, 91, 96); the others get the root
    // with a quiet octave.
    if (n >= 3)
        return Sequence(name.c_str(), Bell(0.9f),
                        {{0, 0.5, root, 0.9f}, {0.06, 0.5, root + 7, 0.6f}, {0.12, 0.5, root + 12, 0.5f}}, 0.2);
    return Sequence(name.c_str(), Bell(0.7f), {{0, 0.5, root, 0.9f}, {0.05, 0.4, root + 12, 0.35f}}, 0.15);
}

AudioClipPtr MakePurchased() {
    return Sequence("purchased", Bell(0.5f), {{0, 0.08, 83, 0.8f}, {0.09, 0.45, 88, 0.9f}}, 0.1);
}

AudioClipPtr MakeUpgrade() {
    // Each short note outlasts the start of the next by 0.01 s, and its release carries on
    // beneath, so the run has no gaps.
    return Sequence("upgrade", Pluck(),
                    {{0, 0.09, 72, 0.8f}, {0.08, 0.09, 76, 0.8f}, {0.16, 0.09, 79, 0.85f}, {0.24, 0.35, 84, 0.9f}},
                    0.1);
}

AudioClipPtr MakeNotEnoughCoin() {
    return Sequence("notEnoughCoin", Buzzer(), {{0, 0.12, 57, 0.8f}, {0.16, 0.2, 54, 0.8f}}, 0.02, 0.6f);
}

AudioClipPtr MakeBoost() {
    Samples s = Silence(0.8);
    double phase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // The pitch climbs two octaves in 0.7 s: 200 Hz at the start, 400 at 0.35 s and 800 at 0.7
        // s.
        const double hz = 200 * std::pow(4.0, t / 0.7);
        // Full level is reached after 1/30 s, while a straight fall ends at zero with the buffer;
        // halfway, at 0.4 s, the value is 0.5.
        const float env = static_cast<float>(std::min(t * 30, 1.0) * std::max(0.0, 1 - t / 0.8));
        s[i] = (Sin(phase) + 0.5f * Sin(phase * 2) + 0.25f * Sin(phase * 3)) * env * (0.75f + 0.25f * Sin(14 * t));
        // The phase is summed step by step because the frequency keeps changing; multiplying hz by
        // t would give the wrong pitch.
        phase += hz / kRate;
    }
    FadeEdges(s, 0.001, 0.02);
    return ToClip("boost", s, 0.7f);
}

AudioClipPtr MakeMenuBegin() {
    // The chord is rolled: notes enter 0.07 s apart and are held long enough to sound together.
    return Sequence("menuBegin", Bell(1.2f),
                    {{0, 0.8, 67, 0.7f}, {0.07, 0.8, 71, 0.6f}, {0.14, 0.8, 74, 0.6f}, {0.21, 0.9, 79, 0.8f}}, 0.3);
}

AudioClipPtr MakeReward() {
    return Sequence("reward", Bell(0.4f), {{0, 0.07, 84, 0.7f}, {0.08, 0.07, 88, 0.75f}, {0.16, 0.45, 91, 0.9f}}, 0.1);
}

}  // namespace bowhold::synth
