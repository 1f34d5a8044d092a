#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "game/core/EnemyWave.h"

namespace bowhold {

// The waves of one level, as a component on a child of the GameLevelSetup.
class LevelWave : public Behaviour {
public:
    int level = 1;
    std::vector<EnemyWave> Waves;
};

}  // namespace bowhold
