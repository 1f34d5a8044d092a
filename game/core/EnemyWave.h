#pragma once
// Wave data as the scenes set it. Times are seconds of game time; a wait or rate of 0 or less
// means "at the next frame".

#include <vector>

#include "engine/Prefab.h"

namespace bowhold {

struct EnemySpawn {
    float wait = 3;                 // before this entry starts
    const Prefab* enemy = nullptr;  // an entry without a template creates nothing
    int numberEnemy = 5;            // 0 or less creates none
    float rate = 1;                 // between two enemies, also after the last one
};

struct EnemyWave {
    float wait = 3;  // before the wave starts
    std::vector<EnemySpawn> enemySpawns;
};

}  // namespace bowhold
