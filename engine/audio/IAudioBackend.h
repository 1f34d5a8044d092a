#pragma once
// Where the audio system's channels end up: a sound device, or a recording for tests and headless
// runs. A channel is an AudioSource, named by its instance id. Volumes arrive already clamped.

#include <cstdint>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"

namespace bowhold {

class IAudioBackend {
public:
    virtual ~IAudioBackend() = default;
    virtual const char* name() const = 0;
    // Once a frame before game code runs: the frame's number and the real seconds since the last.
    virtual void BeginFrame(uint64_t frame, double realDeltaSeconds) = 0;

    virtual void Play(int channel, const AudioClipPtr& clip, const ChannelMix& mix) = 0;
    virtual void PlayOneShot(int channel, const AudioClipPtr& clip, float volumeScale, const ChannelMix& mix) = 0;
    virtual void Pause(int channel) = 0;
    virtual void UnPause(int channel) = 0;
    virtual void Stop(int channel) = 0;
    virtual void SetVolume(int channel, float volume) = 0;
    virtual void SetMute(int channel, bool mute) = 0;
    virtual void SetLoop(int channel, bool loop) = 0;
    virtual void SetTime(int channel, double seconds) = 0;
    virtual ChannelStatus Status(int channel) const = 0;
    // The channel's source is gone: its voices end without a record.
    virtual void Release(int channel) = 0;
};

}  // namespace bowhold
