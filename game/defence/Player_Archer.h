#pragma once
// An archer on the fortress. Besides the shared unit behaviour it bends its skeleton toward the
// aim (PlayerSetIKPosition), fires one to three arrows per shot with the requested effect, counts
// its shots toward tiredness, refuses targets behind it, and keeps its damage range in step with
// the run's arrow power and the shop's multipliers every frame.

#include <string>
#include <vector>

#include "engine/Object.h"
#include "game/defence/PlayerShooter.h"

namespace bowhold {

class PlayerSetIKPosition;
class Skeleton;

class Player_Archer : public PlayerShooter {
public:
    Ref<PlayerSetIKPosition> playerSetIKPosition;
    std::string fireBone;  // the bone the arrows leave from
    Ref<Skeleton> skeleton;
    bool isIncreaseDamagePoison = true;
    bool isCanSetArrowDamage = true;
    bool isCanIncreaseArrow = false;  // the damage follows "IncreaseArrow"

    // Angle offsets, degrees, of the arrows of one shot, in launch order.
    static const std::vector<float>& ArrowOffsets(ARCHER_FIRE_ARROWS numberArrow);
    // The lift of an archer's aim point over a target of that object name.
    static float TargetLift(const std::string& targetName);

    void Start() override;
    void OnEnable() override;
    void Update() override;

    // End-of-level poses.
    void Victory();
    void Fail();

protected:
    float Lift(const std::string& targetName) const override { return TargetLift(targetName); }
    bool AcceptsShot() const override;
    void OnShotAccepted() override;
    void PointAt(Vector2 aim) override;
    Vector2 FireOrigin() const override;
    void PointAlong(float angle) override;
    void Launch(Vector2 origin, float angle) override;
    void OnLoading() override;
    void OnLoaded() override;

private:
    void SetIK(Vector2 point);
    void DamageSetUp();
    void Reset();

    Ref<GameObject> fireBoneObject_;
};

}  // namespace bowhold
