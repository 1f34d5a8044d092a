#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Prefab.h"
#include "tests/engine/EngineTestSupport.h"

using namespace bowhold;
using bowhold::test::HookLog;
using bowhold::test::Take;
using Log = std::vector<std::string>;

namespace {

TEST(Behaviour, HooksRunInFrameOrder) {
    Log log;  // outlives the runtime, whose teardown still calls hooks
    Runtime rt;
    GameObject* obj = GameObject::Create("o");
    obj->AddComponent<HookLog>(&log, "a");
    EXPECT_EQ(Take(log), (Log{"a.Awake", "a.OnEnable"}));
    rt.RunFrames(1);  // 1/60 s is less than a fixed step
    EXPECT_EQ(Take(log), (Log{"a.Start", "a.Update", "a.LateUpdate"}));
    rt.RunFrames(1);  // 2/60 s: one fixed step is due
    EXPECT_EQ(Take(log), (Log{"a.FixedUpdate", "a.Update", "a.LateUpdate"}));
    obj->SetActive(false);
    EXPECT_EQ(Take(log), (Log{"a.OnDisable"}));
    rt.RunFrames(3);
    EXPECT_TRUE(log.empty());
    obj->SetActive(true);
    EXPECT_EQ(Take(log), (Log{"a.OnEnable"}));  // Awake and Start only once
    Destroy(obj);
    rt.RunFrames(1);
    Log last = Take(log);
    ASSERT_GE(last.size(), 2u);
    EXPECT_EQ(last[last.size() - 2], "a.OnDisable");
    EXPECT_EQ(last.back(), "a.OnDestroy");
}

TEST(Behaviour, RunInCreationOrderWithinEachPhase) {
    Log log;  // outlives the runtime, whose teardown still calls hooks
    Runtime rt;
    GameObject::Create("1")->AddComponent<HookLog>(&log, "1");
    GameObject::Create("2")->AddComponent<HookLog>(&log, "2");
    GameObject::Create("3")->AddComponent<HookLog>(&log, "3");
    Take(log);
    rt.RunFrames(2);
    EXPECT_EQ(Take(log), (Log{"1.Start", "2.Start", "3.Start", "1.Update", "2.Update", "3.Update", "1.LateUpdate",
                              "2.LateUpdate", "3.LateUpdate", "1.FixedUpdate", "2.FixedUpdate", "3.FixedUpdate",
                              "1.Update", "2.Update", "3.Update", "1.LateUpdate", "2.LateUpdate", "3.LateUpdate"}));
}

// Types that do not override a hook leave that phase's list; the others must keep running in
// creation order however the lists change around them.
TEST(Behaviour, PhasesKeepCreationOrderAsTypesWithoutTheHookDropOut) {
    struct Quiet : Behaviour {};  // no frame hook
    struct LateOnly : Behaviour {
        Log* log = nullptr;
        std::string tag;
        void LateUpdate() override { log->push_back(tag + ".LateUpdate"); }
    };
    struct LoudQuiet : Quiet {  // overrides what its base leaves alone
        Log* log = nullptr;
        void Update() override { log->push_back("q.Update"); }
    };
    Log log;
    Runtime rt;
    auto late = [&](const char* tag) {
        auto* l = GameObject::Create(tag)->AddComponent<LateOnly>();
        l->log = &log;
        l->tag = tag;
        return l;
    };
    GameObject::Create("h1")->AddComponent<HookLog>(&log, "h1");
    GameObject::Create("quiet")->AddComponent<Quiet>();
    late("l1");
    GameObject* h2 = GameObject::Create("h2");
    h2->AddComponent<HookLog>(&log, "h2");
    rt.RunFrames(2);
    Take(log);
    // After the first frames the lists have dropped what had nothing to run; new ones join at the end.
    GameObject::Create("quiet2")->AddComponent<Quiet>();
    GameObject::Create("q")->AddComponent<LoudQuiet>()->log = &log;
    late("l2");
    Destroy(h2);
    GameObject::Create("h3")->AddComponent<HookLog>(&log, "h3");
    rt.RunFrames(1);
    Take(log);
    const Log frame{"h1.FixedUpdate", "h3.FixedUpdate", "h1.Update",     "q.Update",      "h3.Update",
                    "h1.LateUpdate",  "l1.LateUpdate",  "l2.LateUpdate", "h3.LateUpdate"};
    for (int i = 0; i < 2; ++i) {  // 4/60 and 5/60 s: a fixed step in each
        rt.RunFrames(1);
        EXPECT_EQ(Take(log), frame) << "frame " << i;
    }
}

TEST(Behaviour, CreatedInactiveWakesWhenFirstShown) {
    Log log;  // outlives the runtime, whose teardown still calls hooks
    Runtime rt;
    GameObject* obj = GameObject::Create("o");
    obj->SetActive(false);
    auto* h = obj->AddComponent<HookLog>(&log, "a");
    rt.RunFrames(2);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(h->awakeCalled());
    obj->SetActive(true);
    EXPECT_EQ(Take(log), (Log{"a.Awake", "a.OnEnable"}));
}

TEST(Behaviour, DisabledBehaviourSkipsUpdatesButKeepsItsObject) {
    Log log;  // outlives the runtime, whose teardown still calls hooks
    Runtime rt;
    auto* h = GameObject::Create("o")->AddComponent<HookLog>(&log, "a");
    rt.RunFrames(1);
    Take(log);
    h->SetEnabled(false);
    rt.RunFrames(2);
    EXPECT_EQ(Take(log), (Log{"a.OnDisable"}));
    h->SetEnabled(true);
    EXPECT_EQ(Take(log), (Log{"a.OnEnable"}));  // Start does not run twice
    rt.RunFrames(1);
    Log l = Take(log);
    EXPECT_EQ(std::count(l.begin(), l.end(), "a.Update"), 1);
    EXPECT_EQ(std::count(l.begin(), l.end(), "a.Start"), 0);
}

TEST(Behaviour, ObjectCreatedDuringUpdateStartsNextFrame) {
    struct Spawner : Behaviour {
        Log* log;
        bool done = false;
        explicit Spawner(Log* l) : log(l) {}
        void Update() override {
            if (done) return;
            done = true;
            GameObject::Create("child")->AddComponent<HookLog>(log, "c");
        }
    };
    Log log;  // outlives the runtime, whose teardown still calls hooks
    Runtime rt;
    GameObject::Create("s")->AddComponent<Spawner>(&log);
    rt.RunFrames(1);
    EXPECT_EQ(Take(log), (Log{"c.Awake", "c.OnEnable"}));
    rt.RunFrames(1);
    EXPECT_EQ(Take(log), (Log{"c.Start", "c.Update", "c.LateUpdate"}));
}

TEST(Behaviour, FixedStepsScaleByCountNeverBySize) {
    struct Counter : Behaviour {
        int steps = 0;
        float lastDelta = 0;
        void FixedUpdate() override { ++steps; lastDelta = Time::deltaTime(); }
    };
    Runtime rt;
    auto* c = GameObject::Create("c")->AddComponent<Counter>();
    rt.RunFrames(60);
    EXPECT_EQ(c->steps, 50);
    EXPECT_FLOAT_EQ(c->lastDelta, 0.02f);
    c->steps = 0;
    Time::SetTimeScale(0.5f);
    rt.RunFrames(60);
    EXPECT_EQ(c->steps, 25);
    c->steps = 0;
    Time::SetTimeScale(0);
    rt.RunFrames(60);
    EXPECT_EQ(c->steps, 0);
    // A stall never runs more than 8 steps in one frame.
    Time::SetTimeScale(1);
    rt.Frame(5.0);
    EXPECT_LE(c->steps, 8);
}

TEST(Behaviour, FindObjectsOfTypeSeesShownObjectsOnly) {
    struct Kind : Behaviour {};
    Runtime rt;
    Kind* a = GameObject::Create("a")->AddComponent<Kind>();
    Kind* b = GameObject::Create("b")->AddComponent<Kind>();
    b->gameObject()->SetActive(false);
    EXPECT_EQ(rt.FindObjectsOfType<Kind>(), std::vector<Kind*>{a});
}

TEST(Behaviour, DestroyingAParentDestroysItsChildrenWithHooks) {
    Log log;  // outlives the runtime, whose teardown still calls hooks
    Runtime rt;
    GameObject* parent = GameObject::Create("p");
    parent->AddComponent<HookLog>(&log, "p");
    GameObject::Create("c", parent)->AddComponent<HookLog>(&log, "c");
    rt.RunFrames(1);
    Take(log);
    Destroy(parent);
    rt.RunFrames(1);
    Log l = Take(log);
    auto has = [&](const char* s) { return std::find(l.begin(), l.end(), s) != l.end(); };
    EXPECT_TRUE(has("p.OnDestroy"));
    EXPECT_TRUE(has("c.OnDestroy"));
    EXPECT_EQ(rt.activeScene().ObjectCount(), 0u);
    EXPECT_EQ(rt.BehaviourCount(), 0u);
}

TEST(Behaviour, DestroyingAComponentLeavesTheObject) {
    Log log;  // outlives the runtime, whose teardown still calls hooks
    Runtime rt;
    GameObject* obj = GameObject::Create("o");
    auto* h = obj->AddComponent<HookLog>(&log, "a");
    rt.RunFrames(1);
    Take(log);
    Destroy(h);
    rt.RunFrames(1);
    EXPECT_EQ(obj->GetComponent<HookLog>(), nullptr);
    Log l = Take(log);
    ASSERT_GE(l.size(), 2u);
    EXPECT_EQ(l[l.size() - 2], "a.OnDisable");
    EXPECT_EQ(l.back(), "a.OnDestroy");
    rt.RunFrames(1);
    EXPECT_TRUE(log.empty());
}

}  // namespace
