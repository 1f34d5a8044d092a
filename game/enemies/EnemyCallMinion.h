#pragma once
// Lets an enemy summon minions on the ground in front of it. Nothing calls it by itself: the
// enemy's behaviour or its clips call CallMinion with the facing whenever CanCallMinion is true.

#include <cstdint>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Prefab.h"
#include "engine/Routine.h"

namespace bowhold {

class EnemyCallMinion : public Behaviour {
public:
    const Prefab* minion = nullptr;
    uint32_t layerAsGround = 0;           // ground searched for a landing point
    float delayCallMin = 3, delayCallMax = 6;  // seconds between calls
    float distanceMin = 1, distanceMax = 3;    // in front of the enemy, world units
    int numberMinionMax = 3;              // most minions shown at once
    float lastCallTime = 0;               // game time of the last call
    bool isSpawning = false;              // a call is under way
    float delaySpawn = 0;                 // drawn at start
    std::vector<Ref<GameObject>> listEnemy;  // minions created so far

    void Start() override;

    bool CanCallMinion() const;
    void CallMinion(bool isFacingRight);

private:
    Routine CallMinionCo(bool isFacingRight);
    bool TrySpawn(bool isFacingRight);
    int ShownMinions() const;
};

}  // namespace bowhold
