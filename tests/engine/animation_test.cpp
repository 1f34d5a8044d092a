/*
 * Checks the animator by building small controllers and clips in code, moving time on by hand and
 * reading back the state name, the normalized time and the calls made by clip events. Most tests
 * call Step with chosen seconds so that each crossing of an event or exit time can be worked out;
 * a few run whole runtime frames to bring in time scale and hiding. A recording behaviour sits on
 * the animator's own object and receives the events. A controller must be set before the animator
 * has a state to report, and a transition that falls due is seen in the step that takes it, so
 * several tests add a short extra step.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "engine/animation/Animator.h"

using namespace bowhold;

namespace {

// Records the operations a clip's events call.
class EventLog : public Behaviour {
public:
    // Registers four operations by the names the clips use, with no argument, a string or a float.
    // The float is cut to an int for the log, so an event carrying 3.0f reads "Power:3".
    EventLog() {
        Bind("Footstep", [this] { calls.push_back("Footstep"); });
        Bind("Say", [this](std::string s) { calls.push_back("Say:" + s); });
        Bind("Power", [this](float f) { calls.push_back("Power:" + std::to_string(static_cast<int>(f))); });
        // The call is logged before the hook runs, so "Jump" is in the log even when the hook
        // changes the state or hides the object. That lets a test step in halfway through a
        // frame's events.
        Bind("Jump", [this] {
            calls.push_back("Jump");
            if (onJump) onJump();
        });
    }
    std::vector<std::string> calls;
    // Empty unless a test sets it, which is why Jump checks it before calling.
    std::function<void()> onJump;
};

// Idle (loop 1 s) -> Shoot on trigger "shoot", Shoot (0.5 s) -> Idle at its end; Idle <-> Walk on
// "speed"; any state -> Load while "isLoading"; Idle -> Special when "mode" == 2.
std::shared_ptr<AnimatorController> MakeController() {
    // Idle is added first and is the state the tests find the animator in after SetController or
    // Rebind.
    auto c = AnimatorController::Make("archer");
    c->AddTrigger("shoot").AddBool("isLoading").AddFloat("speed").AddInt("mode");
    c->AddState("Idle", AnimationClip::Make("Idle", 1.0f, true))
        .AddState("Shoot", AnimationClip::Make("Shoot", 0.5f))
        .AddState("Walk", AnimationClip::Make("Walk", 0.8f, true))
        .AddState("Load", AnimationClip::Make("Load", 0.3f, true))
        .AddState("Special", AnimationClip::Make("Special", 2.0f));
    c->AddTransition("Idle", "Shoot").When("shoot");
    c->AddTransition("Shoot", "Idle").ExitTime(1);
    c->AddTransition("Idle", "Walk").Greater("speed", 0.1f);
    c->AddTransition("Walk", "Idle").Less("speed", 0.1f);
    // The bool stays true for as long as loading lasts, so without NotToSelf this transition would
    // still hold inside Load and could start the state again.
    c->AddAnyStateTransition("Load").When("isLoading").NotToSelf();
    c->AddTransition("Load", "Idle").WhenNot("isLoading");
    c->AddTransition("Idle", "Special").Equals("mode", 2);
    return c;
}

// Members are initialised in the order they are declared, so the runtime exists before the object
// is created and the object before its components. Keep that order. The controller is set in
// SetUp, when both components are in place.
struct AnimatorFixture : ::testing::Test {
    Runtime rt;
    GameObject* obj = GameObject::Create("archer");
    Animator* anim = obj->AddComponent<Animator>();
    EventLog* log = obj->AddComponent<EventLog>();
    void SetUp() override { anim->SetController(MakeController()); }
    std::string State() const { return anim->GetCurrentAnimatorStateInfo().name; }
};

TEST_F(AnimatorFixture, TransitionsFollowParameters) {
    struct Case {
        const char* what;
        std::function<void(Animator&)> set;
        const char* expected;
    };
    // The last two cases must change nothing. Setting "speed", a float, through SetInteger is
    // ignored; had the 5 been stored, it would be above 0.1 and the state would be Walk.
    const Case cases[] = {
        {"trigger", [](Animator& a) { a.SetTrigger("shoot"); }, "Shoot"},
        {"float above threshold", [](Animator& a) { a.SetFloat("speed", 0.5f); }, "Walk"},
        {"float below threshold", [](Animator& a) { a.SetFloat("speed", 0.05f); }, "Idle"},
        {"bool from any state", [](Animator& a) { a.SetBool("isLoading", true); }, "Load"},
        {"int equal", [](Animator& a) { a.SetInteger("mode", 2); }, "Special"},
        {"int not equal", [](Animator& a) { a.SetInteger("mode", 3); }, "Idle"},
        {"unknown names", [](Animator& a) {
             a.SetTrigger("nope");
             a.SetFloat("nope", 1);
             a.SetBool("nope", true);
         }, "Idle"},
        {"wrong kind", [](Animator& a) { a.SetInteger("speed", 5); }, "Idle"},
    };
    for (const Case& c : cases) {
        // Puts the animator back in Idle with its parameters cleared. Without it one case would
        // leak into the next: "isLoading" left true would hold the later cases in Load.
        anim->Rebind();
        c.set(*anim);
        // The step is far shorter than the clips, so the state changes because of the parameter
        // and not because a clip ran out.
        anim->Step(0.01f);
        EXPECT_EQ(State(), c.expected) << c.what;
    }
}

TEST_F(AnimatorFixture, TriggerWaitsForTheTransitionThatUsesIt) {
    anim->SetBool("isLoading", true);
    anim->Step(0.01f);
    ASSERT_EQ(State(), "Load");
    anim->SetTrigger("shoot");
    anim->Step(0.01f);
    EXPECT_EQ(State(), "Load");
    EXPECT_TRUE(anim->GetBool("shoot"));  // no transition out of Load uses it
    // Releasing the bool takes two steps to reach Shoot: the first goes from Load to Idle, the
    // second uses the waiting trigger. One step does not run through both transitions.
    anim->SetBool("isLoading", false);
    anim->Step(0.01f);
    EXPECT_EQ(State(), "Idle");
    anim->Step(0.01f);
    EXPECT_EQ(State(), "Shoot");
    EXPECT_FALSE(anim->GetBool("shoot"));  // consumed
    anim->Step(0.6f);  // Shoot ends
    anim->Step(0.01f);
    EXPECT_EQ(State(), "Idle");
    anim->Step(0.01f);
    EXPECT_EQ(State(), "Idle");  // one trigger, one shot
    anim->SetTrigger("shoot");
    // A trigger withdrawn before the next step leaves no trace, so Idle is kept.
    anim->ResetTrigger("shoot");
    anim->Step(0.01f);
    EXPECT_EQ(State(), "Idle");
}

TEST_F(AnimatorFixture, ExitTimeWaitsForTheEndOfTheClip) {
    anim->Play("Shoot", 0, 0);
    // Shoot lasts 0.5 s, so four steps of 0.1 s bring the normalized time to 0.4 / 0.5 = 0.8.
    for (int i = 0; i < 4; ++i) anim->Step(0.1f);
    EXPECT_EQ(State(), "Shoot");
    EXPECT_NEAR(anim->GetCurrentAnimatorStateInfo().normalizedTime, 0.8f, 1e-4);
    anim->Step(0.1f);  // reaches 1
    EXPECT_EQ(State(), "Shoot");
    // The step that reaches the end still reports Shoot; the transition is taken in the step after
    // it.
    anim->Step(0.1f);
    EXPECT_EQ(State(), "Idle");
}

// With an exit time of 0.5 on a loop of 1 s, the transition can be taken at 0.5, 1.5 and so on,
// and the condition has to hold as well. "go" turns true at 0.9, after the first point, so the
// state must last until the next one.
TEST(AnimatorExitTime, BelowOneOnALoopIsAPointInEveryLoop) {
    Runtime rt;
    auto c = AnimatorController::Make();
    c->AddBool("go");
    // Stop has no clip, which a state may do without.
    c->AddState("Run", AnimationClip::Make("Run", 1.0f, true)).AddState("Stop", nullptr);
    c->AddTransition("Run", "Stop").When("go").ExitTime(0.5f);
    auto* anim = GameObject::Create("o")->AddComponent<Animator>();
    anim->SetController(c);
    anim->Step(0.7f);  // passes 0.5
    anim->Step(0.2f);  // with "go" still false
    anim->SetBool("go", true);
    anim->Step(0.2f);  // 0.9 -> 1.1
    // The play head is now at 1.3, between two exit points, so Run goes on although "go" is true.
    anim->Step(0.2f);
    EXPECT_EQ(anim->GetCurrentAnimatorStateInfo().name, "Run");
    anim->Step(0.3f);  // passes 1.5
    anim->Step(0.01f);
    EXPECT_EQ(anim->GetCurrentAnimatorStateInfo().name, "Stop");
}

TEST(AnimatorEvents, FireOncePerLoopEvenWhenAFrameSkipsPastThem) {
    Runtime rt;
    auto walk = AnimationClip::Make("Walk", 1.0f, true);
    // The events are added out of time order, yet the log shows them by time: 0, then 0.5, then
    // 0.9.
    walk->AddEvent(0.5f, "Footstep").AddEvent(0.0f, "Say", std::string("start")).AddEvent(0.9f, "Power", 3.0f);
    walk->AddEvent(0.6f, "NobodyListens");  // an operation nobody registered is ignored
    auto c = AnimatorController::Make();
    c->AddState("Walk", walk);
    GameObject* obj = GameObject::Create("o");
    auto* anim = obj->AddComponent<Animator>();
    auto* log = obj->AddComponent<EventLog>();
    anim->SetController(c);

    // Going from 0 to 0.4 fires the event at 0 itself, so the start of the first loop counts as
    // passed.
    anim->Step(0.4f);
    EXPECT_EQ(log->calls, (std::vector<std::string>{"Say:start"}));
    anim->Step(0.4f);  // 0.8
    anim->Step(0.4f);  // 1.2: passes 0.9 and the next loop's 0
    EXPECT_EQ(log->calls, (std::vector<std::string>{"Say:start", "Footstep", "Power:3", "Say:start"}));
    log->calls.clear();
    // The step covers 1.5, 1.9, 2.0, 2.5, 2.9, 3.0 and 3.5, which are the seven calls expected.
    // The next one, at 3.9, lies beyond 3.7.
    anim->Step(2.5f);  // 1.2 -> 3.7: loops 1, 2 and 3
    EXPECT_EQ(log->calls, (std::vector<std::string>{"Footstep", "Power:3", "Say:start", "Footstep", "Power:3",
                                                    "Say:start", "Footstep"}));
}

TEST(AnimatorEvents, NonLoopingClipFiresItsEventsOnceAndAStateChangeEndsTheFrameEvents) {
    Runtime rt;
    auto attack = AnimationClip::Make("Attack", 1.0f);
    attack->AddEvent(0.2f, "Jump").AddEvent(0.3f, "Footstep").AddEvent(1.0f, "Say", std::string("end"));
    auto c = AnimatorController::Make();
    c->AddState("Attack", attack).AddState("Idle", nullptr);
    GameObject* obj = GameObject::Create("o");
    auto* anim = obj->AddComponent<Animator>();
    auto* log = obj->AddComponent<EventLog>();
    anim->SetController(c);

    // One step of 5 s runs past the end of a 1 s clip and must still fire the event placed exactly
    // at 1.0. The second step starts from the end and fires nothing more.
    anim->Step(5.0f);
    anim->Step(5.0f);
    EXPECT_EQ(log->calls, (std::vector<std::string>{"Jump", "Footstep", "Say:end"}));

    log->calls.clear();
    log->onJump = [anim] { anim->Play("Idle"); };
    // The time 0 is given because the clip has already run out; Play without a time keeps the time
    // of a state that is already playing.
    anim->Play("Attack", 0, 0);
    // The step reaches 0.5 and so covers Footstep at 0.3 too, but Jump at 0.2 has moved the
    // animator to Idle by then.
    anim->Step(0.5f);
    EXPECT_EQ(log->calls, (std::vector<std::string>{"Jump"}));  // Footstep belonged to the state left
    EXPECT_EQ(anim->GetCurrentAnimatorStateInfo().name, "Idle");
}

TEST(AnimatorEvents, HidingTheObjectFromAnEventStopsTheRest) {
    Runtime rt;
    auto clip = AnimationClip::Make("A", 1.0f);
    clip->AddEvent(0.1f, "Jump").AddEvent(0.2f, "Footstep");
    auto c = AnimatorController::Make();
    c->AddState("A", clip);
    GameObject* obj = GameObject::Create("o");
    auto* anim = obj->AddComponent<Animator>();
    auto* log = obj->AddComponent<EventLog>();
    anim->SetController(c);
    // The object goes inactive inside the dispatch at 0.1, so the event at 0.2 must be dropped
    // although the same step passes it.
    log->onJump = [obj] { obj->SetActive(false); };
    anim->Step(0.5f);
    EXPECT_EQ(log->calls, (std::vector<std::string>{"Jump"}));
}

// The override replaces a clip by its name while states, transitions and parameters stay as they
// were. The swapped clip is longer and has an event, so both its length and its event show which
// clip is playing.
TEST(AnimatorOverride, SwapsClipsAndKeepsTheStateMachine) {
    Runtime rt;
    auto die = AnimationClip::Make("Die", 1.0f);
    auto c = AnimatorController::Make();
    c->AddBool("isDead");
    c->AddState("Idle", AnimationClip::Make("Idle", 1.0f, true)).AddState("Die", die);
    c->AddTransition("Idle", "Die").When("isDead");
    auto skeletonDie = AnimationClip::Make("Die_Skeleton", 2.5f);
    skeletonDie->AddEvent(2.0f, "Footstep");
    auto o = AnimatorOverrideController::Make(c);
    o->Override("Die", skeletonDie);

    GameObject* obj = GameObject::Create("o");
    auto* anim = obj->AddComponent<Animator>();
    auto* log = obj->AddComponent<EventLog>();
    anim->SetController(c);
    EXPECT_FLOAT_EQ(anim->GetClipLength("Die"), 1.0f);
    // Set before the override goes in, to show that the swap does not reset parameters; the step
    // further down then takes the transition to Die from this value.
    anim->SetBool("isDead", true);
    anim->SetOverrideController(o);
    EXPECT_TRUE(anim->GetBool("isDead"));  // same state machine: parameters kept
    // Lengths are looked up by clip name, not state name. "Die" is no longer among the clips and
    // gives 0, while the state is still called Die.
    EXPECT_FLOAT_EQ(anim->GetClipLength("Die"), 0.0f);
    EXPECT_FLOAT_EQ(anim->GetClipLength("Die_Skeleton"), 2.5f);
    EXPECT_FLOAT_EQ(anim->GetClipLength("Idle"), 1.0f);

    anim->Step(0.01f);
    AnimatorStateInfo info = anim->GetCurrentAnimatorStateInfo();
    EXPECT_TRUE(info.IsName("Die"));
    EXPECT_FLOAT_EQ(info.length, 2.5f);
    // Carries the play head past 2.0, where the new clip has its event; the replaced clip has none
    // and would leave the log empty.
    anim->Step(2.1f);
    EXPECT_EQ(log->calls, (std::vector<std::string>{"Footstep"}));
}

TEST_F(AnimatorFixture, PlayJumpsToAStateAtATime) {
    anim->Play("Special", 0, 0.25f);
    AnimatorStateInfo info = anim->GetCurrentAnimatorStateInfo();
    EXPECT_TRUE(info.IsName("Special"));
    // A state answers to its plain name and to the name with its layer in front, and Play accepts
    // both forms.
    EXPECT_TRUE(info.IsName("Base Layer.Special"));
    EXPECT_FALSE(info.IsName("Idle"));
    EXPECT_EQ(info.shortNameHash, AnimatorStringToHash("Special"));
    EXPECT_FLOAT_EQ(info.normalizedTime, 0.25f);
    // Special lasts 2 s, so it started at 0.25 * 2 = 0.5 s; another 0.5 s makes 1.0 / 2 = 0.5.
    anim->Step(0.5f);
    anim->Play("Special");  // already playing: keeps its time
    EXPECT_FLOAT_EQ(anim->GetCurrentAnimatorStateInfo().normalizedTime, 0.5f);
    // Layer -1 is accepted for the one layer there is, and an explicit time restarts a state that
    // is already playing.
    anim->Play("Special", -1, 0);
    EXPECT_FLOAT_EQ(anim->GetCurrentAnimatorStateInfo().normalizedTime, 0.0f);
    // An unknown state and a layer that does not exist both leave the current state alone.
    anim->Play("Nope", 0, 0);
    anim->Play("Idle", 2, 0);  // there is one layer
    EXPECT_EQ(State(), "Special");
    anim->Play("Base Layer.Idle");
    EXPECT_EQ(State(), "Idle");
}

TEST(AnimatorClipLength, ByNameFromTheController) {
    Runtime rt;
    auto* anim = GameObject::Create("o")->AddComponent<Animator>();
    EXPECT_FALSE(anim->isInitialized());
    // Without a controller there is no clip to find, and the length is 0 rather than an error.
    EXPECT_FLOAT_EQ(anim->GetClipLength("Idle"), 0.0f);
    auto c = MakeController();
    // This clip belongs to no state, yet its length can be asked for once it is added to the
    // controller.
    c->AddClip(AnimationClip::Make("clipTrigger", 0.75f));
    anim->SetController(c);
    EXPECT_TRUE(anim->isInitialized());
    EXPECT_FLOAT_EQ(anim->GetClipLength("Shoot"), 0.5f);
    EXPECT_FLOAT_EQ(anim->GetClipLength("clipTrigger"), 0.75f);
    EXPECT_FLOAT_EQ(anim->GetClipLength("shoot"), 0.0f);  // names are exact
}

TEST_F(AnimatorFixture, SpeedAndTimeScaleDriveThePlayHead) {
    anim->Play("Special", 0, 0);
    anim->speed = 2;
    // Thirty frames make 0.5 s; at speed 2 that is 1 s of a 2 s clip, hence 0.5.
    rt.RunFrames(30);  // 0.5 s at speed 2
    EXPECT_NEAR(anim->GetCurrentAnimatorStateInfo().normalizedTime, 0.5f, 1e-3);
    rt.SetTimeScale(0);
    rt.RunFrames(30);
    EXPECT_NEAR(anim->GetCurrentAnimatorStateInfo().normalizedTime, 0.5f, 1e-3);
    // With the time scale still 0, unscaled time lets the play head move again: 60 frames at speed
    // 1 add 1 s, which takes it from 0.5 to 1.0.
    anim->unscaledTime = true;
    anim->speed = 1;
    rt.RunFrames(60);
    EXPECT_NEAR(anim->GetCurrentAnimatorStateInfo().normalizedTime, 1.0f, 1e-3);
}

TEST_F(AnimatorFixture, ShownAgainStartsOverUnlessKeepingState) {
    anim->SetFloat("speed", 1);
    rt.RunFrames(2);
    ASSERT_EQ(State(), "Walk");
    // Hiding and showing resets both the state and the parameters; the second half repeats the
    // same steps with keepStateOnDisable set and expects both to survive.
    obj->SetActive(false);
    obj->SetActive(true);
    EXPECT_EQ(State(), "Idle");
    EXPECT_FLOAT_EQ(anim->GetFloat("speed"), 0.0f);

    anim->keepStateOnDisable = true;
    anim->SetFloat("speed", 1);
    rt.RunFrames(2);
    obj->SetActive(false);
    obj->SetActive(true);
    EXPECT_EQ(State(), "Walk");
    EXPECT_FLOAT_EQ(anim->GetFloat("speed"), 1.0f);
}

TEST(AnimatorCurves, PoseChildrenAndReportColours) {
    Runtime rt;
    GameObject* root = GameObject::Create("gauge");
    GameObject* arm = GameObject::Create("arm", GameObject::Create("body", root));
    auto clip = AnimationClip::Make("Swing", 1.0f, true);
    // Paths start at the animator's object, so an empty path is the root itself. The curve for
    // "missing/child" finds no object and must not disturb the others.
    clip->SetCurve("body/arm", AnimatedProperty::RotationZ, AnimationCurve::Linear(0, 0, 1, 90))
        .SetCurve("", AnimatedProperty::ScaleX, AnimationCurve{{0, 1}, {0.5f, 2}, {1, 1}})
        .SetCurve("body/arm", AnimatedProperty::ColorA, AnimationCurve::Linear(0, 1, 1, 0))
        .SetCurve("missing/child", AnimatedProperty::PositionX, AnimationCurve::Constant(5));
    auto c = AnimatorController::Make();
    c->AddState("Swing", clip);
    auto* anim = root->AddComponent<Animator>();
    anim->SetController(c);
    anim->Step(0.25f);
    // At 0.25 of the loop the rotation is 90 * 0.25 = 22.5 and the scale is halfway from 1 to 2.
    // The alpha read further down is 1 - 0.25 = 0.75.
    EXPECT_NEAR(arm->transform().localEulerAngles.z, 22.5f, 1e-4);
    EXPECT_NEAR(root->transform().localScale.x, 1.5f, 1e-4);
    anim->Step(1.0f);  // wraps to 0.25 again
    EXPECT_NEAR(arm->transform().localEulerAngles.z, 22.5f, 1e-3);
    ASSERT_NE(anim->AnimatedColor("body/arm"), nullptr);
    EXPECT_NEAR(anim->AnimatedColor("body/arm")->a, 0.75f, 1e-3);
    // Only paths with a colour curve report a colour; "body" is merely a step on the way to "arm"
    // and gives null.
    EXPECT_EQ(anim->AnimatedColor("body"), nullptr);
}

// Copies of one walk out of step: a phased curve runs ahead by the copy's offset, wrapping round
// the loop, while the clip's other curves and its events keep the play head's time.
TEST(AnimatorCurves, PhasedCurvesRunAheadByTheCycleOffsetAndNothingElseDoes) {
    Runtime rt;
    GameObject* root = GameObject::Create("walker");
    GameObject* leg = GameObject::Create("leg", root);
    GameObject* body = GameObject::Create("body", root);
    auto* log = root->AddComponent<EventLog>();
    auto clip = AnimationClip::Make("Walk", 1.0f, true);
    // The last argument marks this curve as phased. The body's curve has the same shape without
    // the mark, so the difference between the two angles is the offset alone.
    clip->SetCurve("leg", AnimatedProperty::RotationZ, AnimationCurve::Linear(0, 0, 1, 100), true)
        .SetCurve("body", AnimatedProperty::RotationZ, AnimationCurve::Linear(0, 0, 1, 100))
        .AddEvent(0.5f, "Footstep");
    auto c = AnimatorController::Make();
    c->AddState("Walk", clip);
    auto* anim = root->AddComponent<Animator>();
    anim->cycleOffset = 1.25f;  // whole loops drop out
    anim->SetController(c);
    anim->Step(0.4f);
    // The offset 1.25 counts as 0.25, so the leg is read at 0.4 + 0.25 = 0.65. Events that
    // followed the offset would already have fired Footstep at 0.5.
    EXPECT_NEAR(leg->transform().localEulerAngles.z, 65, 1e-3);
    EXPECT_NEAR(body->transform().localEulerAngles.z, 40, 1e-3);
    EXPECT_TRUE(log->calls.empty());
    anim->Step(0.4f);  // the leg wraps past the loop's end; the event waits for the play head
    // 0.8 + 0.25 = 1.05 wraps to 0.05, which gives 5 degrees, while the body stands at 80.
    EXPECT_NEAR(leg->transform().localEulerAngles.z, 5, 1e-3);
    EXPECT_NEAR(body->transform().localEulerAngles.z, 80, 1e-3);
    EXPECT_EQ(log->calls, (std::vector<std::string>{"Footstep"}));
    EXPECT_NEAR(anim->GetCurrentAnimatorStateInfo().normalizedTime, 0.8f, 1e-4);
}

}  // namespace
