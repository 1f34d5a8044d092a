#pragma once
// A particle effect: plain particles in a vector, emitted by rate and bursts from a shape, moved
// by their velocity and gravity, and optionally colliding with the physics world.
//
// Each Update (frame time, or real time with main.useUnscaledTime, x main.simulationSpeed): live
// particles age and move, those whose path enters a collider on the collision mask hit it; then
// the emission of this step is added at the emitter; then, for every object hit this step (once
// per object, in the order first hit), OnParticleCollision(object) is called on each shown,
// enabled behaviour of the system's object. Random values come from the runtime's random source.
//
// Playing means the emission cycle runs: a looping system plays until stopped; a non-looping one
// stops emitting after `duration` and stops playing when its last particle dies. Stop ends the
// emission and lets live particles finish. The `withChildren` operations reach the shown particle
// systems below this one as well.

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/particles/ParticleModules.h"

namespace bowhold {

struct ParticleCollisionEvent {
    Ref<GameObject> other;
    Vector2 intersection;  // world
    Vector2 normal;
    Vector2 velocity;      // world, of the particle as it hit
};

class ParticleSystem : public Behaviour {
public:
    ParticleMainModule main;
    ParticleEmissionModule emission;
    ParticleShapeModule shape;
    ParticleCollisionModule collision;

    // Starts the emission cycle from its beginning, or resumes a paused system.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    // Runs `seconds` of simulation at once (from the start when restarting), then pauses.
    void Simulate(float seconds, bool withChildren = true, bool restart = true);
    void Emit(int count);

    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }
    bool isEmitting() const { return isPlaying() && !cycleDone_; }
    bool isStopped() const { return !playing_ && !paused_ && particles_.empty(); }
    // Any particle alive, or more to come.
    bool IsAlive(bool withChildren = true) const;
    int particleCount() const { return static_cast<int>(particles_.size()); }
    float time() const { return time_; }
    const std::vector<Particle>& particles() const { return particles_; }
    // What collided during the last step.
    const std::vector<ParticleCollisionEvent>& collisionEvents() const { return hits_; }

    // Advances by `seconds` (before simulationSpeed), as Update does with the frame time.
    void Step(float seconds);

    void OnEnable() override;
    void Update() override;

private:
    std::vector<ParticleSystem*> Children() const;
    void Restart();
    void Advance(float dt);
    void MoveParticles(float dt);
    bool Collide(Particle& p, Vector3 from);
    void RunEmission(float dt);
    void EmitOverInterval(float from, float to);
    void SpawnOne();
    void ReportCollisions();
    Vector3 ToWorldPoint(Vector3 p) const;
    Vector3 ToWorldVector(Vector3 v) const;
    Vector3 ToSimVector(Vector3 worldVector) const;

    std::vector<Particle> particles_;
    std::vector<ParticleCollisionEvent> hits_;
    float time_ = 0;         // seconds into the emission cycle
    float rateCarry_ = 0;    // fraction of a particle owed by the rate
    bool playing_ = false;
    bool paused_ = false;
    bool cycleDone_ = false; // a non-looping cycle has run out
};

}  // namespace bowhold
