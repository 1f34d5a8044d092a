#pragma once
// The sounds enemies.json may name, and the synthesised clips behind those names.

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace bowhold::content {

const std::vector<std::string>& EnemySoundNames();
// The clip of a name of EnemySoundNames(), or null for any other name.
AudioClipPtr EnemySound(std::string_view name);
std::vector<AudioClipPtr> EnemySoundList(const std::vector<std::string>& names);

}  // namespace bowhold::content
