#pragma once
// A super gun ("GunFire" or "GunEletric"): while the in-range sensor reports an enemy
// ("GunAndSpecialExplode") and its archer tracks one, it runs one timed blast: the gun appears
// with its sound, its blast zone (GunAndSpecialCollider) is switched on with a camera shake, then
// everything is put away and the gun is ready again. Each gun's blast is a table of steps.

#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace bowhold {

class Collider2D;
class Player_Archer;
class ShakeCamera;

class GunAndSpecialExplode : public Behaviour {
public:
    enum class Step { Wait, ShowGun, Strike, Restrike, Reset };
    struct BlastStep {
        Step step;
        float seconds = 0;  // Wait only, game time
    };
    // The blast of a gun by its object name; empty for any other name (it resets at once).
    static const std::vector<BlastStep>& Blast(std::string_view gunName);

    bool isExplode = true;  // ready
    bool isCanStopOnce = true;
    Ref<GameObject> objGun;
    Ref<Collider2D> explodeCollider;
    bool isPlaySoundGunFire = true, isPlaySoundGunEletric = true;
    Ref<ShakeCamera> myShakeCamera;
    Ref<Player_Archer> archer;
    RoutineHandle myWaitToExplode;

    void Update() override;
    // A gun hidden during a blast is ready again when it is shown.
    void OnDisable() override;

    void ResetGun();

private:
    void Do(Step step);
    void ShowGun();
    void Shake(bool on);
    Routine WaitToExplode();
};

}  // namespace bowhold
