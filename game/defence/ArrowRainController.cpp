/*
 * Runs a rain as one timed routine that only flips particle emission, while Update adds the arrow
 * sounds and watches the saved "isGameEnd" flag. isShooting links the two: RainCo raises it, Shoot
 * refuses while it is up, and Update plays sounds only then.
 */
#include "game/defence/ArrowRainController.h"

#include "engine/PlayerPrefs.h"
#include "engine/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "game/services/SoundManager.h"

namespace bowhold {

ArrowRainController* ArrowRainController::Instance = nullptr;

namespace {

constexpr float kLastSecond = 1;

// The systems keep playing; only their emission is switched, so falling arrows land.
void SetEmission(const Ref<ParticleSystem>& fx, bool on) {
    if (ParticleSystem* ps = fx.get()) ps->emission.enabled = on;
}

}  // namespace

void ArrowRainController::Awake() {
    Instance = this;
    SetEmission(beginFX, false);
    SetEmission(endFX, false);
}

void ArrowRainController::OnDestroy() {
    // A newer controller may already have taken Instance, so only the current holder clears it.
    if (Instance == this) Instance = nullptr;
}

void ArrowRainController::Shoot() {
    if (isShooting || !isCanStopOnce) return;
    StartRoutine(RainCo());
}

Routine ArrowRainController::RainCo() {
    isShooting = true;
    lastTimeShot = static_cast<float>(Time::time());
    SetEmission(beginFX, true);
    co_await WaitSeconds(kEndDelay);
    SetEmission(endFX, true);
    co_await WaitSeconds(timer - kLastSecond);
    SetEmission(beginFX, false);
    co_await WaitSeconds(kLastSecond);
    SetEmission(endFX, false);
    isShooting = false;
}

void ArrowRainController::Update() {
    if (isCanStopOnce && PlayerPrefs::GetInt("isGameEnd", 0) == 1) {
        // Clearing this flag makes the stop run once and also makes Shoot refuse from then on.
        isCanStopOnce = false;
        StopRain();
        return;
    }
    if (!isShooting || !canPlaySound) return;
    canPlaySound = false;
    SoundManager::PlaySfx(soundShoot, kSoundVolume);
    StartRoutine(SoundCooldown());
}

Routine ArrowRainController::SoundCooldown() {
    co_await WaitSeconds(kSoundInterval);
    canPlaySound = true;
}

void ArrowRainController::StopRain() {
    SetEmission(beginFX, false);
    SetEmission(endFX, false);
    // RainCo is cut off before its own resets, so they are done here.
    isShooting = false;
    StopAllRoutines();
}

}  // namespace bowhold
