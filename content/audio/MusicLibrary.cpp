/*
 * Holds the music as data: each track is a function returning a TrackDef whose parts point at
 * namespace-scope instruments. Small helpers build those instruments from a plain envelope, then
 * add harmonics, FM, a filter or modulation. Nothing is rendered here; MusicTracks hands out the
 * definitions, and the notes are parsed and synthesised later. The parts keep raw pointers to the
 * instruments and pattern literals, which works because both have static lifetime.
 */
#include "content/audio/MusicLibrary.h"

namespace bowhold::synth {

namespace {

// Semitones above the root for degrees 0 to 6. Degree 7 and up reuse the table an octave higher,
// so a table needs seven rising values below 12. Degree 2 is 4 semitones here and 3 in the other
// three scales.
constexpr std::array<int, 7> kMajor{0, 2, 4, 5, 7, 9, 11};
constexpr std::array<int, 7> kDorian{0, 2, 3, 5, 7, 9, 10};
constexpr std::array<int, 7> kHarmonicMinor{0, 2, 3, 5, 7, 8, 11};
// Degree 1 lies a single semitone above the root, the step that Boss2's bass keeps leaning on.
constexpr std::array<int, 7> kPhrygian{0, 1, 3, 5, 7, 8, 10};

// Sets only the wave, envelope and gain; the other Instrument fields keep their defaults until a
// helper below overrides them.
Instrument Make(Wave w, float a, float d, float s, float r, float gain) {
    Instrument i;
    i.wave = w;
    i.attack = a;
    i.decay = d;
    i.sustain = s;
    i.release = r;
    i.gain = gain;
    return i;
}

Instrument Additive(std::array<float, 6> h, float harmonicDecay, float a, float d, float s, float r, float gain) {
    Instrument i = Make(Wave::Additive, a, d, s, r, gain);
    i.harmonics = h;
    i.harmonicDecay = harmonicDecay;
    return i;
}

Instrument Fm(float ratio, float index, float indexDecay, float a, float d, float s, float r, float gain) {
    Instrument i = Make(Wave::Fm, a, d, s, r, gain);
    i.fmRatio = ratio;
    i.fmIndex = index;
    i.fmIndexDecay = indexDecay;
    return i;
}

Instrument Filtered(Wave w, float cutoff, float cutoffEnv, float a, float d, float s, float r, float gain) {
    Instrument i = Make(w, a, d, s, r, gain);
    i.cutoff = cutoff;
    i.cutoffEnv = cutoffEnv;
    return i;
}

// A drum token carries no scale degree (AddOnsets gives it MIDI note 0), so its pitch has to be
// set on the instrument.
Instrument Drum(Wave w, float gain, float pitch = 120) {
    Instrument i = Make(w, 0, 0, 0, 0, gain);
    i.drumPitch = pitch;
    return i;
}

// Works on a by-value copy, so it can wrap the result of another helper without changing a shared
// instrument.
Instrument WithVibrato(Instrument i, float hz, float cents) {
    i.vibratoHz = hz;
    i.vibratoCents = cents;
    return i;
}

Instrument WithTremolo(Instrument i, float hz, float depth) {
    i.tremoloHz = hz;
    i.tremoloDepth = depth;
    return i;
}

// Shared kit pieces.
const Instrument kKick = Drum(Wave::Kick, 0.9f, 48);
const Instrument kSnare = Drum(Wave::Snare, 0.45f);
const Instrument kHat = Drum(Wave::Hat, 0.22f);
const Instrument kShaker = Drum(Wave::Shaker, 0.25f);
const Instrument kTom = Drum(Wave::Tom, 0.8f, 95);
const Instrument kCrash = Drum(Wave::Crash, 0.22f);

// musicEnemy1: harp-like pluck over a hollow square-ish bass and a soft pad.
const Instrument kPluck = Additive({1, 0.5f, 0.33f, 0.2f, 0.12f, 0.08f}, 3.0f, 0.002f, 0.5f, 0.0f, 0.2f, 0.5f);
// The even harmonics are zero and the odd ones fall roughly as 1/n (1, 0.33, 0.2), the start of a
// square wave's series.
const Instrument kHollowBass = Additive({1, 0, 0.33f, 0, 0.2f, 0}, 1.0f, 0.005f, 0.25f, 0.5f, 0.08f, 0.55f);
const Instrument kSoftPad = WithTremolo(Additive({1, 0.3f, 0.1f, 0, 0, 0}, 0, 0.35f, 0.5f, 0.7f, 0.6f, 0.12f), 4.5f, 0.15f);

// The lead has 64 tokens, matching 8 bars * 4 beats * 2 steps, so it plays once. The bass (32
// tokens) and the pad (16 tokens at one step per beat) both span four bars and play twice; the
// drums repeat each bar. The trailing true sends the lead through the echo.
TrackDef Enemy1() {
    return {"musicEnemy1", 112, 4, 8, 55, kMajor,
            {{&kPluck, 1, 0.9f, 2,
              "4 - 2 4 7 - 6 7 | 8 - 6 4 1 - . 4 | 5 - 4 5 7 - 9 7 | 5 - 4 2 3 - - . |"
              "4 - 2 4 7 - 9 - | 8 - 7 6 4 - 6 8 | 9 - 7 5 4 - 2 4 | 3 - 2 1 0 - - .", true},
             {&kHollowBass, -1, 1.0f, 2,
              "0 . 0 . 4 . 0 . | 4 . 4 . 8 . 4 . | 5 . 5 . 9 . 5 . | 3 . 3 . 7 . 3 ."},
             {&kSoftPad, 0, 1.0f, 1, "0/2/4 - - - | 4/6/8 - - - | 5/7/9 - - - | 3/5/7 - - -"},
             {&kKick, 0, 1.0f, 2, "x . . . x . . ."},
             {&kSnare, 0, 0.8f, 2, ". . x . . . x ."},
             {&kHat, 0, 1.0f, 2, "x o x o x o x o"}}};
}

// musicEnemy2: FM electric bells, a plucked FM bass in octaves, shaker sixteenths.
const Instrument kBell = Fm(3.5f, 2.2f, 5.0f, 0.002f, 0.6f, 0.25f, 0.3f, 0.4f);
const Instrument kFmBass = Fm(1.0f, 2.5f, 9.0f, 0.003f, 0.18f, 0.35f, 0.06f, 0.6f);

// Seven degrees make an octave, so the bass pairs 0 and 7, 3 and 10, 6 and 13 are octave jumps.
// The shaker runs at 4 steps per beat and needs 16 tokens to fill a bar, where kick and snare need
// 8.
TrackDef Enemy2() {
    return {"musicEnemy2", 128, 4, 8, 50, kDorian,
            {{&kBell, 1, 0.9f, 2,
              "7 . 9 . 11 - 9 7 | 10 - 12 - 10 8 7 - | 11 - 9 11 14 - 11 - | 13 - 12 10 8 - . . |"
              "7 . 9 . 11 - 12 14 | 15 - 14 12 10 - 12 - | 11 - 9 7 9 11 9 7 | 6 - 8 - 7 - - .", true},
             {&kFmBass, -1, 1.0f, 2,
              "0 0 7 0 . 0 7 0 | 3 3 10 3 . 3 10 3 | 0 0 7 0 . 0 7 0 | 6 6 13 6 . 6 13 6"},
             {&kKick, 0, 1.0f, 2, "x . . x x . . ."},
             {&kSnare, 0, 0.9f, 2, ". . x . . . x ."},
             {&kShaker, 0, 1.0f, 4, "o x o x o x o x o x o x o x o x"}}};
}

// musicEnemy3: a waltz: vibrato flute over oom-pah-pah in plucks.
const Instrument kFlute = WithVibrato(Additive({1, 0.12f, 0.05f, 0, 0, 0}, 0, 0.06f, 0.2f, 0.8f, 0.12f, 0.5f), 5.2f, 18);
const Instrument kWaltzBass = Additive({1, 0.4f, 0.2f, 0.1f, 0, 0}, 2.0f, 0.003f, 0.4f, 0.0f, 0.15f, 0.6f);
const Instrument kStab = Additive({1, 0.45f, 0.25f, 0.15f, 0.1f, 0}, 6.0f, 0.002f, 0.25f, 0.0f, 0.1f, 0.18f);

// With 3 beats a bar, a bar is 6 tokens and the track 48 steps. Bass and stabs are written out in
// full because the second half has other chords. In the major scale 3# is 5 + 1 = 6 semitones, and
// the bass's -2 is 9 - 12 = -3.
TrackDef Enemy3() {
    return {"musicEnemy3", 96, 3, 8, 53, kMajor,
            {{&kFlute, 1, 0.85f, 2,
              "4 - - 2 - 4 | 5 - 3 - 2 1 | 1 - - 4 - 6 | 7 - - - . . |"
              "9 - 7 - 5 - | 8 - 5 - 3# - | 6 - 4 - 8 - | 7 - - - - .", true},
             {&kWaltzBass, -1, 1.0f, 2, "0 . . . . . | 3 . . . . . | 4 . . . . . | 0 . . . . . |"
                                        "-2 . . . . . | 1 . . . . . | -3 . . . . . | 0 . . . . ."},
             {&kStab, 0, 1.0f, 2, ". . 0/2/4 . 0/2/4 . | . . 3/5/7 . 3/5/7 . | . . 4/6/8 . 4/6/8 . | . . 0/2/4 . 0/2/4 . |"
                                  ". . 5/7/9 . 5/7/9 . | . . 1/3#/5 . 1/3#/5 . | . . 4/6/8 . 4/6/8 . | . . 0/2/4 . 0/2/4 ."},
             {&kHat, 0, 0.6f, 2, "x . o . o ."}}};
}

// musicBoss1: driving filtered saw bass, FM brass, a dark choir pad, four-on-the-floor.
const Instrument kSawBass = Filtered(Wave::Saw, 220, 900, 0.003f, 0.15f, 0.6f, 0.05f, 0.5f);
const Instrument kBrass = WithVibrato(Fm(1.0f, 3.0f, 2.5f, 0.03f, 0.2f, 0.7f, 0.12f, 0.35f), 5.5f, 10);
const Instrument kChoir = WithTremolo(Additive({1, 0.35f, 0.2f, 0.1f, 0.05f, 0}, 0, 0.4f, 0.6f, 0.75f, 0.5f, 0.1f), 5.0f, 0.2f);

// A part meant to sound once must be padded to the full track. For the toms, 112 rests plus 16
// tokens make 128 steps (8 * 4 * 4), so the fill lands in the last bar; without the rests it would
// repeat in every bar. The crash's 1 + 31 tokens cover all 32 beats.
TrackDef Boss1() {
    return {"musicBoss1", 150, 4, 8, 48, kHarmonicMinor,
            {{&kBrass, 1, 0.9f, 2,
              "7 - - 9 8 - 7 - | 5 - - 7 9 - 7 - | 3 - 5 - 7 - 10 - | 11 - 10 9 6 - - . |"
              "7 - - 9 8 - 7 4 | 5 - 7 - 12 - 11 - | 10 - 9 8 7 - 5 - | 6 - 7 - 8 - 4 -", true},
             {&kSawBass, -1, 1.0f, 2,
              "0 0 7 0 0 7 0 7 | 5 5 12 5 5 12 5 12 | 3 3 10 3 3 10 3 10 | 4 4 11 4 4 11 6 4"},
             {&kChoir, 0, 1.0f, 1, "0/2/4 - - - | 5/7/9 - - - | 3/5/7 - - - | 4/6/8 - - -"},
             {&kKick, 0, 1.0f, 2, "x . x . x . x ."},
             {&kSnare, 0, 1.0f, 2, ". . x . . . x ."},
             {&kHat, 0, 0.9f, 4, "x o x o x o x o x o x o x o x x"},
             {&kTom, 0, 0.8f, 4, ".112 x . x . x x . . x . x x x x x x"},
             {&kCrash, 0, 1.0f, 1, "x .31"}}};
}

// musicBoss2: growling low FM bass at a gallop, a square lead, taiko-like toms.
const Instrument kGrowl = Fm(0.5f, 4.5f, 3.0f, 0.002f, 0.12f, 0.5f, 0.05f, 0.55f);
const Instrument kSquareLead = WithVibrato(Filtered(Wave::Square, 900, 2200, 0.01f, 0.2f, 0.6f, 0.1f, 0.22f), 6, 12);
const Instrument kLowStrings =
    WithTremolo(Filtered(Wave::Saw, 350, 250, 0.5f, 0.5f, 0.8f, 0.6f, 0.16f), 7.0f, 0.25f);

// The crash pattern is 16 beats long, half the track, so it sounds at bars 1 and 5. In the bass,
// -1 is 10 - 12 = -2 semitones from the part's root.
TrackDef Boss2() {
    return {"musicBoss2", 165, 4, 8, 52, kPhrygian,
            {{&kSquareLead, 1, 0.9f, 2,
              "7 8 7 . 4 . 7 8 | 10 - 8 7 8 - - . | 7 8 7 . 11 . 10 8 | 6 - 8 - 10 - 8 6 |"
              "14 - 12 11 10 - 11 12 | 8 - 10 - 11 - 12 - | 11 - 10 8 7 - 8 10 | 6 - 5 - 4 - 1 -", true},
             {&kGrowl, -1, 1.0f, 4,
              "0 . 0 0 0 . 0 0 0 . 0 0 1 . 0 . | 1 . 1 1 1 . 1 1 1 . 1 1 0 . 1 . |"
              "0 . 0 0 0 . 0 0 0 . 0 0 1 . 0 . | -1 . -1 -1 -1 . -1 -1 -1 . -1 -1 0 . -1 ."},
             {&kLowStrings, 0, 1.0f, 1, "0/2/4 - - - | 1/3/5 - - - | 0/2/4 - - - | -1/1/3 - - -"},
             {&kKick, 0, 1.0f, 4, "x . . . x . x . x . . . x . x ."},
             {&kTom, 0, 1.0f, 4, ". . . . x . . . . . . . x . x x"},
             {&kCrash, 0, 1.0f, 1, "x .15"}}};
}

}  // namespace

// Built on the first call and kept until the program ends, so the reference stays valid. Patterns
// are still plain text at this point: a bad token shows up only when its track is composed.
const std::vector<TrackDef>& MusicTracks() {
    static const std::vector<TrackDef> tracks{Enemy1(), Enemy2(), Enemy3(), Boss1(), Boss2()};
    return tracks;
}

}  // namespace bowhold::synth
