#pragma once
// What the console's `state` and `objects` print: one line of JSON each.

#include <string>
#include <string_view>

#include "game/core/GameState.h"

namespace bowhold {
class Runtime;
}

namespace bowhold::app {

const char* GameStateName(GameState state);

// scene, frame, time, timeScale, gameState, fortress, wave, enemiesAlive, coinBattle, point,
// levelPlaying; what the scene does not hold is null.
std::string StateJson(const Runtime& runtime);

// [{name, x, y}] of the shown objects whose name starts with `prefix`, in creation order; enemies
// add currentHealth and enemyState.
std::string ObjectsJson(const Runtime& runtime, std::string_view prefix);

}  // namespace bowhold::app
