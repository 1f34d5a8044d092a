#pragma once
// The throwers' bomb: a physics body that bursts on its first solid contact (the ground or the
// fortress) or when its fuse runs out, hurting through the damage contract whatever of
// `targetLayer` lies within `radius`, each once. It hides itself when it bursts; the thrower
// releases the copy later.

#include <cstdint>

#include "engine/Behaviour.h"
#include "engine/Prefab.h"
#include "engine/audio/AudioClip.h"

namespace bowhold {

class ThrownBomb : public Behaviour {
public:
    ThrownBomb();

    int damage = 40;
    float radius = 1.2f;     // world units
    float fuse = 4;          // seconds of game time
    uint32_t targetLayer = 0;
    const Prefab* explosionFX = nullptr;  // pooled
    AudioClipPtr soundExplosion;
    float soundExplosionVolume = 0.6f;
    bool exploded = false;

    void OnEnable() override;
    void OnCollisionEnter2D(const Collision2D& collision) override;
    void Explode();
};

}  // namespace bowhold
