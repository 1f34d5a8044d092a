#pragma once
// The in-level menu and its result screens. This class grows with the level-flow feature; for now
// it holds what the level core calls.

#include "engine/Behaviour.h"

namespace bowhold {

class MenuManager : public Behaviour {
public:
    static MenuManager* Instance;

    void Awake() override;
    void OnDestroy() override;

    // Spawn progress for the HUD: `current` enemies shown out of `total`.
    virtual void UpdateEnemyWavePercent(float current, float total);
};

}  // namespace bowhold
