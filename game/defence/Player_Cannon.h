#pragma once
// A cannon, automatic weapon or super weapon. It shares the archers' tracking, aim and reload,
// turns its barrel to the aim, always fires one normal ball 3° above the aim, and shows its muzzle
// effect. Its force is raised by LongShootExtra each time it is enabled.

#include <string>

#include "engine/Object.h"
#include "engine/Prefab.h"
#include "game/defence/PlayerShooter.h"

namespace bowhold {

class Player_Cannon : public PlayerShooter {
public:
    static constexpr float kBallOffset = 3;  // degrees above the aim

    Ref<GameObject> cannonBody;        // the barrel, turned to the aim
    const Prefab* startFX = nullptr;   // pooled muzzle effect, optional
    Ref<GameObject> headPos;           // where the muzzle effect is shown
    Ref<GameObject> firePoint;         // where the ball leaves

    Player_Cannon() { force = 14; }

    // The lift of a cannon's aim point over a target of that object name.
    static float TargetLift(const std::string& targetName);

    void OnEnable() override;
    void Update() override;

protected:
    float Lift(const std::string& targetName) const override { return TargetLift(targetName); }
    Vector2 FireOrigin() const override;
    void PointAlong(float angle) override;
    void Launch(Vector2 origin, float angle) override;
    void OnLoaded() override;
};

}  // namespace bowhold
