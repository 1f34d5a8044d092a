/*
 * Gives a runtime its one audio backend and keeps that backend's clock in step with the runtime.
 * The choice falls from the SDL device to the recording backend, so playback requests have
 * somewhere to go even without sound hardware; each frame start then passes on the frame number
 * and unscaled delta.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/Runtime.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/audio/SdlAudioBackend.h"

namespace bowhold {

AudioSystem::AudioSystem(std::unique_ptr<IAudioBackend> backend) : backend_(std::move(backend)) {
    if (!backend_) backend_ = std::make_unique<RecordingAudioBackend>();
}

std::unique_ptr<IAudioBackend> AudioSystem::MakeBackend(bool headless) {
    if (!headless)
        if (auto sdl = SdlAudioBackend::Open()) return sdl;
    return std::make_unique<RecordingAudioBackend>();
}

AudioSystem& AudioSystem::Ensure(Runtime& runtime) {
    if (auto* s = runtime.GetSystem<AudioSystem>()) return *s;
    auto* s = runtime.AddSystem<AudioSystem>(MakeBackend(runtime.options().headless));
    // The new backend learns the current frame number at once instead of at the next FrameStart; a
    // delta of 0 moves no voice.
    s->backend_->BeginFrame(runtime.time().frameCount, 0);
    return *s;
}

RecordingAudioBackend& AudioSystem::InstallRecording(Runtime& runtime) {
    AudioSystem& s = Ensure(runtime);
    auto rec = std::make_unique<RecordingAudioBackend>();
    RecordingAudioBackend& out = *rec;
    s.SetBackend(std::move(rec));
    out.BeginFrame(runtime.time().frameCount, 0);
    return out;
}

void AudioSystem::SetBackend(std::unique_ptr<IAudioBackend> backend) {
    // Null leaves the old backend in place, so backend() can dereference without a check.
    if (backend) backend_ = std::move(backend);
}

RecordingAudioBackend* AudioSystem::recording() const { return dynamic_cast<RecordingAudioBackend*>(backend_.get()); }

void AudioSystem::FrameStart(Runtime& runtime) {
    backend_->BeginFrame(runtime.time().frameCount, runtime.time().unscaledDeltaTime);
}

}  // namespace bowhold
