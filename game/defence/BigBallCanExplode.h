#pragma once
// The enemy-in-range sensor: a trigger area that notes an enemy body part entering it and
// publishes that through "BigBallCanExplode" (the bomb may be used) and "GunAndSpecialExplode"
// (the super guns may fire). Enemy deaths clear the keys; after each report the area rests for
// 1 s and then reports whatever is still inside again.

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace bowhold {

class Collider2D;

class BigBallCanExplode : public Behaviour {
public:
    static constexpr float kPauseSeconds = 1;  // game time

    bool isMyCollider = false;  // a part entered since the last frame
    bool isCanStopOnce = true;  // the sequences are stopped once, at the end of the run
    Ref<Collider2D> myCollider;
    RoutineHandle myWaitToMyCollider;

    void OnTriggerEnter2D(Collider2D* other) override;
    void Update() override;

private:
    Routine WaitToMyCollider();
};

}  // namespace bowhold
