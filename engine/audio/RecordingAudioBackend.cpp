/*
 * Turns playback requests into changes of the mixer's voices plus events in a bounded log, with no
 * sound output. BeginFrame first advances the voices by the real time passed, then sets the frame
 * number that later events carry. channels_ mirrors the last settings given for a channel, because
 * calls such as Pause bring none of their own to record. SetTime and Release act on the voices but
 * leave no event.
 */
#include "engine/audio/RecordingAudioBackend.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace bowhold {

// At least 1: with 0, the trim in Record would erase nothing and the log would grow without end.
RecordingAudioBackend::RecordingAudioBackend(size_t keptEvents) : keptEvents_(std::max<size_t>(keptEvents, 1)) {}

void RecordingAudioBackend::BeginFrame(uint64_t frame, double realDeltaSeconds) {
    mixer_.Reap();
    if (realDeltaSeconds > 0) {
        pendingFrames_ += realDeltaSeconds * AudioClip::kFrequency;
        // Only whole samples are mixed and the fraction waits: at 800.4 samples a frame, two
        // frames mix 800 and the third 801. The 1e-6 lets 799.9999999 count as 800, and the max
        // below drops the tiny negative rest.
        const double whole = std::floor(pendingFrames_ + 1e-6);
        pendingFrames_ = std::max(0.0, pendingFrames_ - whole);
        mixer_.Mix(nullptr, static_cast<int>(whole));
    }
    frame_ = frame;
}

void RecordingAudioBackend::Record(AudioEventKind kind, int channel, std::string clip, const ChannelMix& mix,
                                   float scale) {
    AudioEvent e;
    e.kind = kind;
    e.clip = std::move(clip);
    e.channel = channel;
    // A channel at 0.5 with a one-shot scale of 0.4 records 0.2. Mute is stored beside the volume
    // and does not lower it.
    e.volume = mix.volume * scale;
    e.scale = scale;
    e.loop = mix.loop;
    e.mute = mix.mute;
    e.frame = frame_;
    // Counted apart from the log, so totals outlive dropped events; must come before e is moved
    // away, as the key copies its clip name.
    ++counts_[{kind, e.clip}];
    // Dropping a whole block at once keeps the cost per event constant.
    if (events_.size() >= 2 * keptEvents_)
        events_.erase(events_.begin(), events_.begin() + static_cast<std::ptrdiff_t>(keptEvents_));
    // With 2048 kept, the log grows to 4096 events, then loses the oldest 2048 and holds 2049
    // after this push.
    events_.push_back(std::move(e));
}

void RecordingAudioBackend::Clear() {
    events_.clear();
    counts_.clear();
}

ChannelMix RecordingAudioBackend::CurrentMix(int channel) const {
    auto it = channels_.find(channel);
    return it == channels_.end() ? ChannelMix{} : it->second;
}

void RecordingAudioBackend::Play(int channel, const AudioClipPtr& clip, const ChannelMix& mix) {
    channels_[channel] = mix;
    mixer_.Play(channel, clip, mix);
    Record(AudioEventKind::Play, channel, clip ? clip->name() : std::string(), mix);
}

void RecordingAudioBackend::PlayOneShot(int channel, const AudioClipPtr& clip, float volumeScale,
                                        const ChannelMix& mix) {
    channels_[channel] = mix;
    mixer_.PlayOneShot(channel, clip, volumeScale, mix);
    ChannelMix once = mix;
    // A one-shot is logged as not looping even on a looping channel.
    once.loop = false;
    Record(AudioEventKind::OneShot, channel, clip ? clip->name() : std::string(), once, volumeScale);
}

void RecordingAudioBackend::Pause(int channel) {
    Record(AudioEventKind::Pause, channel, mixer_.Status(channel).clip, CurrentMix(channel));
    mixer_.Pause(channel);
}

void RecordingAudioBackend::UnPause(int channel) {
    mixer_.UnPause(channel);
    Record(AudioEventKind::UnPause, channel, mixer_.Status(channel).clip, CurrentMix(channel));
}

void RecordingAudioBackend::Stop(int channel) {
    // Recorded before the mixer acts, so the event names the clip that was stopped.
    Record(AudioEventKind::Stop, channel, mixer_.Status(channel).clip, CurrentMix(channel));
    mixer_.Stop(channel);
}

void RecordingAudioBackend::SetVolume(int channel, float volume) {
    // A channel not seen before gets default settings here, with only the volume replaced.
    channels_[channel].volume = volume;
    mixer_.SetVolume(channel, volume);
    Record(AudioEventKind::Volume, channel, mixer_.Status(channel).clip, CurrentMix(channel));
}

void RecordingAudioBackend::SetMute(int channel, bool mute) {
    channels_[channel].mute = mute;
    mixer_.SetMute(channel, mute);
    Record(AudioEventKind::Mute, channel, mixer_.Status(channel).clip, CurrentMix(channel));
}

void RecordingAudioBackend::SetLoop(int channel, bool loop) {
    channels_[channel].loop = loop;
    mixer_.SetLoop(channel, loop);
    Record(AudioEventKind::Loop, channel, mixer_.Status(channel).clip, CurrentMix(channel));
}

void RecordingAudioBackend::SetTime(int channel, double seconds) { mixer_.SetTime(channel, seconds); }

ChannelStatus RecordingAudioBackend::Status(int channel) const { return mixer_.Status(channel); }

void RecordingAudioBackend::Release(int channel) {
    mixer_.Stop(channel);
    channels_.erase(channel);
}

std::vector<AudioEvent> RecordingAudioBackend::Find(AudioEventKind kind, std::string_view clip) const {
    std::vector<AudioEvent> out;
    for (const AudioEvent& e : events_)
        if (e.kind == kind && (clip.empty() || e.clip == clip)) out.push_back(e);
    return out;
}

int RecordingAudioBackend::Count(AudioEventKind kind, std::string_view clip) const {
    int64_t total = 0;
    for (const auto& [key, count] : counts_)
        if (key.first == kind && (clip.empty() || key.second == clip)) total += count;
    return static_cast<int>(std::min<int64_t>(total, INT_MAX));
}

int RecordingAudioBackend::Starts(std::string_view clip) const {
    return Count(AudioEventKind::Play, clip) + Count(AudioEventKind::OneShot, clip);
}

}  // namespace bowhold
