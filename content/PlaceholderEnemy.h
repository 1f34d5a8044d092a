#pragma once
// A stand-in for the enemy roster: it exists only so that level runs can be scripted end to end
// before the real enemies land, and goes away with them.

#include "engine/Behaviour.h"

namespace bowhold::content {

class PlaceholderEnemy : public Behaviour {
public:
    static constexpr float kLifetime = 4;      // seconds of game time before it falls
    static constexpr float kBossLifetime = 8;
    static constexpr int kReward = 10;         // points and coins of the run per fall

    float lifetime = kLifetime;
    float speed = 1;  // units per second toward the fortress (negative x)

    void OnEnable() override;
    void Update() override;

private:
    void Fall();
    float walked_ = 0;  // seconds walked since it was last shown
};

}  // namespace bowhold::content
