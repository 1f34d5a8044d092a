#pragma once
// Plays through SDL's audio device. The device callback mixes every voice; the game thread
// changes voices only under the device lock. Finished voices are dropped on the game thread
// (BeginFrame), so the mixer thread never frees a clip.

#include <SDL.h>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/IAudioBackend.h"

namespace bowhold {

class SdlAudioBackend final : public IAudioBackend {
public:
    // Opens the default device; when that fails, retries with SDL's dummy driver.
    // Null when no device opens at all.
    static std::unique_ptr<SdlAudioBackend> Open();
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    const char* name() const override { return "sdl"; }
    const std::string& driver() const { return driver_; }
    void BeginFrame(uint64_t frame, double realDeltaSeconds) override;

    void Play(int channel, const AudioClipPtr& clip, const ChannelMix& mix) override;
    void PlayOneShot(int channel, const AudioClipPtr& clip, float volumeScale, const ChannelMix& mix) override;
    void Pause(int channel) override;
    void UnPause(int channel) override;
    void Stop(int channel) override;
    void SetVolume(int channel, float volume) override;
    void SetMute(int channel, bool mute) override;
    void SetLoop(int channel, bool loop) override;
    void SetTime(int channel, double seconds) override;
    ChannelStatus Status(int channel) const override;
    void Release(int channel) override;

    // Samples per channel mixed by the device callback so far, and the loudest output sample.
    uint64_t mixedFrames() const { return mixedFrames_.load(); }
    float peak() const { return peak_.load(); }
    size_t voiceCount() const;

private:
    SdlAudioBackend() = default;
    bool OpenDevice();
    static void Callback(void* self, Uint8* stream, int len);
    void Fill(float* out, int frames);

    class Lock;
    SDL_AudioDeviceID device_ = 0;
    int outChannels_ = 2;
    std::string driver_;
    AudioMixer mixer_;
    std::vector<float> scratch_;  // mono mix, sized at open
    std::atomic<uint64_t> mixedFrames_{0};
    std::atomic<float> peak_{0};
};

}  // namespace bowhold
