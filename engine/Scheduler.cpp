/*
 * Runs routines and delayed calls from the frame loop. A started routine runs at once until it
 * waits or ends; a wait is stored in the routine's task, and a later pass resumes the task when
 * that wait is over. A routine awaiting another shares its task, whose leaf marks the innermost
 * one, where the task resumes. Kill ends a single task, blanking its slot during a pass and
 * erasing it otherwise.
 */
#include "engine/Scheduler.h"

#include <algorithm>

#include "engine/Behaviour.h"

namespace bowhold {

namespace {
// Lets a wait end in this frame when rounding leaves the clock a hair short of its due time.
constexpr double kTimeEpsilon = 1e-6;
}

// --- coroutine plumbing

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(std::coroutine_handle<promise_type> h) noexcept {
    promise_type& p = h.promise();
    // The outer routine becomes the leaf again and runs on within the same resume. After an error
    // it does not: the whole task ends and Resume throws the error.
    if (p.parent && p.task && !p.task->error) {
        p.task->leaf = p.parent;
        return p.parent;
    }
    if (p.task) p.task->finished = true;
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    if (task) task->error = std::current_exception();
}

std::coroutine_handle<> Routine::await_suspend(Handle outer) noexcept {
    RoutineTask* task = outer.promise().task;
    h_.promise().task = task;
    h_.promise().parent = outer;
    if (task) task->leaf = h_;
    return h_;
}

void WaitRequest::await_suspend(Routine::Handle h) {
    RoutineTask* task = h.promise().task;
    if (task && task->scheduler) task->scheduler->Register(*task, std::move(*this));
}

// --- scheduler

Scheduler::~Scheduler() { Clear(); }

void Scheduler::Clear() {
    std::vector<std::unique_ptr<RoutineTask>> tasks;
    // Emptied first, so that destructors run by destroying a routine find no task to stop.
    tasks.swap(tasks_);
    for (auto& t : tasks)
        if (t && t->root) t->root.destroy();
    timers_.clear();
}

RoutineHandle Scheduler::Start(Behaviour* owner, Routine routine) {
    if (!routine.valid()) return {};
    auto task = std::make_unique<RoutineTask>();
    task->id = nextId_++;
    task->scheduler = this;
    task->owner = owner;
    task->root = routine.release();
    task->root.promise().task = task.get();
    task->leaf = task->root;
    task->wait.kind = WaitKind::None;
    RoutineTask* raw = task.get();
    tasks_.push_back(std::move(task));
    // The id is copied before the routine runs, since one that ends without waiting has its task
    // freed inside Resume.
    RoutineHandle handle{raw->id};
    Resume(*raw);
    return handle;
}

void Scheduler::Register(RoutineTask& task, WaitRequest wait) {
    task.wait = std::move(wait);
    task.registeredFrame = time_.frameCount;
    task.registeredPhase = phase_;
    if (task.wait.kind == WaitKind::GameTime) task.until = time_.time + task.wait.seconds;
    if (task.wait.kind == WaitKind::RealTime) task.until = time_.realtimeSinceStartup + task.wait.seconds;
}

void Scheduler::Resume(RoutineTask& task) {
    task.running = true;
    // Cleared before the resume, because the routine stores its next wait during it.
    task.wait.kind = WaitKind::None;
    task.leaf.resume();
    task.running = false;
    if (task.finished || task.cancelled || task.error) {
        std::exception_ptr error = task.error;
        auto it = std::find_if(tasks_.begin(), tasks_.end(), [&](auto& t) { return t.get() == &task; });
        if (it != tasks_.end()) Kill(static_cast<size_t>(it - tasks_.begin()));
        if (error) std::rethrow_exception(error);
    }
}

void Scheduler::Kill(size_t index) {
    auto& slot = tasks_[index];
    if (!slot) return;
    if (slot->running) {  // stopped from inside itself: ends at its next wait
        slot->cancelled = true;
        return;
    }
    Routine::Handle root = slot->root;
    // The slot lets go of the routine before it is destroyed, so destructors that call back into
    // the scheduler do not find it again.
    slot->root = {};
    if (iterating_) {
        slot.reset();  // compacted after the pass
    } else {
        tasks_.erase(tasks_.begin() + static_cast<std::ptrdiff_t>(index));
    }
    if (root) root.destroy();
}

void Scheduler::Stop(RoutineHandle handle) {
    for (size_t i = 0; i < tasks_.size(); ++i)
        if (tasks_[i] && tasks_[i]->id == handle.id) { Kill(i); return; }
}

void Scheduler::StopAll(Behaviour* owner) {
    // Backwards, because outside a pass Kill erases the slot and moves the later ones down.
    for (size_t i = tasks_.size(); i-- > 0;)
        if (tasks_[i] && tasks_[i]->owner == owner) Kill(i);
}

bool Scheduler::IsRunning(RoutineHandle handle) const {
    for (auto& t : tasks_)
        if (t && t->id == handle.id) return !t->finished && !t->cancelled;
    return false;
}

size_t Scheduler::RoutineCount() const {
    return static_cast<size_t>(std::count_if(tasks_.begin(), tasks_.end(), [](auto& t) { return t && !t->cancelled; }));
}

void Scheduler::Invoke(Behaviour* owner, std::string op, double delay, double repeatRate) {
    // The frame number keeps even a zero delay from firing before the next frame.
    timers_.push_back({nextId_++, owner, std::move(op), time_.time + delay, repeatRate, time_.frameCount});
}

void Scheduler::CancelInvoke(Behaviour* owner) {
    std::erase_if(timers_, [owner](const Timer& t) { return t.owner == owner; });
}

void Scheduler::CancelInvoke(Behaviour* owner, std::string_view op) {
    std::erase_if(timers_, [&](const Timer& t) { return t.owner == owner && t.op == op; });
}

bool Scheduler::IsInvoking(const Behaviour* owner, std::string_view op) const {
    return std::any_of(timers_.begin(), timers_.end(), [&](const Timer& t) { return t.owner == owner && t.op == op; });
}

void Scheduler::Forget(Behaviour* owner) {
    StopAll(owner);
    CancelInvoke(owner);
}

bool Scheduler::IsDue(const RoutineTask& task, bool endOfFramePass) const {
    if (task.running || task.finished || task.cancelled) return false;
    const WaitKind kind = task.wait.kind;
    if (kind == WaitKind::EndOfFrame) {
        // A wait begun before the end-of-frame phase of frame 10 ends in frame 10; one begun in
        // that phase ends in frame 11.
        return endOfFramePass && (task.registeredFrame < time_.frameCount || task.registeredPhase < FramePhase::EndOfFrame);
    }
    // A wait begun in this frame is not over in it, so waiting zero seconds still takes a frame.
    if (endOfFramePass || kind == WaitKind::None || task.registeredFrame >= time_.frameCount) return false;
    switch (kind) {
        case WaitKind::NextFrame: return true;
        case WaitKind::GameTime: return time_.time + kTimeEpsilon >= task.until;
        case WaitKind::RealTime: return time_.realtimeSinceStartup + kTimeEpsilon >= task.until;
        case WaitKind::Until: return !task.wait.until || task.wait.until();
        default: return false;
    }
}

void Scheduler::Compact() {
    std::erase_if(tasks_, [](auto& t) { return !t; });
}

void Scheduler::ResumeDue() {
    ResumeWaiting(false);
    FireTimers();
}

void Scheduler::ResumeEndOfFrame() { ResumeWaiting(true); }

// Only the routines there at the start: one started now waits for the next pass.
void Scheduler::ResumeWaiting(bool endOfFrame) {
    iterating_ = true;
    const size_t n = tasks_.size();
    try {
        for (size_t i = 0; i < n; ++i) {
            RoutineTask* t = tasks_[i].get();
            if (t && IsDue(*t, endOfFrame)) Resume(*t);
        }
    } catch (...) {
        // An error cuts the pass short: the routines after it stay waiting for a later pass, and
        // ResumeDue does not reach the timers.
        iterating_ = false;
        Compact();
        throw;
    }
    iterating_ = false;
    Compact();
}

void Scheduler::FireTimers() {
    // Ids are gathered first, since an operation may add or cancel timers and so move the entries.
    std::vector<uint64_t> due;
    for (const Timer& t : timers_)
        if (t.registeredFrame < time_.frameCount && time_.time + kTimeEpsilon >= t.due) due.push_back(t.id);
    for (uint64_t id : due) {
        auto it = std::find_if(timers_.begin(), timers_.end(), [id](const Timer& t) { return t.id == id; });
        if (it == timers_.end()) continue;  // cancelled by an earlier timer
        Behaviour* owner = it->owner;
        std::string op = it->op;
        if (it->repeat > 0) {
            // Counted from the due time, not from now, so lateness does not add up: due at 2.0
            // with a repeat of 0.5 and fired at 2.1, it is next due at 2.5.
            it->due += it->repeat;
            it->registeredFrame = time_.frameCount;
        } else {
            timers_.erase(it);
        }
        owner->CallOperation(op);
    }
}

}  // namespace bowhold
