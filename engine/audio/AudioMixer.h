#pragma once
// The voices of every channel and how they advance. A channel has at most one main voice (Play)
// and any number of one-shots; its volume and mute apply to all of them. Muted or silent voices
// still advance, so a muted loop keeps its place.
//
// Not thread-safe: the SDL backend calls it under the audio device lock.

#include <cstddef>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace bowhold {

struct ChannelStatus {
    bool playing = false;  // the main voice is playing (not paused, not finished)
    bool paused = false;
    double time = 0;       // seconds into the main voice's clip
    std::string clip;      // the main voice's clip, empty when there is none
};

struct ChannelMix {
    float volume = 1;  // 0..1
    bool mute = false;
    bool loop = false;
};

class AudioMixer {
public:
    // Restarts the main voice from the beginning, or resumes it if it is paused on the same clip.
    void Play(int channel, const AudioClipPtr& clip, const ChannelMix& mix);
    void PlayOneShot(int channel, const AudioClipPtr& clip, float volumeScale, const ChannelMix& mix);
    void Pause(int channel);
    void UnPause(int channel);
    void Stop(int channel);
    void StopMain(int channel);
    void SetVolume(int channel, float volume);
    void SetMute(int channel, bool mute);
    void SetLoop(int channel, bool loop);
    void SetTime(int channel, double seconds);
    ChannelStatus Status(int channel) const;

    // Adds `frames` mono samples of every voice into out; with a null out, only advances them.
    void Mix(float* out, int frames);
    // Drops finished voices. Called from the game thread, so the mixer never frees a clip.
    void Reap();
    size_t voiceCount() const { return voices_.size(); }
    size_t activeVoiceCount() const;

private:
    struct Voice {
        int channel = 0;
        bool oneShot = false;
        AudioClipPtr clip;
        size_t pos = 0;
        float scale = 1;
        float gain = -1;  // last applied gain; negative until the first block
        ChannelMix mix;
        bool paused = false;
        bool finished = false;
    };

    Voice* Main(int channel);
    const Voice* Main(int channel) const;
    void MixVoice(Voice& v, float* out, int frames);
    static void AdvanceVoice(Voice& v, int frames);

    std::vector<Voice> voices_;
};

}  // namespace bowhold
