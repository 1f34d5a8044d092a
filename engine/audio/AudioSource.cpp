/*
 * Passes playback calls to the audio backend under this source's channel and keeps its own volume,
 * mute and loop. used_ turns true at the first Play or PlayOneShot that finds a backend. Before
 * that, setters only store their values, which Mix hands over when a sound starts, and the other
 * controls do nothing. The destructor releases the channel only if it was used.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/audio/AudioSystem.h"

namespace bowhold {

namespace {
// std::clamp would let NaN through, so NaN and both infinities become 0.
float Clamp01(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; }
}  // namespace

AudioSource::~AudioSource() {
    if (used_ && system_) system_->backend().Release(channel());
}

AudioSystem* AudioSource::System() const {
    // Cached once found; with no game object it stays null and a later call tries again.
    if (!system_ && gameObject()) system_ = &AudioSystem::Ensure(runtime());
    return system_;
}

IAudioBackend* AudioSource::Backend() const { return System() ? &system_->backend() : nullptr; }

IAudioBackend* AudioSource::StartBackend() {
    IAudioBackend* b = Backend();
    // Becomes true only with a backend in hand, when system_ is already cached, so methods that
    // check used_ can use Backend() without a null test.
    used_ = used_ || b;
    return b;
}

ChannelMix AudioSource::Mix() const { return ChannelMix{volume_, mute_, loop_}; }

void AudioSource::SetVolume(float volume) {
    const float v = Clamp01(volume);
    // Compared after clamping: setting 1.5 on a source already at 1 sends nothing.
    if (v == volume_) return;
    volume_ = v;
    if (used_) Backend()->SetVolume(channel(), volume_);
}

void AudioSource::SetLoop(bool loop) {
    if (loop == loop_) return;
    loop_ = loop;
    if (used_) Backend()->SetLoop(channel(), loop_);
}

void AudioSource::SetMute(bool mute) {
    if (mute == mute_) return;
    mute_ = mute;
    if (used_) Backend()->SetMute(channel(), mute_);
}

void AudioSource::Play() {
    if (!clip_) return;
    if (IAudioBackend* b = StartBackend()) b->Play(channel(), clip_, Mix());
}

void AudioSource::Pause() {
    if (used_) Backend()->Pause(channel());
}

void AudioSource::UnPause() {
    if (used_) Backend()->UnPause(channel());
}

void AudioSource::Stop() {
    if (used_) Backend()->Stop(channel());
}

void AudioSource::PlayOneShot(const AudioClipPtr& clip, float volumeScale) {
    if (!clip) return;
    if (IAudioBackend* b = StartBackend()) b->PlayOneShot(channel(), clip, Clamp01(volumeScale), Mix());
}

bool AudioSource::isPlaying() const { return used_ && Backend()->Status(channel()).playing; }

double AudioSource::time() const { return used_ ? Backend()->Status(channel()).time : 0.0; }

void AudioSource::SetTime(double seconds) {
    if (used_) Backend()->SetTime(channel(), seconds);
}

void AudioSource::Awake() { System(); }

void AudioSource::OnEnable() {
    // Runs at every enabling, not just the first, so a source stopped by OnDisable plays again.
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace bowhold
