#pragma once
// A looping music track written as step patterns, rendered note by note into a circular buffer:
// tails that run past the end wrap to the start, so the loop has no seam.
//
// Pattern tokens, one per step: a scale degree ("0", "4", "-3", "9", with "#" or "b" to raise or
// lower it a semitone), several at once joined by "/" ("0/2/4"), "-" to hold the previous notes,
// "." for a rest, ".N" for N rests, "x" / "o" for a drum hit at full / half strength. "|" is
// only a bar line for the reader. A pattern shorter than the track repeats.

#include <array>
#include <string>
#include <vector>

#include "content/audio/Instrument.h"

namespace bowhold::synth {

struct TrackPart {
    const Instrument* instrument;
    int octave;       // octaves from the track's root
    float velocity;
    int stepsPerBeat;
    const char* pattern;
    bool echo = false;  // a dotted-eighth echo, for leads
};

struct TrackDef {
    std::string name;
    double bpm;
    int beatsPerBar;
    int bars;
    int rootMidi;
    std::array<int, 7> scale;  // semitones of the seven degrees
    std::vector<TrackPart> parts;
};

struct NoteEvent {
    int step;
    int length;  // steps
    int midi;
    float velocity;
};

// The notes of one part over `totalSteps` steps; throws std::invalid_argument on a bad token.
std::vector<NoteEvent> ParsePattern(const TrackPart& part, const TrackDef& track, int totalSteps);
double TrackSeconds(const TrackDef& track);
AudioClipPtr ComposeTrack(const TrackDef& track);
// The same clip, composed only when its samples are first read.
AudioClipPtr DeferTrack(const TrackDef& track);

}  // namespace bowhold::synth
