#pragma once
// The wave spawner of a level scene: creates the level's enemies one at a time at the spawn point,
// reports the progress to the HUD, and ends the run once every wave is spawned and no spawned
// enemy is shown.

#include <functional>
#include <optional>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Prefab.h"
#include "game/core/EnemyWave.h"
#include "game/core/IListener.h"

namespace bowhold {

class LevelEnemyManager : public Behaviour, public IListener {
public:
    static LevelEnemyManager* Instance;

    Vector2 spawnPosition;  // enemies appear 2 units above it
    std::vector<EnemyWave> EnemyWaves;
    std::vector<const Prefab*> objEnemies;  // the epic selection's choices
    std::vector<Ref<GameObject>> listEnemySpawned;  // creation order; never shrinks
    bool isStartEnemySpawn = false;
    int totalEnemy = 0;
    int currentSpawn = 0;
    bool victoryFomrLevel = false;  // the wave routine has reached its end

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Takes the waves of the level this scene is named after (of GlobalValue::levelPlaying in a
    // scene not named by a number), once: the epic selection writes into them before the spawner
    // is first shown, and its Awake must not undo that.
    void TakeLevelWaves();

    void IPlay() override;
    void IGameOver() override;

    bool isEnemyAlive() const;
    Routine SpawnEnemyCo();

private:
    Routine SpawnEntryCo(EnemySpawn spawn);
    Routine EndRunCo();
    int CountEnemies() const;
    bool levelWavesTaken_ = false;
};

}  // namespace bowhold
