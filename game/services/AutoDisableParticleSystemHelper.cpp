/*
 * Enabling starts a coroutine that polls the particle system and ends after hiding or destroying
 * the object.
 */
#include "game/services/AutoDisableParticleSystemHelper.h"

#include "engine/Runtime.h"
#include "engine/particles/ParticleSystem.h"

namespace bowhold {

void AutoDisableParticleSystemHelper::OnEnable() {
    if (!myParticleSystem) myParticleSystem = GetComponent<ParticleSystem>();
    StartRoutine(CheckIfAlive());
}

Routine AutoDisableParticleSystemHelper::CheckIfAlive() {
    for (;;) {
        // Waiting comes before the first test, so a burst has time to start; the object may
        // outlast its particles by up to one interval.
        co_await WaitSeconds(timeDisable);
        const ParticleSystem* ps = myParticleSystem.get();
        if (!ps) co_return;
        if (!ps->IsAlive(true)) {
            if (OnlyDeactivate) gameObject()->SetActive(false);
            else runtime().Destroy(gameObject(), 0);
            co_return;
        }
    }
}

}  // namespace bowhold
