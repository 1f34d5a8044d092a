/*
 * Polls an integer preference each frame; an unset key reads as 0.
 */
#include "game/level_ui/HideOnKey.h"

#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"

namespace bowhold {

void HideOnKey::Update() {
    if (PlayerPrefs::GetInt(key, 0) == value) gameObject()->SetActive(false);
}

}  // namespace bowhold
