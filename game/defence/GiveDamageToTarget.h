#pragma once
// A damage trigger: hurts, through the damage contract, what on targetLayer enters its trigger
// collider (on the same object). Once per showing unless multipleDetect. Used as the melee
// enemies' damage zone, shown for the length of each blow.

#include <cstdint>

#include "engine/Behaviour.h"

namespace bowhold {

class GiveDamageToTarget : public Behaviour {
public:
    int Damage = 20;
    uint32_t targetLayer = 0;
    bool multipleDetect = false;  // hurt every object that enters, not only the first
    bool isHit = false;

    void OnEnable() override { isHit = false; }
    void OnTriggerEnter2D(Collider2D* other) override;
};

}  // namespace bowhold
