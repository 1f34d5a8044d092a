#pragma once
// The runtime's audio: owns the backend that every AudioSource plays through.
//
// Ensure() adds the system on first use: the recording backend when the runtime is headless, or
// when no sound device opens even with SDL's dummy driver; the SDL device otherwise. Whoever sets
// up a runtime should call Ensure (or InstallRecording) before the first frame: systems must not
// be added while the runtime walks its systems.

#include <memory>

#include "engine/RuntimeSystem.h"
#include "engine/audio/IAudioBackend.h"

namespace bowhold {

class RecordingAudioBackend;

class AudioSystem final : public RuntimeSystem {
public:
    explicit AudioSystem(std::unique_ptr<IAudioBackend> backend);

    static AudioSystem& Ensure(Runtime& runtime);
    // Ensure, then replace the backend with a fresh recording one (for tests).
    static RecordingAudioBackend& InstallRecording(Runtime& runtime);
    static std::unique_ptr<IAudioBackend> MakeBackend(bool headless);

    IAudioBackend& backend() { return *backend_; }
    // Voices playing on the old backend end with it.
    void SetBackend(std::unique_ptr<IAudioBackend> backend);
    // The backend when it is a recording one, else null.
    RecordingAudioBackend* recording() const;

    void FrameStart(Runtime& runtime) override;

private:
    std::unique_ptr<IAudioBackend> backend_;
};

}  // namespace bowhold
