#pragma once
// The arrow rain of a level: two particle systems of falling arrows (the first wave, then the
// heavier end) switched on and off by one timed sequence, with a rattle of arrow sounds while it
// lasts. The particles themselves deal the damage (ArrowRainParticle). Once the run has ended the
// rain stops and cannot be started again.

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/audio/AudioClip.h"

namespace bowhold {

class ParticleSystem;

class ArrowRainController : public Behaviour {
public:
    static ArrowRainController* Instance;

    static constexpr float kEndDelay = 2.5f;        // seconds from the first wave to the end wave
    static constexpr float kSoundVolume = 0.3f;
    static constexpr float kSoundInterval = 0.1f;  // seconds between arrow sounds

    float timer = 5;  // seconds the end wave lasts, plus one
    Ref<ParticleSystem> beginFX, endFX;
    float lastTimeShot = -999;  // game time of the last rain
    bool isShooting = false;
    std::vector<AudioClipPtr> soundShoot;
    bool canPlaySound = true;
    bool isCanStopOnce = true;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    // Starts a rain unless one is falling or the run is over.
    void Shoot();

private:
    void StopRain();
    Routine RainCo();
    Routine SoundCooldown();
};

}  // namespace bowhold
