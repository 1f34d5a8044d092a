/*
 * Holds the voices of all channels in one list and mixes them by adding into the caller's buffer.
 * Stopping or running out only marks a voice finished; lookups and mixing then pass over it until
 * Reap erases it and lets go of its clip. Play ends the old main voice before adding another,
 * which keeps a channel to one. Empty clips are turned away at the door, and the position
 * arithmetic relies on that.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace bowhold {

namespace {

// Adds data[pos..] into out with a linear gain ramp; returns how many samples were written.
template <class T>
int AddRun(const T* data, size_t len, size_t pos, float* out, int frames, float& gain, float step, float unit) {
    // Needs pos below len, or the unsigned subtraction would wrap. With 100 samples, pos 90 and
    // 256 frames wanted, it writes 10.
    const int n = static_cast<int>(std::min<size_t>(len - pos, static_cast<size_t>(frames)));
    for (int i = 0; i < n; ++i) {
        out[i] += static_cast<float>(data[pos + i]) * unit * gain;
        // gain is the caller's variable, so a ramp carries on across a loop's seam.
        gain += step;
    }
    return n;
}

}  // namespace

AudioMixer::Voice* AudioMixer::Main(int channel) {
    for (Voice& v : voices_)
        if (v.channel == channel && !v.oneShot && !v.finished) return &v;
    return nullptr;
}

const AudioMixer::Voice* AudioMixer::Main(int channel) const {
    for (const Voice& v : voices_)
        if (v.channel == channel && !v.oneShot && !v.finished) return &v;
    return nullptr;
}

void AudioMixer::Play(int channel, const AudioClipPtr& clip, const ChannelMix& mix) {
    // Resuming needs the very same clip object, not an equal name. UnPause then wakes the
    // channel's paused one-shots too.
    if (Voice* m = Main(channel); m && m->paused && m->clip == clip) {
        UnPause(channel);
        SetVolume(channel, mix.volume);
        SetMute(channel, mix.mute);
        m->mix.loop = mix.loop;
        return;
    }
    StopMain(channel);
    // By now the old main voice is stopped, so a null or empty clip just silences it. An empty
    // looping clip would keep MixVoice's loop from ever ending and make AdvanceVoice divide by
    // zero.
    if (!clip || clip->samples() == 0) return;
    Voice v;
    v.channel = channel;
    v.clip = clip;
    v.mix = mix;
    voices_.push_back(std::move(v));
}

void AudioMixer::PlayOneShot(int channel, const AudioClipPtr& clip, float volumeScale, const ChannelMix& mix) {
    if (!clip || clip->samples() == 0) return;
    Voice v;
    v.channel = channel;
    v.oneShot = true;
    v.clip = clip;
    v.scale = volumeScale;
    v.mix = mix;
    // SetLoop reaches only the main voice, so a looping one-shot could not be told to finish its
    // round.
    v.mix.loop = false;
    voices_.push_back(std::move(v));
}

void AudioMixer::Pause(int channel) {
    for (Voice& v : voices_)
        if (v.channel == channel) v.paused = true;
}

void AudioMixer::UnPause(int channel) {
    for (Voice& v : voices_)
        if (v.channel == channel) v.paused = false;
}

void AudioMixer::Stop(int channel) {
    // Ends the one-shots as well, unlike StopMain.
    for (Voice& v : voices_)
        if (v.channel == channel) v.finished = true;
}

void AudioMixer::StopMain(int channel) {
    if (Voice* m = Main(channel)) m->finished = true;
}

void AudioMixer::SetVolume(int channel, float volume) {
    for (Voice& v : voices_)
        if (v.channel == channel) v.mix.volume = volume;
}

void AudioMixer::SetMute(int channel, bool mute) {
    for (Voice& v : voices_)
        if (v.channel == channel) v.mix.mute = mute;
}

void AudioMixer::SetLoop(int channel, bool loop) {
    if (Voice* m = Main(channel)) m->mix.loop = loop;
}

void AudioMixer::SetTime(int channel, double seconds) {
    Voice* m = Main(channel);
    // Written as a negation so that NaN is refused along with negative times.
    if (!m || !(seconds >= 0)) return;
    const auto pos = static_cast<size_t>(seconds * AudioClip::kFrequency);
    // A time past the end lands on the last sample: 2 seconds into a clip of 44100 samples gives
    // 44099. The voice then finishes or loops in the next block.
    m->pos = std::min(pos, m->clip->samples() - 1);
}

ChannelStatus AudioMixer::Status(int channel) const {
    ChannelStatus s;
    if (const Voice* m = Main(channel)) {
        s.playing = !m->paused;
        s.paused = m->paused;
        s.time = static_cast<double>(m->pos) / AudioClip::kFrequency;
        s.clip = m->clip->name();
    }
    return s;
}

size_t AudioMixer::activeVoiceCount() const {
    return static_cast<size_t>(std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.finished; }));
}

void AudioMixer::Mix(float* out, int frames) {
    if (frames <= 0) return;
    for (Voice& v : voices_) {
        // A paused voice keeps its position, while a muted one goes on through MixVoice with a
        // target gain of 0.
        if (v.finished || v.paused) continue;
        if (out) MixVoice(v, out, frames);
        else AdvanceVoice(v, frames);
    }
}

void AudioMixer::AdvanceVoice(Voice& v, int frames) {
    const size_t len = v.clip->samples();
    v.pos += static_cast<size_t>(frames);
    if (v.pos < len) return;
    // A block can span several rounds of a short clip: 100 samples at position 90 plus 256 frames
    // gives 346, which wraps to 46.
    if (v.mix.loop) v.pos %= len;
    else v.finished = true;
}

void AudioMixer::MixVoice(Voice& v, float* out, int frames) {
    const float target = v.mix.mute ? 0.0f : std::clamp(v.mix.volume * v.scale, 0.0f, 1.0f);
    // A new voice starts at full target gain; ramping from the -1 marker would invert its first
    // samples.
    if (v.gain < 0) v.gain = target;
    // A ramp over the block keeps volume changes from clicking.
    const float step = (target - v.gain) / static_cast<float>(frames);
    const AudioClip& c = *v.clip;
    const size_t len = c.samples();
    int done = 0;
    // Each pass writes up to the clip's end or the block's end, so a short loop takes several
    // passes to fill one block.
    while (done < frames) {
        float gain = v.gain;
        int n = c.isFloat() ? AddRun(c.floatData(), len, v.pos, out + done, frames - done, gain, step, 1.0f)
                            : AddRun(c.int16Data(), len, v.pos, out + done, frames - done, gain, step, 1.0f / 32768.0f);
        v.gain = gain;
        done += n;
        v.pos += static_cast<size_t>(n);
        // Stopping short of the clip's end means the block is full, and the while condition ends
        // the loop.
        if (v.pos < len) continue;
        if (!v.mix.loop) {
            v.finished = true;
            break;
        }
        v.pos = 0;
    }
    // Set exactly, so rounding in the summed steps doesn't carry into the next block.
    v.gain = target;
}

void AudioMixer::Reap() {
    std::erase_if(voices_, [](const Voice& v) { return v.finished; });
}

}  // namespace bowhold
