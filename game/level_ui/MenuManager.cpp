#include "game/level_ui/MenuManager.h"

namespace bowhold {

MenuManager* MenuManager::Instance = nullptr;

void MenuManager::Awake() { Instance = this; }

void MenuManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

// The HUD lands with the level-flow feature; until then there is nothing to show it on.
void MenuManager::UpdateEnemyWavePercent(float, float) {}

}  // namespace bowhold
