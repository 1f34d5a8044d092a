#pragma once
// Holds the waves of every story level and survives scene loads. A newer set-up simply takes over
// Instance; there is no check for an earlier one.

#include <vector>

#include "engine/Behaviour.h"
#include "game/core/EnemyWave.h"
#include "game/core/LevelWave.h"

namespace bowhold {

class GameLevelSetup : public Behaviour {
public:
    static GameLevelSetup* Instance;

    // Searched in order; null entries are skipped.
    std::vector<LevelWave*> levelWaves;

    void Awake() override;
    void OnDestroy() override;

    // The waves of the first entry for GlobalValue::levelPlaying, or null when none matches.
    const std::vector<EnemyWave>* GetLevelWave() const;
    // The same for a given level number.
    const std::vector<EnemyWave>* GetLevelWave(int level) const;
};

}  // namespace bowhold
