#include "game/defence/ArcherManager.h"

namespace bowhold {

ArcherManager* ArcherManager::Instance = nullptr;

void ArcherManager::Awake() { Instance = this; }

void ArcherManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

// The archers land with the defence feature; until then there is no one to animate.
void ArcherManager::MyFailAnimArchers() {}

}  // namespace bowhold
