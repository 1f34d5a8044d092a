#pragma once
// Plays nothing and records every request, so a test can check that "the explosion played once".
// Voices still advance by the real time of each frame, so isPlaying and time behave as on a device.
// It is also the backend of a game with no sound device, which may play for hours: it counts every
// request but keeps only the latest ones, so its memory stays bounded.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/audio/IAudioBackend.h"

namespace bowhold {

enum class AudioEventKind { Play, OneShot, Pause, UnPause, Stop, Volume, Mute, Loop };

struct AudioEvent {
    AudioEventKind kind = AudioEventKind::Play;
    std::string clip;   // the clip played, or the channel's current clip
    int channel = 0;
    float volume = 0;   // the gain heard: channel volume, times the scale for a one-shot
    float scale = 1;    // a one-shot's volume scale
    bool loop = false;
    bool mute = false;
    uint64_t frame = 0;
};

class RecordingAudioBackend final : public IAudioBackend {
public:
    static constexpr size_t kDefaultKeptEvents = 2048;

    // Keeps at least the last `keptEvents` events (and never more than twice as many).
    explicit RecordingAudioBackend(size_t keptEvents = kDefaultKeptEvents);

    const char* name() const override { return "recording"; }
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

    // The latest events, oldest first.
    const std::vector<AudioEvent>& events() const { return events_; }
    // Kept events of a kind, of one clip when clip is not empty.
    std::vector<AudioEvent> Find(AudioEventKind kind, std::string_view clip = {}) const;
    // Every event since the start or the last Clear, kept or not.
    int Count(AudioEventKind kind, std::string_view clip = {}) const;
    // Plays and one-shots of a clip together: how often it was started.
    int Starts(std::string_view clip) const;
    void Clear();
    uint64_t frame() const { return frame_; }
    const AudioMixer& mixer() const { return mixer_; }

private:
    void Record(AudioEventKind kind, int channel, std::string clip, const ChannelMix& mix, float scale = 1);
    ChannelMix CurrentMix(int channel) const;

    AudioMixer mixer_;
    size_t keptEvents_;
    std::vector<AudioEvent> events_;
    // Totals by kind and clip: as many entries as clips, however long the game runs.
    std::map<std::pair<AudioEventKind, std::string>, int64_t, std::less<>> counts_;
    std::unordered_map<int, ChannelMix> channels_;  // last known settings, for the records
    uint64_t frame_ = 0;
    double pendingFrames_ = 0;  // fraction of a sample carried between frames
};

}  // namespace bowhold
