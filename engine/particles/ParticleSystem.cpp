/*
 * Runs particle effects one step at a time. Update passes the frame time to Step, which skips
 * paused and idle systems and applies the simulation speed; Advance then moves particles, emits
 * new ones and reports collisions, in that order. Simulate calls Advance directly, so its seconds
 * are not scaled by that speed. The playing, paused and cycle-done flags are separate: a system
 * whose cycle has run out still plays until its particles are gone. Particles are kept in
 * simulation space and converted to world space for the collision test.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "engine/particles/ParticleCollider.h"
#include "engine/physics/Physics2D.h"

namespace bowhold {

namespace {
constexpr float kSkin = 1e-3f;  // a bounced particle restarts this far off the surface
constexpr int kMaxCyclesPerStep = 16;  // a tiny looping cycle under a long frame stays bounded
constexpr float kMinDuration = 0.01f;
constexpr float kMaxSimulateSeconds = 600;  // fast-forwarding further shows nothing new

// Unit vector at an angle counted counterclockwise from +x, so 90 points along +y.
Vector3 Direction(float degrees) {
    const float a = degrees * Mathf::Deg2Rad;
    return {std::cos(a), std::sin(a), 0};
}

// How many of a burst's repeats fall in [from, to) of the cycle.
int RepeatsIn(const ParticleBurst& b, float from, float to, float duration) {
    const float interval = std::max(b.repeatInterval, 1e-3f);
    // A burst timed at or after the cycle's end gets a negative last repeat here and never fires.
    long lastRepeat = static_cast<long>(std::ceil((duration - b.time) / interval)) - 1;  // before the cycle ends
    if (b.cycleCount > 0) lastRepeat = std::min(lastRepeat, static_cast<long>(b.cycleCount) - 1);
    // Repeat k is due at b.time + k * interval. Rounding up at both ends puts a repeat that falls
    // on a step boundary in the later step only. With time 0 and interval 0.5, the step from 0.4
    // to 0.6 gives first 1 and last 1: one repeat.
    const long first = std::max(0L, static_cast<long>(std::ceil((from - b.time) / interval)));
    const long last = std::min(lastRepeat, static_cast<long>(std::ceil((to - b.time) / interval)) - 1);
    return last >= first ? static_cast<int>(last - first + 1) : 0;
}

template <class F>
void ForEach(ParticleSystem& self, const std::vector<ParticleSystem*>& children, F f) {
    f(self);
    for (ParticleSystem* c : children) f(*c);
}
}  // namespace

std::vector<ParticleSystem*> ParticleSystem::Children() const {
    std::vector<ParticleSystem*> out = gameObject()->GetComponentsInChildren<ParticleSystem>(false);
    // Callers handle this system themselves; left in the list, it would be advanced twice by a
    // Simulate that does not restart.
    std::erase(out, this);
    return out;
}

// Leaves live particles alone, so Play after Stop adds to those still fading; callers that need an
// empty start clear first.
void ParticleSystem::Restart() {
    time_ = 0;
    rateCarry_ = 0;
    cycleDone_ = false;
    playing_ = true;
    paused_ = false;
}

void ParticleSystem::Play(bool withChildren) {
    ForEach(*this, withChildren ? Children() : std::vector<ParticleSystem*>{}, [](ParticleSystem& s) {
        if (s.paused_) s.paused_ = false;
        // A system paused in mid-cycle goes on from its current time; one already stopped begins a
        // new cycle.
        if (!s.playing_) s.Restart();
    });
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
    ForEach(*this, withChildren ? Children() : std::vector<ParticleSystem*>{}, [behavior](ParticleSystem& s) {
        s.playing_ = false;
        s.paused_ = false;
        if (behavior == ParticleStopBehavior::StopEmittingAndClear) s.particles_.clear();
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForEach(*this, withChildren ? Children() : std::vector<ParticleSystem*>{}, [](ParticleSystem& s) {
        // A system with nothing to freeze is not marked paused, so it still reads as stopped.
        if (s.playing_ || !s.particles_.empty()) s.paused_ = true;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEach(*this, withChildren ? Children() : std::vector<ParticleSystem*>{},
            [](ParticleSystem& s) { s.particles_.clear(); });
}

void ParticleSystem::Simulate(float seconds, bool withChildren, bool restart) {
    ForEach(*this, withChildren ? Children() : std::vector<ParticleSystem*>{}, [&](ParticleSystem& s) {
        if (restart) {
            s.particles_.clear();
            s.Restart();
        }
        s.paused_ = false;
        const float step = std::max(Time::fixedDeltaTime(), 1e-3f);
        const float total = std::isfinite(seconds) ? std::clamp(seconds, 0.0f, kMaxSimulateSeconds) : 0.0f;
        const int steps = static_cast<int>(std::ceil(total / step));
        // The last step takes the remainder: 0.05 s at a step of 0.02 runs 0.02, 0.02 and 0.01. If
        // rounding adds a step with no time left, Advance ignores it.
        for (int i = 0; i < steps; ++i) s.Advance(std::min(step, total - static_cast<float>(i) * step));
        s.paused_ = true;
    });
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    if (!particles_.empty() || (playing_ && !cycleDone_)) return true;
    if (!withChildren) return false;
    for (ParticleSystem* c : Children())
        if (c->IsAlive(false)) return true;
    return false;
}

void ParticleSystem::OnEnable() {
    if (!main.playOnAwake) return;
    particles_.clear();
    Restart();
}

void ParticleSystem::Update() { Step(main.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()); }

void ParticleSystem::Step(float seconds) {
    if (paused_ || (!playing_ && particles_.empty())) return;
    Advance(seconds * main.simulationSpeed);
}

void ParticleSystem::Advance(float dt) {
    if (!(dt > 0) || !std::isfinite(dt)) return;
    hits_.clear();
    // Moving comes before emission, so new particles stay unaged at the emitter for this step.
    // Reporting comes last, when no loop over the particles is running that a callback could upset
    // by clearing or emitting.
    MoveParticles(dt);
    if (playing_) RunEmission(dt);
    if (playing_ && cycleDone_ && particles_.empty()) playing_ = false;
    ReportCollisions();
}

void ParticleSystem::MoveParticles(float dt) {
    Vector3 gravity;
    if (main.gravityModifier != 0) gravity = ToSimVector(Vector3(Physics2D::gravity()) * main.gravityModifier);
    for (size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.remainingLifetime -= dt;
        bool alive = p.remainingLifetime > 0;
        if (alive) {
            // Velocity changes first and the move uses the new value: from rest under a pull of
            // 10, a step of 0.1 gives speed 1 and a move of 0.1.
            p.velocity += gravity * dt;
            const Vector3 from = p.position;
            p.position += p.velocity * dt;
            if (collision.enabled) alive = Collide(p, from);
        }
        if (alive) {
            ++i;
            continue;
        }
        // The last particle fills the gap, so removal is cheap but order is not kept. The index
        // stays put because the particle moved in has not been stepped yet.
        particles_[i] = particles_.back();
        particles_.pop_back();
    }
}

// False when the hit used up the particle's life.
bool ParticleSystem::Collide(Particle& p, Vector3 from) {
    const ParticleHit hit = CastParticle(ToWorldPoint(from), ToWorldPoint(p.position), collision);
    if (!hit) return true;
    const Vector2 v = ToWorldVector(p.velocity);
    // Recorded before the life is reduced, so a hit that kills the particle is reported too.
    hits_.push_back({hit.gameObject(), hit.point, hit.normal, v});
    p.remainingLifetime -= collision.lifetimeLoss * p.startLifetime;
    if (p.remainingLifetime <= 0) return false;
    // The normal part of the velocity turns back, scaled by bounce; dampen slows the whole.
    const Vector2 n = hit.normal;
    // With v (3, -4), n (0, 1), bounce 0.5 and dampen 0, the dot product is -4 and the result is
    // (3, 2): the slide along the surface is kept and the rebound is halved.
    const Vector2 bounced = (v - n * ((1 + collision.bounce) * Vector2::Dot(v, n))) * (1 - collision.dampen);
    // Starting exactly on the surface could make the next step hit it again. The travel left after
    // the hit is dropped.
    const Vector3 at = hit.point + n * kSkin;
    p.position = main.simulationSpace == ParticleSimulationSpace::World ? at : transform()->InverseTransformPoint(at);
    p.velocity = ToSimVector(bounced);
    return true;
}

void ParticleSystem::ReportCollisions() {
    if (hits_.empty() || !collision.sendCollisionMessages) return;
    // Objects and receivers are gathered into local lists first, since a callback may change the
    // hits or the components. Each pair is tested again just before its call for the same reason.
    std::vector<Ref<GameObject>> others;
    for (const ParticleCollisionEvent& h : hits_)
        if (h.other && std::find(others.begin(), others.end(), h.other) == others.end()) others.push_back(h.other);
    std::vector<Ref<Behaviour>> receivers;
    for (const auto& c : gameObject()->components())
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) receivers.emplace_back(b);
    for (const Ref<GameObject>& other : others) {
        for (const Ref<Behaviour>& r : receivers) {
            Behaviour* b = r.get();
            if (b && b->isActiveAndEnabled() && other) b->OnParticleCollision(other.get());
        }
    }
}

// --- emission

void ParticleSystem::RunEmission(float dt) {
    const float duration = std::max(main.duration, kMinDuration);
    // The duration may have been shortened since the last step, leaving the time beyond its end.
    float from = std::min(time_, duration);
    float left = dt;
    // Splits the step at cycle ends so bursts of each cycle are counted. With duration 1, time 0.9
    // and a step of 0.3, a looping system emits over 0.9 to 1, then 0 to 0.2. Time left after the
    // cycle limit is dropped.
    for (int cycles = 0; left > 0 && !cycleDone_ && cycles < kMaxCyclesPerStep;) {
        const bool ends = left >= duration - from;
        const float to = ends ? duration : from + left;
        EmitOverInterval(from, to);
        left -= to - from;
        from = to;
        if (!ends) break;
        if (main.loop) {
            from = 0;
            ++cycles;
        } else {
            cycleDone_ = true;
        }
    }
    time_ = from;
}

void ParticleSystem::EmitOverInterval(float from, float to) {
    if (!emission.enabled) return;
    // At 10 per second and steps of 0.02, each step adds 0.2, so one particle appears every fifth
    // step.
    rateCarry_ += std::max(0.0f, emission.rateOverTime) * (to - from);
    // A particle owed but for rounding is due now, so that 10 per second gives 1 every 0.1 s.
    int count = static_cast<int>(std::floor(rateCarry_ + 1e-4f));
    // The carry can end slightly below zero when a particle was released early; later steps make
    // that up.
    rateCarry_ -= static_cast<float>(count);
    const float duration = std::max(main.duration, kMinDuration);
    RandomSource& random = runtime().effectsRandom();
    for (const ParticleBurst& b : emission.bursts) {
        for (int n = RepeatsIn(b, from, to, duration); n > 0; --n)
            count += std::max(0, Mathf::RoundToInt(b.count.Pick(random)));
    }
    Emit(count);
}

void ParticleSystem::Emit(int count) {
    // Particles beyond the cap are dropped, not owed later. Lowering the cap blocks new particles
    // but removes none.
    const size_t cap = static_cast<size_t>(std::max(0, main.maxParticles));
    for (int i = 0; i < count && particles_.size() < cap; ++i) SpawnOne();
}

void ParticleSystem::SpawnOne() {
    RandomSource& r = runtime().effectsRandom();
    const float axis = 90 + shape.rotation;  // local +y, turned
    Vector3 offset;
    Vector3 dir = Direction(axis);
    if (shape.enabled && shape.shapeType == ParticleShapeType::Cone) {
        // The offset runs at right angles to the axis: along x when rotation is 0.
        offset = Direction(axis - 90) * r.Range(-shape.radius, shape.radius);
        dir = Direction(axis + r.Range(-shape.angle, shape.angle));
    } else if (shape.enabled && shape.shapeType == ParticleShapeType::Circle) {
        const float theta = r.Range(0.0f, 360.0f);
        dir = Direction(theta);
        // The square root spreads particles evenly over the area: a draw of 0.25 gives half the
        // radius, which encloses a quarter of the disc.
        offset = dir * (shape.radius * std::sqrt(r.value()));
    }
    Particle p;
    p.velocity = dir * main.startSpeed.Pick(r);
    p.startLifetime = p.remainingLifetime = main.startLifetime.Pick(r);
    p.size = main.startSize.Pick(r);
    p.color = main.startColor.Pick(r);
    p.position = offset;
    if (main.simulationSpace == ParticleSimulationSpace::World) {
        const Transform& t = *transform();
        // World-space particles take the emitter's transform once, here, and do not follow it
        // afterwards; local ones keep moving with it.
        p.position = t.TransformPoint(offset);
        p.velocity = t.TransformPoint(p.velocity) - t.TransformPoint({});
    }
    particles_.push_back(p);
}

Vector3 ParticleSystem::ToWorldPoint(Vector3 p) const {
    return main.simulationSpace == ParticleSimulationSpace::World ? p : transform()->TransformPoint(p);
}

Vector3 ParticleSystem::ToWorldVector(Vector3 v) const {
    if (main.simulationSpace == ParticleSimulationSpace::World) return v;
    const Transform& t = *transform();
    // Subtracting the transformed origin cancels the translation, which must not affect a
    // direction or speed.
    return t.TransformPoint(v) - t.TransformPoint({});
}

Vector3 ParticleSystem::ToSimVector(Vector3 worldVector) const {
    if (main.simulationSpace == ParticleSimulationSpace::World) return worldVector;
    const Transform& t = *transform();
    const Vector3 o = t.position();
    return t.InverseTransformPoint(o + worldVector) - t.InverseTransformPoint(o);
}

}  // namespace bowhold
