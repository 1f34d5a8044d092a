/*
 * Turns a TrackDef into one loop of 16-bit samples. ParsePattern expands each part's text into
 * timed notes, RenderPart synthesises them and adds them to a buffer exactly one loop long, and
 * ComposePcm mixes the dry and echoed buffers and normalises the result. ComposeTrack does this at
 * once, while DeferTrack wraps the same work in a callback.
 */
#include "content/audio/MusicTrack.h"

#include <algorithm>
#include <map>
#include <sstream>
#include <stdexcept>
#include <tuple>

namespace bowhold::synth {

namespace {

// Reads the leading integer, then treats the rest as accidentals, which may stack. In Enemy1's
// lead (root 55, octave 1) "4" gives 55 + 12 + 7 = 74.
int DegreeToMidi(const std::string& token, const TrackDef& track, int octave) {
    size_t used = 0;
    int degree = 0;
    try {
        degree = std::stoi(token, &used);
    } catch (const std::exception&) {
        throw std::invalid_argument("bad note '" + token + "' in " + track.name);
    }
    int shift = 0;
    for (size_t i = used; i < token.size(); ++i) {
        if (token[i] == '#') ++shift;
        else if (token[i] == 'b') --shift;
        else throw std::invalid_argument("bad note '" + token + "' in " + track.name);
    }
    // Rounds down, unlike plain integer division, so idx stays within 0 to 6 for negative degrees:
    // -3 gives oct -1 and idx 4, -7 gives -1 and 0, -8 gives -2 and 6.
    const int oct = degree >= 0 ? degree / 7 : -((-degree + 6) / 7);
    const int idx = degree - oct * 7;
    return track.rootMidi + 12 * (octave + oct) + track.scale[idx] + shift;
}

std::vector<std::string> Tokens(const char* pattern) {
    std::string text(pattern);
    std::replace(text.begin(), text.end(), '|', ' ');
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string t; in >> t;) {
        if (t.size() > 1 && t[0] == '.') out.insert(out.end(), static_cast<size_t>(std::stoi(t.substr(1))), ".");
        else out.push_back(t);
    }
    return out;
}

// One token's onsets: drum hits or chord tones.
void AddOnsets(const std::string& t, int step, const TrackPart& part, const TrackDef& track,
               std::vector<NoteEvent>& out) {
    if (t == "x" || t == "o") {
        out.push_back({step, 1, 0, part.velocity * (t == "x" ? 1.0f : 0.5f)});
        return;
    }
    std::istringstream tones(t);
    for (std::string d; std::getline(tones, d, '/');)
        out.push_back({step, 1, DegreeToMidi(d, track, part.octave), part.velocity});
}

struct Rendered {
    const Instrument* inst;
    int midi;
    size_t gate;  // samples actually held
    float velocity;
    bool operator<(const Rendered& o) const {
        return std::tie(inst, midi, gate, velocity) < std::tie(o.inst, o.midi, o.gate, o.velocity);
    }
};

void RenderPart(const TrackPart& part, const TrackDef& track, Samples& into) {
    const int totalSteps = track.bars * track.beatsPerBar * part.stepsPerBeat;
    const double stepSeconds = 60.0 / track.bpm / part.stepsPerBeat;
    // Patterns repeat, so most notes are copies of one already rendered.
    std::map<Rendered, Samples> cache;
    for (const NoteEvent& e : ParsePattern(part, track, totalSteps)) {
        // Holding 92% of the written length leaves a small gap, so repeated notes are heard apart.
        const double gate = EffectiveGate(*part.instrument, e.length * stepSeconds * 0.92);
        // The key covers every RenderNote argument that varies. The gate is compared in whole
        // samples, so rounding noise in the double cannot cause a miss.
        Rendered key{part.instrument, e.midi, ToSamples(gate), e.velocity};
        auto it = cache.find(key);
        if (it == cache.end()) it = cache.emplace(key, RenderNote(*part.instrument, e.midi, gate, e.velocity, 7)).first;
        // The offset comes from the absolute step, not a running sum, so rounding does not build
        // up over the track.
        AddInto(into, it->second, ToSamples(e.step * stepSeconds), 1.0f, true);
    }
}

}  // namespace

std::vector<NoteEvent> ParsePattern(const TrackPart& part, const TrackDef& track, int totalSteps) {
    const std::vector<std::string> tokens = Tokens(part.pattern);
    if (tokens.empty()) return {};
    std::vector<NoteEvent> out;
    size_t lastOnset = 0;  // first event of the most recent onset
    for (int step = 0; step < totalSteps; ++step) {
        const std::string& t = tokens[static_cast<size_t>(step) % tokens.size()];
        if (t == ".") {
            // Points past the last event, so a "-" after a rest extends nothing.
            lastOnset = out.size();
            continue;
        }
        if (t == "-") {
            // Lengthens all tones of a chord together. A pattern that starts with "-" holds its
            // own last note when it repeats.
            for (size_t i = lastOnset; i < out.size(); ++i) ++out[i].length;
            continue;
        }
        lastOnset = out.size();
        AddOnsets(t, step, part, track, out);
    }
    return out;
}

double TrackSeconds(const TrackDef& track) { return track.bars * track.beatsPerBar * 60.0 / track.bpm; }

namespace {

std::vector<int16_t> ComposePcm(const TrackDef& track) {
    const size_t length = ToSamples(TrackSeconds(track));
    Samples dry(length, 0.0f), wet(length, 0.0f);
    for (const TrackPart& part : track.parts) RenderPart(part, track, part.echo ? wet : dry);
    // Three quarters of a beat: 0.3 s at 150 bpm.
    const size_t delay = ToSamples(0.75 * 60.0 / track.bpm);
    for (size_t i = 0; i < length; ++i) {
        // Both taps read wet and write dry, so echoes never feed back. Adding length before
        // subtracting keeps the unsigned index from going below zero, and the modulo carries late
        // echoes round to the loop's start.
        const float echo = 0.32f * wet[(i + length - delay % length) % length] +
                           0.12f * wet[(i + 2 * length - (2 * delay) % length) % length];
        dry[i] += wet[i] + echo;
    }
    return ToPcm(dry, 0.8f);
}

}  // namespace

AudioClipPtr ComposeTrack(const TrackDef& track) { return AudioClip::FromInt16(track.name, ComposePcm(track)); }

// The callback owns a copy of the track, but the instruments and pattern text behind its pointers
// must still exist when it runs. A bad token throws then, not here.
AudioClipPtr DeferTrack(const TrackDef& track) {
    return AudioClip::Deferred(track.name, ToSamples(TrackSeconds(track)), [track] { return ComposePcm(track); });
}

}  // namespace bowhold::synth
