#include <gtest/gtest.h>

#include "tests/engine/EngineTestSupport.h"

using namespace bowhold;
using bowhold::test::HookLog;
using bowhold::test::Take;
using Log = std::vector<std::string>;

namespace {

struct Scenes : ::testing::Test {
    Log log;  // outlives the runtime, whose teardown still calls hooks
    Runtime rt;
    void SetUp() override {
        rt.RegisterScene("A", [this](Scene&) { GameObject::Create("a")->AddComponent<HookLog>(&log, "a"); });
        rt.RegisterScene("B", std::vector<SceneStep>{
                                  [this](Scene&) { GameObject::Create("b1")->AddComponent<HookLog>(&log, "b1"); },
                                  [this](Scene&) { GameObject::Create("b2")->AddComponent<HookLog>(&log, "b2"); },
                                  [this](Scene&) { GameObject::Create("b3"); },
                              });
    }
};

TEST_F(Scenes, LoadReplacesTheSceneAtTheEndOfTheFrame) {
    ASSERT_TRUE(rt.LoadSceneNow("A"));
    EXPECT_EQ(Take(log), (Log{"a.Awake", "a.OnEnable"}));
    EXPECT_TRUE(rt.LoadScene("B"));
    EXPECT_EQ(rt.ActiveSceneName(), "A");
    rt.RunFrames(1);
    EXPECT_EQ(rt.ActiveSceneName(), "B");
    Log l = Take(log);
    // The old scene's objects are gone before the new ones wake.
    auto pos = [&](const char* s) { return std::find(l.begin(), l.end(), s) - l.begin(); };
    EXPECT_LT(pos("a.OnDestroy"), pos("b1.Awake"));
    EXPECT_EQ(GameObject::Find("a"), nullptr);
    EXPECT_NE(GameObject::Find("b2"), nullptr);
}

TEST_F(Scenes, UnknownSceneIsRefusedAndNothingChanges) {
    rt.LoadSceneNow("A");
    EXPECT_FALSE(rt.LoadScene("Nope"));
    EXPECT_FALSE(rt.LoadSceneNow("Nope"));
    EXPECT_EQ(rt.LoadSceneAsync("Nope"), nullptr);
    rt.RunFrames(1);
    EXPECT_EQ(rt.ActiveSceneName(), "A");
}

TEST_F(Scenes, BackgroundLoadBuildsOneStepAFrameWithProgress) {
    rt.LoadSceneNow("A");
    Take(log);
    auto op = rt.LoadSceneAsync("B");
    ASSERT_NE(op, nullptr);
    EXPECT_FLOAT_EQ(op->progress(), 0);
    std::vector<float> seen;
    while (!op->isDone()) {
        rt.RunFrames(1);
        seen.push_back(op->progress());
        if (!op->isDone()) {
            EXPECT_EQ(rt.ActiveSceneName(), "A");  // the old scene plays on meanwhile
        }
    }
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_NEAR(seen[0], 1.0f / 3, 1e-5f);
    EXPECT_FLOAT_EQ(seen.back(), 1);
    EXPECT_EQ(rt.ActiveSceneName(), "B");
    Log l = Take(log);
    // Nothing of the new scene wakes before the old one is gone.
    auto firstNew = std::find_if(l.begin(), l.end(), [](const std::string& s) { return s[0] == 'b'; });
    auto oldGone = std::find(l.begin(), l.end(), "a.OnDestroy");
    EXPECT_LT(oldGone, firstNew);
}

// A background load cut short by another load must leave nothing of its half-built scene behind:
// its behaviours would be called on freed objects.
TEST_F(Scenes, ALoadCutShortDropsItsHalfBuiltScene) {
    for (bool byAsync : {false, true}) {
        SCOPED_TRACE(byAsync ? "superseded by a background load" : "superseded by a load now");
        rt.LoadSceneNow("A");
        auto first = rt.LoadSceneAsync("B");
        rt.RunFrames(2);  // b1 and b2 are built, b3 is not
        ASSERT_FALSE(first->isDone());
        if (byAsync) {
            auto second = rt.LoadSceneAsync("A");
            while (!second->isDone()) rt.RunFrames(1);
        } else {
            rt.LoadSceneNow("A");
        }
        Take(log);
        rt.RunFrames(3);
        EXPECT_EQ(rt.ActiveSceneName(), "A");
        EXPECT_EQ(GameObject::Find("b1"), nullptr);
        for (const std::string& line : Take(log)) EXPECT_EQ(line.rfind("b", 0), std::string::npos) << line;
    }
}

TEST_F(Scenes, PersistentObjectsSurviveLoads) {
    rt.LoadSceneNow("A");
    GameObject* keeper = GameObject::Create("keeper");
    GameObject* child = GameObject::Create("keeperChild", keeper);
    DontDestroyOnLoad(child);  // the whole tree goes along
    Ref<GameObject> ref = keeper;
    rt.LoadSceneNow("B");
    rt.LoadSceneNow("A");
    EXPECT_TRUE(ref);
    EXPECT_EQ(GameObject::Find("keeperChild"), child);
    EXPECT_EQ(keeper->scene(), &rt.persistentScene());
}

}  // namespace
