/*
 * Waits bannerSeconds in a coroutine, then starts the game if a GameManager exists by then.
 */
#include "content/LevelOpening.h"

#include "game/core/GameManager.h"

namespace bowhold::content {

void LevelOpening::Start() { StartRoutine(OpenCo()); }

Routine LevelOpening::OpenCo() {
    co_await WaitSeconds(bannerSeconds);
    if (GameManager::Instance) GameManager::Instance->StartGame();
}

}  // namespace bowhold::content
