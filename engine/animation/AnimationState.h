#pragma once
// Named animations playing on numbered tracks of a skeleton. Each track has a current entry and a
// queue; higher tracks pose over lower ones. Update advances every track and records what happened
// (starts, completions, ends, clip events); the skeleton takes those records and reports them after
// posing, so handlers may set animations freely.

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace bowhold {

struct TrackEntry {
    int trackIndex = 0;
    ClipPtr animation;
    bool loop = false;
    // Seconds after the previous entry of the track started (queued entries), or after being
    // added to an empty track.
    float delay = 0;
    float trackTime = 0;  // seconds since it started; negative while its delay runs
    float timeScale = 1;
    int completions = 0;  // ends of the animation reached so far (each loop counts)

    // Called at each completion and when the entry ends (replaced or cleared), after the skeleton's own listeners.
    std::function<void(TrackEntry&)> complete;
    std::function<void(TrackEntry&)> end;

    float duration() const { return animation ? animation->length : 0; }
    // Time inside the animation: wrapped when looping, held at the end otherwise.
    float AnimationTime() const;
    bool started() const { return trackTime >= 0; }
};

using TrackEntryPtr = std::shared_ptr<TrackEntry>;

enum class TrackEventType { Start, Complete, End, Event };

struct TrackEvent {
    TrackEventType type;
    TrackEntryPtr entry;
    AnimationEvent event;  // for Event only
};

class AnimationState {
public:
    // Replaces the track's current entry and drops its queue. Null animation or negative track: nothing.
    TrackEntryPtr SetAnimation(int track, ClipPtr animation, bool loop);
    // Queues an entry. With delay <= 0 it starts that many seconds before the end of the previous
    // entry (the end of its current loop when it loops); with delay > 0, that long after the previous
    // entry's start.
    TrackEntryPtr AddAnimation(int track, ClipPtr animation, bool loop, float delay);
    void ClearTrack(int track);
    void ClearTracks();
    TrackEntryPtr GetCurrent(int track) const;
    int trackCount() const { return static_cast<int>(tracks_.size()); }

    void Update(float seconds);
    std::vector<TrackEvent> TakeEvents();

private:
    struct Track {
        TrackEntryPtr current;
        std::deque<TrackEntryPtr> queue;
        bool startPending = false;  // the current entry has not passed its start yet
    };
    Track* TrackAt(int index);
    TrackEntryPtr MakeEntry(int track, ClipPtr animation, bool loop);
    void SetCurrent(Track& t, TrackEntryPtr entry);
    void Advance(Track& t, double from, double to);
    void Record(TrackEventType type, const TrackEntryPtr& e, AnimationEvent ev = {});

    std::vector<Track> tracks_;
    std::vector<TrackEvent> events_;
};

}  // namespace bowhold
