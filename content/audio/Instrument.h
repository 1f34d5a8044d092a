#pragma once
// A synthesised instrument: how one note (or one drum hit) sounds. Notes are rendered on their
// own, with their release tail, and then added into a track.

#include <array>
#include <cstdint>

#include "content/audio/Synth.h"

namespace bowhold::synth {

enum class Wave : uint8_t {
    Additive,  // harmonics with their own amplitudes; higher ones fade faster
    Fm,        // two-operator FM, index falling over the note
    Saw,       // band-limited saw through a low-pass that opens with the envelope
    Square,    // band-limited square, same filter
    Kick, Snare, Hat, Shaker, Tom, Crash,  // drums: the pitch is ignored except by Tom
};

struct Instrument {
    Wave wave = Wave::Additive;
    float attack = 0.005f, decay = 0.2f, sustain = 0.6f, release = 0.15f;  // seconds / level
    float gain = 1;
    std::array<float, 6> harmonics{1, 0, 0, 0, 0, 0};  // Additive
    float harmonicDecay = 0;                             // Additive: extra decay rate per harmonic number
    float fmRatio = 1, fmIndex = 0, fmIndexDecay = 0;    // Fm: modulator ratio, index (radians), its decay rate
    float cutoff = 0, cutoffEnv = 0;                     // Saw/Square: low-pass Hz, plus Hz at the envelope's peak
    float vibratoHz = 0, vibratoCents = 0, vibratoDelay = 0.15f;
    float tremoloHz = 0, tremoloDepth = 0;
    float drumPitch = 120;  // Tom, Kick: base frequency in Hz
};

// How long a note held for `seconds` really sounds before its release: a note that decays to
// nothing is silent after its decay however long it is held.
double EffectiveGate(const Instrument& in, double seconds);
// One note of `seconds` held, plus the release. Velocity scales the level.
Samples RenderNote(const Instrument& in, double midi, double seconds, float velocity, uint32_t seed = 1);

}  // namespace bowhold::synth
