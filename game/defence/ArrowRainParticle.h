#pragma once
// The damage of one arrow rain particle system: every object its particles strike that is an
// enemy body part takes `damage` through the body-part contract. At creation it makes the system
// collide with the "Enemy" layer and kills each particle on impact.

#include "engine/Behaviour.h"

namespace bowhold {

class ArrowRainParticle : public Behaviour {
public:
    float damage = 10;

    void Awake() override;
    void OnParticleCollision(GameObject* other) override;
};

}  // namespace bowhold
