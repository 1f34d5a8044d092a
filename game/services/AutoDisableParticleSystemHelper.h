#pragma once
// A particle burst that hides (or destroys) its object once the burst and its children are done.
// Without a system set it watches the object's own; with none at all it leaves the object alone.

#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace bowhold {

class ParticleSystem;

class AutoDisableParticleSystemHelper : public Behaviour {
public:
    bool OnlyDeactivate = true;  // hide when done; destroy otherwise
    float timeDisable = 0.5f;    // seconds between checks
    Ref<ParticleSystem> myParticleSystem;

    void OnEnable() override;

private:
    Routine CheckIfAlive();
};

}  // namespace bowhold
