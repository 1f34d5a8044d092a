/*
 * Plays clips on numbered tracks and notes what happened as records instead of calling anyone.
 * Update moves each current entry, Advance records the clip events and completions passed, and
 * SetCurrent records the change of entry; TakeEvents then hands the batch over. Entries are shared
 * with the caller, so a new timeScale on a returned entry takes effect in later updates.
 */
#include "engine/animation/AnimationState.h"

#include <cmath>

namespace bowhold {

namespace {
constexpr int kMaxTracks = 32;
}

float TrackEntry::AnimationTime() const {
    return animation ? animation->ClipTime(std::max(0.0, static_cast<double>(trackTime))) : 0;
}

// Grows the list up to the index asked for, which may move the tracks, so the pointer holds only
// until the next growth.
AnimationState::Track* AnimationState::TrackAt(int index) {
    if (index < 0 || index >= kMaxTracks) return nullptr;
    if (static_cast<size_t>(index) >= tracks_.size()) tracks_.resize(static_cast<size_t>(index) + 1);
    return &tracks_[static_cast<size_t>(index)];
}

TrackEntryPtr AnimationState::MakeEntry(int track, ClipPtr animation, bool loop) {
    auto e = std::make_shared<TrackEntry>();
    e->trackIndex = track;
    e->animation = std::move(animation);
    e->loop = loop;
    return e;
}

void AnimationState::Record(TrackEventType type, const TrackEntryPtr& e, AnimationEvent ev) {
    events_.push_back({type, e, std::move(ev)});
}

// The End of the old entry is recorded before the Start of the new one. A null entry, as
// ClearTrack passes, records no Start.
void AnimationState::SetCurrent(Track& t, TrackEntryPtr entry) {
    if (t.current) Record(TrackEventType::End, t.current);
    t.current = std::move(entry);
    t.startPending = true;
    if (t.current) Record(TrackEventType::Start, t.current);
}

TrackEntryPtr AnimationState::SetAnimation(int track, ClipPtr animation, bool loop) {
    Track* t = TrackAt(track);
    if (!t || !animation) return nullptr;
    t->queue.clear();
    TrackEntryPtr e = MakeEntry(track, std::move(animation), loop);
    SetCurrent(*t, e);
    return e;
}

TrackEntryPtr AnimationState::AddAnimation(int track, ClipPtr animation, bool loop, float delay) {
    Track* t = TrackAt(track);
    if (!t || !animation) return nullptr;
    TrackEntryPtr e = MakeEntry(track, std::move(animation), loop);
    const TrackEntryPtr& last = !t->queue.empty() ? t->queue.back() : t->current;
    if (!last) {
        e->delay = std::max(0.0f, delay);
        // A negative time runs the delay: 0.5 starts at -0.5, and Advance does nothing until the
        // time reaches 0. Start is recorded at once all the same.
        e->trackTime = -e->delay;
        SetCurrent(*t, e);
        return e;
    }
    // Turns a delay counted from the previous entry's end into one counted from its start. A 2 s
    // loop at 4.5 ends its third loop at 2 * (1 + 2) = 6, so -0.25 gives 5.75. An entry still
    // queued has played 0, which gives its first end.
    if (delay <= 0) {
        const float d = last->duration();
        const float played = std::max(0.0f, last->trackTime);
        if (d <= 0) delay += played;
        else if (last->loop) delay += d * (1 + std::floor(played / d));
        else delay += std::max(d, played);
    }
    e->delay = std::max(0.0f, delay);
    t->queue.push_back(e);
    return e;
}

void AnimationState::ClearTrack(int track) {
    if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return;
    Track& t = tracks_[static_cast<size_t>(track)];
    t.queue.clear();
    SetCurrent(t, nullptr);
}

void AnimationState::ClearTracks() {
    for (size_t i = 0; i < tracks_.size(); ++i) ClearTrack(static_cast<int>(i));
}

TrackEntryPtr AnimationState::GetCurrent(int track) const {
    if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return nullptr;
    return tracks_[static_cast<size_t>(track)].current;
}

void AnimationState::Advance(Track& t, double from, double to) {
    const TrackEntryPtr e = t.current;
    if (to < 0) return;
    // Read before it is cleared, so that events at time 0 fire on the first advance that reaches
    // the start and are not repeated by the next.
    const bool includeFrom = t.startPending;
    from = std::max(from, 0.0);
    t.startPending = false;
    e->animation->VisitEvents(from, to, includeFrom, e->loop, [&](const AnimationEvent& ev) {
        Record(TrackEventType::Event, e, ev);
        return true;
    });
    const int n = e->animation->CountCompletions(from, to, includeFrom, e->loop);
    for (int i = 0; i < n; ++i) {
        ++e->completions;
        Record(TrackEventType::Complete, e);
    }
}

void AnimationState::Update(float seconds) {
    if (!(seconds >= 0) || !std::isfinite(seconds)) return;
    for (Track& t : tracks_) {
        if (!t.current) continue;
        const double from = t.current->trackTime;
        const double to = from + static_cast<double>(seconds) * t.current->timeScale;
        t.current->trackTime = static_cast<float>(to);
        Advance(t, from, to);
        // The next entries start once their delay has run; what is left of the step plays on them.
        while (!t.queue.empty() && t.current->trackTime >= t.queue.front()->delay) {
            // With a delay of 1, reaching 1.25 leaves 0.25 s for the next entry, which then scales
            // it by its own timeScale.
            const double leftover = static_cast<double>(t.current->trackTime) - t.queue.front()->delay;
            TrackEntryPtr next = t.queue.front();
            t.queue.pop_front();
            SetCurrent(t, next);
            next->trackTime = static_cast<float>(leftover * next->timeScale);
            Advance(t, 0, next->trackTime);
        }
    }
}

std::vector<TrackEvent> AnimationState::TakeEvents() {
    std::vector<TrackEvent> out;
    out.swap(events_);
    return out;
}

}  // namespace bowhold
