#pragma once
// Resumable routines: C++20 coroutines that wait in game time, real time, for the next frame,
// for a condition or for the end of the frame. A routine belongs to a behaviour and ends when its
// object is hidden or destroyed. Its first segment runs at once, inside StartRoutine.
//
//   Routine Blink() { for (;;) { Toggle(); co_await WaitSeconds(0.5f); } }
//   StartRoutine(Blink());
//
// A routine may co_await another Routine: the inner one runs at once and the outer resumes when it ends.

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace bowhold {

class Scheduler;
struct RoutineTask;

class Routine {
public:
    struct promise_type {
        RoutineTask* task = nullptr;
        std::coroutine_handle<promise_type> parent;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) { Destroy(); h_ = std::exchange(o.h_, {}); }
        return *this;
    }
    ~Routine() { Destroy(); }

    Handle release() { return std::exchange(h_, {}); }
    bool valid() const { return static_cast<bool>(h_); }

    // Awaiting a routine from inside another runs it as a nested step.
    bool await_ready() const noexcept { return !h_ || h_.done(); }
    std::coroutine_handle<> await_suspend(Handle outer) noexcept;
    void await_resume() const noexcept {}

private:
    void Destroy() { if (h_) { h_.destroy(); h_ = {}; } }
    Handle h_;
};

// Identifies a started routine; 0 is "none".
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

enum class WaitKind { None, NextFrame, GameTime, RealTime, Until, EndOfFrame };

struct WaitRequest {
    WaitKind kind = WaitKind::NextFrame;
    double seconds = 0;
    std::function<bool()> until;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

inline WaitRequest NextFrame() { return {WaitKind::NextFrame, 0, {}}; }
inline WaitRequest WaitSeconds(double s) { return {WaitKind::GameTime, s, {}}; }   // game time: stops at time scale 0
inline WaitRequest WaitRealtime(double s) { return {WaitKind::RealTime, s, {}}; }  // real time
inline WaitRequest WaitUntil(std::function<bool()> p) { return {WaitKind::Until, 0, std::move(p)}; }
inline WaitRequest EndOfFrame() { return {WaitKind::EndOfFrame, 0, {}}; }

}  // namespace bowhold
