#pragma once
// Runs routines and timers (operations called by name after a delay in game time).
// Everything here is resumed from the runtime's frame loop on the main thread.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/FrameProfile.h"
#include "engine/Routine.h"
#include "engine/Time.h"

namespace bowhold {

class Behaviour;

enum class FramePhase { Outside, Fixed, Start, Update, Routines, Late, EndOfFrame };

struct RoutineTask {
    uint64_t id = 0;
    Scheduler* scheduler = nullptr;
    Behaviour* owner = nullptr;
    Routine::Handle root;
    std::coroutine_handle<> leaf;
    WaitRequest wait;
    double until = 0;
    uint64_t registeredFrame = 0;
    FramePhase registeredPhase = FramePhase::Outside;
    bool finished = false;
    bool cancelled = false;
    bool running = false;
    std::exception_ptr error;
};

class Scheduler {
public:
    explicit Scheduler(const TimeState& time) : time_(time) {}
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    RoutineHandle Start(Behaviour* owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(Behaviour* owner);
    bool IsRunning(RoutineHandle handle) const;

    void Invoke(Behaviour* owner, std::string op, double delay, double repeatRate = -1);
    void CancelInvoke(Behaviour* owner);
    void CancelInvoke(Behaviour* owner, std::string_view op);
    bool IsInvoking(const Behaviour* owner, std::string_view op) const;

    // Owner hidden or destroyed: its routines stop and its timers are cancelled.
    void Forget(Behaviour* owner);

    void SetPhase(FramePhase phase) {
        if (profile_) profile_->Enter(phase);
        phase_ = phase;
    }
    // Benchmarks install a profile to see where the frames go; null (the default) measures nothing.
    void SetProfile(FrameProfile* profile) { profile_ = profile; }
    FrameProfile* profile() const { return profile_; }
    FramePhase phase() const { return phase_; }
    // Frame phase 5: routines and timers whose waits are over.
    void ResumeDue();
    // After LateUpdate: routines waiting for the end of the frame.
    void ResumeEndOfFrame();

    // Ends every routine and timer (runtime teardown).
    void Clear();
    size_t RoutineCount() const;
    size_t TimerCount() const { return timers_.size(); }

    // Called by WaitRequest from inside a routine.
    void Register(RoutineTask& task, WaitRequest wait);

private:
    struct Timer {
        uint64_t id;
        Behaviour* owner;
        std::string op;
        double due;
        double repeat;
        uint64_t registeredFrame;
    };

    bool IsDue(const RoutineTask& task, bool endOfFramePass) const;
    void Resume(RoutineTask& task);
    void Kill(size_t index);
    void Compact();
    void ResumeWaiting(bool endOfFrame);
    void FireTimers();

    const TimeState& time_;
    FramePhase phase_ = FramePhase::Outside;
    FrameProfile* profile_ = nullptr;
    std::vector<std::unique_ptr<RoutineTask>> tasks_;
    std::vector<Timer> timers_;
    uint64_t nextId_ = 1;
    bool iterating_ = false;
};

}  // namespace bowhold
