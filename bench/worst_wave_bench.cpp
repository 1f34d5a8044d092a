// The worst wave of the late story, headless through the real content: 500 enemies of mixed kinds
// (walkers, mages and marksmen shooting, bombers throwing, flyers) walking up to the wall and
// attacking it, 1,000 of the player's arrows and cannon balls in flight, 5 archers shooting. Each
// run builds its level afresh and measures the same window of frames. The frame is reported with
// its parts, beside a raw Box2D step of the same bodies made in the same run.

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "app/Console.h"
#include "content/Content.h"
#include "engine/PlayerPrefs.h"
#include "engine/Prefab.h"
#include "engine/Runtime.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/core/GlobalValue.h"
#include "game/defence/ArrowProjectile.h"
#include "game/defence/TheFortrest.h"

namespace {

using namespace bowhold;
using Clock = std::chrono::steady_clock;

const char* const kKinds[] = {"[Enemy] M1 Basic Skeleton", "[Enemy] M2 Barbarian",  "[Enemy] M7 Evil Mage",
                              "[Enemy] M13 Marksmen",      "[Enemy] Throw Bomber_3", "[Enemy] Robot 2",
                              "[Enemy] Flying One Eye",    "[Enemy] M4 Leight Warrior"};
constexpr int kEnemies = 500;
constexpr int kArrows = 700, kBalls = 300;
constexpr int kApproachFrames = 600;  // the front ranks reach the wall and the rest close up
constexpr int kWindowFrames = 120;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// High arcs over the field: in flight for the whole window, then they fall into the crowd.
void Launch(const char* prefab, int count, int seed) {
    const Prefab* p = content::FindPrefab(prefab);
    for (int i = 0; i < count; ++i) {
        const float f = static_cast<float>((i * 37 + seed) % 100) / 100.0f;
        GameObject* shot = Instantiate(*p, Vector3{-4.0f + 2.0f * f, 3.0f + f, 0});
        auto* flight = shot->GetComponent<ArrowProjectile>();
        flight->timeToLive = 30;
        flight->Init({1.5f + 5.0f * f, 19.0f + 4.0f * f}, 1, nullptr);
    }
}

std::unique_ptr<Runtime> WorstWave() {
    auto rt = std::make_unique<Runtime>();
    content::RegisterContent(*rt);
    content::CreateBootObjects();
    PlayerPrefs::SetInt("UpgradeArcher", 3);  // 2 archers of the level plus 3 bought
    PlayerPrefs::SetInt("UpgradeCannon", 5);
    GlobalValue::levelPlaying = 1;
    rt->LoadSceneNow("1");
    rt->RunFrames(90);
    if (TheFortrest* wall = TheFortrest::Instance) {
        wall->maxLifeGray = wall->currentLifeGray = 1e9f;  // the wall holds while we measure
        wall->maxHealth = wall->currentHealth = 1e9f;
    }
    std::ostringstream out, err;
    app::Console console(*rt, out, err);
    const int kinds = static_cast<int>(std::size(kKinds));
    for (int k = 0; k < kinds; ++k)
        console.Execute("spawn \"" + std::string(kKinds[k]) + "\" " + std::to_string(kEnemies / kinds) + " 500000000");
    rt->RunFrames(kApproachFrames);
    Launch("[PLAYER] Arrow", kArrows, 0);
    Launch("[PLAYER] Cannon Ball", kBalls, 11);
    rt->RunFrames(2);
    return rt;
}

// The game's layer matrix, as the game's world filters its contacts.
class LayerFilter final : public b2ContactFilter {
public:
    explicit LayerFilter(const PhysicsWorld& world) : world_(world) {}
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        auto* ca = reinterpret_cast<Collider2D*>(a->GetUserData().pointer);
        auto* cb = reinterpret_cast<Collider2D*>(b->GetUserData().pointer);
        return ca && cb && world_.MayInteract(*ca, *cb);
    }

private:
    const PhysicsWorld& world_;
};

// The same bodies and fixtures in a Box2D world of their own, stepped as the game steps its world:
// with the bodies switched on and off as the game has them, or all of them on.
double RawBox2DStepMs(PhysicsWorld& world, bool allEnabled) {
    b2World& game = world.b2world();
    b2World raw(game.GetGravity());
    LayerFilter filter(world);
    raw.SetContactFilter(&filter);
    for (b2Body* b = game.GetBodyList(); b; b = b->GetNext()) {
        b2BodyDef def;
        def.type = b->GetType();
        def.position = b->GetPosition();
        def.angle = b->GetAngle();
        def.linearVelocity = b->GetLinearVelocity();
        def.angularVelocity = b->GetAngularVelocity();
        def.gravityScale = b->GetGravityScale();
        def.fixedRotation = b->IsFixedRotation();
        def.enabled = allEnabled || b->IsEnabled();
        b2Body* copy = raw.CreateBody(&def);
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
            b2FixtureDef fd;
            fd.shape = f->GetShape();
            fd.density = f->GetDensity();
            fd.friction = f->GetFriction();
            fd.restitution = f->GetRestitution();
            fd.isSensor = f->IsSensor();
            fd.filter = f->GetFilterData();
            fd.userData = f->GetUserData();
            copy->CreateFixture(&fd);
        }
    }
    raw.Step(0.02f, 8, 3);  // contacts made
    std::vector<double> ms;
    for (int i = 0; i < 50; ++i) {
        const auto t0 = Clock::now();
        raw.Step(0.02f, 8, 3);
        ms.push_back(Ms(Clock::now() - t0));
    }
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

void BM_WorstWaveFrame(benchmark::State& state) {
    std::vector<double> ms;
    FrameProfile profile;
    PhysicsWorld::Timings physics;
    double rawStep = 0, rawStepAllOn = 0;
    size_t bodies = 0;
    uint64_t allocations = 0;
    int steps = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto rt = WorstWave();
        PhysicsWorld& world = *Physics2D::EnsureWorld(*rt);
        world.ResetTimings();
        profile.Reset();
        rt->scheduler().SetProfile(&profile);
        const int stepsBefore = world.stepCount();
        ms.clear();
        ms.reserve(kWindowFrames);
        const uint64_t allocBefore = bench::AllocationCount();
        state.ResumeTiming();
        for (int f = 0; f < kWindowFrames; ++f) {
            const auto t0 = Clock::now();
            rt->RunFrames(1);
            ms.push_back(Ms(Clock::now() - t0));
        }
        state.PauseTiming();
        allocations = bench::AllocationCount() - allocBefore;
        rt->scheduler().SetProfile(nullptr);
        physics = world.timings();
        steps = world.stepCount() - stepsBefore;
        bodies = world.bodyCount();
        rawStep = RawBox2DStepMs(world, false);
        rawStepAllOn = RawBox2DStepMs(world, true);
        rt.reset();
        state.ResumeTiming();
    }
    std::sort(ms.begin(), ms.end());
    const double frames = kWindowFrames;
    const auto perFrame = [&](double seconds) { return seconds * 1000 / frames; };
    const double fixed = perFrame(profile.PhaseSeconds(FramePhase::Fixed));
    const double stepParts = perFrame(physics.stepSync + physics.box2d + physics.triggers + physics.contacts);
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["max_ms"] = ms.back();
    double total = 0;
    for (double m : ms) total += m;
    state.counters["mean_ms"] = total / frames;
    state.counters["physics_step_ms"] = perFrame(physics.stepSync + physics.box2d);
    state.counters["box2d_ms"] = perFrame(physics.box2d);
    state.counters["triggers_ms"] = perFrame(physics.triggers);
    state.counters["contacts_ms"] = perFrame(physics.contacts);
    state.counters["query_sync_ms"] = perFrame(physics.querySync);
    state.counters["fixed_update_ms"] = fixed - stepParts;
    state.counters["movers_ms"] = perFrame(profile.SectionSeconds(FrameProfile::Section::Movers));
    state.counters["update_ms"] = perFrame(profile.PhaseSeconds(FramePhase::Update));
    state.counters["late_update_ms"] = perFrame(profile.PhaseSeconds(FramePhase::Late));
    state.counters["routines_ms"] = perFrame(profile.PhaseSeconds(FramePhase::Routines) +
                                             profile.PhaseSeconds(FramePhase::EndOfFrame));
    state.counters["starts_and_rest_ms"] = perFrame(profile.PhaseSeconds(FramePhase::Start) +
                                                    profile.PhaseSeconds(FramePhase::Outside));
    state.counters["raw_box2d_step_ms"] = rawStep;
    state.counters["raw_box2d_step_all_on_ms"] = rawStepAllOn;
    state.counters["steps_per_frame"] = steps / frames;
    state.counters["bodies"] = static_cast<double>(bodies);
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / frames;
}
BENCHMARK(BM_WorstWaveFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
