#pragma once
// The settings of a particle system, grouped the way effect authors think of them: the main
// settings, emission, shape and collision. Plain data; the ParticleSystem reads them every step,
// so changing a field takes effect at once.

#include <cstdint>
#include <vector>

#include "engine/Math.h"
#include "engine/Random.h"

namespace bowhold {

// A constant, or a value picked uniformly between two bounds for each particle.
struct MinMax {
    float min = 0, max = 0;
    constexpr MinMax() = default;
    constexpr MinMax(float v) : min(v), max(v) {}  // NOLINT: a constant reads as one
    constexpr MinMax(float lo, float hi) : min(lo), max(hi) {}
    float Pick(RandomSource& r) const { return min == max ? min : r.Range(std::min(min, max), std::max(min, max)); }
};

// A colour picked between two colours for each particle.
struct ColorRange {
    Color min = Color::white(), max = Color::white();
    constexpr ColorRange() = default;
    constexpr ColorRange(Color c) : min(c), max(c) {}  // NOLINT
    constexpr ColorRange(Color a, Color b) : min(a), max(b) {}
    Color Pick(RandomSource& r) const { return min == max ? min : Color::Lerp(min, max, r.value()); }
};

enum class ParticleSimulationSpace { Local, World };
enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };
enum class ParticleShapeType { Cone, Circle };

struct ParticleMainModule {
    float duration = 5;          // seconds of one emission cycle
    bool loop = true;
    bool playOnAwake = true;     // plays, from empty, each time it is shown
    MinMax startLifetime{5};     // seconds
    MinMax startSpeed{5};        // world units per second
    MinMax startSize{1};
    ColorRange startColor;
    float gravityModifier = 0;   // times the physics gravity
    ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
    float simulationSpeed = 1;
    bool useUnscaledTime = false;
    int maxParticles = 1000;
};

struct ParticleBurst {
    float time = 0;          // seconds into the cycle
    MinMax count{30};
    int cycleCount = 1;      // 0 repeats for the whole cycle
    float repeatInterval = 0.01f;
};

struct ParticleEmissionModule {
    bool enabled = true;
    float rateOverTime = 10;  // particles per second
    std::vector<ParticleBurst> bursts;
};

// Where particles start and which way they go. The axis is the system's local +y turned by
// `rotation` degrees. A cone starts particles on a segment 2 x radius wide across the axis and sends
// them within `angle` degrees of it; a circle starts them inside the radius, moving outward.
struct ParticleShapeModule {
    bool enabled = true;
    ParticleShapeType shapeType = ParticleShapeType::Cone;
    float angle = 25;    // degrees either side of the axis
    float radius = 1;
    float rotation = 0;  // degrees about z
};

// Particles that move through a collider on the mask hit it: they lose `lifetimeLoss` of their
// start lifetime (1 kills them) and bounce off the rest with `bounce` of their speed (less `dampen`).
struct ParticleCollisionModule {
    bool enabled = false;
    uint32_t collidesWith = 0xFFFFFFFFu;  // layer mask
    bool collideWithTriggers = false;
    float bounce = 1;
    float dampen = 0;
    float lifetimeLoss = 0;
    bool sendCollisionMessages = true;  // OnParticleCollision on the system's behaviours
};

struct Particle {
    Vector3 position;  // in the simulation space
    Vector3 velocity;  // in the simulation space, units per second
    float startLifetime = 0;
    float remainingLifetime = 0;
    float size = 1;
    Color color;
};

}  // namespace bowhold
