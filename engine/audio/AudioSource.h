#pragma once
// A channel: one clip played with Play (looping or not) plus any number of one-shots, all under
// the channel's volume and mute. Hiding the object or disabling the source stops it.
// Volumes are clamped to 0..1 (a non-finite value counts as 0).
// The settings live here; the audio system's backend does the playing.

#include "engine/Behaviour.h"
#include "engine/audio/AudioClip.h"

namespace bowhold {

class AudioSystem;
class IAudioBackend;
struct ChannelMix;

class AudioSource : public Behaviour {
public:
    ~AudioSource() override;

    const AudioClipPtr& clip() const { return clip_; }
    // Takes effect at the next Play.
    void SetClip(AudioClipPtr clip) { clip_ = std::move(clip); }
    float volume() const { return volume_; }
    void SetVolume(float volume);
    bool loop() const { return loop_; }
    void SetLoop(bool loop);
    bool mute() const { return mute_; }
    void SetMute(bool mute);
    bool playOnAwake = false;  // play the clip each time the source is enabled

    // From the start; or, when paused on the same clip, from where it paused. No clip: nothing.
    void Play();
    void Pause();
    void UnPause();
    void Stop();
    // The clip once, over whatever else the channel plays, at volume × volumeScale (0..1).
    void PlayOneShot(const AudioClipPtr& clip, float volumeScale = 1.0f);
    bool isPlaying() const;
    // Seconds into the playing clip; setting it seeks (within the clip).
    double time() const;
    void SetTime(double seconds);
    int channel() const { return GetInstanceID(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    AudioSystem* System() const;
    IAudioBackend* Backend() const;
    IAudioBackend* StartBackend();  // Backend(), and from now on changes reach it
    ChannelMix Mix() const;

    AudioClipPtr clip_;
    float volume_ = 1;
    bool loop_ = false;
    bool mute_ = false;
    mutable AudioSystem* system_ = nullptr;
    bool used_ = false;  // the backend may hold voices of this channel
};

}  // namespace bowhold
