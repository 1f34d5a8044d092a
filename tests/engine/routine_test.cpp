/*
 * Checks when routines and named timers run, by recording the frame number at each step and
 * comparing it with the expected one. A Host component collects the marks its routines make, while
 * Timed collects the frames on which its callback fires. The tests step the Runtime by hand, and
 * the expected numbers rest on 60 frames to a second, so 0.5 seconds is 30 frames.
 */
#include <gtest/gtest.h>

#include "engine/Runtime.h"

using namespace bowhold;

namespace {

struct Host : Behaviour {
    std::vector<std::pair<std::string, uint64_t>> marks;  // what happened at which frame
    void Mark(std::string what) { marks.emplace_back(std::move(what), Time::frameCount()); }
    // Gives the frame of the first mark with this name, or 0 if there is none. A mark made before
    // any frame has run also gives 0, so a test that must tell the two apart checks the number of
    // marks too.
    uint64_t FrameOf(const std::string& what) const {
        for (auto& [w, f] : marks)
            if (w == what) return f;
        return 0;
    }
};

Routine Waits(Host* h) {
    h->Mark("begin");
    co_await NextFrame();
    h->Mark("next");
    co_await WaitSeconds(0.5);
    h->Mark("half");
    co_await WaitRealtime(0.25);
    h->Mark("real");
}

TEST(Routine, RunsAtOnceThenResumesAfterItsWaits) {
    Runtime rt;
    auto* h = GameObject::Create("h")->AddComponent<Host>();
    h->StartRoutine(Waits(h));
    EXPECT_EQ(h->FrameOf("begin"), 0u);  // first segment ran inside StartRoutine
    ASSERT_EQ(h->marks.size(), 1u);
    rt.RunFrames(1);
    EXPECT_EQ(h->FrameOf("next"), 1u);
    rt.RunFrames(60);
    EXPECT_EQ(h->FrameOf("half"), 31u);  // exactly 30 frames of game time later
    // The real-time wait starts when the previous one ends: 31 + 0.25 * 60 = 46.
    EXPECT_EQ(h->FrameOf("real"), 46u);
}

Routine GameTimeOnly(Host* h, double s) {
    co_await WaitSeconds(s);
    h->Mark("done");
}
Routine RealTimeOnly(Host* h) {
    co_await WaitRealtime(0.5);
    h->Mark("real");
}

TEST(Routine, GameTimeWaitsStopAtTimeScaleZeroRealTimeOnesDoNot) {
    Runtime rt;
    auto* h = GameObject::Create("h")->AddComponent<Host>();
    h->StartRoutine(GameTimeOnly(h, 0.5));
    h->StartRoutine(RealTimeOnly(h));
    // Both routines are already waiting when the scale changes, so this also shows that a wait in
    // progress follows the new scale.
    Time::SetTimeScale(0);
    rt.RunFrames(120);
    EXPECT_EQ(h->FrameOf("done"), 0u);
    EXPECT_EQ(h->FrameOf("real"), 30u);
    Time::SetTimeScale(2);
    rt.RunFrames(15);
    // No game time passed in the first 120 frames. At scale 2 the 0.5 seconds take 15 frames,
    // giving 120 + 15 = 135.
    EXPECT_EQ(h->FrameOf("done"), 135u);
}

TEST(Routine, ZeroAndNegativeWaitsResumeNextFrame) {
    Runtime rt;
    auto* h = GameObject::Create("h")->AddComponent<Host>();
    h->StartRoutine(GameTimeOnly(h, 0));
    h->StartRoutine(GameTimeOnly(h, -3));
    rt.RunFrames(1);
    // Both waits must be over after one frame; checking the count first keeps marks[1] in range.
    ASSERT_EQ(h->marks.size(), 2u);
    EXPECT_EQ(h->marks[1].second, 1u);
}

Routine Inner(Host* h) {
    h->Mark("inner-start");
    co_await WaitSeconds(0.1);
    h->Mark("inner-end");
}
Routine Outer(Host* h, bool* flag) {
    // Outer stays suspended until Inner finishes, then goes on in that same frame, which is why
    // both marks read 6 (0.1 seconds).
    co_await Inner(h);
    h->Mark("outer-after");
    // The lambda copies the pointer, not the value, so it sees the test's later write; the flag
    // must outlive this wait.
    co_await WaitUntil([flag] { return *flag; });
    h->Mark("until");
    co_await EndOfFrame();
    h->Mark("eof");
}

TEST(Routine, NestedRoutinesAndConditions) {
    Runtime rt;
    auto* h = GameObject::Create("h")->AddComponent<Host>();
    bool flag = false;
    h->StartRoutine(Outer(h, &flag));
    rt.RunFrames(10);
    EXPECT_EQ(h->FrameOf("inner-end"), 6u);
    EXPECT_EQ(h->FrameOf("outer-after"), 6u);
    EXPECT_EQ(h->FrameOf("until"), 0u);
    flag = true;
    rt.RunFrames(1);
    EXPECT_EQ(h->FrameOf("until"), 11u);
    EXPECT_EQ(h->FrameOf("eof"), 11u);  // the end of the same frame
}

// Has no end of its own, so a routine count of 0 can only come from stopping it.
Routine Forever(Host* h) {
    for (;;) {
        h->Mark("tick");
        co_await NextFrame();
    }
}

TEST(Routine, StopsWhenStoppedHiddenOrDestroyed) {
    Runtime rt;
    auto* h = GameObject::Create("h")->AddComponent<Host>();
    RoutineHandle a = h->StartRoutine(Forever(h));
    EXPECT_TRUE(rt.scheduler().IsRunning(a));
    h->StopRoutine(a);
    EXPECT_FALSE(rt.scheduler().IsRunning(a));
    EXPECT_EQ(rt.scheduler().RoutineCount(), 0u);

    h->StartRoutine(Forever(h));
    h->gameObject()->SetActive(false);
    EXPECT_EQ(rt.scheduler().RoutineCount(), 0u);
    EXPECT_FALSE(h->StartRoutine(Forever(h)));  // refused while hidden
    h->gameObject()->SetActive(true);

    h->StartRoutine(Forever(h));
    Destroy(h->gameObject());
    // Destruction is given frames to take effect before the count is read.
    rt.RunFrames(2);
    EXPECT_EQ(rt.scheduler().RoutineCount(), 0u);
}

Routine StopsItself(Host* h) {
    h->Mark("before");
    co_await NextFrame();
    h->StopAllRoutines();
    h->Mark("rest-of-segment");  // a routine stopped from inside ends at its next wait
    co_await NextFrame();
    h->Mark("never");
}

TEST(Routine, StoppingItselfEndsAtTheNextWait) {
    Runtime rt;
    auto* h = GameObject::Create("h")->AddComponent<Host>();
    h->StartRoutine(StopsItself(h));
    rt.RunFrames(5);
    EXPECT_NE(h->FrameOf("rest-of-segment"), 0u);
    EXPECT_EQ(h->FrameOf("never"), 0u);
    EXPECT_EQ(rt.scheduler().RoutineCount(), 0u);
}

struct Timed : Behaviour {
    std::vector<uint64_t> fired;
    // Invoke finds the callback by this string, so it has to be bound before the first Invoke with
    // that name.
    void Awake() override { Bind("FinishSpawning", [this] { fired.push_back(Time::frameCount()); }); }
};

TEST(Timer, FiresByNameInGameTimeAndCancels) {
    Runtime rt;
    auto* t = GameObject::Create("t")->AddComponent<Timed>();
    t->Invoke("FinishSpawning", 0.5);
    EXPECT_TRUE(t->IsInvoking("FinishSpawning"));
    rt.RunFrames(40);
    EXPECT_EQ(t->fired, std::vector<uint64_t>{30});
    t->Invoke("FinishSpawning", 0.5);
    t->CancelInvoke("FinishSpawning");
    rt.RunFrames(40);
    EXPECT_EQ(t->fired.size(), 1u);
    t->InvokeRepeating("FinishSpawning", 0.1, 0.1);
    rt.RunFrames(30);
    // One earlier firing plus five in these 30 frames, at 6, 12, 18, 24 and 30 frames after the
    // call.
    EXPECT_EQ(t->fired.size(), 6u);
    t->gameObject()->SetActive(false);  // hiding cancels
    EXPECT_FALSE(t->IsInvoking("FinishSpawning"));
    // A name with no binding throws at the call itself, not when the delay runs out.
    EXPECT_THROW(t->Invoke("Unbound", 1), std::invalid_argument);
}

}  // namespace
