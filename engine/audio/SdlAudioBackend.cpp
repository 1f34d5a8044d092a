/*
 * Feeds the mixer's voices to an SDL audio device, real or dummy. Once the device is unpaused, SDL
 * calls Callback on its own thread, and Fill mixes mono chunks into scratch_ and copies each
 * sample to every output channel. Calls from the game thread reach the same mixer_ only while
 * holding Lock. peak_ and mixedFrames_ are atomic, so they can be read without it.
 */
#include "engine/audio/SdlAudioBackend.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace bowhold {
namespace {

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// ALSA reports a machine without a sound card in eight lines on stderr before SDL moves on; the
// game says it once instead. The library stays loaded, so SDL's own load shares the handler.
void QuietAlsa() {
#ifdef __linux__
    // Looked up on the first call only; a failed load is remembered too, and later calls return at
    // once.
    static void* lib = SDL_LoadObject("libasound.so.2");
    if (!lib) return;
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    auto set = reinterpret_cast<int (*)(Handler)>(SDL_LoadFunction(lib, "snd_lib_error_set_handler"));
    if (set) set(IgnoreAlsaError);
#endif
}

}  // namespace

// Holds the device lock for a scope. SDL runs the callback under the same lock, so Fill cannot run
// meanwhile. Copying is barred because a second copy would unlock twice.
class SdlAudioBackend::Lock {
public:
    explicit Lock(SDL_AudioDeviceID d) : d_(d) { SDL_LockAudioDevice(d_); }
    ~Lock() { SDL_UnlockAudioDevice(d_); }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

private:
    SDL_AudioDeviceID d_;
};

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open() {
    std::unique_ptr<SdlAudioBackend> b(new SdlAudioBackend());
    QuietAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        if (b->OpenDevice()) return b;
        // SDL picks its driver at init, so the subsystem is closed before the dummy hint below can
        // take effect.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    // No usable device (a machine without sound): the dummy driver keeps the same code paths.
    std::fprintf(stderr, "bowhold: no sound device (%s); playing without sound\n", SDL_GetError());
    // Override priority also beats a driver set in the environment, which a normal hint would not.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
    if (b->OpenDevice()) return b;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
}

bool SdlAudioBackend::OpenDevice() {
    SDL_AudioSpec want{};
    want.freq = AudioClip::kFrequency;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &SdlAudioBackend::Callback;
    // SDL keeps this raw pointer as long as the device is open, so the object must stay at its
    // address.
    want.userdata = this;
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts to whatever the hardware wants.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    // device_ stays 0, which tells the destructor to close and quit nothing; Open balances the
    // init itself.
    if (device_ == 0) return false;
    outChannels_ = std::max<int>(1, have.channels);
    scratch_.assign(std::max<int>(have.samples, 256), 0.0f);
    const char* drv = SDL_GetCurrentAudioDriver();
    driver_ = drv ? drv : "";
    // A device opens paused. This comes last because the callback may run from here on and needs
    // outChannels_ and scratch_ set.
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

SdlAudioBackend::~SdlAudioBackend() {
    if (device_ == 0) return;
    // Closing ends the callback before the members it uses are destroyed.
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioBackend::Callback(void* self, Uint8* stream, int len) {
    auto* b = static_cast<SdlAudioBackend*>(self);
    // len is in bytes: 8192 with two channels of 4-byte floats makes 1024 frames.
    const int frames = len / static_cast<int>(sizeof(float)) / b->outChannels_;
    b->Fill(reinterpret_cast<float*>(stream), frames);
}

// Runs on SDL's audio thread with the device lock held.
void SdlAudioBackend::Fill(float* out, int frames) {
    float peak = peak_.load(std::memory_order_relaxed);
    const int chunk = static_cast<int>(scratch_.size());
    // A request may exceed the scratch buffer: 1500 frames with 1024 samples of scratch take
    // passes of 1024 and 476, without allocating on this thread.
    for (int done = 0; done < frames; done += chunk) {
        const int n = std::min(chunk, frames - done);
        std::fill_n(scratch_.data(), n, 0.0f);
        mixer_.Mix(scratch_.data(), n);
        float* dst = out + static_cast<size_t>(done) * outChannels_;
        for (int i = 0; i < n; ++i) {
            // Clamped before the peak is taken, so peak() never passes 1.
            const float s = std::clamp(scratch_[i], -1.0f, 1.0f);
            peak = std::max(peak, std::fabs(s));
            for (int c = 0; c < outChannels_; ++c) dst[i * outChannels_ + c] = s;
        }
    }
    peak_.store(peak, std::memory_order_relaxed);
    mixedFrames_.fetch_add(static_cast<uint64_t>(std::max(frames, 0)), std::memory_order_relaxed);
}

// Both arguments go unused: the device callback moves the voices on, not the frame clock.
void SdlAudioBackend::BeginFrame(uint64_t, double) {
    Lock l(device_);
    mixer_.Reap();
}

void SdlAudioBackend::Play(int channel, const AudioClipPtr& clip, const ChannelMix& mix) {
    // Samples are made here, not on the device's thread while it must fill its buffer.
    if (clip) clip->Prepare();
    Lock l(device_);
    mixer_.Play(channel, clip, mix);
}

void SdlAudioBackend::PlayOneShot(int channel, const AudioClipPtr& clip, float volumeScale, const ChannelMix& mix) {
    if (clip) clip->Prepare();
    Lock l(device_);
    mixer_.PlayOneShot(channel, clip, volumeScale, mix);
}

void SdlAudioBackend::Pause(int channel) {
    Lock l(device_);
    mixer_.Pause(channel);
}

void SdlAudioBackend::UnPause(int channel) {
    Lock l(device_);
    mixer_.UnPause(channel);
}

void SdlAudioBackend::Stop(int channel) {
    Lock l(device_);
    mixer_.Stop(channel);
}

void SdlAudioBackend::SetVolume(int channel, float volume) {
    Lock l(device_);
    mixer_.SetVolume(channel, volume);
}

void SdlAudioBackend::SetMute(int channel, bool mute) {
    Lock l(device_);
    mixer_.SetMute(channel, mute);
}

void SdlAudioBackend::SetLoop(int channel, bool loop) {
    Lock l(device_);
    mixer_.SetLoop(channel, loop);
}

void SdlAudioBackend::SetTime(int channel, double seconds) {
    Lock l(device_);
    mixer_.SetTime(channel, seconds);
}

ChannelStatus SdlAudioBackend::Status(int channel) const {
    // Reading needs the lock too, since the callback may be advancing the voices.
    Lock l(device_);
    return mixer_.Status(channel);
}

void SdlAudioBackend::Release(int channel) {
    Lock l(device_);
    mixer_.Stop(channel);
}

size_t SdlAudioBackend::voiceCount() const {
    Lock l(device_);
    return mixer_.activeVoiceCount();
}

}  // namespace bowhold
