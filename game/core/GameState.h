#pragma once

#include <cstdint>

namespace bowhold {

// State of one level run; Success and GameOver are final for the scene.
enum class GameState : int32_t { Menu = 0, Playing = 1, GameOver = 2, Success = 3, Pause = 4 };

}  // namespace bowhold
