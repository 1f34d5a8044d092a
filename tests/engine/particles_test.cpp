/*
 * Steps particle systems by hand with fixed time steps and checks counts, states and positions
 * against numbers worked out from rate, lifetime and speed. MakeSystem builds a still emitter that
 * begins playing at once, and StepFor advances it without running the runtime's frames. Tests that
 * need pausing, seeding or physics go through the runtime with RunFrames or Advance. The rain
 * tests drop particles on boxes; HitLog sits on the emitter's object and records the collision
 * messages, which the tests read after time has advanced.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"

using namespace bowhold;

namespace {

// Has to sit on the same object as the ParticleSystem: the callback reads that component's event
// list without a null check. hits grows by one entry per call, while particlesHit keeps the count
// of the latest call.
class HitLog : public Behaviour {
public:
    void OnParticleCollision(GameObject* other) override {
        hits.push_back(other->name);
        particlesHit = GetComponent<ParticleSystem>()->collisionEvents().size();
    }
    std::vector<std::string> hits;
    size_t particlesHit = 0;
};

// A still emitter: particles do not move unless a test says so.
ParticleSystem* MakeSystem(const char* name = "fx") {
    auto* ps = GameObject::Create(name)->AddComponent<ParticleSystem>();
    ps->main.startSpeed = 0;
    // Not a multiple of the 0.1 step, so no death falls on a step boundary where rounding would
    // decide. At 10 per second a full stream has ages 0 to 0.9, all under 0.95, which makes 10
    // alive.
    ps->main.startLifetime = 0.95f;
    ps->emission.rateOverTime = 10;
    return ps;
}

void StepFor(ParticleSystem* ps, float seconds, float dt = 0.1f) {
    // The step count is rounded, not truncated, because 0.35f / 0.05f may come out just under 7.
    for (int n = Mathf::RoundToInt(seconds / dt); n > 0; --n) ps->Step(dt);
}

TEST(Particles, EmitAtARateAndDieAfterTheirLifetime) {
    Runtime rt;
    ParticleSystem* ps = MakeSystem();
    EXPECT_TRUE(ps->isPlaying());  // plays on awake
    StepFor(ps, 0.5f);
    EXPECT_EQ(ps->particleCount(), 5);
    StepFor(ps, 1.0f);
    EXPECT_EQ(ps->particleCount(), 10);  // as many born as die
    ps->Stop();
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_TRUE(ps->IsAlive());  // the live ones finish
    StepFor(ps, 0.5f);
    EXPECT_EQ(ps->particleCount(), 5);
    StepFor(ps, 0.6f);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->IsAlive());
    EXPECT_TRUE(ps->isStopped());
}

TEST(Particles, EmissionSwitchKeepsTheSystemPlaying) {
    Runtime rt;
    ParticleSystem* ps = MakeSystem();
    ps->emission.enabled = false;
    StepFor(ps, 0.5f);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isPlaying());
    ps->emission.enabled = true;
    StepFor(ps, 0.3f);
    EXPECT_EQ(ps->particleCount(), 3);
}

TEST(Particles, BurstsOfANonLoopingSystem) {
    Runtime rt;
    ParticleSystem* ps = MakeSystem();
    ps->main.loop = false;
    ps->main.duration = 1;
    ps->main.startLifetime = 0.52f;
    ps->emission.rateOverTime = 0;
    // An entry is time, count, cycles, interval. Waves live 0.52 s, so at 0.4 there are 20 + 4; at
    // 1.0 those from 0 and 0.3 are gone, and those from 0.5 (dying at 1.02) and 0.7 leave 8.
    ps->emission.bursts = {{0, 20, 1, 0.01f}, {0.3f, {4, 4}, 3, 0.2f}};  // 20 at 0; 4 at 0.3, 0.5, 0.7
    ps->Step(0.05f);
    EXPECT_EQ(ps->particleCount(), 20);
    StepFor(ps, 0.35f, 0.05f);  // t = 0.4
    EXPECT_EQ(ps->particleCount(), 24);
    StepFor(ps, 0.6f, 0.05f);   // t = 1.0: the first two waves are gone
    EXPECT_EQ(ps->particleCount(), 8);
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->IsAlive());
    StepFor(ps, 0.5f, 0.05f);
    EXPECT_FALSE(ps->IsAlive());
    EXPECT_FALSE(ps->isPlaying());  // a finished cycle stops the system

    // Play starts a new cycle, so the burst at time 0 wants 20 again and the limit cuts it to 15.
    ps->main.maxParticles = 15;
    ps->Play();
    ps->Step(0.05f);
    EXPECT_EQ(ps->particleCount(), 15);
}

TEST(Particles, ClearSimulateAndPause) {
    Runtime rt;
    ParticleSystem* ps = MakeSystem();
    StepFor(ps, 0.5f);
    ps->Clear();
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isPlaying());

    ps->Simulate(0.5f);  // from the start, then paused
    EXPECT_EQ(ps->particleCount(), 5);
    EXPECT_TRUE(ps->isPaused());
    // A paused system ignores the frames; Play then resumes from the five particles, and 0.2 s
    // adds two.
    rt.RunFrames(30);
    EXPECT_EQ(ps->particleCount(), 5);
    ps->Play();
    EXPECT_TRUE(ps->isPlaying());
    StepFor(ps, 0.2f);
    EXPECT_EQ(ps->particleCount(), 7);

    ps->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(ps->IsAlive());
}

TEST(Particles, ChildrenCountForAliveAndFollowStop) {
    Runtime rt;
    ParticleSystem* parent = MakeSystem("fx");
    parent->emission.rateOverTime = 0;
    auto* child = GameObject::Create("sparks", parent->gameObject())->AddComponent<ParticleSystem>();
    child->main.startLifetime = 1;
    // false leaves children out. Stop, Play, Clear and IsAlive take them in when called without
    // it.
    parent->Stop(false);
    EXPECT_FALSE(parent->IsAlive(false));
    EXPECT_TRUE(parent->IsAlive());  // the child still plays
    parent->Stop();
    EXPECT_FALSE(child->isPlaying());
    EXPECT_FALSE(parent->IsAlive());
    parent->Play();
    EXPECT_TRUE(child->isPlaying());
    child->Step(0.5f);
    ASSERT_GT(child->particleCount(), 0);
    parent->Clear();
    EXPECT_EQ(child->particleCount(), 0);
}

TEST(Particles, ShownAgainPlaysFromEmpty) {
    Runtime rt;
    ParticleSystem* ps = MakeSystem();
    StepFor(ps, 0.5f);
    ps->Stop();
    ps->gameObject()->SetActive(false);
    ps->gameObject()->SetActive(true);
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST(Particles, MotionGravityAndSimulationSpace) {
    Runtime rt;
    ParticleSystem* ps = MakeSystem();
    ps->gameObject()->transform().localPosition = {3, 10, 0};
    ps->main.startSpeed = 5;
    ps->main.startLifetime = 10;
    ps->main.gravityModifier = 1;
    ps->main.simulationSpace = ParticleSimulationSpace::World;
    // Angle and radius 0 remove the random spread, so the particle starts at the system's position
    // and flies straight along the axis.
    ps->shape.angle = 0;
    ps->shape.radius = 0;
    ps->shape.rotation = -90;  // the axis turns from up to right
    ps->emission.rateOverTime = 0;
    ps->Emit(1);
    StepFor(ps, 1.0f, 0.01f);
    const Particle& p = ps->particles()[0];
    EXPECT_NEAR(p.position.x, 3 + 5, 1e-3);
    // Velocity is updated before position, so 100 steps of 0.01 fall 9.81 * 0.01 / 2 = 0.049
    // further than the exact 4.905; the tolerance of 0.06 leaves room for that.
    EXPECT_NEAR(p.position.y, 10 - 0.5f * 9.81f, 0.06f);  // semi-implicit steps land a little low
    ps->gameObject()->transform().localPosition = {0, 0, 0};
    EXPECT_NEAR(ps->particles()[0].position.x, 8, 1e-3);  // world particles stay behind

    ps->Clear();
    ps->main.simulationSpace = ParticleSimulationSpace::Local;
    ps->main.gravityModifier = 0;
    ps->Emit(1);
    ps->Step(1.0f);
    ps->gameObject()->transform().localPosition = {0, 100, 0};
    EXPECT_NEAR(ps->particles()[0].position.x, 5, 1e-4);  // local: relative to the system
}

TEST(Particles, SameSeedSameEffect) {
    auto run = [](uint64_t seed) {
        // The seed belongs to the runtime, so each run builds a new one. Random speed and the
        // circle shape make x depend on the seed; the 0.95 s lifetime lets no particle die within
        // the half second run.
        Runtime rt({seed});
        ParticleSystem* ps = MakeSystem();
        ps->main.startSpeed = {1, 4};
        ps->shape.shapeType = ParticleShapeType::Circle;
        ps->emission.rateOverTime = 50;
        rt.RunFrames(30);
        std::vector<float> xs;
        for (const Particle& p : ps->particles()) xs.push_back(p.position.x);
        return xs;
    };
    const std::vector<float> a = run(7);
    EXPECT_EQ(a.size(), 25u);  // 50 per second over 30 frames
    EXPECT_EQ(a, run(7));
    EXPECT_NE(a, run(8));
}

struct RainFixture : ::testing::Test {
    Runtime rt;
    static constexpr int kEnemy = 8, kScenery = 9;
    ParticleSystem* rain = nullptr;
    HitLog* log = nullptr;

    void SetUp() override {
        Physics2D::EnsureWorld(rt);
        rain = MakeSystem("rain");
        log = rain->gameObject()->AddComponent<HitLog>();
        rain->gameObject()->transform().localPosition = {0, 6, 0};
        rain->main.startSpeed = 10;
        rain->main.startLifetime = 3;
        rain->main.simulationSpace = ParticleSimulationSpace::World;
        rain->shape.angle = 0;
        rain->shape.radius = 0.2f;
        rain->shape.rotation = 180;  // falling
        rain->emission.rateOverTime = 0;
        rain->collision.enabled = true;
        // A bit mask with one bit per layer: scenery, layer 9, is left out. A lifetimeLoss of 1
        // takes the whole life, so a particle dies at its first hit.
        rain->collision.collidesWith = 1u << kEnemy;
        rain->collision.lifetimeLoss = 1;
    }
    GameObject* Box(const char* name, int layer, float y, bool trigger = false) {
        GameObject* g = GameObject::Create(name);
        g->layer = layer;
        g->transform().localPosition = {0, y, 0};
        auto* box = g->AddComponent<BoxCollider2D>();
        // Wide enough for the rain's 0.2 radius; the top lies 0.25 above y. For y = 0, rain from 6
        // falls 5.75 units at 10 per second and lands after about 0.575 s.
        box->size = {4, 0.5f};
        box->isTrigger = trigger;
        return g;
    }
};

TEST_F(RainFixture, HitsWhatIsOnTheMaskAndPassesTheRest) {
    Box("roof", kScenery, 3);    // off the mask
    Box("body", kEnemy, 0);
    rain->Emit(10);
    rt.Advance(0.4);  // 4 units of fall reach nothing yet
    EXPECT_TRUE(log->hits.empty());
    rt.Advance(0.4);
    EXPECT_EQ(log->hits, (std::vector<std::string>{"body"}));  // once for the object, for all ten
    EXPECT_EQ(log->particlesHit, 10u);
    EXPECT_EQ(rain->particleCount(), 0);
}

TEST_F(RainFixture, TriggersOnlyWhenAsked) {
    Box("zone", kEnemy, 2, true);
    Box("head", kEnemy, 0);
    rain->Emit(1);
    rt.Advance(1.0);
    EXPECT_EQ(log->hits, (std::vector<std::string>{"head"}));
    log->hits.clear();
    // The zone's top at 2.25 is now met first, and the particle dies there, so the head is not hit
    // again.
    rain->collision.collideWithTriggers = true;
    rain->Emit(1);
    rt.Advance(1.0);
    EXPECT_EQ(log->hits, (std::vector<std::string>{"zone"}));
}

TEST_F(RainFixture, BounceKeepsTheParticle) {
    Box("ground", kEnemy, 0);
    rain->collision.lifetimeLoss = 0;
    rain->collision.bounce = 0.5f;
    rain->collision.sendCollisionMessages = false;
    rain->Emit(1);
    // Landing near 0.575 s leaves about 0.125 s of rising at 10 * 0.5 = 5, roughly 0.6 above the
    // box top at 0.25.
    rt.Advance(0.7);
    ASSERT_EQ(rain->particleCount(), 1);
    EXPECT_TRUE(log->hits.empty());
    EXPECT_NEAR(rain->particles()[0].velocity.y, 5, 1e-3);
    EXPECT_GT(rain->particles()[0].position.y, 0.25f);
}

}  // namespace
