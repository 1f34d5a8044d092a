/*
 * Checks the player's progress once, at start, and deactivates its object when LevelPass() is 3 or
 * more.
 */
#include "game/level_ui/CloseTutorial.h"

#include "engine/GameObject.h"
#include "game/core/GlobalValue.h"

namespace bowhold {

void CloseTutorial::Start() {
    if (GlobalValue::LevelPass() > 2) gameObject()->SetActive(false);
}

}  // namespace bowhold
