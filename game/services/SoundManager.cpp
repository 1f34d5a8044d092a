#include "game/services/SoundManager.h"

namespace bowhold {

SoundManager* SoundManager::Instance = nullptr;

void SoundManager::Awake() { Instance = this; }

void SoundManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

// The channels land with the sound feature; until then these play nothing.
void SoundManager::StopRain() {}
void SoundManager::PauseMusic(bool) {}
void SoundManager::Victory() {}
void SoundManager::Lose() {}

}  // namespace bowhold
